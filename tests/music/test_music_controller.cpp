/*
 * Runs a MusicController against a fake MPRIS bus and checks the track it keeps, what it writes to
 * the shared state and the pill's task name, and which calls it sends. The fixture activates the
 * pill and puts two players on the bus before the controller is built. Tests then change player
 * properties, settings or the active set, and call settle() so that queued work is done before
 * they look at results. Calls to handlePlayerInfo() go straight into the controller and are
 * checked without settling. The bus logs its calls, so a test can also show that nothing was sent.
 */
#include "music_test_support.h"

#include "model/text_rules.h"
#include "music/music_controller.h"
#include "support/hostile_names.h"

#include <gtest/gtest.h>

namespace {

const QString player = QStringLiteral("org.mpris.MediaPlayer2.rhythmbox");
const QString spotify = QStringLiteral("org.mpris.MediaPlayer2.spotify");

class MusicTest : public ::testing::Test
{
protected:
    // Tests call this a second time to stand for a new launch: bus, settings and state carry over.
    // The new controller is built before the assignment destroys the old one, so for a moment both
    // exist.
    void make()
    {
        MusicController::Dependencies deps;
        deps.state = t.state.get();
        deps.bus = &bus;
        deps.scheduler = &t.time;
        deps.center = &t.center;
        deps.settings = &t.settings;
        c = std::make_unique<MusicController>(deps);
        t.settle();
    }

    void SetUp() override
    {
        // Activated before make(), so the controller finds its pill already on when it is built.
        t.activate(MusicController::pillId);
        // Spotify is on the bus first: it is never "the other player".
        bus.addPlayer(spotify, mprisProperties("Playing", "/com/spotify/track/s", "Spotify song"));
        bus.addPlayer(player, mprisProperties("Paused", "/org/gnome/Rhythmbox3/Track/7", "Tune [Remastered]",
                                              {"Cat", "Dog"}, "Disc"));
        make();
    }

    // The signal carries an empty change map, so the new values can only be learnt by reading the
    // properties, which is why the map is replaced before the signal goes out.
    void playerChanged(const QString &name, const QVariantMap &props)
    {
        bus.properties(name) = props;
        emit bus.propertiesChanged(name, {});
        t.settle();
    }

