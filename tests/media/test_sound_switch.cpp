// Without a switch of its own, the engine follows the application's sound
// switch (the program's shared state, in the test's private HOME).
#include "state/app_state.h"
#include "state/fake_sound_sink.h"
#include "state/sound_engine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SoundSwitch, TheApplicationsSoundSwitchSilencesTheEngine)
{
    QTemporaryDir dir;
    const QString tick = dir.path() + "/tick.wav";
    QFile f(tick);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RIFF....WAVE");
    f.close();

    auto sink = std::make_shared<FakeSoundSink>();
    SoundEngine::Dependencies deps;
    deps.sink = sink;
    deps.builtinURL = [&](const QString &name) -> std::optional<QString> {
        return name == "tick" ? std::optional<QString>(tick) : std::nullopt;
    };
    SoundEngine engine(std::move(deps));

    AppState::shared().setSoundEnabled(false);
    engine.play("tick");
    EXPECT_TRUE(sink->playersOf(tick).isEmpty()); // not even prepared
    AppState::shared().setSoundEnabled(true);
    engine.play("tick");
    EXPECT_EQ(sink->playersOf(tick)[0]->plays, 1);
}

} // namespace
