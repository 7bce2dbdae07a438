#pragma once

#include "state/sound_engine.h"

#include <QByteArray>

// Sound cues through QtMultimedia: one media player and audio output per
// engine player. Without any audio output device every player stays silent
// and the first play says so once in the application log.
class QtSoundSink : public SoundSink
{
public:
    static constexpr qint64 maxFileBytes = 16 * 1024 * 1024;

    // Chooses QtMultimedia's FFmpeg back end unless QT_MEDIA_BACKEND says
    // otherwise; make the sink before anything else uses QtMultimedia.
    QtSoundSink();

    std::unique_ptr<SoundPlayer> open(const QString &path) override;

    // Whether the first bytes of a file belong to an audio container the
    // back end decodes (WAV, AIFF, CAF, Ogg, MP3, MPEG-4 audio).
    static bool looksLikeAudio(const QByteArray &head);

    // Hands the shared engine this output (and the desktop's folder view).
    static void installShared();
};
