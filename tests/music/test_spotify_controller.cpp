/*
 * Checks a SpotifyController against a fake MPRIS bus and a clock moved by hand. A test writes
 * player properties into the bus and emits a change, the controller fetches them with getAll, and
 * the assertions read the controller, the requests kept in bus.sent, the pill name and the stored
 * settings. Commands go the other way, from a controller method to a request on the bus. The
 * fixture prepares pill and player before the controller, so that it launches with both present.
 */
#include "music_test_support.h"

#include "model/text_rules.h"
#include "music/spotify_controller.h"
#include "support/hostile_names.h"

#include <gtest/gtest.h>

namespace {

const QString spotify = QStringLiteral("org.mpris.MediaPlayer2.spotify");

class SpotifyTest : public ::testing::Test
{
protected:
    // Can be called again within a test: the new controller is built before the assignment
    // destroys the old one, so for a moment both use the same bus, settings and scheduler.
    void make()
    {
        SpotifyController::Dependencies deps;
        deps.state = t.state.get();
        deps.bus = &bus;
        deps.clock = &t.time;
        deps.scheduler = &t.time;
        deps.center = &t.center;
        deps.settings = &t.settings;
        deps.openUrl = [this](const QUrl &u) { opened.append(u); };
        c = std::make_unique<SpotifyController>(deps);
    }

    void SetUp() override
    {
        t.activate(SpotifyController::pillId);
        // Length and position are in microseconds: 215000000 is 215 s and 42000000 is 42 s.
        // Nothing is read at launch, because grantedKey is not set yet.
        bus.addPlayer(spotify, mprisProperties("Playing", "/com/spotify/track/abc", "Song (feat. B) - Live",
                                               {"Ann feat. Bo"}, "Album", 215000000, 42000000));
        make();
        t.settle();
    }

    // The player says something changed; the controller reads it back.
    void playerChanged(const QVariantMap &props)
    {
        // Set before the signal, since the signal carries no values and the controller fetches
        // them from here with getAll.
        bus.properties(spotify) = props;
        emit bus.propertiesChanged(spotify, {});
        t.settle();
    }

