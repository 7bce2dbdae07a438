#pragma once

#include "media/sound_clip.h"

#include <QIODevice>
#include <QTimer>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QAudioSink;

// One voice of the mixer: a clip, where it is in it and how loud it is.
struct SoundVoice
{
    std::shared_ptr<const SoundClip> clip;
    qint64 frame = 0;
    bool playing = false;
    float volume = 1;
    // A linear ramp of the volume, counted in mixed frames.
    float rampFrom = 1, rampTo = 1;
    qint64 rampLeft = 0, rampLength = 0;
};

// Every cue sounds through this one output: the voices that play are summed
// into one 16-bit stereo stream pulled by one audio sink. The sink is made
// on the first play and stopped once nothing has sounded for a while, so a
// quiet program keeps no audio stream open.
class SoundMixer : public QIODevice
{
public:
    // The sink to pull the mix; null when there is no output device.
    using SinkFactory = std::function<QAudioSink *(QObject *parent)>;
    static constexpr int defaultIdleStopMs = 3000;

    explicit SoundMixer(SinkFactory makeSink, QObject *parent = nullptr);
    ~SoundMixer() override;

    std::shared_ptr<SoundVoice> addVoice(std::shared_ptr<const SoundClip> clip);
    // Voice changes, under the mixer's lock.
    void start(const std::shared_ptr<SoundVoice> &voice);
    void stop(const std::shared_ptr<SoundVoice> &voice);
    void seek(const std::shared_ptr<SoundVoice> &voice, double seconds);
    void setVolume(const std::shared_ptr<SoundVoice> &voice, float volume);
    void ramp(const std::shared_ptr<SoundVoice> &voice, float to, double seconds);
    bool isPlaying(const std::shared_ptr<SoundVoice> &voice) const;
    float volumeOf(const std::shared_ptr<SoundVoice> &voice) const;

    // Mixes the next frames into `out` (frames × 2 samples); what the sink
    // pulls. Finished voices stop.
    void mix(qint16 *out, qint64 frames);
    bool sinkRunning() const { return m_sink != nullptr && m_running; }
    // How long the output stays open after the last cue ends.
    void setIdleStopMs(int ms) { m_idle.setInterval(ms); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    void ensureRunning();
    void stopWhenIdle();

    SinkFactory m_makeSink;
    QAudioSink *m_sink = nullptr;
    bool m_running = false;
    QTimer m_idle;
    mutable std::mutex m_lock;
    std::vector<std::weak_ptr<SoundVoice>> m_voices;
    std::vector<float> m_accumulator;
};
