/*
 * Drives the sound engine against a fake output and a virtual clock, so that plays, fades and
 * volumes can be read off the fake players without real audio or waiting. The fixture supplies
 * built-in files from a temporary folder, while custom files go to the engine's real custom
 * folder, which is emptied around each test. Custom files are opened when an engine is made or
 * reloaded; built-in ones wait for the first play of their cue. Files, output and switches that
 * matter at construction must therefore be set before makeEngine is called.
 */
#include "platform/virtual_time.h"
#include "state/fake_sound_sink.h"
#include "state/sound_engine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The folders are made first because QFile does not create them. A failed ASSERT in here leaves
// only this helper: the test is marked as failed but its body goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

const QByteArray kAudio = QByteArrayLiteral("RIFF....WAVEfmt ");

class SoundEngineTest : public ::testing::Test
{
protected:
    // The custom folder is a fixed place shared by all tests, so a file left by an aborted run
    // would turn up as a customized cue. Hence it is cleared here as well as in TearDown.
    void SetUp() override
    {
        ASSERT_TRUE(builtins.isValid());
        QDir(*SoundEngine::customFolder()).removeRecursively();
        // Built-in files for three cues only; the rest have none.
        for (const char *name : {"tick", "error", "greeting", "finish"})
            writeFile(builtin(QLatin1String(name)), kAudio);
    }
    void TearDown() override { QDir(*SoundEngine::customFolder()).removeRecursively(); }

    QString builtin(const QString &name) const { return builtins.path() + QLatin1Char('/') + name + ".wav"; }
    QString custom(const QString &file) const { return *SoundEngine::customFolder() + QLatin1Char('/') + file; }

    // The callbacks keep a pointer to the fixture, so the engine must not outlive the test.
    // soundOn is looked up through its callback and may change later; the sink pointer is copied
    // here, so replacing the fixture's sink afterwards does not reach this engine.
    std::unique_ptr<SoundEngine> makeEngine()
    {
        SoundEngine::Dependencies deps;
        deps.sink = sink;
        deps.scheduler = &time;
        deps.soundSwitch = [this] { return soundOn; };
        deps.builtinURL = [this](const QString &name) -> std::optional<QString> {
            const QString p = builtin(name);
            return QFile::exists(p) ? std::optional<QString>(p) : std::nullopt;
        };
        // Records the folder instead of opening a file manager.
        deps.showFolder = [this](const QString &folder) { shown.append(folder); };
        return std::make_unique<SoundEngine>(std::move(deps));
    }

    QList<FakeSoundSink::Player *> playersOf(const QString &path) const { return sink->playersOf(path); }

    QTemporaryDir builtins;
    std::shared_ptr<FakeSoundSink> sink = std::make_shared<FakeSoundSink>();
    VirtualTime time;
    bool soundOn = true;
    QStringList shown;
};

// Built-in cues are prepared lazily: three open attempts on the first play, none on the second. A
// cue without a file keeps an empty pool and raises no error.
TEST_F(SoundEngineTest, ABuiltInCueGetsItsThreePlayersOnItsFirstPlayOnly)
{
    auto engine = makeEngine();
    EXPECT_EQ(SoundEngine::soundNames().size(), 29);
    EXPECT_TRUE(sink->openAttempts.isEmpty()); // nothing before it is needed
    EXPECT_EQ(engine->poolSize("tick"), 0);
    engine->play("tick");
    EXPECT_EQ(engine->poolSize("tick"), 3);
    EXPECT_EQ(sink->openAttempts, QStringList(3, builtin("tick")));
    EXPECT_EQ(engine->poolSize("error"), 0);
    engine->play("wink"); // no file at all
    EXPECT_EQ(engine->poolSize("wink"), 0);
    EXPECT_TRUE(engine->customized().isEmpty());
    for (auto *p : playersOf(builtin("tick")))
        EXPECT_FLOAT_EQ(p->volume, 0.12f);
    engine->play("tick");
    EXPECT_EQ(sink->openAttempts.size(), 3); // prepared once
}

// A play without an output must not mark the cue as prepared, or the second play would find an
// empty pool for good.
TEST_F(SoundEngineTest, WithoutAnOutputNothingIsPreparedUntilOneComes)
{
    sink->output = false;
    auto engine = makeEngine();
    engine->play("tick");
    EXPECT_TRUE(sink->openAttempts.isEmpty());
    EXPECT_EQ(engine->poolSize("tick"), 0);
    sink->output = true;
    engine->play("tick");
    EXPECT_EQ(engine->poolSize("tick"), 3);
    EXPECT_EQ(playersOf(builtin("tick"))[0]->plays, 1);
}