    // The controller holds raw pointers into t and bus. Members are destroyed in reverse order, so
    // c has to stay declared after both.
    MusicTestState t;
    FakeMprisBus bus;
    std::unique_ptr<SpotifyController> c;
    QList<QUrl> opened;
};

TEST_F(SpotifyTest, TheTracksTitleArtistAndAlbumShowTheirHiddenCharactersOnTheCard)
{
    const HostileName n = hostileNames().first();
    playerChanged(mprisProperties("Playing", "/com/spotify/track/evil", n.raw, {n.raw}, n.raw, 215000000));
    ASSERT_TRUE(c->track());
    EXPECT_EQ(c->track()->album, n.raw); // kept as the player said it
    EXPECT_EQ(c->property("trackAlbum").toString(), n.shown);
    // Title and artist are not compared with n.shown, as they also pass rules that shorten text.
    // toUcs4 gives whole code points, so no surrogate pair is split.
    for (const char *name : {"trackTitle", "trackArtist", "trackAlbum"})
        for (const char32_t ch : c->property(name).toString().toUcs4())
            EXPECT_FALSE(isHiddenCharacter(ch)) << name << " " << uint(ch);
    EXPECT_TRUE(c->property("trackTitle").toString().contains(QStringLiteral("\u27E8U+202E\u27E9")));
}

// The object path /com/spotify/track/abc becomes the id spotify:track:abc, and title and artist
// lose their "feat." and "- Live" parts.
TEST_F(SpotifyTest, AChangeOfThePlayerBecomesTheTrackPositionAndPillName)
{
    playerChanged(mprisProperties("Playing", "/com/spotify/track/abc", "Song (feat. B) - Live", {"Ann feat. Bo"},
                                  "Album", 215000000, 42000000));
    ASSERT_TRUE(c->track());
    EXPECT_EQ(c->track()->id, "spotify:track:abc");
    EXPECT_EQ(c->track()->title, "Song");
    EXPECT_EQ(c->track()->artist, "Ann");
    EXPECT_EQ(c->track()->duration, 215);
    EXPECT_TRUE(c->isPlaying());
    EXPECT_EQ(c->position(t.time.now()), 42);
    // The clock has not moved. The position is worked out from the anchor and the time passed in:
    // 42 + 5 = 47.
    EXPECT_EQ(c->position(t.time.now().addSecs(5)), 47);
    EXPECT_EQ(t.taskName(SpotifyController::pillId), "Song");
    EXPECT_EQ(t.reveals, 1);
    // Playing again posts no second reveal.
    playerChanged(mprisProperties("Playing", "/com/spotify/track/abc", "Song", {}, {}, 215000000, 50000000));
    EXPECT_EQ(t.reveals, 1);
    // Without the permission flag no status read followed the notifications.
    EXPECT_EQ(bus.members(), QStringList({"getAll", "getAll"}));
}

TEST_F(SpotifyTest, PausedWithoutATrackKeepsTheTrackAndFreezesThePosition)
{
    playerChanged(mprisProperties("Playing", "/com/spotify/track/abc", "Song", {}, {}, 215000000, 10000000));
    t.time.advance(5000);
    // The empty id leaves the track as it was, while state and position are taken over. Counting
    // alone would give 10 + 5 = 15, so 42 shows that the reported position wins.
    c->handleNotification(QStringLiteral("Paused"), QString(), std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                          42.0);
    ASSERT_TRUE(c->track());
    EXPECT_EQ(c->track()->id, "spotify:track:abc");
    EXPECT_FALSE(c->isPlaying());
    EXPECT_EQ(c->position(t.time.now().addSecs(30)), 42);
}

TEST_F(SpotifyTest, StoppedAndInactiveAndQuitting)
{
    playerChanged(mprisProperties("Playing", "/com/spotify/track/abc", "Song", {}, {}, 215000000, 1000000));
    playerChanged(mprisProperties("Stopped"));
    EXPECT_FALSE(c->track());
    EXPECT_FALSE(c->isPlaying());
    EXPECT_EQ(c->positionAnchor(), 0);
    EXPECT_EQ(t.taskName(SpotifyController::pillId), "Spotify");

    // Off: the state is cleared and notifications change nothing.
    t.activate(SpotifyController::pillId, false);
    t.settle();
    c->handleNotification(QStringLiteral("Playing"), QStringLiteral("spotify:track:x"), QStringLiteral("X"),
                          std::nullopt, std::nullopt, 1000.0, 1.0);
    EXPECT_FALSE(c->track());
    EXPECT_FALSE(c->isPlaying());

    t.activate(SpotifyController::pillId);
    t.settle();
    // A track has to be present first, or the checks after removePlayer would pass on the state
    // left by the switch-off.
    playerChanged(mprisProperties("Playing", "/com/spotify/track/abc", "Song", {}, {}, 215000000, 1000000));
    ASSERT_TRUE(c->track());
    bus.removePlayer(spotify);
    t.settle();
    EXPECT_FALSE(c->track());
    EXPECT_FALSE(c->isRunning());
}

TEST_F(SpotifyTest, AdvertisementsNameThePillAndCannotBeSought)
{
    playerChanged(mprisProperties("Playing", "/com/spotify/ad/xyz", "Buy now", {}, {}, 30000000, 5000000));
    ASSERT_TRUE(c->track());
    EXPECT_TRUE(c->track()->isAd());
    EXPECT_EQ(t.taskName(SpotifyController::pillId), "Advertisement");
    // The read caused by the notification is already in bus.sent, so the count is compared instead
    // of expecting an empty list.
    const std::size_t before = bus.sent.size();
    const double pos = c->positionAnchor();
    c->seek(20);
    EXPECT_EQ(bus.sent.size(), before);
    EXPECT_EQ(c->positionAnchor(), pos);
}

TEST_F(SpotifyTest, StatusReadsNeedTheFlagAtLaunchAndRunWhenThePillIsSwitchedOn)
{
    // At launch, pill active, flag absent: nothing was sent.
    EXPECT_TRUE(bus.sent.empty());
    // Switching the pill from off to on reads the status even though grantedKey is absent, and the
    // successful answer then sets that flag.
    t.activate(SpotifyController::pillId, false);
    t.activate(SpotifyController::pillId);
    t.settle();
    EXPECT_EQ(bus.members(), QStringList({"getAll"}));
    ASSERT_TRUE(c->track());
    EXPECT_EQ(c->volume(), 50);
    EXPECT_EQ(t.settings.boolValue(SpotifyController::grantedKey), true);

    // With the flag a notification brings a status read after it.
    bus.sent.clear();
    playerChanged(mprisProperties("Paused", "/com/spotify/track/abc", "Song", {}, {}, 215000000, 7000000));
    // The first getAll fetches what the notification announced, the second is the status read.
    // Without the flag there would be only one.
    EXPECT_EQ(bus.members(), QStringList({"getAll", "getAll"}));
    EXPECT_FALSE(c->isPlaying());
    EXPECT_EQ(c->position(t.time.now().addSecs(9)), 7);

    // A new controller with the flag set reads the status at launch.
    bus.sent.clear();
    make();
    t.settle();
    EXPECT_EQ(bus.members(), QStringList({"getAll"}));
}

TEST_F(SpotifyTest, StatusVolumeIsRoundedUnlessTheUsersValueWaits)
{
    QVariantMap p = mprisProperties("Playing", "/com/spotify/track/abc", "Song", {}, {}, 215000000, 0);
    p["Volume"] = 0.365;
    p["Shuffle"] = true;
    p["LoopStatus"] = QStringLiteral("Track");
    bus.properties(spotify) = p;
    c->refresh(); // pill active, Spotify running
    t.settle();
    // 0.365 is 36.5 percent and rounds up to 37. LoopStatus "Track" counts as repeating.
    EXPECT_EQ(c->volume(), 37);
    EXPECT_TRUE(c->shuffling());
    EXPECT_TRUE(c->repeating());

    // Replies are held back so that the status arrives while a volume set by the user still waits.
    // The player's 0.2 would show as 20, but 81 has not been sent yet and must stay.
    bus.autoReply = false;
    c->setVolume(80); // sent and waiting
    c->setVolume(81); // pending
    c->refresh();
    bus.answer(); // the volume
    bus.properties(spotify)["Volume"] = 0.2;
    bus.answer(); // the status
    t.settle();
    EXPECT_EQ(c->volume(), 81);
}

TEST_F(SpotifyTest, PermissionBookkeepingFollowsEachOutcome)
{
    // Set after the controller was built, so no status read ran at launch and the getAll in the
    // list below comes from refresh().
    t.settings.setBool(SpotifyController::grantedKey, true);
    bus.outcomeForAll = MprisBus::Outcome::error;
    c->refresh();
    t.settle();
    // An error says nothing about permission: neither the flag nor the denied state changes.
    EXPECT_EQ(t.settings.boolValue(SpotifyController::grantedKey), true);
    EXPECT_FALSE(c->automationDenied());

    bus.outcomeForAll = MprisBus::Outcome::denied;
    c->playPause();
    t.settle();
    // A read that follows a command comes 350 ms after its answer, so a full second is long enough
    // to show that none follows a denial.
    t.time.advance(1000);
    t.settle();
    EXPECT_TRUE(c->automationDenied());
    EXPECT_EQ(t.settings.boolValue(SpotifyController::grantedKey), false);
    // A denied command is not followed by a status read.
    EXPECT_EQ(bus.members(), QStringList({"getAll", "PlayPause"}));

    bus.outcomeForAll = MprisBus::Outcome::success;
    c->nextTrack();
    t.settle();
    EXPECT_FALSE(c->automationDenied());
    EXPECT_EQ(t.settings.boolValue(SpotifyController::grantedKey), true);
}

TEST_F(SpotifyTest, PlayPauseFlipsAtOnceAndRefreshesAfterTheCommand)
{
    playerChanged(mprisProperties("Playing", "/com/spotify/track/abc", "Song", {}, {}, 215000000, 10000000));
    bus.sent.clear();
    bus.autoReply = false;
    // advance takes milliseconds: 10 s plus these 2 s give the anchor 12 when playPause stops the
    // count.
    t.time.advance(2000);
    c->playPause();
    EXPECT_FALSE(c->isPlaying());
    EXPECT_EQ(c->positionAnchor(), 12);
    ASSERT_TRUE(bus.answer());
    // The delay runs from the answer to the command: 349 ms send nothing, and one more sends the
    // status read.
    t.time.advance(349);
    EXPECT_EQ(bus.members(), QStringList({"PlayPause"}));
    t.time.advance(1);
    EXPECT_EQ(bus.members(), QStringList({"PlayPause", "getAll"}));
}

TEST_F(SpotifyTest, SeekIsClampedToTheLastSecond)
{
    playerChanged(mprisProperties("Playing", "/com/spotify/track/abc", "Song", {}, {}, 200000000, 0));
    struct Case
    {
        double to;
        double anchored;
        qint64 sentUs;
    };
    // With a length of 200 s the target is held between 0 and 199. The anchor keeps fractions, but
    // the request carries whole seconds in microseconds: 12.5 is anchored as 12.5 and sent as
    // 13000000.
    for (const Case &k : {Case{-5, 0, 0}, Case{250, 199, 199000000}, Case{12.5, 12.5, 13000000}}) {
        bus.sent.clear();
        c->seek(k.to);
        EXPECT_EQ(c->positionAnchor(), k.anchored) << k.to;
        ASSERT_EQ(bus.sent.size(), 1u);
        EXPECT_EQ(bus.sent[0].request.kind, MprisBus::Request::Kind::setPosition);
        EXPECT_EQ(bus.sent[0].request.member, "/com/spotify/track/abc");
        EXPECT_EQ(bus.sent[0].request.args.value(0).toLongLong(), k.sentUs) << k.to;
    }
    // A short item: every target becomes 0.
    playerChanged(mprisProperties("Playing", "/com/spotify/track/short", "S", {}, {}, 400000, 0));
    // The length is 0.4 s, and one second less would be negative, so the upper limit stops at 0.
    // Clearing also drops the getAll caused by playerChanged, which the last check would otherwise
    // find.
    bus.sent.clear();
    c->seek(3);
    EXPECT_EQ(bus.sent.at(0).request.args.value(0).toLongLong(), 0);
    t.settle();
    EXPECT_FALSE(bus.members().contains("getAll"));
}

TEST_F(SpotifyTest, VolumeDragsSendTheFirstAndTheLastValue)
{
    bus.autoReply = false;
    for (int v : {40, 45, 50, 55, 60})
        c->setVolume(v);
    // volume() shows the newest value at once while one request is under way: 40 was sent, and 45
    // to 60 each replaced the pending value.
    EXPECT_EQ(c->volume(), 60);
    ASSERT_EQ(bus.waiting(), 1u);
    bus.answer();
    t.time.advance(119);
    EXPECT_EQ(bus.waiting(), 0u);
    // The pending value goes out 120 ms after the answer to the first, not together with it.
    t.time.advance(1);
    ASSERT_EQ(bus.waiting(), 1u);
    bus.answer();
    t.time.advance(500);
    ASSERT_EQ(bus.sent.size(), 2u);
    EXPECT_EQ(bus.sent[0].request.member, "Volume");
    EXPECT_DOUBLE_EQ(bus.sent[0].request.args.value(0).toDouble(), 0.40);
    EXPECT_DOUBLE_EQ(bus.sent[1].request.args.value(0).toDouble(), 0.60);
    EXPECT_FALSE(c->pendingVolume());

    c->setVolume(150);
    EXPECT_EQ(c->volume(), 100);
    c->setVolume(-3);
    EXPECT_EQ(c->volume(), 0);
}

TEST_F(SpotifyTest, SettingsChangeAtOnceAndNothingIsSentWithoutSpotify)
{
    c->setShuffling(true);
    EXPECT_TRUE(c->shuffling());
    c->setRepeating(true);
    t.settle();
    ASSERT_EQ(bus.sent.size(), 2u);
    EXPECT_EQ(bus.sent[0].request.member, "Shuffle");
    EXPECT_EQ(bus.sent[0].request.args.value(0), QVariant(true));
    EXPECT_EQ(bus.sent[1].request.member, "LoopStatus");
    EXPECT_EQ(bus.sent[1].request.args.value(0), QVariant("Playlist"));

    bus.removePlayer(spotify);
    t.settle();
    bus.sent.clear();
    // With no player the commands leave the local state alone as well: the volume stays at 50
    // instead of 30, and shuffle stays on.
    const bool playing = c->isPlaying();
    c->playPause();
    c->setVolume(30);
    c->setShuffling(false);
    c->nextTrack();
    c->refresh();
    EXPECT_TRUE(bus.sent.empty());
    EXPECT_EQ(c->isPlaying(), playing);
    EXPECT_EQ(c->volume(), 50);
    EXPECT_TRUE(c->shuffling());
}

TEST_F(SpotifyTest, OpenSpotifyRaisesTheRunningPlayer)
{
    c->openSpotify();
    t.settle();
    ASSERT_EQ(bus.sent.size(), 1u);
    EXPECT_EQ(bus.sent[0].request.member, "Raise");
    EXPECT_TRUE(bus.sent[0].request.rootInterface);
    c->openDownloadPage();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].scheme(), "https");
    EXPECT_TRUE(opened[0].path().startsWith("/download"));
}

