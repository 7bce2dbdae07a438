#pragma once

#include "state/sound_engine.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>

#include <memory>

class SoundMixer;
struct SoundClip;

// Sound cues through QtMultimedia: each file is decoded once into memory
// and every player is a voice of one mixer that feeds one audio sink.
// Without an audio output device nothing is started and the first play
// says so once in the application log.
class QtSoundSink : public SoundSink
{
public:
    static constexpr qint64 maxFileBytes = 16 * 1024 * 1024;

    QtSoundSink();
    ~QtSoundSink() override;

    // Picks the media back end for the process, through its environment:
    // called before any thread starts, as glibc's getenv on another thread
    // can crash while setenv grows the environment.
    static void chooseMediaBackend();

    // Decodes the file (once per version of it) and gives a voice on it;
    // null when the file is not audio that decodes.
    std::unique_ptr<SoundPlayer> open(const QString &path) override;
    bool hasOutput() override;

    // Whether the first bytes of a file belong to an audio container the
    // decoder reads (WAV, AIFF, CAF, Ogg, MP3, MPEG-4 audio).
    static bool looksLikeAudio(const QByteArray &head);
    // Whether a sound server can be reached at all, asked without starting
    // any of QtMultimedia (whose audio goes through PulseAudio here).
    static bool soundServerReachable();

    SoundMixer &mixer();
    // Files decoded and kept.
    int decodedCount() const { return int(m_clips.size()); }

    // Hands the shared engine this output (and the desktop's folder view);
    // the engine lets go of it before the application object goes.
    static void installShared();

private:
    struct Decoded
    {
        QDateTime modified;
        qint64 size = 0;
        std::shared_ptr<const SoundClip> clip;
    };
    QHash<QString, Decoded> m_clips;
    std::unique_ptr<SoundMixer> m_mixer;
};
