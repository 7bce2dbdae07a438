/*
 * Turns captured buffers into a small picture and a microphone level for the preview. enqueue()
 * posts each buffer to the sink's queue, where stream() throttles, converts and smooths; the
 * results then travel by queued calls to the model's setters, which signal the change. The
 * throttle times and the smoothed level belong to stream() and carry over from one buffer to the
 * next.
 */
#include "recording/recording_preview.h"

#include <QDateTime>
#include <QMetaObject>
#include <QPointer>

#include <cmath>
#include <cstring>

void RecordingPreviewModel::setFrame(QImage frame)
{
    // Only clearing an already empty picture is skipped; real pictures are not compared, so each
    // one signals.
    if (frame.isNull() && m_frame.isNull())
        return;
    m_frame = std::move(frame);
    emit frameChanged();
}

void RecordingPreviewModel::setLevel(double level)
{
    if (level == m_level)
        return;
    m_level = level;
    emit levelChanged();
}

void RecordingPreviewModel::setHasMicrophone(bool on)
{
    if (on == m_hasMicrophone)
        return;
    m_hasMicrophone = on;
    emit hasMicrophoneChanged();
}

RecordingPreviewSink::RecordingPreviewSink(RecordingPreviewModel *model, std::function<double()> now)
    : m_model(model), m_now(std::move(now)),
      // A few buffers may wait; beyond that the sink would only fall behind.
      m_queue("pebblo.recorder.preview", 8)
{
    if (!m_now)
        m_now = [] { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; };
}

void RecordingPreviewSink::enqueue(StreamOutputType type, std::shared_ptr<const SampleBuffer> buffer)
{
    // The job shares ownership of the buffer but holds the sink by a plain `this`, so the sink
    // must outlive its queued jobs.
    m_queue.post([this, type, buffer = std::move(buffer)] { stream(*buffer, type); });
}

QImage RecordingPreviewSink::picture(const VideoFrame &frame)
{
    // A 1920 × 1080 frame gives s = 1/6 and height 180, sampled at 640 × 360 before the final
    // scaling.
    const double s = 320.0 / std::max(1, frame.width);
    const int height = std::max(1, int(std::lround(frame.height * s)));
    // Sampled to twice the size first, so that smoothing a 4K grab costs no
    // more than a small one; the fourth byte, which X leaves 0, is set so the
    // picture is opaque.
    const int w2 = 640, h2 = std::max(1, height * 2);
    QImage sampled(w2, h2, QImage::Format_RGB32);
    for (int y = 0; y < h2; ++y) {
        // The product is taken in 64 bits so that it cannot overflow. Rows are found by stride, in
        // bytes, since they may be padded.
        const int sy = std::min(frame.height - 1, int(std::int64_t(y) * frame.height / h2));
        const auto *src = reinterpret_cast<const std::uint32_t *>(frame.data + std::size_t(sy) * frame.stride);
        auto *dst = reinterpret_cast<std::uint32_t *>(sampled.scanLine(y));
        for (int x = 0; x < w2; ++x)
            dst[x] = src[std::min(frame.width - 1, int(std::int64_t(x) * frame.width / w2))] | 0xFF000000u;
    }
    return sampled.scaled(320, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void RecordingPreviewSink::stream(const SampleBuffer &buffer, StreamOutputType type)
{
    if (!buffer.isValid)
        return;
    const double now = m_now();
    QPointer<RecordingPreviewModel> model = m_model;
    if (!model)
        return;
    if (type == StreamOutputType::screen) {
        // At least 0.2 s between pictures; the first passes because absolute time is far from the
        // initial 0.
        if (now - m_lastFrame < 0.2)
            return;
        if (!buffer.image || !buffer.image->data)
            return; // a status-only frame does not take the throttle
        m_lastFrame = now;
        QImage image = picture(*buffer.image);
        if (image.isNull())
            return;
        QMetaObject::invokeMethod(
            model.data(), [model, image = std::move(image)]() mutable {
                if (model)
                    model->setFrame(std::move(image));
            },
            Qt::QueuedConnection);
    } else if (type == StreamOutputType::microphone) {
        const auto r = rms(buffer);
        if (!r)
            return;
        // The floor keeps silence from reaching log10(0); it stands for -120 dB.
        const double dB = 20.0 * std::log10(std::max(*r, 0.000001));
        // Maps -50 to 0 dB onto 0 to 1: an rms of 0.1 is -20 dB and gives 0.6.
        const double level = std::min(1.0, std::max(0.0, (dB + 50.0) / 50.0));
        // Rises at once, falls slowly: after a peak of 1, silent buffers give 0.85, then 0.7225.
        if (level > m_smoothed)
            m_smoothed = level;
        else
            m_smoothed = 0.85 * m_smoothed + 0.15 * level;
        // Only the hand-over is throttled; the smoothing above has already taken in every measured
        // buffer.
        if (now - m_lastLevel >= 1.0 / 15.0) {
            m_lastLevel = now;
            const double value = m_smoothed;
            QMetaObject::invokeMethod(
                model.data(), [model, value] {
                    if (model)
                        model->setLevel(value);
                },
                Qt::QueuedConnection);
        }
    }
}

std::optional<double> RecordingPreviewSink::rms(const SampleBuffer &buffer)
{
    if (!buffer.audio || buffer.audio->format != AudioChunk::Format::float32)
        return std::nullopt;
    const auto &bytes = buffer.audio->bytes;
    const std::size_t n = bytes.size() / 4;
    if (n < 1)
        return std::nullopt;
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        float v;
        // Copied bytewise because the byte buffer need not be aligned for floats.
        std::memcpy(&v, bytes.data() + i * 4, 4);
        sum += double(v) * double(v);
    }
    return std::sqrt(sum / double(n));
}
