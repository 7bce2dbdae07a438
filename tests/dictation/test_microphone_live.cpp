// The real microphone path: Qt Multimedia on a private sound server whose
// only source plays a 440 Hz tone, asked for 16 kHz mono, sliced for the
// recognisers.

#include "dictation/audio_input.h"

#include "platform/audio_capture.h"

#include "support/tone_server.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <QTest>

#include <mutex>

namespace {

TEST(MicrophoneLive, TheDefaultInputGivesSixteenKilohertzSlices)
{
    ToneServer tone;
    ASSERT_TRUE(tone.ready()) << "pulseaudio did not start";
    MicrophoneInput input(makeDefaultMicrophone());
    std::mutex lock;
    QByteArray heard;
    int slices = 0;
    bool whole = true;
    ASSERT_TRUE(input.start([&](const QByteArray &pcm) {
        std::lock_guard l(lock);
        whole = whole && pcm.size() == AudioInput::sliceFrames * 2;
        heard += pcm;
        ++slices;
    }));
    // One second of sound.
    EXPECT_TRUE(waitFor([&] {
        std::lock_guard l(lock);
        return heard.size() >= AudioInput::sampleRate * 2;
    }, 10000));
    input.stop();
    std::lock_guard l(lock);
    EXPECT_TRUE(whole);
    // A 440 Hz tone at 16 kHz crosses zero 880 times a second.
    const auto *s = reinterpret_cast<const qint16 *>(heard.constData());
    const int n = AudioInput::sampleRate;
    int crossings = 0, loud = 0;
    for (int i = 1; i < n; ++i) {
        crossings += (s[i - 1] < 0) != (s[i] < 0);
        loud += std::abs(s[i]) > 1000;
    }
    EXPECT_NEAR(crossings, 880, 40);
    EXPECT_GT(loud, n / 4);
    const int after = slices;
    QTest::qWait(200);
    EXPECT_EQ(slices, after); // nothing once stopped
}

} // namespace