// Shows how a player is chosen: one that is not sounding if there is one, otherwise the first is
// rewound and restarted. With three players busy, the fourth play brings player 0 to two plays;
// once player 1 has finished, the fifth play goes to it and player 0 stays at two.
TEST_F(SoundEngineTest, FourthPlayRestartsTheFirstPlayer)
{
    auto engine = makeEngine();
    for (int i = 0; i < 3; ++i)
        engine->play("tick");
    const auto pool = playersOf(builtin("tick"));
    ASSERT_EQ(pool.size(), 3);
    for (auto *p : pool) {
        EXPECT_TRUE(p->playing);
        EXPECT_EQ(p->plays, 1);
        EXPECT_EQ(p->position, 0);
    }
    pool[0]->position = 0.3; // it has played for a while
    engine->play("tick");
    EXPECT_EQ(pool[0]->plays, 2);
    EXPECT_EQ(pool[0]->position, 0);
    EXPECT_EQ(pool[1]->plays, 1);
    EXPECT_EQ(pool[2]->plays, 1);

    // A finished player is taken before the first one again.
    pool[1]->playing = false;
    engine->play("tick");
    EXPECT_EQ(pool[1]->plays, 2);
    EXPECT_EQ(pool[0]->plays, 2);
}

// Names are case-sensitive, so "Tick" is as unknown as "nope"; "wink" is a known cue that has no
// file here.
TEST_F(SoundEngineTest, UnknownNamesAndSilentCuesDoNothing)
{
    auto engine = makeEngine();
    for (const char *name : {"Tick", "nope", "wink", ""})
        engine->play(QLatin1String(name));
    for (auto *p : sink->opened)
        EXPECT_EQ(p->plays, 0);
}

// The application's switch and the engine's own are independent, and both must be on for a cue to
// sound.
TEST_F(SoundEngineTest, EitherSwitchOffSilencesAndLeavesPlayersAlone)
{
    auto engine = makeEngine();
    soundOn = false;
    engine->play("tick");
    soundOn = true;
    engine->setEnabled(false);
    engine->play("tick");
    EXPECT_TRUE(sink->openAttempts.isEmpty()); // a silenced cue is not even prepared
    engine->setEnabled(true);
    engine->play("tick");
    EXPECT_EQ(playersOf(builtin("tick"))[0]->plays, 1);
}

TEST_F(SoundEngineTest, VolumeReachesEveryPlayerAtOnceAndEachPlay)
{
    auto engine = makeEngine();
    engine->play("error");
    engine->setVolume(0.5f);
    for (auto *p : sink->opened)
        EXPECT_FLOAT_EQ(p->volume, 0.5f);
    auto *first = playersOf(builtin("error"))[0];
    first->volume = 0.01f; // a fade left it low
    // Frees the first player so that the next play picks it again and has to put its volume back
    // from 0.01 to 0.5.
    first->playing = false;
    engine->play("error");
    EXPECT_FLOAT_EQ(first->volume, 0.5f);
    // New players start at the engine volume.
    engine->reload();
    engine->play("error");
    for (auto *p : sink->opened)
        EXPECT_FLOAT_EQ(p->volume, 0.5f);
}

// A fade has two halves: the player gets a ramp to zero, and one scheduled step 200 ms later stops
// it, rewinds it and restores its volume for the next play.
TEST_F(SoundEngineTest, FadeOutRampsThenStopsRewindsAndRestoresOnVirtualTime)
{
    auto engine = makeEngine();
    engine->play("greeting");
    const auto pool = playersOf(builtin("greeting"));
    engine->fadeOut("greeting", 0.2);
    EXPECT_EQ(pool[0]->fades, (QList<QPair<float, double>>{{0.0f, 0.2}}));
    EXPECT_TRUE(pool[1]->fades.isEmpty()); // not sounding: left alone
    EXPECT_EQ(time.pending(), 1u);

    pool[0]->volume = 0.0f; // where the ramp ends
    pool[0]->position = 0.2;
    engine->setVolume(0.3f);
    // setVolume has just reached this player too. Setting it back to zero makes sure that the 0.3
    // found at the end comes from the scheduled step.
    pool[0]->volume = 0.0f;
    time.advance(199);
    EXPECT_TRUE(pool[0]->playing);
    time.advance(1);
    EXPECT_FALSE(pool[0]->playing);
    EXPECT_EQ(pool[0]->position, 0);
    EXPECT_FLOAT_EQ(pool[0]->volume, 0.3f); // the engine volume of that moment
}

