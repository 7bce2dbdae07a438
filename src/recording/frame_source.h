#pragma once

#include "recording/capture_backend.h"

#include <atomic>
#include <functional>

struct CaptureCounters;

// Where a stream's pictures come from when they are not grabbed from the X
// server: the frames reach the same movie writer and preview as the X
// grabs do. Both calls run on the stream's capture thread.
class FrameSource
{
public:
    virtual ~FrameSource() = default;
    // Before the movie opens; may set the picture size in `config` to the
    // size the source delivers.
    virtual std::optional<QString> open(StreamConfiguration &config) = 0;
    // Delivers frames (BGRX, `ptsUs` since the first) until `stop` is set
    // or the source ends; an error text when it broke rather than ended.
    virtual std::optional<QString> run(const std::atomic<bool> &stop,
                                       const std::function<void(VideoFrame)> &deliver) = 0;
};

// A stream whose frames come from `source`, written like the X11 back end's.
// Its events carry `reportedIdentity`: the stream the recorder holds may wrap it.
std::shared_ptr<CaptureStream> makeSourcedStream(std::shared_ptr<FrameSource> source, const CaptureDisplay &display,
                                                 const StreamConfiguration &config, CaptureStream::Events events,
                                                 std::shared_ptr<CaptureCounters> counters,
                                                 std::uint64_t reportedIdentity);
