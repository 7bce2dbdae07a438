#pragma once

#include <QString>

#include <memory>
#include <vector>

// A short sound decoded into memory: interleaved 16-bit stereo frames at
// the one rate every cue is mixed at.
struct SoundClip
{
    static constexpr int sampleRate = 48000;
    static constexpr int channels = 2;
    // Longer files are cut here: cues are short effects, and a song dropped
    // into the folder must not take hundreds of megabytes.
    static constexpr int maxSeconds = 20;

    std::vector<qint16> samples;
    qint64 frames() const { return qint64(samples.size()) / channels; }
};

// Decodes an audio file (WAV, AIFF, CAF, Ogg, MP3, MPEG-4 audio) with the
// FFmpeg libraries. None when the file does not open or yields no sound.
std::shared_ptr<const SoundClip> decodeSoundFile(const QString &path, qint64 maxFileBytes);

// Loads the decoder's libraries on a thread of their own, so that the first
// cue (the greeting's, at launch) does not wait for them on the main thread.
void preloadSoundDecoder();
