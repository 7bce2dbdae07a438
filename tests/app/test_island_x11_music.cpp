// The real program under a private desktop with a real player: mpv with its
// MPRIS plugin on the program's session bus, playing a generated tone with
// no audio device. Playback starting opens the island, from its compact
// form and after the "–" hide.

#include "x11_desktop_support.h"

#include "support/wav_tone.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <memory>

namespace {

QString playerctlOn(const QString &busAddress, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("playerctl"), QStringList{QStringLiteral("-p"), QStringLiteral("mpv")} + args);
    if (!p.waitForFinished(15000))
        return QStringLiteral("(playerctl hung)");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// mpv playing one long tone on the given bus; stopped with the object.
class Mpv
{
public:
    Mpv(const QString &busAddress, const QString &file)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral("mpv"), {QStringLiteral("--no-config"), QStringLiteral("--ao=null"),
                                             QStringLiteral("--no-video"), QStringLiteral("--idle=yes"),
                                             QStringLiteral("--script=/etc/mpv/scripts/mpris.so"), file});
        process.waitForStarted(15000);
    }
    ~Mpv()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    QProcess process;
};

// The open island is dark well below the compact island's bottom.
bool islandOpen(const QImage &img)
{
    return !img.isNull() && dark(img, 410, 100) && dark(img, 870, 100) && dark(img, 410, 40);
}

// The compact island: dark at its wing, clear below it.
bool islandCompact(const QImage &img)
{
    return !img.isNull() && dark(img, 540, 12) && !dark(img, 640, 40) && !dark(img, 540, 60);
}

// Nothing of the island at the top centre.
bool islandGone(const QImage &img)
{
    return !img.isNull() && !dark(img, 540, 12) && !dark(img, 640, 12) && !dark(img, 740, 12);
}

class IslandX11Music : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
        QDir().mkpath(artifacts);
        ASSERT_TRUE(d.ready);
        ASSERT_FALSE(bus.address.isEmpty()) << "no session bus";
        tone = QDir::homePath() + QStringLiteral("/Music/tone.wav");
        QDir().mkpath(QDir::homePath() + QStringLiteral("/Music"));
        ASSERT_TRUE(writeWav(tone, QStringLiteral("Slow Tide"), QStringLiteral("Ann Lee"), QStringLiteral("Night"), 120,
                             440));
        app = std::make_unique<Pebblo>(d, settings(), bus.address);
        ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty(); }, 15000)) << "no island panel";
        ASSERT_TRUE(waitForCompactAfterGreeting(d, 640, 20000))
            << "no compact island: " << d.shot(artifacts + QStringLiteral("/music-start.png")).isNull();
        // The pointer well away from the island.
        mouse(d, 100, 700);
    }

    // The music pill on, and the island closing 3 s after an event opened it.
    virtual QVariantMap settings() const
    {
        return {{QStringLiteral("activeIntegrations"), QByteArray(R"(["integration_music"])")},
                {QStringLiteral("autoCloseInterval"), 3.0}};
    }

    void startPlayer()
    {
        player = std::make_unique<Mpv>(bus.address, tone);
        ASSERT_TRUE(waitFor([&] { return playerctl({QStringLiteral("status")}) == QLatin1String("Playing"); }, 20000))
            << "mpv does not play: " << player->process.readAll().toStdString();
    }

    QString playerctl(const QStringList &args) { return playerctlOn(bus.address, args); }

    // The "–" button at the right end of the open island's header.
    const QPoint hideButton{859, 18};
    Desktop d;
    ClickCatcher background{d.display().toUtf8(), 1280, 800};
    SessionBus bus;
    QString tone;
    std::unique_ptr<Pebblo> app;
    std::unique_ptr<Mpv> player;
};

} // namespace

TEST_F(IslandX11Music, PlaybackStartingOpensTheCompactIslandAndTheOneTheUserHid)
{
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(islandCompact(d.shot()));

    // A fresh player starts playing.
    startPlayer();
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(waitFor([&] { return islandOpen(d.shot()); }, 15000))
        << "a starting player left the island closed: "
        << d.shot(artifacts + QStringLiteral("/music-fresh-start.png")).isNull();
    d.shot(artifacts + QStringLiteral("/music-opened.png"));
    // It closes again by itself, as for any event.
    ASSERT_TRUE(waitFor([&] { return islandCompact(d.shot()); }, 15000)) << "the island stayed open";

    // Paused, then played again.
    playerctl({QStringLiteral("pause")});
    ASSERT_TRUE(waitFor([&] { return playerctl({QStringLiteral("status")}) == QLatin1String("Paused"); }, 15000));
    EXPECT_TRUE(islandCompact(d.shot())) << "a pause opens nothing";
    // A person's pause lasts: mpv tells a pause and a play within a few tens
    // of milliseconds as one unchanged "Playing", which starts nothing.
    QThread::msleep(800);
    playerctl({QStringLiteral("play")});
    EXPECT_TRUE(waitFor([&] { return islandOpen(d.shot()); }, 15000))
        << "play after pause left the island closed: "
        << d.shot(artifacts + QStringLiteral("/music-replay.png")).isNull();
    ASSERT_TRUE(waitFor([&] { return islandCompact(d.shot()); }, 15000)) << "the island stayed open";

    // The user opens the island and hides it with its "–" button.
    playerctl({QStringLiteral("pause")});
    ASSERT_TRUE(waitFor([&] { return playerctl({QStringLiteral("status")}) == QLatin1String("Paused"); }, 15000));
    mouse(d, 640, 10);
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(waitFor([&] { return islandOpen(d.shot()); }, 8000)) << "a click did not open the island: " << d.shot(artifacts + QStringLiteral("/music-click.png")).isNull();
    QThread::msleep(800); // the spring settles
    d.shot(artifacts + QStringLiteral("/music-before-hide.png"));
    mouse(d, hideButton.x(), hideButton.y());
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    mouse(d, 100, 700);
    ASSERT_TRUE(waitFor([&] { return islandGone(d.shot()); }, 8000))
        << "the – button did not hide the island: " << d.shot(artifacts + QStringLiteral("/music-hide.png")).isNull();
    d.shot(artifacts + QStringLiteral("/music-hidden.png"));
    playerctl({QStringLiteral("play")});
    EXPECT_TRUE(waitFor([&] { return islandOpen(d.shot()); }, 15000))
        << "playing left the hidden island away: "
        << d.shot(artifacts + QStringLiteral("/music-after-hide.png")).isNull();
    d.shot(artifacts + QStringLiteral("/music-back-after-hide.png"));
}


