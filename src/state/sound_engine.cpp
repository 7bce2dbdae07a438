/*
 * Finds a file for each cue name, opens players on it, and plays, fades and releases them. preload
 * builds the table m_players afresh; the constructor with dependencies, reload and setSink run it,
 * so a file added later is heard only after another load. A custom file gets its pool there, a
 * built-in one in the first play that finds an output. play and fadeOut reach the pools through
 * the table, and m_volume is handed to players when they are made, when it changes and at each
 * play. The steps fadeOut schedules can outlive players and engine, so they hold weak references.
 */
#include "state/sound_engine.h"

#include "platform/clock.h"
#include "state/app_state.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// The desktop sound theme's stand-ins for the cues that have a built-in
// sound; the others sound only once the user puts a file for them.
const QHash<QString, QString> &themeSounds()
{
    // Cues may share a sound, as hover, blip and tick do. A cue without an entry, such as yawn,
    // makes themeSoundURL return nothing.
    static const QHash<QString, QString> table = {
        {QStringLiteral("peek"), QStringLiteral("dialog-information")},
        {QStringLiteral("open"), QStringLiteral("device-added")},
        {QStringLiteral("close"), QStringLiteral("device-removed")},
        {QStringLiteral("hover"), QStringLiteral("audio-volume-change")},
        {QStringLiteral("blip"), QStringLiteral("audio-volume-change")},
        {QStringLiteral("slap"), QStringLiteral("bell")},
        {QStringLiteral("annoyed"), QStringLiteral("dialog-warning")},
        {QStringLiteral("greet"), QStringLiteral("service-login")},
        {QStringLiteral("work"), QStringLiteral("message")},
        {QStringLiteral("finish"), QStringLiteral("complete")},
        {QStringLiteral("error"), QStringLiteral("dialog-error")},
        {QStringLiteral("approval"), QStringLiteral("window-attention")},
        {QStringLiteral("question"), QStringLiteral("window-question")},
        {QStringLiteral("approve"), QStringLiteral("message-new-instant")},
        {QStringLiteral("gulp"), QStringLiteral("trash-empty")},
        {QStringLiteral("tick"), QStringLiteral("audio-volume-change")},
        {QStringLiteral("send"), QStringLiteral("message")},
        {QStringLiteral("love"), QStringLiteral("bell")},
        {QStringLiteral("pop"), QStringLiteral("device-added")},
        {QStringLiteral("attach"), QStringLiteral("camera-shutter")},
        {QStringLiteral("rate"), QStringLiteral("dialog-warning")},
        {QStringLiteral("sleep"), QStringLiteral("power-unplug")},
        {QStringLiteral("greeting"), QStringLiteral("service-login")},
    };
    return table;
}

bool isReadableFile(const QString &path)
{
    const QFileInfo info(path);
    // isFile also turns away a folder that happens to be named like a sound, such as "peek.wav".
    return info.isFile() && info.isReadable();
}

} // namespace

SoundEngine::SoundEngine() = default;

SoundEngine::SoundEngine(Dependencies deps) : m_deps(std::move(deps))
{
    preload();
}

SoundEngine::~SoundEngine()
{
    *m_alive = false;
}

SoundEngine &SoundEngine::shared()
{
    // Built without a sink, so this first load can open no custom file and enters the built-in
    // paths at most; the load in setSink is what brings the custom sounds in.
    static SoundEngine engine{Dependencies{}};
    return engine;
}

const QStringList &SoundEngine::soundNames()
{
    static const QStringList names = {
        QStringLiteral("peek"),     QStringLiteral("open"),   QStringLiteral("close"),
        QStringLiteral("hover"),    QStringLiteral("blip"),   QStringLiteral("slap"),
        QStringLiteral("annoyed"),  QStringLiteral("dizzy"),  QStringLiteral("greet"),
        QStringLiteral("work"),     QStringLiteral("finish"), QStringLiteral("error"),
        QStringLiteral("approval"), QStringLiteral("question"), QStringLiteral("approve"),
        QStringLiteral("gulp"),     QStringLiteral("tick"),   QStringLiteral("send"),
        QStringLiteral("love"),     QStringLiteral("pop"),    QStringLiteral("proud"),
        QStringLiteral("wink"),     QStringLiteral("yawn"),   QStringLiteral("attach"),
        QStringLiteral("think"),    QStringLiteral("search"), QStringLiteral("rate"),
        QStringLiteral("sleep"),    QStringLiteral("greeting"),
    };
    return names;
}

