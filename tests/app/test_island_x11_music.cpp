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
        // The music pill on, and the island closing 3 s after an event opened it.
        app = std::make_unique<Pebblo>(
            d,
            QVariantMap{{QStringLiteral("activeIntegrations"), QByteArray(R"(["integration_music"])")},
                        {QStringLiteral("autoCloseInterval"), 3.0}},
            bus.address);
        ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty(); }, 15000)) << "no island panel";
        ASSERT_TRUE(waitForCompactAfterGreeting(d, 640, 20000))
            << "no compact island: " << d.shot(artifacts + QStringLiteral("/music-start.png")).isNull();
        // The pointer well away from the island.
        mouse(d, 100, 700);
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

