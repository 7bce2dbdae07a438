#pragma once

#include <QString>

// The program's sound cues. This base keeps the volume and plays nothing;
// the audio engine derives from it and tests record through it.
class SoundEngine
{
public:
    virtual ~SoundEngine() = default;

    float volume() const { return m_volume; }
    // Applies at once to every loaded player.
    virtual void setVolume(float volume) { m_volume = volume; }
    // Plays a named cue ("error", "question", "finish", ...) while sound is on.
    virtual void play(const QString &name) { Q_UNUSED(name); }

    // The one engine of the program, made on first use.
    static SoundEngine &shared();

private:
    float m_volume = 1.0f;
};
