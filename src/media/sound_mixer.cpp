/*
 * Sums the playing voices into one 16-bit stereo stream that an audio sink pulls. start() marks a
 * voice as playing and ensureRunning() gets the sink going; reads from the sink then arrive in
 * readData(), which has mix() fill whole frames. The voices' position, volume and ramp are shared
 * by callers and mix(), so both sides take m_lock. When a mix leaves no voice playing, the m_idle
 * timer starts, and stopWhenIdle() stops the sink unless a cue has begun meanwhile.
 */
#include "media/sound_mixer.h"

#include <QAudioSink>

#include <algorithm>
#include <cmath>

SoundMixer::SoundMixer(SinkFactory makeSink, QObject *parent) : QIODevice(parent), m_makeSink(std::move(makeSink))
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(defaultIdleStopMs);
    connect(&m_idle, &QTimer::timeout, this, [this] { stopWhenIdle(); });
}

SoundMixer::~SoundMixer()
{
    // The sink reads through this object, so it stops while the lock and the voice list still
    // exist.
    if (m_sink)
        m_sink->stop();
}

std::shared_ptr<SoundVoice> SoundMixer::addVoice(std::shared_ptr<const SoundClip> clip)
{
    auto voice = std::make_shared<SoundVoice>();
    voice->clip = std::move(clip);
    std::lock_guard lock(m_lock);
    // The list holds weak pointers: a voice lives as long as its owner keeps it, and dead entries
    // are dropped here.
    m_voices.erase(std::remove_if(m_voices.begin(), m_voices.end(), [](const auto &w) { return w.expired(); }),
                   m_voices.end());
    m_voices.push_back(voice);
    return voice;
}

void SoundMixer::start(const std::shared_ptr<SoundVoice> &voice)
{
    {
        std::lock_guard lock(m_lock);
        // A voice at the end of its clip does not start; seek it back first.
        voice->playing = voice->frame < voice->clip->frames();
    }
    // Called after the lock is released, because a sink that reads at once would enter mix(),
    // which takes the same non-recursive mutex.
    ensureRunning();
}

void SoundMixer::stop(const std::shared_ptr<SoundVoice> &voice)
{
    std::lock_guard lock(m_lock);
    voice->playing = false;
    voice->rampLeft = 0;
}

void SoundMixer::seek(const std::shared_ptr<SoundVoice> &voice, double seconds)
{
    std::lock_guard lock(m_lock);
    // 1.5 seconds gives frame 72000; a time outside the clip lands on its start or end.
    voice->frame = std::clamp<qint64>(qint64(seconds * SoundClip::sampleRate), 0, voice->clip->frames());
}

void SoundMixer::setVolume(const std::shared_ptr<SoundVoice> &voice, float volume)
{
    std::lock_guard lock(m_lock);
    voice->volume = std::clamp(volume, 0.0f, 1.0f);
    // Ends a running ramp, which would otherwise overwrite this volume at the next mixed frame.
    voice->rampLeft = 0;
}

void SoundMixer::ramp(const std::shared_ptr<SoundVoice> &voice, float to, double seconds)
{
    std::lock_guard lock(m_lock);
    voice->rampFrom = voice->volume;
    voice->rampTo = std::clamp(to, 0.0f, 1.0f);
    // At least one frame, since mix() divides by the length.
    voice->rampLength = std::max<qint64>(1, qint64(seconds * SoundClip::sampleRate));
    voice->rampLeft = voice->rampLength;
}

bool SoundMixer::isPlaying(const std::shared_ptr<SoundVoice> &voice) const
{
    std::lock_guard lock(m_lock);
    return voice->playing;
}

float SoundMixer::volumeOf(const std::shared_ptr<SoundVoice> &voice) const
{
    std::lock_guard lock(m_lock);
    return voice->volume;
}

void SoundMixer::mix(qint16 *out, qint64 frames)
{
    const size_t n = size_t(frames) * SoundClip::channels;
    m_accumulator.assign(n, 0.0f);
    bool anyPlaying = false;
    {
        std::lock_guard lock(m_lock);
        for (const auto &weak : m_voices) {
            const auto v = weak.lock();
            if (!v || !v->playing)
                continue;
            const qint64 left = v->clip->frames() - v->frame;
            const qint64 count = std::min(left, frames);
            const qint16 *src = v->clip->samples.data() + v->frame * SoundClip::channels;
            for (qint64 f = 0; f < count; ++f) {
                float gain = v->volume;
                if (v->rampLeft > 0) {
                    // From 1 to 0 over 4 frames the gains are 1, 0.75, 0.5 and 0.25; the volume is
                    // then set to exactly 0.
                    const float t = 1.0f - float(v->rampLeft) / float(v->rampLength);
                    gain = v->rampFrom + (v->rampTo - v->rampFrom) * t;
                    if (--v->rampLeft == 0)
                        v->volume = v->rampTo;
                    else
                        v->volume = gain;
                }
                m_accumulator[size_t(f) * 2] += src[f * 2] * gain;
                m_accumulator[size_t(f) * 2 + 1] += src[f * 2 + 1] * gain;
            }
            v->frame += count;
            if (v->frame >= v->clip->frames())
                v->playing = false;
            else
                anyPlaying = true;
        }
    }
    // Voices add up as floats and are limited here: two samples of 30000 give 32767 instead of
    // wrapping round.
    for (size_t i = 0; i < n; ++i)
        out[i] = qint16(std::clamp(std::lround(m_accumulator[i]), -32768L, 32767L));
    // Queued so that the timer starts on its own thread, whichever thread is mixing.
    if (!anyPlaying && m_running && !m_idle.isActive())
        QMetaObject::invokeMethod(&m_idle, qOverload<>(&QTimer::start), Qt::QueuedConnection);
}

qint64 SoundMixer::bytesAvailable() const
{
    // An endless stream: silence between cues until the sink is stopped.
    return 1 << 20;
}

qint64 SoundMixer::readData(char *data, qint64 maxSize)
{
    const qint64 frameBytes = SoundClip::channels * qint64(sizeof(qint16));
    // Whole frames of 4 bytes: a request for 4099 bytes yields 4096.
    const qint64 frames = maxSize / frameBytes;
    if (frames <= 0)
        return 0;
    mix(reinterpret_cast<qint16 *>(data), frames);
    return frames * frameBytes;
}

void SoundMixer::ensureRunning()
{
    m_idle.stop();
    if (m_running)
        return;
    if (!m_sink) {
        m_sink = m_makeSink ? m_makeSink(this) : nullptr;
        if (!m_sink)
            return;
    }
    if (!isOpen())
        open(QIODevice::ReadOnly);
    // If the sink reports an error, m_running stays false and the next start() tries again.
    m_sink->start(this);
    m_running = m_sink->error() == QAudio::NoError;
}

void SoundMixer::stopWhenIdle()
{
    {
        // Checked again because a cue may have started after the timer's start was queued.
        std::lock_guard lock(m_lock);
        for (const auto &weak : m_voices)
            if (const auto v = weak.lock(); v && v->playing)
                return;
    }
    if (m_sink)
        m_sink->stop();
    m_running = false;
}
