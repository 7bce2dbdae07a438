/*
 * Checks the rules that turn player data into what the cards show: short titles and artists, the
 * snapshot made from MPRIS properties, times, icons and slider positions, and the choice of card.
 * The functions are called directly, with no bus, controller or event loop, so a failure points at
 * the rule itself.
 */
#include "music/music_kit.h"
#include "music/music_text.h"
#include "music/now_playing_rules.h"
#include "music/player_snapshot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(MusicText, ShortTitles)
{
    // The first " - " cuts, so "One - Two - Three" leaves "One". A cut that would leave nothing is
    // not made: "(Intro)" and "   - Live" come back whole, the latter with its spaces. A bracket
    // that is never closed stays.
    const std::pair<const char *, const char *> cases[] = {
        {"Song (feat. B) [2011 Remaster] - Live at X", "Song"},
        {"One - Two - Three", "One"},
        {"(Intro)", "(Intro)"},
        {"   - Live", "   - Live"},
        {"Song (unclosed", "Song (unclosed"},
        {"Song [Remastered]", "Song"},
        {"  Spaced  ", "Spaced"},
        {"", ""},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(MusicText::shortTitle(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(MusicText, ShortArtists)
{
    // Case is ignored, but the space before the word and the dot after it are required, so "(feat.
    // Bo)" and "featuring" stay. Unlike titles, artists are not trimmed.
    const std::pair<const char *, const char *> cases[] = {
        {"Ann feat. Bo", "Ann"},
        {"Ann FEAT. Bo", "Ann"},
        {"Ann FT. Bo", "Ann"},
        {"Ann ft. Cy feat. Bo", "Ann ft. Cy"}, // " feat." is looked for first
        {"Ann (feat. Bo)", "Ann (feat. Bo)"},
        {"Ann featuring Bo", "Ann featuring Bo"},
        {" feat. Bo", " feat. Bo"},
        {" Ann ", " Ann "},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(MusicText::shortArtist(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(PlayerSnapshot, SpotifysPathsBecomeItsIdsAndListsAreJoined)
{
    // The last two path parts become kind and id. An id already in that form passes unchanged, as
    // does another player's path.
    EXPECT_EQ(PlayerSnapshot::normalisedTrackId("/com/spotify/track/4uLU6h"), "spotify:track:4uLU6h");
    EXPECT_EQ(PlayerSnapshot::normalisedTrackId("/com/spotify/ad/99"), "spotify:ad:99");
    EXPECT_EQ(PlayerSnapshot::normalisedTrackId("spotify:track:4uLU6h"), "spotify:track:4uLU6h");
    EXPECT_EQ(PlayerSnapshot::normalisedTrackId("/org/mpris/MediaPlayer2/TrackList/NoTrack"), "");
    EXPECT_EQ(PlayerSnapshot::normalisedTrackId("/0"), "/0");

    // MPRIS counts in microseconds: the length 215000000 becomes 215000 ms, while the position
    // 1500000 becomes 1.5 seconds. The volume 0.25 becomes 25 percent.
    const QVariantMap meta{{"mpris:trackid", "/1"}, {"xesam:artist", QStringList{"A", "B"}},
                           {"mpris:length", qlonglong(215000000)}, {"xesam:title", 5}};
    const PlayerSnapshot s = PlayerSnapshot::fromProperties(
        {{"PlaybackStatus", "Paused"}, {"Metadata", meta}, {"Position", qlonglong(1500000)},
         {"LoopStatus", "Playlist"}, {"Volume", 0.25}});
    EXPECT_EQ(s.state, "Paused");
    EXPECT_EQ(s.artist, "A, B");
    EXPECT_EQ(s.durationMs, 215000);
    EXPECT_EQ(s.position, 1.5);
    EXPECT_TRUE(s.repeating);
    EXPECT_EQ(s.volume, 25);
    EXPECT_FALSE(s.name); // a title that is no text is none
    // A missing status stays unset and is not taken for "Stopped".
    EXPECT_FALSE(PlayerSnapshot::fromProperties({}).state);
}

TEST(NowPlaying, TimesIconsAndTheKnob)
{
    // Seconds are cut, not rounded: 75.9 gives "1:15". Hours appear from 3600 on, and negative or
    // NaN input counts as zero.
    const std::pair<double, const char *> times[] = {{0, "0:00"},      {59.99, "0:59"},  {75.9, "1:15"},
                                                     {3599, "59:59"},  {3600, "1:00:00"}, {3725, "1:02:05"},
                                                     {-5, "0:00"},     {std::numeric_limits<double>::quiet_NaN(), "0:00"}};
    for (const auto &[s, text] : times)
        EXPECT_EQ(NowPlayingRules::format(s), text) << s;
    // The steps are 0, 1 to 33, 34 to 66, and 67 upwards. A volume of -1 gets the loudest icon,
    // not the muted one.
    const std::pair<int, const char *> icons[] = {{0, "speaker.slash.fill"},  {1, "speaker.wave.1.fill"},
                                                  {33, "speaker.wave.1.fill"}, {34, "speaker.wave.2.fill"},
                                                  {66, "speaker.wave.2.fill"}, {67, "speaker.wave.3.fill"},
                                                  {100, "speaker.wave.3.fill"}, {-1, "speaker.wave.3.fill"}};
    for (const auto &[v, icon] : icons)
        EXPECT_EQ(NowPlayingRules::volumeIcon(v), icon) << v;
    // A total of zero gives 0 where a division would fail, and 300 of 200 is capped at 1.
    EXPECT_EQ(NowPlayingRules::fraction(10, 0), 0);
    EXPECT_EQ(NowPlayingRules::fraction(300, 200), 1);
    EXPECT_EQ(NowPlayingRules::knobOffset(100, 0), 0);
    // At the far end the knob's offset stays 9 short of the width of 100.
    EXPECT_EQ(NowPlayingRules::knobOffset(100, 1), 91);
    // 50.5 percent rounds up to 51, and a fraction above 1 is capped at 100.
    EXPECT_EQ(NowPlayingRules::volumeFromFraction(0.505), 51);
    EXPECT_EQ(NowPlayingRules::volumeFromFraction(2), 100);
}

TEST(MusicKit, WhichCardTheFocusedPlayerShows)
{
    // Either flag is enough for the music card, the Spotify card needs neither, and other pills
    // get no card even with both.
    EXPECT_EQ(MusicKit::cardFor("integration_music", false, false), "");
    EXPECT_EQ(MusicKit::cardFor("integration_music", false, true), "music");
    EXPECT_EQ(MusicKit::cardFor("integration_music", true, false), "music");
    EXPECT_EQ(MusicKit::cardFor("integration_spotify", false, false), "spotify");
    EXPECT_EQ(MusicKit::cardFor("integration_github", true, true), "");
    // Black lightened by 0.3 is an opaque grey; a translucent colour becomes opaque.
    const QColor grey = MusicKit::lighter(QColor(0, 0, 0, 128), 0.3);
    // Compared with a tolerance because QColor stores its channels as integers and cannot hold 0.3
    // exactly.
    EXPECT_NEAR(grey.redF(), 0.3, 0.01);
    EXPECT_EQ(grey.alphaF(), 1.0);
}

} // namespace
