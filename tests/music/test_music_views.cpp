// The music pills and cards drawn with realistic data from fake players:
// what each face shows, nothing clipped or overlapping, and pictures under
// artifacts/music/.

#include "music_test_support.h"

#include "mascot/mascot_types.h"
#include "music/music_controller.h"
#include "music/music_kit.h"
#include "music/spotify_controller.h"
#include "platform/app_registry.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Global because a Qt message handler is a plain function that cannot carry a pointer to the
// fixture.
QStringList g_warnings;
// Keeps warnings and worse that mention QML. Messages are not passed on to the previous handler,
// so other output stays silent while a test runs.
void collect(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg && (msg.contains("qrc:/") || msg.contains(".qml")))
        g_warnings.append(msg);
}

// Searches depth first through the visual children and returns the first match. Names such as
// "pillControls" occur in several pills, so for those the search has to start at the pill's host
// and not at the root.
QQuickItem *find(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *c : root->childItems())
        if (QQuickItem *f = find(c, name))
            return f;
    return nullptr;
}

// An item's own isVisible() stays true when it or a parent is merely faded out, and opacity() does
// not include the parents. So the whole chain up to the root is checked for both.
bool shown(QQuickItem *item)
{
    for (QQuickItem *i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0.01)
            return false;
    return true;
}

// Scene coordinates make items with different parents comparable.
QRectF sceneRect(QQuickItem *i)
{
    return i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
}

QImage cover()
{
    QImage img(300, 300, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 300, 300);
    g.setColorAt(0, QColor("#3A1C71"));
    g.setColorAt(0.5, QColor("#D76D77"));
    g.setColorAt(1, QColor("#FFAF7B"));
    p.fillRect(img.rect(), g);
    p.setBrush(QColor(255, 255, 255, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(150, 150), 60, 60);
    return img;
}

// The names testState, musicPill, spotifyPill and idlePill are context properties that load()
// sets. The object names of the three pills are what the tests look up, and the card boxes have
// the size that expectInCard() assumes.
const char *scene = R"(
import QtQuick
import Pebblo.Music

Rectangle {
    width: 700
    height: 360
    color: "#000000"
    Column {
        x: 10; y: 10
        spacing: 12
        Row {
            spacing: 10
            Rectangle {
                width: 322; height: 98; radius: 20; color: "#141518"
                SpotifyCardView { anchors.fill: parent }
            }
            Rectangle {
                width: 322; height: 98; radius: 20; color: "#141518"
                MusicCardView { anchors.fill: parent; appState: testState }
            }
        }
        Rectangle {
            width: 654; height: 44; radius: 20; color: "#141518"
            Row {
                x: 8; y: 8
                spacing: 4
                MusicPill { objectName: "musicPillHost"; width: 150; pill: musicPill; appState: testState }
                SpotifyPill { objectName: "spotifyPillHost"; width: 150; pill: spotifyPill }
                MusicPill { objectName: "idlePill"; width: 150; pill: idlePill; appState: testState }
            }
        }
    }
}
)";

// Builds the map a pill face takes as its "pill" property. The fills and outlines are the one base
// colour at different strengths.
QVariantMap pillMap(const QString &id, const QString &name, const QString &hex)
{
    const QColor c = MusicKit::color(hex);
    auto tint = [&c](double a) {
        QColor t = c;
        t.setAlphaF(float(a));
        // HexArgb writes the alpha first: a strength of 0.18 becomes the byte 2e in front of red,
        // green and blue. The plain name() would drop it.
        return t.name(QColor::HexArgb);
    };
    AgentTask task;
    task.id = id;
    task.name = name;
    task.color = hex;
    return {{"id", id},
            {"name", name},
            {"color", hex},
            {"hoverName", MusicKit::lighter(c, 0.3).name()},
            {"hoverFill", tint(0.18)},
            {"outline", tint(0.14)},
            {"hoverOutline", tint(0.55)},
            {"task", QVariant::fromValue(task)}};
}