TEST_F(SoundEngineTest, FadeOfASilentCueSchedulesNothing)
{
    auto engine = makeEngine();
    engine->fadeOut("greeting", 0.25);
    engine->fadeOut("wink", 0.25);
    EXPECT_EQ(time.pending(), 0u);
}

// The step belongs to the player, not to the play that was fading: it stops whatever that player
// sounds when the 250 ms are up, even a newer play.
TEST_F(SoundEngineTest, ScheduledFadeStepIsNotCancelledByALaterPlay)
{
    auto engine = makeEngine();
    engine->play("greeting");
    const auto pool = playersOf(builtin("greeting"));
    engine->fadeOut("greeting", 0.25);
    pool[0]->playing = false;
    engine->play("greeting"); // restarts the same player
    EXPECT_EQ(pool[0]->plays, 2);
    time.advance(250);
    EXPECT_FALSE(pool[0]->playing);
    EXPECT_EQ(pool[0]->stops, 1);
}

TEST_F(SoundEngineTest, FadeStepAfterAReloadFindsNoPlayer)
{
    auto engine = makeEngine();
    engine->play("greeting");
    // The step is due at 200 ms, but the reload drops the pool first. Advancing to 500 ms runs
    // past that moment, so the step must cope with a player that is gone.
    engine->fadeOut("greeting", 0.2);
    engine->reload();
    time.advance(500); // must not touch the dropped player
    for (auto *p : sink->opened)
        EXPECT_EQ(p->stops, 0);
}

// For one cue .wav wins over .mp3, and only the winner is opened. The lower one takes over when
// the winner is deleted and the engine reloaded. A cue without a built-in file, such as "wink",
// can still be customized.
TEST_F(SoundEngineTest, CustomFilesOverrideInExtensionOrder)
{
    writeFile(custom("finish.mp3"), kAudio);
    writeFile(custom("finish.wav"), kAudio);
    writeFile(custom("wink.m4a"), kAudio);
    auto engine = makeEngine();
    EXPECT_EQ(playersOf(custom("finish.wav")).size(), 3);
    EXPECT_TRUE(playersOf(custom("finish.mp3")).isEmpty());
    EXPECT_EQ(engine->customized(), (QStringList{"finish", "wink"})); // load order
    EXPECT_EQ(*SoundEngine::customURL("finish"), custom("finish.wav"));

    QFile::remove(custom("finish.wav"));
    engine->reload();
    EXPECT_EQ(playersOf(custom("finish.mp3")).size(), 3);
    EXPECT_TRUE(engine->customized().contains("finish"));
}

// Finding a custom file is not enough: if no player can be opened from it, the cue does not count
// as customized and its built-in file is used on the first play.
TEST_F(SoundEngineTest, UndecodableCustomFileFallsBackToTheBuiltIn)
{
    writeFile(custom("error.wav"), "not audio at all");
    auto engine = makeEngine();
    EXPECT_FALSE(engine->customized().contains("error"));
    engine->play("error");
    EXPECT_EQ(playersOf(builtin("error")).size(), 3);
    EXPECT_EQ(playersOf(builtin("error"))[0]->plays, 1);
}

// One opened player is enough for the custom file to be kept. With a pool of one, the second play
// restarts that same player, hence two plays on it.
TEST_F(SoundEngineTest, PartlyOpeningFileGivesASmallerPool)
{
    writeFile(custom("tick.wav"), kAudio);
    sink->failOpens[custom("tick.wav")] = 2; // two of the three attempts fail
    auto engine = makeEngine();
    EXPECT_EQ(engine->poolSize("tick"), 1);
    EXPECT_TRUE(engine->customized().contains("tick"));
    for (int i = 0; i < 2; ++i)
        engine->play("tick");
    EXPECT_EQ(playersOf(custom("tick.wav"))[0]->plays, 2);
}

TEST_F(SoundEngineTest, ReloadPicksUpAddedAndRemovedFiles)
{
    auto engine = makeEngine();
    EXPECT_FALSE(engine->customized().contains("tick"));
    writeFile(custom("tick.aiff"), kAudio);
    engine->reload();
    EXPECT_EQ(engine->customized(), QStringList{"tick"});
    engine->play("tick");
    EXPECT_EQ(playersOf(custom("tick.aiff"))[0]->plays, 1);
    // Deleting the file changes nothing by itself; the reload drops its players, and the next play
    // prepares the built-in ones.
    QFile::remove(custom("tick.aiff"));
    engine->reload();
    EXPECT_TRUE(engine->customized().isEmpty());
    engine->play("tick");
    EXPECT_EQ(playersOf(builtin("tick")).size(), 3);
}

