/*
 * Checks what the recorder's live preview is fed with, and the plain arithmetic behind its times,
 * bars and window positions. Buffers built by Frame and audioOf go into a RecordingPreviewSink,
 * which passes pictures and levels on to a RecordingPreviewModel, while SinkRig counts the model's
 * signals. Time is a number that the tests move by hand, so the rate limits are checked without
 * sleeping. Changes reach the model through the event loop, so deliver has to run before a count
 * or level is read.
 */
#include "recording/recording_geometry.h"
#include "recording/recording_preview.h"

#include "support/wait_for.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// Owns the pixels that its VideoFrame points into, so it has to outlive the buffers made from it.
struct Frame
{
    std::vector<std::uint8_t> pixels;
    VideoFrame frame;
    // The fourth byte is 0, as X leaves it.
    Frame(int w, int h, std::uint32_t colour = 0x00336699)
    {
        pixels.resize(std::size_t(w) * h * 4);
        // On a little-endian machine 0x00336699 lies in memory as 99 66 33 00: blue, green, red
        // and the unused byte.
        for (std::size_t i = 0; i < pixels.size(); i += 4)
            std::memcpy(&pixels[i], &colour, 4);
        frame.width = w;
        frame.height = h;
        frame.stride = w * 4;
        frame.data = pixels.data();
    }
    SampleBuffer buffer() const
    {
        SampleBuffer b;
        b.image = frame;
        return b;
    }
};

// Copies the floats byte for byte whatever the format says, so int16 changes only the label. An
// empty vector still sets an audio chunk, one without bytes.
SampleBuffer audioOf(const std::vector<float> &samples, AudioChunk::Format format = AudioChunk::Format::float32)
{
    SampleBuffer b;
    AudioChunk chunk;
    chunk.format = format;
    chunk.bytes.resize(samples.size() * 4);
    std::memcpy(chunk.bytes.data(), samples.data(), chunk.bytes.size());
    b.audio = chunk;
    return b;
}

// The order of the members matters: the sink takes the model's address and a clock that reads now,
// so both are declared before it and are destroyed after it.
struct SinkRig
{
    RecordingPreviewModel model;
    double now = 1000;
    int frames = 0;
    int levels = 0;
    RecordingPreviewSink sink{&model, [this] { return now; }};
    SinkRig()
    {
        QObject::connect(&model, &RecordingPreviewModel::frameChanged, [this] { ++frames; });
        QObject::connect(&model, &RecordingPreviewModel::levelChanged, [this] { ++levels; });
    }
    void deliver() { QCoreApplication::processEvents(); }
};

TEST(RecordingPreviewSink, PicturesAreThrottledToFiveASecond)
{
    SinkRig rig;
    Frame f(640, 360);
    rig.sink.stream(f.buffer(), StreamOutputType::screen);
    rig.deliver();
    EXPECT_EQ(rig.frames, 1); // the first frame of a recording always makes one
    // Five a second means a gap of 0.2 s. At 0.19 s the frame is dropped; the 0.01 s added next
    // reaches the gap, and that is enough.
    rig.now += 0.19;
    rig.sink.stream(f.buffer(), StreamOutputType::screen);
    rig.deliver();
    EXPECT_EQ(rig.frames, 1);
    rig.now += 0.01;
    rig.sink.stream(f.buffer(), StreamOutputType::screen);
    rig.deliver();
    EXPECT_EQ(rig.frames, 2);

    // A frame without a picture does not take the throttle.
    rig.now += 0.3;
    SampleBuffer status;
    // Both buffers come at the same instant, the empty one first. Had it used up the gap, the real
    // frame would be dropped and the count would stay at 2.
    rig.sink.stream(status, StreamOutputType::screen);
    rig.sink.stream(f.buffer(), StreamOutputType::screen);
    rig.deliver();
    EXPECT_EQ(rig.frames, 3);
    // Invalid buffers and system sound change nothing.
    rig.now += 1;
    // A whole second has passed, so the throttle cannot be what holds these two back.
    SampleBuffer invalid = f.buffer();
    invalid.isValid = false;
    rig.sink.stream(invalid, StreamOutputType::screen);
    rig.sink.stream(f.buffer(), StreamOutputType::audio);
    rig.deliver();
    EXPECT_EQ(rig.frames, 3);
}