std::optional<QString> SoundEngine::customFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return std::nullopt;
    return base + QStringLiteral("/Brimlet/Sounds");
}

std::optional<QString> SoundEngine::customURL(const QString &name)
{
    const auto folder = customFolder();
    if (!folder)
        return std::nullopt;
    static const char *const extensions[] = {"wav", "aiff", "aif", "caf", "m4a", "mp3"};
    // The order decides which file counts: with peek.wav and peek.mp3 both present, the wav is
    // taken. Only that one path goes back to preload, so if it does not decode, the built-in sound
    // follows and not the mp3.
    for (const char *ext : extensions) {
        const QString path = *folder + QLatin1Char('/') + name + QLatin1Char('.') + QLatin1String(ext);
        if (isReadableFile(path))
            return path;
    }
    return std::nullopt;
}

std::optional<QString> SoundEngine::themeSoundURL(const QString &name)
{
    const auto it = themeSounds().constFind(name);
    if (it == themeSounds().constEnd())
        return std::nullopt;
    // For approval this gives "sounds/freedesktop/stereo/window-attention.oga", looked up under
    // each data folder in turn.
    const QString relative = QStringLiteral("sounds/freedesktop/stereo/") + *it + QStringLiteral(".oga");
    const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
    if (!path.isEmpty() && isReadableFile(path))
        return path;
    // Debian's own folder, also when XDG_DATA_DIRS leaves it out.
    const QString system = QStringLiteral("/usr/share/") + relative;
    if (isReadableFile(system))
        return system;
    return std::nullopt;
}

Scheduler &SoundEngine::scheduler() const
{
    return m_deps.scheduler ? *m_deps.scheduler : Scheduler::main();
}

SoundEngine::Pool SoundEngine::makePool(const QString &path) const
{
    Pool pool;
    if (!m_deps.sink)
        return pool;
    // Several players let a cue overlap itself. A failed open is skipped, so the pool holds
    // between zero and three players.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::unique_ptr<SoundPlayer> player = m_deps.sink->open(path);
        if (!player)
            continue;
        player->setVolume(m_volume);
        // Shared ownership is needed for the weak references that fadeOut takes.
        pool.push_back(std::shared_ptr<SoundPlayer>(std::move(player)));
    }
    return pool;
}

void SoundEngine::preload()
{
    // The new table is filled aside and swapped in at the end, so the old one stays whole while
    // files are being opened.
    QHash<QString, Cue> players;
    QStringList customized;
    for (const QString &name : soundNames()) {
        if (const auto custom = customURL(name)) {
            // Decoded now, so that the count of custom sounds is true and a
            // file that does not decode leaves the built-in sound in place.
            Pool pool = makePool(*custom);
            if (!pool.empty()) {
                customized.append(name);
                players.insert(name, Cue{*custom, true, std::move(pool)});
                continue;
            }
        }
        // A builtinURL function replaces the theme lookup entirely: when it returns nothing, the
        // theme is not asked. The cue then gets no entry, and play and fadeOut pass over it.
        const auto builtin = m_deps.builtinURL ? m_deps.builtinURL(name) : themeSoundURL(name);
        if (builtin)
            players.insert(name, Cue{*builtin, false, {}});
    }
    m_players = std::move(players);
    m_customized = std::move(customized);
}

void SoundEngine::reload()
{
    preload();
}

void SoundEngine::setSink(std::shared_ptr<SoundSink> sink)
{
    m_deps.sink = std::move(sink);
    preload();
}

