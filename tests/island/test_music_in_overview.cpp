// The players in the overview: their pills in the row and their cards in
// place of the focused integration's plain name.

#include "session_views_qml.h"

#include "island/agent_pills_model.h"
#include "music/music_controller.h"
#include "music/spotify_controller.h"
#include "platform/fake_mpris_bus.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// Builds an idle task and marks it as an integration, a flag that the constructor call doesn't
// set.
AgentTask pill(const QString &id, const QString &name, const QString &color)
{
    AgentTask t(id, name, color, BotState::idle, 0, {}, AgentSource::n8n);
    t.isIntegration = true;
    return t;
}

// Runs the overview with both controllers on a fake player bus and virtual time. It checks the
// focused player's card and the other's pill, swaps them with a click, and then lets the player
// quit.
TEST(MusicInOverview, PlayerPillsInTheRowAndTheirCardsInFocus)
{
    SessionViewHost host;
    FakeMprisBus bus;
    // MPRIS gives length and position in microseconds: 243000000 is 4:03 and 81000000 is 1:21, a
    // third of the way in.
    QVariantMap spotifyNow{{"PlaybackStatus", "Paused"},
                           {"Metadata", QVariantMap{{"mpris:trackid", "/com/spotify/track/t1"},
                                                    {"xesam:title", "Midnight City"},
                                                    {"xesam:artist", QStringList{"M83"}},
                                                    {"xesam:album", "Hurry Up, We're Dreaming"},
                                                    {"mpris:length", qlonglong(243000000)}}},
                           {"Position", qlonglong(81000000)},
                           {"Volume", 0.64}};
    bus.addPlayer("org.mpris.MediaPlayer2.spotify", spotifyNow);
    // Registered without properties; its track is supplied further down by handlePlayerInfo().
    bus.addPlayer("org.mpris.MediaPlayer2.elisa");
    host.state->setActiveIntegrations({"integration_spotify", "integration_music"});
    host.state->setTasks({SessionBench::task("integration_claude", {"Reading main.cpp"}),
                          pill("integration_spotify", "Spotify", "#1DB954"),
                          pill("integration_music", "Apple Music", "#FA2D48")});
    // The focused task is left out of the pill row, so two of the three tasks remain there.
    host.state->setFocusId(QStringLiteral("integration_spotify"));

    SpotifyController::Dependencies sd;
    sd.state = host.state.get();
    sd.bus = &bus;
    // Clock and scheduler are the same virtual time, so the position and the timers move when the
    // test advances it and not with the real clock.
    sd.clock = &host.time;
    sd.scheduler = &host.time;
    sd.settings = &host.settings;
    SpotifyController spotify(sd);
    // The shared pointer refers to a local object. It is set before the view loads and must be
    // cleared before this function returns.
    SpotifyController::setShared(&spotify);
    MusicController::Dependencies md;
    md.state = host.state.get();
    md.bus = &bus;
    md.scheduler = &host.time;
    md.settings = &host.settings;
    MusicController music(md);
    MusicController::setShared(&music);
    // Hands over the track directly, in the order state, title, artist, album.
    music.handlePlayerInfo("Playing", "Blue Hour", "Ann Lee", "Night Songs");

    QQuickItem *root = host.load("OverviewView");
    ASSERT_NE(root, nullptr);
    root->setProperty("appState", QVariant::fromValue<QObject *>(host.state.get()));
    // The row on this state rather than the program's.
    AgentPillsModel pills(AgentPillsModel::Services{host.state.get(), &host.sound, &host.time});
    ASSERT_NE(host.find("agentPills"), nullptr);
    // Replaces the model after loading. The model is a local too, so the view has to go before it
    // does.
    host.find("agentPills")->setProperty("model", QVariant::fromValue<QObject *>(&pills));
    // The card reads Spotify's status when it comes on screen.
    for (int i = 0; i < 10; ++i) {
        // Events may schedule timers and timers may post events, so the two are run alternately
        // for ten rounds. Advancing by 0 runs what is already due without moving the time.
        QCoreApplication::processEvents();
        host.time.advance(0);
    }
    host.settle();

    QQuickItem *card = host.find("spotifyCard");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(SessionViewHost::shown(host.find("spotifyNowPlaying")));
    EXPECT_EQ(host.find("spotifyTitle")->property("text").toString(), "Midnight City");
    // The card's appearance must cost one full property read, not one per item that shows a value.
    // On failure the calls made are listed.
    EXPECT_EQ(bus.members().count("getAll"), 1) << bus.members().join(' ').toStdString();

    // Each task gets its kind of pill.
    QQuickItem *musicPill = host.find("pill_integration_music");
    QQuickItem *claudePill = host.find("pill_integration_claude");
    ASSERT_NE(musicPill, nullptr);
    ASSERT_NE(claudePill, nullptr);
    EXPECT_TRUE(musicPill->property("hasTrack").toBool());
    // An invalid value means the property doesn't exist at all: the Claude pill is a different
    // component, not a music pill without a track.
    EXPECT_FALSE(claudePill->property("hasTrack").isValid());
    EXPECT_EQ(host.find("pill_integration_spotify"), nullptr); // focused: not in the row
    EXPECT_EQ(musicPill->property("pill").toMap().value("name").toString(), "Blue Hour");
    const QImage spotifyShot = host.view->grabWindow();
    // The pictures are for looking at; no check depends on them.
    spotifyShot.save(QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/music/overview-spotify.png"));

    // A tap on the music pill swaps it into focus: its card shows.
    host.click(musicPill);
    EXPECT_EQ(host.state->focusId(), "integration_music");
    host.settle();
    // The swap goes both ways: the music card replaces the Spotify card, and Spotify gets a pill
    // in the row.
    EXPECT_NE(host.find("musicCard"), nullptr);
    EXPECT_EQ(host.find("spotifyCard"), nullptr);
    EXPECT_EQ(host.find("musicTitle")->property("text").toString(), "Blue Hour");
    EXPECT_NE(host.find("pill_integration_spotify"), nullptr);
    host.view->grabWindow().save(QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/music/overview-music.png"));

    // Without a title (the player quit) the plain name shows instead.
    bus.removePlayer("org.mpris.MediaPlayer2.elisa");
    // Gives the player's disappearance the same rounds to travel through the controller to the
    // view.
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        host.time.advance(0);
    }
    host.settle();
    EXPECT_EQ(host.find("musicCard"), nullptr);

    // Destroys the view first, while the models and controllers its items refer to still exist.
    // The shared pointers are cleared next, so that a later test doesn't find one pointing to a
    // dead object.
    host.view.reset();
    SpotifyController::setShared(nullptr);
    MusicController::setShared(nullptr);
}

} // namespace