namespace {

// Pixels near a colour in a part of a picture.
int pixelsNear(const QImage &img, const QRect &r, QColor want, int tolerance)
{
    int n = 0;
    const QRect area = r.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            n += std::abs(c.red() - want.red()) <= tolerance && std::abs(c.green() - want.green()) <= tolerance &&
                 std::abs(c.blue() - want.blue()) <= tolerance;
        }
    return n;
}

} // namespace

// The overview's pill row with agent pills beside the two players' pills.
class IslandX11MusicPills : public IslandX11Music
{
protected:
    QVariantMap settings() const override
    {
        return {{QStringLiteral("activeIntegrations"),
                 QByteArray(R"(["integration_tasks","integration_gmail","integration_google","integration_n8n","integration_music","integration_spotify"])")},
                {QStringLiteral("googleTasksPillsMigration"), true},
                {QStringLiteral("tasksPillMigration"), true},
                {QStringLiteral("recorderPillMigration"), true}};
    }
};

// The open island on this 1280-wide screen draws its page at 0.75: the
// grid's third row, where the players' pills sit, lies under the place
// where the wardrobe page's outfit chips are when that page is shown.
const QRect musicPill(664, 85, 98, 21);
// The pills' fill between the mascot and the buttons.
const QRect musicFill(690, 89, 30, 13);
const QRect spotifyFill(794, 89, 30, 13);

// Pixels where red (channel 0) or green (1) clearly leads: an accent's tint.
int tinted(const QImage &img, const QRect &r, int channel)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            n += channel == 0 ? c.red() > c.green() + 20 && c.red() > c.blue() + 12
                              : c.green() > c.red() + 15 && c.green() > c.blue() + 6;
        }
    return n;
}
// The next button at the music pill's right end (where the title, shorter
// while the buttons show, never reaches).
const QRect musicButtons(744, 89, 16, 13);

// The buttons' light grey symbols (and nothing else there is grey and light).
int buttonPixels(const QImage &img)
{
    int n = 0;
    for (int y = musicButtons.top(); y <= musicButtons.bottom(); ++y)
        for (int x = musicButtons.left(); x <= musicButtons.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            n += c.lightness() > 70 && std::abs(c.red() - c.blue()) < 30 && std::abs(c.green() - c.blue()) < 30;
        }
    return n;
}

TEST_F(IslandX11MusicPills, TheMusicPillHoversAndShowsItsButtonsEveryTimeTheSpotifyPillItsLook)
{
    if (HasFatalFailure())
        return;
    startPlayer();
    if (HasFatalFailure())
        return;
    // Playback opens the island on the overview; it stays open while the
    // pointer is on it.
    ASSERT_TRUE(waitFor([&] { return islandOpen(d.shot()); }, 15000)) << "the island did not open";
    mouse(d, 560, 60);
    QImage page;
    // At rest, once the island has sprung open: the grey title, no tint, no buttons.
    ASSERT_TRUE(waitFor([&] {
        page = d.shot();
        return pixelsNear(page, musicPill, QColor(0x6B, 0x70, 0x79), 20) > 20 && buttonPixels(page) == 0 &&
               tinted(page, musicFill, 0) < 20;
    }, 8000)) << "no resting music pill: " << d.shot(artifacts + QStringLiteral("/music-pill-missing.png")).isNull();

    // Onto the pill and away again, by a move inside the island and from
    // outside it, several times.
    const QPoint away[] = {QPoint(560, 60), QPoint(640, 400)};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Two places on the pill, both under outfit chips of the wardrobe page.
        mouse(d, i % 2 ? 690 : 712, 95);
        const bool shown = waitFor([&] { page = d.shot(); return buttonPixels(page) > 15; }, 5000);
        EXPECT_TRUE(shown) << "no buttons on hover " << i << ": " << buttonPixels(page);
        page.save(artifacts + QStringLiteral("/music-pill-hover-%1.png").arg(i));
        // The pill's accent tints it: the music colour, #FA2D48, at 0.18.
        EXPECT_GT(tinted(page, musicFill, 0), 150) << "no hover look";
        mouse(d, away[i % 2].x(), away[i % 2].y());
        EXPECT_TRUE(waitFor([&] { page = d.shot(); return buttonPixels(page) == 0; }, 5000))
            << "the buttons stay after the pointer left";
    }

    // The Spotify pill: with no Spotify track, the hover look and no buttons.
    mouse(d, 810, 95);
    EXPECT_TRUE(waitFor([&] {
        page = d.shot();
        return tinted(page, spotifyFill, 1) > 150;
    }, 5000)) << "no hover look on the Spotify pill: "
              << d.shot(artifacts + QStringLiteral("/spotify-pill-hover-missing.png")).isNull();
    page.save(artifacts + QStringLiteral("/spotify-pill-hover.png"));
}