TEST_F(SoundEngineTest, UnreadableCustomFileIsSkipped)
{
    // Root bypasses permission bits, so the write-only file would still be readable and the check
    // would fail.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    writeFile(custom("tick.wav"), kAudio);
    QFile::setPermissions(custom("tick.wav"), QFileDevice::WriteOwner);
    EXPECT_FALSE(SoundEngine::customURL("tick").has_value());
}

TEST_F(SoundEngineTest, RevealCreatesTheFolderWithItsParentsAndShowsIt)
{
    auto engine = makeEngine();
    // Removes the parent as well, so that creating only the last folder would not be enough.
    QDir(QFileInfo(*SoundEngine::customFolder()).absolutePath()).removeRecursively();
    engine->revealCustomFolder();
    EXPECT_TRUE(QFileInfo(*SoundEngine::customFolder()).isDir());
    EXPECT_EQ(shown, QStringList{*SoundEngine::customFolder()});
    EXPECT_TRUE(SoundEngine::customFolder()->endsWith("/Brimlet/Sounds"));
}

// A default-constructed engine has no output and no callbacks, yet its volume and switch work.
// Giving it an output later does not open the theme's files.
TEST_F(SoundEngineTest, EngineWithoutOutputPlaysNothingAndKeepsItsSwitches)
{
    SoundEngine silent;
    EXPECT_FLOAT_EQ(silent.volume(), 0.12f);
    EXPECT_TRUE(silent.enabled());
    silent.play("tick"); // must not reach for the application state
    silent.setVolume(0.4f);
    EXPECT_FLOAT_EQ(silent.volume(), 0.4f);
    EXPECT_EQ(silent.poolSize("tick"), 0);
    silent.setSink(sink);
    EXPECT_TRUE(sink->openAttempts.isEmpty()); // the theme's files wait for their first play
}

// Paths that are found are checked on any machine; the count of 23 among the 29 cues is compared
// only where the sound theme is installed.
TEST_F(SoundEngineTest, ThemeStandInsPointAtExistingFiles)
{
    int found = 0;
    for (const QString &name : SoundEngine::soundNames()) {
        if (const auto path = SoundEngine::themeSoundURL(name)) {
            EXPECT_TRUE(QFileInfo(*path).isReadable()) << path->toStdString();
            EXPECT_TRUE(path->endsWith(".oga"));
            ++found;
        }
    }
    if (!QFile::exists("/usr/share/sounds/freedesktop/stereo/complete.oga"))
        GTEST_SKIP() << "sound-theme-freedesktop is not installed";
    EXPECT_EQ(found, 23);
    EXPECT_FALSE(SoundEngine::themeSoundURL("wink").has_value());
}

} // namespace

// The shared engine outlives the application object; once released it
// holds no player and no output, players going first since they belong to
// the output.
TEST_F(SoundEngineTest, ReleasedItLetsGoOfItsPlayersThenOfItsOutputAndPlaysNothing)
{
    // Notes how many players are still open as the output dies. A derived destructor's body runs
    // before the base members are destroyed, so the list can still be read here.
    struct WatchedSink : FakeSoundSink
    {
        int *playersLeft = nullptr;
        ~WatchedSink() override { *playersLeft = int(opened.size()); }
    };
    // Minus one tells a destructor that never ran from one that found no players left.
    int playersLeftAtEnd = -1;
    auto watched = std::make_shared<WatchedSink>();
    watched->playersLeft = &playersLeftAtEnd;
    sink = watched;
    std::weak_ptr<SoundSink> output = watched;
    watched.reset();
    auto engine = makeEngine();
    engine->play(QStringLiteral("tick"));
    ASSERT_EQ(engine->poolSize(QStringLiteral("tick")), 3);
    // Together with the reset of watched above, this leaves the engine as the last owner, so the
    // output expires only if release lets go of it. It has to come after makeEngine, which copies
    // the pointer.
    sink.reset();

    engine->release();
    EXPECT_TRUE(output.expired());
    EXPECT_EQ(playersLeftAtEnd, 0);
    engine->play(QStringLiteral("tick"));
    EXPECT_EQ(engine->poolSize(QStringLiteral("tick")), 0);
}