void SoundEngine::release()
{
    // Players hold voices of the output's mixer: they go first.
    m_players.clear();
    // With the table empty, play returns at its lookup and does not reach the sound switch. A
    // later setSink or reload fills the table again.
    m_customized.clear();
    m_deps.sink.reset();
}

void SoundEngine::setSoundSwitch(std::function<bool()> soundSwitch)
{
    m_deps.soundSwitch = std::move(soundSwitch);
}

int SoundEngine::poolSize(const QString &name) const
{
    const auto it = m_players.constFind(name);
    return it == m_players.constEnd() ? 0 : int(it->pool.size());
}

void SoundEngine::setVolume(float volume)
{
    // Stored first so that pools made later start with it too.
    m_volume = volume;
    for (const Cue &cue : std::as_const(m_players))
        for (const auto &player : cue.pool)
            player->setVolume(volume);
}

void SoundEngine::play(const QString &name)
{
    if (!m_enabled)
        return;
    // The pool is looked up first so that an engine without output never
    // brings the application state into being.
    const auto it = m_players.find(name);
    // A prepared cue with an empty pool has failed to open and stays silent until the next load.
    // An unprepared one must pass, as its pool is made below.
    if (it == m_players.end() || (it->prepared && it->pool.empty()))
        return;
    const bool soundOn = m_deps.soundSwitch ? m_deps.soundSwitch() : AppState::shared().soundEnabled();
    if (!soundOn)
        return;
    if (!it->prepared) {
        if (!m_deps.sink || !m_deps.sink->hasOutput())
            return; // tried again on the next play: a device may come
        it->pool = makePool(it->path);
        // Set even when the pool came out empty, so that a file that cannot be opened is not tried
        // again on each play.
        it->prepared = true;
        if (it->pool.empty())
            return;
    }
    // Takes the first idle player. If all are sounding, the front one is cut off and restarted:
    // with three players, a fourth play in quick succession reuses the first.
    SoundPlayer *chosen = it->pool.front().get();
    for (const auto &player : it->pool) {
        if (!player->isPlaying()) {
            chosen = player.get();
            break;
        }
    }
    chosen->setCurrentTime(0);
    // Needed because a fade may have brought this player's own volume down.
    chosen->setVolume(m_volume);
    chosen->play();
}

void SoundEngine::fadeOut(const QString &name, double duration)
{
    const auto it = m_players.constFind(name);
    if (it == m_players.constEnd())
        return;
    // Seconds become whole milliseconds, 0.5 giving 500; a negative duration counts as no delay.
    const qint64 delayMs = qMax<qint64>(0, qRound64(duration * 1000.0));
    for (const auto &player : it->pool) {
        // Idle players are left alone. A cue not yet prepared has an empty pool, so fading it does
        // nothing and opens no file.
        if (!player->isPlaying())
            continue;
        player->fadeVolume(0.0f, duration);
        std::weak_ptr<SoundPlayer> weak = player;
        std::weak_ptr<bool> alive = m_alive;
        // The weak references keep neither player nor engine flag alive while the step waits, and
        // `this` is used only after both were checked.
        scheduler().after(delayMs, [this, weak, alive] {
            const auto engineAlive = alive.lock();
            const auto p = weak.lock();
            // A reload in between drops the player, and with it this step.
            if (!engineAlive || !*engineAlive || !p)
                return;
            p->stop();
            p->setCurrentTime(0);
            // Reads the volume as it is now, so a change made during the fade is respected.
            p->setVolume(m_volume);
        });
    }
}

void SoundEngine::revealCustomFolder()
{
    const auto folder = customFolder();
    if (!folder)
        return;
    // Creates missing parent folders too, so there is a place to put files before any custom sound
    // exists.
    QDir().mkpath(*folder); // a failure still shows what there is
    if (m_deps.showFolder)
        m_deps.showFolder(*folder);
    else
        QProcess::startDetached(QStringLiteral("xdg-open"), {*folder});
}