TEST(RecordingPreviewSink, PicturesAre320WideWhateverTheScreen)
{
    // The height follows the screen's shape: 360 × 320 / 640 is 180, and 100 × 320 / 200 is 160,
    // so a screen narrower than 320 is enlarged.
    for (const auto &[w, h, expected] : std::vector<std::tuple<int, int, int>>{{640, 360, 180}, {200, 100, 160}, {3840, 2160, 180}}) {
        Frame f(w, h);
        const QImage picture = RecordingPreviewSink::picture(f.frame);
        EXPECT_EQ(picture.width(), 320);
        EXPECT_EQ(picture.height(), expected);
        // A single flat colour survives scaling unchanged, so the comparison can be exact. Its
        // three different parts would also show red and blue swapped.
        EXPECT_EQ(picture.pixelColor(160, expected / 2), QColor(0x33, 0x66, 0x99));
        // Opaque, as Qt's drawing of such pictures needs.
        EXPECT_EQ(qAlpha(picture.pixel(160, expected / 2)), 255);
    }
}

TEST(RecordingPreviewSink, LevelsFollowTheMicrophoneInDecibels)
{
    // An amplitude of 1 is 0 dB and gives the full level, and anything louder is held there. About
    // 0.056 is -25 dB and gives 0.5, as on a linear scale from -50 to 0 dB.
    struct Case
    {
        float amplitude;
        double level;
    };
    // Square waves: their RMS is their amplitude.
    for (const Case &c : {Case{0.f, 0.0}, Case{1.f, 1.0}, Case{2.f, 1.0}, Case{float(std::pow(10.0, -25.0 / 20)), 0.5}}) {
        // A rig for each case, since a level falls only gradually and a loud case would otherwise
        // carry over into the next.
        SinkRig rig;
        std::vector<float> samples(1024);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = i % 2 ? c.amplitude : -c.amplitude;
        rig.sink.stream(audioOf(samples), StreamOutputType::microphone);
        rig.deliver();
        EXPECT_NEAR(rig.model.level(), c.level, 1e-6) << c.amplitude;
    }
}

TEST(RecordingPreviewSink, ARiseIsTakenAtOnceAndAFallDecaysPerBuffer)
{
    SinkRig rig;
    rig.sink.stream(audioOf(std::vector<float>(512, 1.f)), StreamOutputType::microphone);
    for (int k = 1; k <= 3; ++k) {
        rig.now += 0.1; // past the fifteen-a-second limit
        rig.sink.stream(audioOf(std::vector<float>(512, 0.f)), StreamOutputType::microphone);
    }
    rig.deliver();
    // Each silent buffer leaves 0.85 of the level before it: 1, 0.85, 0.7225, 0.614125.
    EXPECT_NEAR(rig.model.level(), std::pow(0.85, 3), 1e-9);

    // Buffers closer than 1/15 s smooth but do not reach the model.
    SinkRig fast;
    fast.sink.stream(audioOf(std::vector<float>(512, 1.f)), StreamOutputType::microphone);
    fast.now += 0.01;
    fast.sink.stream(audioOf(std::vector<float>(512, 0.f)), StreamOutputType::microphone);
    fast.now += 0.05;
    fast.sink.stream(audioOf(std::vector<float>(512, 0.f)), StreamOutputType::microphone);
    fast.deliver();
    EXPECT_EQ(fast.levels, 1);
    EXPECT_DOUBLE_EQ(fast.model.level(), 1.0);
    // Now 0.07 s have passed since the level was last reported, more than 1/15 s or about 0.067.
    // The value holds all three falls, including the two that were not reported.
    fast.now += 0.01;
    fast.sink.stream(audioOf(std::vector<float>(512, 0.f)), StreamOutputType::microphone);
    fast.deliver();
    EXPECT_NEAR(fast.model.level(), std::pow(0.85, 3), 1e-9);
}

