/*
 * Plays the capture side without a real screen: a stream stores the completion callbacks it is
 * given and runs none of them until told to. The back end hands out such streams and keeps a share
 * of each, so a test can reach the one the recorder has just made. From there it completes the
 * oldest start or stop, or fires writer and stream events under the identities the recorder knows.
 */
#pragma once

#include "recording/capture_backend.h"

// A scripted back end for tests: it records what the recorder asks and
// hands the answers (start and stop completions, writer and stream
// reports) to the test, which delivers them when and in the order it wants.
class FakeCaptureStream final : public CaptureStream
{
public:
    CaptureDisplay display;
    StreamConfiguration config;
    Events events;
    std::shared_ptr<RecordingOutput> output;
    std::vector<std::pair<std::shared_ptr<StreamOutput>, StreamOutputType>> outputs;
    // While set, attaching a recording output fails with this text and `output` keeps its previous
    // value.
    std::optional<QString> refuseRecordingOutput;
    std::optional<QString> refuseStreamOutput;
    std::vector<Done> startRequests;
    std::vector<Done> stopRequests;

    std::optional<QString> addRecordingOutput(std::shared_ptr<RecordingOutput> out) override
    {
        if (refuseRecordingOutput)
            return refuseRecordingOutput;
        output = std::move(out);
        return std::nullopt;
    }
    std::optional<QString> addStreamOutput(std::shared_ptr<StreamOutput> out, StreamOutputType type) override
    {
        if (refuseStreamOutput)
            return refuseStreamOutput;
        outputs.emplace_back(std::move(out), type);
        return std::nullopt;
    }
    void startCapture(Done done) override { startRequests.push_back(std::move(done)); }
    void stopCapture(Done done) override { stopRequests.push_back(std::move(done)); }

    // Answers of the test.
    void completeStart(std::optional<QString> error = std::nullopt)
    {
        // Oldest request first; with none waiting, at() throws. The request leaves the list before
        // it runs, so a callback that asks for another start appends to a consistent list.
        auto done = std::move(startRequests.at(0));
        startRequests.erase(startRequests.begin());
        done(std::move(error));
    }
    void completeStop(std::optional<QString> error = std::nullopt)
    {
        auto done = std::move(stopRequests.at(0));
        stopRequests.erase(stopRequests.begin());
        done(std::move(error));
    }
    // Needs an attached output with its events set: `output` is null until addRecordingOutput()
    // accepts one.
    void writerStarted() const { output->events().didStart(output->identity()); }
    void writerFinished() const { output->events().didFinish(output->identity()); }
    void writerFailed(const QString &error) const { output->events().didFail(output->identity(), error); }
    void stoppedWithError(const QString &error) const { events.didStopWithError(identity(), error); }
};

class FakeCaptureBackend final : public CaptureBackend
{
public:
    std::vector<CaptureDisplay> screens{{1, QStringLiteral("Fake-1"), QRect(0, 0, 1920, 1080), 1.0}};
    std::vector<std::shared_ptr<FakeCaptureStream>> streams;

    std::vector<CaptureDisplay> displays() const override { return screens; }
    std::shared_ptr<CaptureStream> makeStream(const CaptureDisplay &display, const StreamConfiguration &config,
                                              CaptureStream::Events events) override
    {
        auto stream = std::make_shared<FakeCaptureStream>();
        stream->display = display;
        stream->config = config;
        stream->events = std::move(events);
        // Shared with the caller, so the stream can still be inspected after the recorder lets go
        // of it.
        streams.push_back(stream);
        return stream;
    }
    // Call only after makeStream() has run; back() on an empty list is undefined.
    FakeCaptureStream &last() const { return *streams.back(); }
};
