// The microphone as the dictation hears it: whatever pieces the sound server
// delivers come out as whole 1024-frame slices, in order.

#include "dictation/audio_input.h"

#include "platform/audio_capture.h"

#include <gtest/gtest.h>

namespace {

QByteArray ramp(int bytes)
{
    QByteArray b(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        b[i] = char(i * 7 % 251);
    return b;
}

TEST(MicrophoneInput, ReslicesAnyPiecesIntoWholeSlicesInOrder)
{
    const int slice = AudioInput::sliceFrames * 2;
    struct Case { QList<int> pieces; };
    for (const Case &c : QList<Case>{{{4096}}, {{1}}, {{3000, 17, 640}}, {{slice * 3 + 5}}}) {
        auto capture = std::make_unique<FakeAudioCapture>();
        FakeAudioCapture *fake = capture.get();
        fake->pcm = ramp(slice * 3 + 100);
        fake->pieces = c.pieces;
        MicrophoneInput input(std::move(capture));
        QList<QByteArray> got;
        ASSERT_TRUE(input.start([&](const QByteArray &pcm) { got << pcm; }));
        ASSERT_EQ(got.size(), 3);
        for (const QByteArray &s : got)
            EXPECT_EQ(s.size(), slice);
        EXPECT_EQ(got.join(), fake->pcm.left(slice * 3));
        // The 100 bytes left over wait for the rest of their slice.
        fake->push(ramp(slice - 100));
        ASSERT_EQ(got.size(), 4);
        EXPECT_EQ(got[3], fake->pcm.mid(slice * 3) + ramp(slice - 100));
        input.stop();
        EXPECT_EQ(fake->stops, 1);
        fake->push(ramp(slice));
        EXPECT_EQ(got.size(), 4);
    }
}

TEST(MicrophoneInput, ACaptureThatCannotStartRefusesTheTap)
{
    auto capture = std::make_unique<FakeAudioCapture>();
    capture->failure = QString("There is no microphone.");
    FakeAudioCapture *fake = capture.get();
    MicrophoneInput input(std::move(capture));
    EXPECT_FALSE(input.start([](const QByteArray &) { ADD_FAILURE(); }));
    input.stop();
    EXPECT_EQ(fake->stops, 0);
    // A restart leaves no data of the earlier run behind.
    fake->failure.reset();
    fake->pcm = ramp(100);
    int calls = 0;
    ASSERT_TRUE(input.start([&](const QByteArray &) { ++calls; }));
    fake->pcm.clear();
    ASSERT_TRUE(input.start([&](const QByteArray &) { ++calls; }));
    fake->push(ramp(AudioInput::sliceFrames * 2 - 100));
    EXPECT_EQ(calls, 0);
}

} // namespace