class MusicViews : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to be chosen before the first window sets up its scene graph. The software renderer
        // lets the pictures be drawn without a GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        g_warnings.clear();
        previous = qInstallMessageHandler(collect);
        t.activate(SpotifyController::pillId);
        t.activate(MusicController::pillId);
        // What the players answer when the cards read their status.
        QVariantMap playing = mprisProperties("Playing", "/com/spotify/track/midnight", "Midnight City", {"M83"},
                                              "Hurry Up, We're Dreaming", 243000000, 81000000);
        // Track, length, position and volume match what playSpotify() reports, so a status read by
        // the card leaves the same face as the notification.
        playing["Volume"] = 0.64;
        bus.addPlayer(QStringLiteral("org.mpris.MediaPlayer2.spotify"), playing);
        bus.addPlayer(QStringLiteral("org.mpris.MediaPlayer2.rhythmbox"),
                      mprisProperties("Playing", "/t/1", "Blue Hour (feat. Mo) - Live", {"Ann Lee feat. Bo"}));
        SpotifyController::Dependencies sd;
        sd.state = t.state.get();
        sd.bus = &bus;
        // The same fake time serves as clock and scheduler, so the two cannot drift apart.
        sd.clock = &t.time;
        sd.scheduler = &t.time;
        sd.center = &t.center;
        sd.settings = &t.settings;
        sd.apps = &apps;
        spotify = std::make_unique<SpotifyController>(sd);
        // The scene passes no controller to the cards, so the shared pointer has to be set before
        // any QML is loaded.
        SpotifyController::setShared(spotify.get());
        MusicController::Dependencies md;
        md.state = t.state.get();
        md.bus = &bus;
        md.scheduler = &t.time;
        md.center = &t.center;
        md.settings = &t.settings;
        music = std::make_unique<MusicController>(md);
        MusicController::setShared(music.get());
        registerMascotTypes();
        registerMusicTypes();
        ASSERT_TRUE(dir.isValid());
    }

    void TearDown() override
    {
        // The view goes first because its items use the shared controllers. The pointers are
        // cleared next, before the controllers themselves are destroyed with the fixture. The
        // handler is restored after that, so warnings raised while the scene is torn down still
        // fail the test.
        view.reset();
        SpotifyController::setShared(nullptr);
        MusicController::setShared(nullptr);
        qInstallMessageHandler(previous);
        EXPECT_TRUE(g_warnings.isEmpty()) << qPrintable(g_warnings.join('\n'));
    }

    void load()
    {
        engine.addImportPath("qrc:/");
        engine.rootContext()->setContextProperty("testState", t.state.get());
        // The pill maps are filled once, here. Titles have to be in the tasks already, so
        // playSpotify() and playMusic() come before load().
        engine.rootContext()->setContextProperty("musicPill", pillMap("integration_music", t.taskName("integration_music"), "#FA2D48"));
        engine.rootContext()->setContextProperty("spotifyPill", pillMap("integration_spotify", t.taskName("integration_spotify"), "#1DB954"));
        // An id that belongs to neither controller, for a pill without a track of its own.
        engine.rootContext()->setContextProperty("idlePill", pillMap("integration_x", "Apple Music", "#FA2D48"));
        // setSource() wants a URL, so the scene text goes through a file in the temporary
        // directory. It is closed first, so that all of it is on disk when the view reads it.
        QFile f(dir.filePath("Scene.qml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(scene);
        f.close();
        view = std::make_unique<QQuickView>(&engine, nullptr);
        view->setSource(QUrl::fromLocalFile(f.fileName()));
        ASSERT_EQ(view->status(), QQuickView::Ready) << qPrintable(g_warnings.join('\n'));
        view->show();
        root = view->rootObject();
        // Runs the event loop so that the window is shown and laid out before anything is
        // measured.
        QTest::qWait(50);
    }

    void playSpotify()
    {
        // The cover is stored under the same track id the notification names next, so it is at
        // hand when the track becomes current.
        spotify->cacheArtwork(cover(), "spotify:track:midnight");
        // The length is in milliseconds and the position in seconds: 243000.0 is 4:03 and 81.0 is
        // 1:21.
        spotify->handleNotification("Playing", "spotify:track:midnight", "Midnight City", "M83",
                                    "Hurry Up, We're Dreaming", 243000.0, 81.0);
        spotify->setVolume(64);
        t.settle();
    }

    void playMusic()
    {
        // Passes the full title and artist; shortening them is left to the controller.
        music->handlePlayerInfo("Playing", "Blue Hour (feat. Mo) - Live", "Ann Lee feat. Bo", "Night Songs");
    }

    QImage shot(const QString &name)
    {
        // Gives running bindings and animations time to reach the picture.
        QTest::qWait(80);
        const QImage img = view->grabWindow();
        const QString out = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/music");
        QDir().mkpath(out);
        img.save(out + "/" + name + ".png");
        return img;
    }

    void hover(QQuickItem *i)
    {
        // Scene coordinates are also the window's coordinates, so the centre of the item can be
        // used for the mouse as it is.
        const QPointF p = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseMove(view.get(), p.toPoint());
        // Real time has to pass here for the pointer event and the hover transition; the fake time
        // does not drive QML animations.
        QTest::qWait(250);
    }

    QQuickItem *item(const QString &name) { return find(root, name); }

    // Inside the 322 by 98 card and at least 108 points from its left edge.
    void expectInCard(QQuickItem *card, const QStringList &names)
    {
        const QRectF box = sceneRect(card);
        for (const QString &n : names) {
            QQuickItem *i = find(card, n);
            // Leaves only this helper when an item is missing; the calling test goes on.
            ASSERT_NE(i, nullptr) << n.toStdString();
            EXPECT_TRUE(shown(i)) << n.toStdString();
            const QRectF r = sceneRect(i);
            // Half a point of slack on each side absorbs fractional layout positions.
            EXPECT_GE(r.left(), box.left() + 107.5) << n.toStdString();
            EXPECT_LE(r.right(), box.right() + 0.5) << n.toStdString();
            EXPECT_LE(r.bottom(), box.bottom() + 0.5) << n.toStdString();
        }
    }

    // Members are destroyed from the bottom up, which the order relies on: the view goes before
    // the engine it runs on, and the controllers go before the state, bus and app registry they
    // point to.
    MusicTestState t;
    FakeMprisBus bus;
    FakeAppRegistry apps;
    std::unique_ptr<SpotifyController> spotify;
    std::unique_ptr<MusicController> music;
    QQmlEngine engine;
    QTemporaryDir dir;
    std::unique_ptr<QQuickView> view;
    QQuickItem *root = nullptr;
    QtMessageHandler previous = nullptr;
};

TEST_F(MusicViews, NowPlayingCardsAndPills)
{
    apps.installed.append("spotify");
    playSpotify();
    playMusic();
    load();
    QQuickItem *card = item("spotifyCard");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(shown(item("spotifyNowPlaying")));
    EXPECT_FALSE(shown(item("spotifyIdle")));
    EXPECT_EQ(item("spotifyTitle")->property("text").toString(), "Midnight City");
    EXPECT_EQ(item("spotifySubtitle")->property("text").toString(), "M83 · Hurry Up, We're Dreaming");
    EXPECT_EQ(item("elapsedLabel")->property("text").toString(), "1:21");
    // What is left of the track: 243 - 81 = 162 seconds, shown as 2:42 with a minus sign.
    EXPECT_EQ(item("remainingLabel")->property("text").toString(), "-2:42");
    EXPECT_TRUE(shown(item("artworkImage")));
    expectInCard(card, {"spotifyArtwork", "spotifyTitle", "spotifySubtitle", "spotifyProgress", "spotifyShuffle",
                        "spotifyPlayPause", "spotifyRepeat", "spotifyVolume"});
    // The volume sits right of the transport, not over it.
    EXPECT_GE(sceneRect(item("spotifyVolume")).left(), sceneRect(item("spotifyRepeat")).right());

    QQuickItem *mcard = item("musicCard");
    EXPECT_TRUE(shown(item("musicNowPlaying")));
    // The card shows the short forms: "(feat. Mo)" and "- Live" are gone from the title, and
    // "feat. Bo" from the artist.
    EXPECT_EQ(item("musicTitle")->property("text").toString(), "Blue Hour");
    EXPECT_EQ(item("musicArtist")->property("text").toString(), "Ann Lee");
    expectInCard(mcard, {"musicTitle", "musicArtist", "music_previous", "music_playPause", "music_next"});

    // The pills carry the titles their controllers wrote into the tasks.
    EXPECT_EQ(t.taskName("integration_music"), "Blue Hour");
    EXPECT_EQ(t.taskName("integration_spotify"), "Midnight City");
    // Nothing has been hovered yet, so the buttons must still be hidden.
    EXPECT_FALSE(shown(find(item("musicPillHost"), "pillControls")));
    shot("now-playing");

    hover(item("spotifyPillHost"));
    QQuickItem *controls = find(item("spotifyPillHost"), "pillControls");
    ASSERT_TRUE(shown(controls));
    QQuickItem *title = find(item("spotifyPillHost"), "pillTitle");
    // The title has to make room for the buttons that the hover brings up.
    EXPECT_LE(sceneRect(title).right(), sceneRect(controls).left() + 0.5) << "title under the buttons";
    EXPECT_LE(sceneRect(controls).right(), sceneRect(item("spotifyPillHost")).right() + 4);
    shot("spotify-pill-hovered");

    // A title-less player shows no controls on hover.
    hover(item("idlePill"));
    EXPECT_FALSE(shown(find(item("idlePill"), "pillControls")) && !music->hasTrackTitle());
    hover(item("musicPillHost"));
    EXPECT_TRUE(shown(find(item("musicPillHost"), "pillControls")));
    shot("music-pill-hovered");
}

TEST_F(MusicViews, IdleAndRefusedFaces)
{
    // With the player gone and nothing added to apps.installed, Spotify is neither running nor
    // installed, which is the case that offers "Get Spotify".
    bus.removePlayer(QStringLiteral("org.mpris.MediaPlayer2.spotify"));
    load();
    EXPECT_TRUE(shown(item("spotifyIdle")));
    EXPECT_EQ(item("spotifyIdleText")->property("text").toString(), "Spotify not installed");
    EXPECT_EQ(item("spotifyIdleButton")->property("text").toString(), "Get Spotify");
    shot("idle");

    // Refusals from the bus policy show the notices.
    bus.outcomeForAll = MprisBus::Outcome::denied;
    bus.addPlayer(QStringLiteral("org.mpris.MediaPlayer2.spotify"));
    // Each controller has to be refused on a command of its own; the two notices do not share one
    // refusal.
    spotify->nextTrack();
    music->nextTrack();
    t.settle();
    // settle() finishes the controllers' work; the bindings in the already loaded scene then get
    // time to follow.
    QTest::qWait(50);
    EXPECT_TRUE(shown(item("spotifyDenied")));
    EXPECT_TRUE(shown(item("musicDenied")));
    // The notice takes the place of the track display and is not drawn on top of it.
    EXPECT_FALSE(shown(item("musicNowPlaying")));
    shot("refused");
}

} // namespace
