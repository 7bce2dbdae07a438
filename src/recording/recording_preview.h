#pragma once

#include "recording/capture_backend.h"
#include "recording/serial_queue.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

// What the floating preview shows: the latest small picture of the
// recorded screen, the smoothed microphone level and whether the recording
// has a microphone at all. Written only on the main thread.
class RecordingPreviewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QImage frame READ frame NOTIFY frameChanged)
    Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY frameChanged)
    Q_PROPERTY(double level READ level NOTIFY levelChanged)
    Q_PROPERTY(bool hasMicrophone READ hasMicrophone NOTIFY hasMicrophoneChanged)
public:
    using QObject::QObject;

    const QImage &frame() const { return m_frame; }
    bool hasFrame() const { return !m_frame.isNull(); }
    double level() const { return m_level; }
    bool hasMicrophone() const { return m_hasMicrophone; }

    void setFrame(QImage frame);
    void setLevel(double level);
    void setHasMicrophone(bool on);

signals:
    void frameChanged();
    void levelChanged();
    void hasMicrophoneChanged();

private:
    QImage m_frame;
    double m_level = 0;
    bool m_hasMicrophone = false;
};

// The stream's second consumer: at most five pictures a second, 320 pixels
// wide, and at most fifteen microphone levels a second, handed to the model
// on the main thread. Buffers are worked on the sink's own queue.
class RecordingPreviewSink final : public StreamOutput
{
public:
    // `now`: absolute seconds; the system's clock when empty.
    explicit RecordingPreviewSink(RecordingPreviewModel *model, std::function<double()> now = {});

    SerialQueue &queue() { return m_queue; }
    void enqueue(StreamOutputType type, std::shared_ptr<const SampleBuffer> buffer) override;

    // Works one buffer; runs on queue() (tests call it directly).
    void stream(const SampleBuffer &buffer, StreamOutputType type);

    static std::optional<double> rms(const SampleBuffer &buffer);
    // The picture made from one frame: 320 wide, the aspect kept.
    static QImage picture(const VideoFrame &frame);

private:
    QPointer<RecordingPreviewModel> m_model;
    std::function<double()> m_now;
    double m_lastFrame = 0;
    double m_lastLevel = 0;
    double m_smoothed = 0;
    SerialQueue m_queue;
};
