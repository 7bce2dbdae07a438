#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Scheduler;

// One prepared player of a sound file, as the engine drives it.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual bool isPlaying() const = 0;
    virtual void setVolume(float volume) = 0;
    virtual void setCurrentTime(double seconds) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    // The player's own ramp of its volume down to `volume` over `seconds`.
    virtual void fadeVolume(float volume, double seconds) = 0;
};

// Where players come from: the audio back end, or a fake in tests.
class SoundSink
{
public:
    virtual ~SoundSink() = default;
    // A new player on the file, already prepared; null when the file cannot
    // be opened as audio.
    virtual std::unique_ptr<SoundPlayer> open(const QString &path) = 0;
    // Whether anything can sound now; without an output device no cue is
    // prepared at all.
    virtual bool hasOutput() { return true; }
};

struct SoundEngineDependencies
{
    std::shared_ptr<SoundSink> sink;            // none: no cue has a player
    Scheduler *scheduler = nullptr;             // Scheduler::main() when null
    std::function<bool()> soundSwitch;          // AppState::shared().soundEnabled() when empty
    // The built-in file of a cue; the desktop sound theme when empty.
    std::function<std::optional<QString>(const QString &name)> builtinURL;
    // Shows a folder in the desktop's file manager; the desktop's handler when empty.
    std::function<void(const QString &folder)> showFolder;
};

// The program's sound cues: one pool of up to three prepared players per
// named cue, taken from the user's custom sounds folder where a file for the
// cue lies there and otherwise from the built-in sounds. A custom file is
// prepared when the sounds are loaded (one that does not decode leaves the
// built-in sound in place); a built-in one on the cue's first play, so a
// program that plays nothing holds nothing. Main thread only.
class SoundEngine
{
public:
    using Dependencies = SoundEngineDependencies;

    // An engine with no output: it keeps its switches and plays nothing.
    // Doubles in tests derive from it.
    SoundEngine();
    // An engine on the given output; finds every cue's file at once.
    explicit SoundEngine(Dependencies deps);
    virtual ~SoundEngine();
    SoundEngine(const SoundEngine &) = delete;
    SoundEngine &operator=(const SoundEngine &) = delete;

    // The one engine of the program, made on first use. It plays nothing
    // until the audio back end hands it an output with setSink().
    static SoundEngine &shared();

    // The 29 cue names, in load order.
    static const QStringList &soundNames();
    // "Brimlet/Sounds" in the user's data folder; none when there is none.
    static std::optional<QString> customFolder();
    // The user's file for a cue ("<name>.wav", then aiff, aif, caf, m4a, mp3).
    static std::optional<QString> customURL(const QString &name);
    // The desktop sound theme's file that stands for a cue, if any.
    static std::optional<QString> themeSoundURL(const QString &name);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    float volume() const { return m_volume; }
    // Applies at once to every loaded player, sounding ones too.
    virtual void setVolume(float volume);
    // Cues whose pool came from the custom folder at the last load.
    const QStringList &customized() const { return m_customized; }

    // Plays a named cue once from its start while both switches are on.
    virtual void play(const QString &name);
    // Fades the sounding players of a cue to silence, then stops and rewinds them.
    virtual void fadeOut(const QString &name, double duration);
    void reload();
    void revealCustomFolder();

    // Replaces the output (and with it every pool) and loads again.
    void setSink(std::shared_ptr<SoundSink> sink);
    // Lets go of every player and then of the output, and plays nothing
    // afterwards: the shared engine outlives the application object, and
    // the audio back end must not.
    void release();
    void setSoundSwitch(std::function<bool()> soundSwitch);
    // Number of players of a cue (0 when it has no pool, or none yet).
    int poolSize(const QString &name) const;

private:
    using Pool = std::vector<std::shared_ptr<SoundPlayer>>;
    struct Cue
    {
        QString path;
        bool prepared = false; // the pool was made (it may be empty)
        Pool pool;
    };
    void preload();
    Pool makePool(const QString &path) const;
    Scheduler &scheduler() const;

    Dependencies m_deps;
    bool m_enabled = true;
    float m_volume = 0.12f;
    QHash<QString, Cue> m_players;
    QStringList m_customized;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
