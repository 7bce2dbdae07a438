#pragma once

#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Our layer in place of the system's screen capture and movie writer: one
// display captured as a stream of frames, written by a recording output
// into an H.264 movie, with the microphone when asked. Every event of a
// stream or output is delivered on the main thread and carries the
// identity of the object that sent it, so a report of an older stream is
// told apart from one of the current stream.

// One monitor as the capture sees it. `geometry` is in pixels of the X
// screen; `displayID` names the same monitor in the preview and camera
// windows.
struct CaptureDisplay
{
    std::uint32_t displayID = 0;
    QString name;
    QRect geometry;
    double scale = 1.0; // pixels per point
    bool operator==(const CaptureDisplay &) const = default;
};

// A picture in the capture's own memory layout: 32-bit BGRX rows.
struct VideoFrame
{
    int width = 0;
    int height = 0;
    int stride = 0;               // bytes per row
    const std::uint8_t *data = nullptr;
    std::int64_t ptsUs = 0;       // since the first frame
    std::shared_ptr<const void> keep; // owner of data
};

// Microphone samples as they came from the sound server.
struct AudioChunk
{
    enum class Format { float32, int16 };
    Format format = Format::float32;
    int channels = 1;
    int sampleRate = 48000;
    std::vector<std::uint8_t> bytes; // interleaved
};

enum class StreamOutputType { screen, audio, microphone };

// What the preview receives, one buffer at a time, on its own queue.
struct SampleBuffer
{
    bool isValid = true;
    std::optional<VideoFrame> image; // screen buffers; none for status-only frames
    std::optional<AudioChunk> audio; // microphone buffers
};

// A consumer of a stream's buffers besides the movie (the live preview).
class StreamOutput
{
public:
    virtual ~StreamOutput() = default;
    // Called on any thread; the output hands the buffer to its own queue.
    virtual void enqueue(StreamOutputType type, std::shared_ptr<const SampleBuffer> buffer) = 0;
};

struct StreamConfiguration
{
    int width = 2;
    int height = 2;
    int minimumFrameIntervalDen = 30; // 1/30 s: at most 30 frames a second
    bool showsCursor = true;
    bool capturesAudio = false;
    bool captureMicrophone = false;
    int queueDepth = 5;
};

// Identities start at 1 and are never reused in a run.
std::uint64_t nextCaptureIdentity();

class RecordingOutput
{
public:
    struct Events
    {
        std::function<void(std::uint64_t output)> didStart;
        std::function<void(std::uint64_t output)> didFinish;
        std::function<void(std::uint64_t output, QString error)> didFail;
    };
    RecordingOutput(QString outputPath, Events events)
        : m_identity(nextCaptureIdentity()), m_path(std::move(outputPath)), m_events(std::move(events))
    {
    }
    std::uint64_t identity() const { return m_identity; }
    const QString &outputPath() const { return m_path; }
    const Events &events() const { return m_events; }

private:
    std::uint64_t m_identity;
    QString m_path;
    Events m_events;
};

class CaptureStream
{
public:
    using Done = std::function<void(std::optional<QString> error)>;
    struct Events
    {
        std::function<void(std::uint64_t stream, QString error)> didStopWithError;
    };
    CaptureStream() : m_identity(nextCaptureIdentity()) {}
    virtual ~CaptureStream() = default;
    std::uint64_t identity() const { return m_identity; }

    // An error text when the output cannot be attached.
    virtual std::optional<QString> addRecordingOutput(std::shared_ptr<RecordingOutput> output) = 0;
    virtual std::optional<QString> addStreamOutput(std::shared_ptr<StreamOutput> output, StreamOutputType type) = 0;
    // `done` runs on the main thread once capture runs, or with the reason it does not.
    virtual void startCapture(Done done) = 0;
    // `done` runs on the main thread once the request was taken; the movie
    // is complete when the recording output reports that it finished.
    virtual void stopCapture(Done done) = 0;

private:
    std::uint64_t m_identity;
};

class CaptureBackend
{
public:
    virtual ~CaptureBackend() = default;
    virtual std::vector<CaptureDisplay> displays() const = 0;
    virtual std::shared_ptr<CaptureStream> makeStream(const CaptureDisplay &display, const StreamConfiguration &config,
                                                      CaptureStream::Events events) = 0;
};
