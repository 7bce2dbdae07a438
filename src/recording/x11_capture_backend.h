#pragma once

#include "recording/capture_backend.h"

#include <QByteArray>

#include <atomic>

// Statistics of the streams of one back end, for the benchmark and tests.
struct CaptureCounters
{
    std::atomic<std::uint64_t> framesCaptured{0};
    std::atomic<std::uint64_t> framesDropped{0};
    std::atomic<std::uint64_t> framesEncoded{0};
};

// The X11 back end: xcb-shm grabs of one monitor's rectangle at up to the
// configured rate on a capture thread, the pointer drawn in from XFixes,
// libswscale to YUV420P and libx264 on an encoder thread fed by a bounded
// frame queue (a full queue drops the frame), the microphone from the sound
// server as AAC, all written by libavformat as fragmented MP4, so that a
// file cut short still plays up to its last fragment.
class X11CaptureBackend final : public CaptureBackend
{
public:
    // `display` empty: DISPLAY's.
    explicit X11CaptureBackend(QByteArray display = {});
    std::vector<CaptureDisplay> displays() const override;
    std::shared_ptr<CaptureStream> makeStream(const CaptureDisplay &display, const StreamConfiguration &config,
                                              CaptureStream::Events events) override;

    const std::shared_ptr<CaptureCounters> &counters() const { return m_counters; }
    // x264 preset; "superfast" unless changed (the benchmark compares them).
    void setEncoderPreset(QByteArray preset) { m_preset = std::move(preset); }

private:
    QByteArray m_display;
    QByteArray m_preset = "superfast";
    std::shared_ptr<CaptureCounters> m_counters = std::make_shared<CaptureCounters>();
};