TEST_F(SpotifyTest, TheArtworkCacheKeepsTheTwelveNewest)
{
    QImage img(2, 2, QImage::Format_RGB32);
    for (int i = 1; i <= 13; ++i)
        c->cacheArtwork(img, QStringLiteral("spotify:track:%1").arg(i));
    // Thirteen pictures against a limit of twelve push out the oldest, track 1.
    EXPECT_EQ(c->artworkCacheOrder().size(), 12);
    EXPECT_EQ(c->artworkCacheOrder().first(), "spotify:track:2");
    // Storing a known id again moves it to the newest end and pushes nothing out.
    c->cacheArtwork(img, QStringLiteral("spotify:track:5"));
    EXPECT_EQ(c->artworkCacheOrder().size(), 12);
    EXPECT_EQ(c->artworkCacheOrder().last(), "spotify:track:5");
    EXPECT_EQ(c->artworkCacheOrder().first(), "spotify:track:2");

    // A cached item shows its picture at once, without a download.
    playerChanged(mprisProperties("Playing", "/com/spotify/track/7", "Seven", {}, {}, 1000000, 0));
    EXPECT_TRUE(c->hasArtwork());
    EXPECT_FALSE(c->artworkLoadingId());
}

TEST(SpotifyAddresses, OnlySpotifysImageHostsOverHttps)
{
    MusicTestState t;
    FakeMprisBus bus;
    SpotifyController::Dependencies deps;
    deps.state = t.state.get();
    deps.bus = &bus;
    deps.clock = &t.time;
    deps.scheduler = &t.time;
    deps.settings = &t.settings;
    SpotifyController c(deps);
    for (const char *ok : {"https://i.scdn.co/image/ab67", "  https://mosaic.scdn.co/640/x\n",
                           "https://image-cdn-ak.spotifycdn.com/image/ab"})
        EXPECT_TRUE(c.spotifyImageURL(QString::fromLatin1(ok))) << ok;
    // The scheme has to be lowercase https, and the Spotify domain has to end the host: it does
    // not count in the path or at the front of a longer host name.
    for (const char *bad : {"http://i.scdn.co/image/ab67", "HTTPS://i.scdn.co/image/ab67", "https://evil.com/i.scdn.co",
                            "https://scdn.co.evil.com/x", "file:///etc/passwd", "https://", ""})
        EXPECT_FALSE(c.spotifyImageURL(QString::fromLatin1(bad))) << bad;

    // Kind and id of the URI become the path of the page. An advertisement, a URI with a fourth
    // part and a string that is no Spotify URI give no address.
    EXPECT_EQ(SpotifyTrack{"spotify:episode:e1"}.webURL(), QUrl("https://open.spotify.com/episode/e1"));
    EXPECT_EQ(SpotifyTrack{"spotify:track:t1"}.webURL(), QUrl("https://open.spotify.com/track/t1"));
    EXPECT_FALSE(SpotifyTrack{"spotify:ad:a1"}.webURL());
    EXPECT_FALSE(SpotifyTrack{"spotify:track:t1:x"}.webURL());
    EXPECT_FALSE(SpotifyTrack{"/0"}.webURL());
}

} // namespace