    MusicTestState t;
    FakeMprisBus bus;
    // Declared last and so destroyed first, while the state and the bus it holds pointers to still
    // exist.
    std::unique_ptr<MusicController> c;
};

TEST_F(MusicTest, FollowsTheFirstPlayerThatIsNotSpotify)
{
    EXPECT_EQ(c->playerBusName(), player);
    playerChanged(spotify, mprisProperties("Playing", "/com/spotify/track/s2", "Other"));
    EXPECT_FALSE(c->trackTitle());
    playerChanged(player, mprisProperties("Paused", "/org/gnome/Rhythmbox3/Track/7", "Tune [Remastered]",
                                          {"Cat", "Dog"}, "Disc"));
    // The bracketed part is cut from "Tune [Remastered]", and the artist list is joined with a
    // comma and a space.
    EXPECT_EQ(c->trackTitle(), "Tune");
    EXPECT_EQ(c->artist(), "Cat, Dog");
    EXPECT_EQ(c->album(), "Disc");
    EXPECT_FALSE(t.state->musicPlaying());
    EXPECT_EQ(t.taskName(MusicController::pillId), "Tune");
    EXPECT_EQ(t.reveals, 0);
    // Going from paused to playing and then from track 7 to track 8 adds up to a single reveal.
    playerChanged(player, mprisProperties("Playing", "/org/gnome/Rhythmbox3/Track/7", "Tune"));
    playerChanged(player, mprisProperties("Playing", "/org/gnome/Rhythmbox3/Track/8", "Next one"));
    EXPECT_TRUE(t.state->musicPlaying());
    EXPECT_EQ(t.reveals, 1);
}

TEST_F(MusicTest, APlayersTitleAndArtistShowTheirHiddenCharactersOnTheCard)
{
    // Each name gets a track number of its own, starting at 101, so it arrives as a new track and
    // not as an update of the last one.
    int track = 100;
    for (const HostileName &n : hostileNames()) {
        SCOPED_TRACE(n.what);
        playerChanged(player, mprisProperties("Playing", QStringLiteral("/org/gnome/Rhythmbox3/Track/%1").arg(++track),
                                              n.raw, {n.raw}, n.raw));
        // Has to stop the test here, because the title is dereferenced below.
        ASSERT_TRUE(c->trackTitle());
        // The card reads the properties; the controller keeps what the player said.
        const QString title = c->property("trackTitle").toString();
        const QString artist = c->property("artist").toString();
        // Shortening may have cut the raw name, and then n.shown is no longer the expected text.
        // Such names are covered by the character check below alone.
        if (*c->trackTitle() == n.raw)
            EXPECT_EQ(title, n.shown);
        if (c->artist() == n.raw)
            EXPECT_EQ(artist, n.shown);
        for (const QString &shown : {title, artist})
            for (const char32_t ch : shown.toUcs4())
                EXPECT_FALSE(isHiddenCharacter(ch)) << uint(ch);
    }
    // Looks at whatever name the loop left behind, so the last entry of hostileNames() has to be
    // one that is displayed exactly as it is kept.
    EXPECT_EQ(c->property("trackTitle").toString(), c->trackTitle().value_or(QString())) << "plain letters stay";
}

TEST_F(MusicTest, TheChosenPlayerWinsAndAnotherTakesOverWhenTheFollowedOneQuits)
{
    // A player that is already playing does not take over from the followed one, even though that
    // one is paused.
    bus.addPlayer(QStringLiteral("org.mpris.MediaPlayer2.elisa"), mprisProperties("Playing", "/e/1", "Elisa song"));
    t.settle();
    EXPECT_EQ(c->playerBusName(), player);

    playerChanged(player, mprisProperties("Playing", "/org/gnome/Rhythmbox3/Track/7", "Tune"));
    EXPECT_EQ(c->trackTitle(), "Tune");
    // The takeover changes the bus name only: Elisa is playing, yet its song is not shown and the
    // pill goes back to "Music".
    bus.removePlayer(player);
    t.settle();
    EXPECT_FALSE(c->trackTitle());
    EXPECT_FALSE(t.state->musicPlaying());
    EXPECT_EQ(t.taskName(MusicController::pillId), "Music");
    EXPECT_EQ(c->playerBusName(), "org.mpris.MediaPlayer2.elisa");

    // The setting holds just the last part of the bus name. It wins even though vlc is not on the
    // bus and Elisa is.
    t.settings.setText(MusicController::playerKey, QStringLiteral("vlc"));
    // Cleared before the rebuild, so that calls made at construction would be counted too.
    bus.sent.clear();
    make();
    EXPECT_EQ(c->playerBusName(), "org.mpris.MediaPlayer2.vlc");
    EXPECT_TRUE(bus.sent.empty());
    c->playPause(); // vlc is not running
    EXPECT_TRUE(bus.sent.empty());
}

TEST_F(MusicTest, NotificationsWhileThePillIsOffChangeNothing)
{
    t.activate(MusicController::pillId, false);
    t.settle();
    c->handlePlayerInfo(QStringLiteral("Playing"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"));
    EXPECT_FALSE(c->trackTitle());
    EXPECT_FALSE(t.state->musicPlaying());
}

TEST_F(MusicTest, StoppedWithoutANameNamesThePillByTheCatalogue)
{
    c->handlePlayerInfo(QStringLiteral("Playing"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral(""));
    EXPECT_EQ(c->album(), "");
    // Missing values replace the earlier "A" and "B"; they do not mean "unchanged".
    c->handlePlayerInfo(QStringLiteral("Stopped"), std::nullopt, std::nullopt, std::nullopt);
    EXPECT_FALSE(c->trackTitle());
    EXPECT_FALSE(c->artist());
    EXPECT_EQ(t.taskName(MusicController::pillId), "Music");
}

TEST_F(MusicTest, ThePillBearsTheFollowedPlayersIdentityWithoutATitle)
{
    const QString elisa = QStringLiteral("org.mpris.MediaPlayer2.elisa");
    bus.properties(player).insert("Identity", "Rhythmbox");
    bus.addPlayer(elisa, mprisProperties("Playing", "/e/1", "Elisa song"));
    // The direction mark turns into its code between angle brackets, and the line break with its
    // two spaces becomes one space.
    bus.properties(elisa).insert("Identity", QString::fromUtf8("Elisa\u202e\n  Player"));
    // Asked again once the player is there under its name.
    bus.removePlayer(player);
    t.settle();
    EXPECT_EQ(c->playerBusName(), elisa);
    EXPECT_EQ(c->playerName(), QString::fromUtf8("Elisa\u27E8U+202E\u27E9 Player"))
        << "line breaks folded, a direction mark shown";
    bus.addPlayer(player, mprisProperties("Stopped"));
    // Has to be in the map before settle(), during which the controller switches players and asks
    // for the identity.
    bus.properties(player).insert("Identity", "Rhythmbox");
    bus.removePlayer(elisa);
    t.settle();
    EXPECT_EQ(c->playerBusName(), player);
    EXPECT_EQ(c->playerName(), "Rhythmbox");
    EXPECT_EQ(t.taskName(MusicController::pillId), "Rhythmbox");
    // A title outranks the identity as the pill's name; once it is gone, the identity returns and
    // not "Music".
    c->handlePlayerInfo(QStringLiteral("Playing"), QStringLiteral("Tune"), std::nullopt, std::nullopt);
    EXPECT_EQ(t.taskName(MusicController::pillId), "Tune");
    c->handlePlayerInfo(QStringLiteral("Stopped"), std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(t.taskName(MusicController::pillId), "Rhythmbox");

    // An answer that comes after the player left names nothing.
    bus.autoReply = false;
    bus.addPlayer(elisa, mprisProperties("Playing", "/e/1", "Elisa song"));
    bus.removePlayer(player);
    t.settle();
    EXPECT_EQ(c->playerBusName(), elisa);
    bus.removePlayer(elisa);
    t.settle();
    // The condition does the work: each answer() delivers a held reply, until none is left.
    while (bus.answer()) {
    }
    t.settle();
    EXPECT_EQ(c->playerName(), "Music");
    EXPECT_EQ(t.taskName(MusicController::pillId), "Music");
}

TEST_F(MusicTest, StatusReadsOnlyWithTheFlagAndTheTransportNeverLaunches)
{
    // Pill active, player running, flag absent: no status read at start,
    // only the player's name.
    EXPECT_EQ(bus.members(), QStringList({"getIdentity"}));
    bus.sent.clear();
    c->nextTrack();
    t.settle();
    EXPECT_EQ(bus.members(), QStringList({"Next"}));
    // A command that succeeds is what sets the flag.
    EXPECT_EQ(t.settings.boolValue(MusicController::grantedKey), true);

    // Now any change of the active set reads the status.
    bus.properties(player) = mprisProperties("Stopped");
    TextSet active = t.state->activeIntegrations();
    // Has nothing to do with music; it only makes the active set differ.
    active.insert(QStringLiteral("integration_github"));
    t.state->setActiveIntegrations(active);
    t.settle();
    EXPECT_EQ(bus.members(), QStringList({"Next", "getAll"}));
    EXPECT_FALSE(c->trackTitle());
    EXPECT_FALSE(t.state->musicPlaying());

    // A refusal clears the flag: no reads at changes or launches after it.
    bus.outcomeForAll = MprisBus::Outcome::denied;
    c->previousTrack();
    t.settle();
    EXPECT_TRUE(t.state->musicAutomationDenied());
    EXPECT_EQ(t.settings.boolValue(MusicController::grantedKey), false);
    bus.sent.clear();
    t.state->setActiveIntegrations(active);
    // Leaving and coming back counts as a launch of the player. Other calls may follow it, so only
    // getAll is ruled out.
    bus.removePlayer(player);
    bus.addPlayer(player, mprisProperties("Playing", "/x", "X"));
    t.settle();
    EXPECT_FALSE(bus.members().contains("getAll"));

    // Other failures change neither flag.
    bus.outcomeForAll = MprisBus::Outcome::error;
    c->playPause();
    t.settle();
    EXPECT_TRUE(t.state->musicAutomationDenied());
    EXPECT_EQ(t.settings.boolValue(MusicController::grantedKey), false);
    // Only a success takes the refusal back; the error before it left things as they were.
    bus.outcomeForAll = MprisBus::Outcome::success;
    c->playPause();
    t.settle();
    EXPECT_FALSE(t.state->musicAutomationDenied());
}

TEST_F(MusicTest, AStatusReadAtLaunchWithTheFlag)
{
    // Set before make(), so the new controller finds it at launch and reads the status after
    // asking for the name.
    t.settings.setBool(MusicController::grantedKey, true);
    bus.properties(player) = mprisProperties("Playing", "/t/1", "Song - Remix", {"Ann ft. Bo"}, "LP");
    bus.sent.clear();
    make();
    EXPECT_EQ(bus.members(), QStringList({"getIdentity", "getAll"}));
    EXPECT_EQ(c->trackTitle(), "Song");
    EXPECT_EQ(c->artist(), "Ann");
    EXPECT_TRUE(t.state->musicPlaying());
    EXPECT_EQ(t.reveals, 1);
}

} // namespace

// A pause and a play come in while the player's properties are still being
// read: the read answers "Playing" for both, and the play is a playback
// start all the same, told by the status the signals carry.
TEST_F(MusicTest, APauseAndAPlayInQuickSuccessionRevealOnce)
{
    playerChanged(player, mprisProperties("Playing", "/org/gnome/Rhythmbox3/Track/7", "Tune"));
    ASSERT_TRUE(t.state->musicPlaying());
    // Getting to "Playing" has already revealed the pill, so the test counts from here.
    const int before = t.reveals;
    bus.autoReply = false;
    emit bus.propertiesChanged(player, {{QStringLiteral("PlaybackStatus"), QStringLiteral("Paused")}});
    t.settle();
    emit bus.propertiesChanged(player, {{QStringLiteral("PlaybackStatus"), QStringLiteral("Playing")}});
    t.settle();
    // The player has played on by the time it answers.
    bus.properties(player) = mprisProperties("Playing", "/org/gnome/Rhythmbox3/Track/7", "Tune");
    while (bus.answer())
        t.settle();
    t.settle();
    EXPECT_TRUE(t.state->musicPlaying());
    // The signals account for the one new start; the late answers, which also say "Playing", must
    // not add another.
    EXPECT_EQ(t.reveals, before + 1);
}