TEST(RecordingPreviewSink, OnlyThirtyTwoBitFloatSamplesMakeALevel)
{
    SinkRig rig;
    // The bytes are full-scale floats, so the format alone has to rule them out.
    rig.sink.stream(audioOf(std::vector<float>(512, 1.f), AudioChunk::Format::int16), StreamOutputType::microphone);
    rig.sink.stream(audioOf({}), StreamOutputType::microphone);
    rig.deliver();
    EXPECT_EQ(rig.levels, 0);
    EXPECT_EQ(rig.model.level(), 0);
    // No samples means no RMS at all, which is different from silence with an RMS of 0.
    EXPECT_FALSE(RecordingPreviewSink::rms(audioOf({})));
}

TEST(RecordingPreviewSink, BuffersQueuedFromAnotherThreadReachTheModel)
{
    SinkRig rig;
    Frame f(640, 360);
    // The shared pointer keeps the buffer alive, but the pixels still belong to f, which lives
    // until the wait is over.
    auto buffer = std::make_shared<SampleBuffer>(f.buffer());
    rig.sink.enqueue(StreamOutputType::screen, buffer);
    EXPECT_TRUE(waitFor([&] { return rig.model.hasFrame(); }, 3000));
    EXPECT_EQ(rig.model.frame().width(), 320);
}

TEST(RecordingGeometry, ElapsedTimes)
{
    // Parts of a second are cut, not rounded, so 59.9 stays at 00:59. Hours appear from 3600 s on
    // without a leading zero, and a negative time counts as none.
    const std::vector<std::pair<double, QString>> cases = {
        {0, "00:00"}, {65, "01:05"}, {59.9, "00:59"}, {3599, "59:59"}, {3600, "1:00:00"}, {3725, "1:02:05"},
        {-12, "00:00"}, {36000 + 61, "10:01:01"}};
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(RecordingGeometry::elapsed(seconds), text) << seconds;
}

TEST(RecordingGeometry, MicrophoneBars)
{
    // Counts the lit bars among 0 to 5. The cases fit a bar i that lights when the level is above
    // i / 6: 0.5 lights bars 0, 1 and 2 but not 3.
    auto lit = [](double level) {
        int n = 0;
        for (int i = 0; i < 6; ++i)
            n += RecordingGeometry::micBarLit(i, level);
        return n;
    };
    EXPECT_EQ(lit(0), 0);
    EXPECT_EQ(lit(1.0 / 6), 1);
    EXPECT_EQ(lit(0.5), 3);
    EXPECT_EQ(lit(1), 6);
}

TEST(RecordingGeometry, TheSmallWindowsSitInTheirCorners)
{
    // A second monitor left of the first: its own corner.
    EXPECT_EQ(RecordingGeometry::cameraOverlayFrame(QRect(0, 0, 1440, 900)), QRect(1216, 724, 196, 148));
    // The camera window keeps 28 from the right and bottom edges. This monitor's right edge is at
    // 0, so x is 0 - 28 - 196 = -224, and y is 1080 - 28 - 148 = 904.
    EXPECT_EQ(RecordingGeometry::cameraOverlayFrame(QRect(-1920, 0, 1920, 1080)), QRect(-224, 904, 196, 148));
    // The card sits at the top right of the area it is given: 1440 - 16 - 232 = 1192 across, and
    // 12 below the top at 27, which makes 39.
    EXPECT_EQ(RecordingGeometry::previewCardFrame(QRect(0, 27, 1440, 873)), QRect(1192, 39, 232, 196));
}

} // namespace
