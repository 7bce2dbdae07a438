// The controllers against a real player: mpv with its MPRIS plugin on a
// private session bus, playing generated WAV files with no audio device;
// playerctl reads and drives the same player from outside.

#include "music_test_support.h"

#include "music/music_controller.h"
#include "music/spotify_controller.h"
#include "platform/dbus_mpris_bus.h"
#include "support/proc_state.h"
#include "support/wav_tone.h"
#include "support/wait_for.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

#include <gtest/gtest.h>

#include <csignal>
#include <cmath>

namespace {

// The deny rule in the refusal test spells this name out again, so the two must change together.
const QString mpvName = QStringLiteral("org.mpris.MediaPlayer2.mpv");

// A private session bus (with an extra policy rule when given), and mpv on it.
class MpvPlayer : public ::testing::Test
{
protected:
    // Sets things up in the order of their needs: sound files, bus configuration, daemon, its
    // address, our connection, then the player. A failed ASSERT leaves only this function, so each
    // test checks HasFatalFailure() before it goes on.
    void start(const QString &extraPolicy = {}, bool withPlayer = true)
    {
        ASSERT_TRUE(dir.isValid());
        // The "(feat. Mo) - Live" and "feat. Bo" parts are there to be stripped: the controllers
        // must show "Blue Hour" and "Ann Lee", while playerctl still reports the full title.
        ASSERT_TRUE(writeWav(dir.filePath("one.wav"), "Blue Hour (feat. Mo) - Live", "Ann Lee feat. Bo", "Night Songs", 40, 440));
        ASSERT_TRUE(writeWav(dir.filePath("two.wav"), "Second Light", "Cy", "Night Songs", 40, 660));
        QFile conf(dir.filePath("bus.conf"));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        // The extra rule comes last in the policy because the daemon lets the last matching rule
        // win; placed above the allow rules, a deny would have no effect. The two-argument arg()
        // fills both places in one pass, so a percent sign in the path is not taken for a
        // placeholder.
        conf.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
    %2
  </policy>
</busconfig>
)").arg(dir.path(), extraPolicy).toUtf8());
        // Flushes the text to disk before the daemon reads it.
        conf.close();
        // With --nofork the daemon stays our child, so TearDown can end it. The printed address is
        // its first output and also the sign that it is listening.
        daemon.start("dbus-daemon", {"--config-file=" + conf.fileName(), "--nofork", "--print-address"});
        ASSERT_TRUE(daemon.waitForReadyRead(15000)) << "dbus-daemon did not start";
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        ASSERT_FALSE(address.isEmpty());
        env = QProcessEnvironment::systemEnvironment();
        // mpv and playerctl both get this environment, which puts them on the private bus and not
        // on the desktop's.
        env.insert("DBUS_SESSION_BUS_ADDRESS", address);

        // Qt keeps a connection under its name until disconnectFromBus() is called with the same
        // name, as TearDown does.
        connection = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, "music-test"));
        ASSERT_TRUE(connection->isConnected());
        // Calls to the player give up after 1500 ms; the test with a hung player measures against
        // this.
        bus = std::make_unique<DBusMprisBus>(*connection, 1500);
        if (!withPlayer)
            return;
        startPlayer();
    }

    // Returns once mpv owns its bus name and reports that it plays, so tests start from a known
    // state. --idle=yes keeps mpv alive with nothing loaded, which the identity test needs between
    // its "stop" and "open".
    void startPlayer()
    {
        mpv.setProcessEnvironment(env);
        mpv.setProcessChannelMode(QProcess::MergedChannels);
        mpv.start("mpv", {"--no-config", "--ao=null", "--no-video", "--idle=yes", "--keep-open=no",
                          "--script=/etc/mpv/scripts/mpris.so", dir.filePath("one.wav"), dir.filePath("two.wav")});
        ASSERT_TRUE(mpv.waitForStarted(15000));
        ASSERT_TRUE(waitFor([&] { return !bus->ownerOf(mpvName).isEmpty(); }, 20000))
            << "mpv did not come on the bus: " << mpv.readAll().toStdString();
        ASSERT_TRUE(waitFor([&] { return playerctl({"status"}) == "Playing"; }, 20000));
    }

    // Stops or continues mpv alone (a pid of 0 would signal our own group).
    void signalPlayer(int sig)
    {
        const qint64 pid = mpv.processId();
        ASSERT_GT(pid, 0);
        ::kill(pid_t(pid), sig);
        // The kernel wakes one thread to take a stop; until it runs, the
        // others go on, and a busy machine leaves them time to answer.
        if (sig == SIGSTOP)
            ASSERT_TRUE(waitFor([&] { return everyThreadStopped(pid); }, 10000)) << "mpv did not stop";
    }

    // Reads the state letter of each thread under /proc, where T means stopped by a signal.
    static bool everyThreadStopped(qint64 pid)
    {
        const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
        const QStringList ids = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &id : ids)
            if (procState(tasks + QLatin1Char('/') + id + QStringLiteral("/stat")) != 'T')
                return false;
        // An empty list means that the process could not be read, which must not pass for stopped.
        return !ids.isEmpty();
    }

    void TearDown() override
    {
        if (mpv.state() != QProcess::NotRunning && mpv.processId() > 0) {
            ::kill(pid_t(mpv.processId()), SIGCONT);
            mpv.kill();
            mpv.waitForFinished(5000);
        }
        // Goes before the connection it was built on. The connection may be null if start() failed
        // early.
        bus.reset();
        if (connection)
            QDBusConnection::disconnectFromBus("music-test");
        // The daemon ends last, after its clients have gone.
        if (daemon.state() != QProcess::NotRunning) {
            daemon.terminate();
            daemon.waitForFinished(5000);
        }
    }

    // Runs one command against mpv and returns its trimmed standard output. Error text is not part
    // of it, so a failed command usually gives an empty string. The wait does not run the event
    // loop, so signals caused by the command reach the controllers only afterwards.
    QString playerctl(const QStringList &args)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start("playerctl", QStringList{"-p", "mpv"} + args);
        if (!p.waitForFinished(15000))
            return "(playerctl hung)";
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    // Members are destroyed in reverse order, so the directory with the socket and the sound files
    // outlives the processes that use it.
    QTemporaryDir dir;
    QProcess daemon;
    QProcess mpv;
    QString address;
    QProcessEnvironment env;
    std::unique_ptr<QDBusConnection> connection;
    std::unique_ptr<DBusMprisBus> bus;
    MusicTestState t;
};

// Points the Spotify controller at mpv by replacing the bus name it looks for. The result holds
// plain pointers into t and bus, so both must outlive the controller.
SpotifyController::Dependencies spotifyDeps(MusicTestState &t, MprisBus &bus)
{
    SpotifyController::Dependencies d;
    d.state = t.state.get();
    d.bus = &bus;
    d.center = &t.center;
    d.settings = &t.settings;
    d.busName = mpvName;
    return d;
}

TEST_F(MpvPlayer, TheSpotifyControllerFollowsAndDrivesARealPlayer)
{
    start();
    if (HasFatalFailure())
        return;
    t.activate(SpotifyController::pillId);
    // Set before the controller is built, so that it reads the player at launch without waiting
    // for a change.
    t.settings.setBool(SpotifyController::grantedKey, true);
    SpotifyController c(spotifyDeps(t, *bus));
    ASSERT_TRUE(waitFor([&] { return c.track().has_value(); }, 15000)) << "no status read at launch";
    // mpv names the file until it has read the tags.
    ASSERT_TRUE(waitFor([&] { return c.track() && c.track()->title == "Blue Hour"; }, 15000)) << c.track()->title.toStdString();
    EXPECT_EQ(c.track()->artist, "Ann Lee");
    EXPECT_EQ(c.track()->album, "Night Songs");
    EXPECT_NEAR(c.track()->duration, 40, 0.5);
    EXPECT_TRUE(c.isPlaying());
    EXPECT_EQ(t.taskName(SpotifyController::pillId), "Blue Hour");

    c.playPause();
    // The controller shows the expected state before the player has answered; the next check asks
    // the player itself.
    EXPECT_FALSE(c.isPlaying()); // at once
    EXPECT_TRUE(waitFor([&] { return playerctl({"status"}) == "Paused"; }, 15000));
    // A report read before the pause took effect may flip it back for a
    // moment; the player's own report settles it.
    EXPECT_TRUE(waitFor([&] { return !c.isPlaying(); }, 15000));

    // The player is paused here, so the position stays at 12 seconds and the check does not race
    // with playback.
    c.seek(12);
    EXPECT_TRUE(waitFor([&] { return std::abs(playerctl({"position"}).toDouble() - 12) < 0.6; }, 15000))
        << playerctl({"position"}).toStdString();

    // The controller takes per cent and MPRIS a fraction, so 37 must arrive as 0.37.
    c.setVolume(37);
    EXPECT_TRUE(waitFor([&] { return std::abs(playerctl({"volume"}).toDouble() - 0.37) < 0.005; }, 15000))
        << playerctl({"volume"}).toStdString();

    // Repeating stands for the whole list: MPRIS "Playlist", not "Track".
    c.setRepeating(true);
    EXPECT_TRUE(waitFor([&] { return playerctl({"loop"}) == "Playlist"; }, 15000)) << playerctl({"loop"}).toStdString();

    c.nextTrack();
    EXPECT_TRUE(waitFor([&] { return c.track() && c.track()->title == "Second Light"; }, 15000));
    EXPECT_EQ(playerctl({"metadata", "title"}), "Second Light");

    // Played from outside: the controller follows the player's signals.
    playerctl({"play"});
    EXPECT_TRUE(waitFor([&] { return c.isPlaying(); }, 15000));

    // The player quits: the state is cleared and the pill named by the catalogue.
    mpv.kill();
    // Killing mpv drops its name from the bus, and that is how the controller learns of it.
    EXPECT_TRUE(waitFor([&] { return !c.track() && !c.isRunning(); }, 15000));
    EXPECT_EQ(t.taskName(SpotifyController::pillId), "Spotify");
}

TEST_F(MpvPlayer, TheMusicControllerTakesThePlayerOnTheBusAndFollowsOutsideControl)
{
    start();
    if (HasFatalFailure())
        return;
    t.activate(MusicController::pillId);
    MusicController::Dependencies d;
    d.state = t.state.get();
    d.bus = bus.get();
    d.center = &t.center;
    d.settings = &t.settings;
    MusicController c(d);
    // No bus name was given in the dependencies; the controller found the player by itself.
    EXPECT_EQ(c.playerBusName(), mpvName);
    // Without the permission flag nothing is read until the player changes.
    playerctl({"pause"});
    // The outside pause makes mpv report a change, and from that the controller gets its first
    // data.
    ASSERT_TRUE(waitFor([&] { return c.trackTitle() == QStringLiteral("Blue Hour") && !t.state->musicPlaying(); },
                        15000));
    EXPECT_EQ(c.artist(), "Ann Lee");
    // Taken as a baseline, since the start-up may already have counted reveals. What matters is
    // that resuming adds exactly one.
    const int reveals = t.reveals;
    playerctl({"play"});
    EXPECT_TRUE(waitFor([&] { return t.state->musicPlaying(); }, 15000));
    EXPECT_EQ(t.reveals, reveals + 1);

    c.nextTrack();
    EXPECT_TRUE(waitFor([&] { return c.trackTitle() == QStringLiteral("Second Light"); }, 15000));
    c.playPause();
    EXPECT_TRUE(waitFor([&] { return playerctl({"status"}) == "Paused" && !t.state->musicPlaying(); }, 15000));
    // The test did not set this flag, so the controller stored it while working with the player.
    EXPECT_EQ(t.settings.boolValue(MusicController::grantedKey), true);
}

TEST_F(MpvPlayer, TheMusicPillIsNamedByThePlayersOwnIdentityAndMusicWithoutOne)
{
    start();
    if (HasFatalFailure())
        return;
    // What the player calls itself, read here straight from the bus.
    QDBusMessage get = QDBusMessage::createMethodCall(mpvName, "/org/mpris/MediaPlayer2",
                                                      "org.freedesktop.DBus.Properties", "Get");
    // Properties.Get takes the interface and then the property name. Its reply wraps the value in
    // a D-Bus variant, hence the extra step when the identity is read below.
    get << QStringLiteral("org.mpris.MediaPlayer2") << QStringLiteral("Identity");
    const QDBusMessage answer = connection->call(get, QDBus::Block, 15000);
    ASSERT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
    const QString identity = answer.arguments().value(0).value<QDBusVariant>().variant().toString();
    ASSERT_FALSE(identity.isEmpty());
    ASSERT_NE(identity, "Apple Music");

    t.activate(MusicController::pillId);
    MusicController::Dependencies d;
    d.state = t.state.get();
    d.bus = bus.get();
    d.center = &t.center;
    d.settings = &t.settings;
    MusicController c(d);
    // Attached after construction, so at least one change must come later, once the name has been
    // read from the bus.
    QSignalSpy changed(&c, &MusicController::playerChanged);
    EXPECT_TRUE(waitFor([&] { return c.playerName() == identity; }, 15000)) << c.playerName().toStdString();
    // Read through the property system too, since that is a separate way to the same value.
    EXPECT_EQ(c.property("playerName").toString(), identity);
    EXPECT_GE(changed.count(), 1);

    // Stopped, with no track: the pill bears the player's name.
    playerctl({"stop"});
    EXPECT_TRUE(waitFor([&] { return t.taskName(MusicController::pillId) == identity; }, 15000))
        << t.taskName(MusicController::pillId).toStdString();
    // A track again: its title.
    playerctl({"open", QUrl::fromLocalFile(dir.filePath("two.wav")).toString()});
    EXPECT_TRUE(waitFor([&] { return t.taskName(MusicController::pillId) == "Second Light"; }, 15000))
        << t.taskName(MusicController::pillId).toStdString();

    // No player left: "Music".
    mpv.kill();
    EXPECT_TRUE(waitFor([&] { return c.playerName() == "Music" && t.taskName(MusicController::pillId) == "Music"; },
                        15000))
        << c.playerName().toStdString() << " / " << t.taskName(MusicController::pillId).toStdString();
}

TEST_F(MpvPlayer, APlayerStartedLaterIsReadAndEachPlaybackStartReveals)
{
    // Only the bus is started, so the controller begins with no player to find.
    start({}, false);
    if (HasFatalFailure())
        return;
    t.activate(MusicController::pillId);
    MusicController::Dependencies d;
    d.state = t.state.get();
    d.bus = bus.get();
    d.center = &t.center;
    d.settings = &t.settings;
    MusicController c(d);
    EXPECT_EQ(c.playerName(), "Music");
    startPlayer();
    if (HasFatalFailure())
        return;
    // Read as it comes, without waiting for a change of its own.
    EXPECT_TRUE(waitFor([&] { return t.state->musicPlaying() && c.trackTitle(); }, 15000));
    // The player's arrival in the playing state counts as one start.
    EXPECT_EQ(t.reveals, 1);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        playerctl({"pause"});
        EXPECT_TRUE(waitFor([&] { return !t.state->musicPlaying(); }, 15000));
        playerctl({"play"});
        EXPECT_TRUE(waitFor([&] { return t.state->musicPlaying(); }, 15000));
        // Each pass adds one reveal for its play and none for its pause: 2 in total after the
        // first, 3 after the second.
        EXPECT_EQ(t.reveals, 2 + i);
    }
}

TEST_F(MpvPlayer, SignalsFromOtherConnectionsAreDropped)
{
    start();
    if (HasFatalFailure())
        return;
    // Both spies are in place before the forged signals are sent, so none can slip past.
    QSignalSpy changes(bus.get(), &MprisBus::propertiesChanged);
    QSignalSpy seeks(bus.get(), &MprisBus::seeked);
    // A forger that owns no player name, and one that owns a name of its own.
    QDBusConnection forger = QDBusConnection::connectToBus(address, "forger");
    QDBusConnection other = QDBusConnection::connectToBus(address, "other-player");
    // The second sender becomes a player in its own right. Its signals may be passed on, but under
    // its own name.
    ASSERT_TRUE(other.registerService("org.mpris.MediaPlayer2.forger"));
    // Our bus object must know this owner first, or the signals could not be matched to the name.
    ASSERT_TRUE(waitFor([&] { return !bus->ownerOf("org.mpris.MediaPlayer2.forger").isEmpty(); }, 15000));
    for (QDBusConnection *from : {&forger, &other}) {
        QDBusMessage fake = QDBusMessage::createSignal("/org/mpris/MediaPlayer2", "org.freedesktop.DBus.Properties",
                                                       "PropertiesChanged");
        // The arguments are the interface, the changed values and the list of invalidated names.
        // The volume of 0.01 serves as a mark by which a forged change can be recognised later.
        fake << QStringLiteral("org.mpris.MediaPlayer2.Player")
             << QVariantMap{{"PlaybackStatus", "Stopped"}, {"Volume", 0.01}} << QStringList();
        ASSERT_TRUE(from->send(fake));
        QDBusMessage seek = QDBusMessage::createSignal("/org/mpris/MediaPlayer2", "org.mpris.MediaPlayer2.Player",
                                                       "Seeked");
        // The cast fixes the D-Bus type as a 64-bit integer, as Seeked declares it; the value is
        // in microseconds, here 99 seconds.
        seek << qlonglong(99000000);
        ASSERT_TRUE(from->send(seek));
        // The daemon has routed the signals once it has answered this.
        from->call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", "GetId"));
    }
    // The real player's own change arrives after them.
    playerctl({"pause"});
    // mpv's own pause serves as a fence: once it has been seen, the earlier signals have been
    // either delivered or dropped. "Paused" cannot be confused with the forged "Stopped".
    ASSERT_TRUE(waitFor([&] {
        for (const QList<QVariant> &c : changes)
            if (c.at(0).toString() == mpvName && c.at(1).toMap().value("PlaybackStatus") == "Paused")
                return true;
        return false;
    }, 15000));
    for (const QList<QVariant> &c : changes) {
        // A change without a volume reads as 0 and passes; only the forged 0.01 fails.
        if (c.at(0).toString() == mpvName)
            EXPECT_NE(c.at(1).toMap().value("Volume").toDouble(), 0.01);
        else
            EXPECT_EQ(c.at(0).toString(), "org.mpris.MediaPlayer2.forger"); // its own name, not mpv's
    }
    // Seeks under the forger's own name are allowed; one under mpv's name would be a forged signal
    // let through.
    for (const QList<QVariant> &s : seeks)
        EXPECT_NE(s.at(0).toString(), mpvName);
    // Qt would otherwise keep these named connections after the local objects are gone.
    QDBusConnection::disconnectFromBus("forger");
    QDBusConnection::disconnectFromBus("other-player");
}

TEST_F(MpvPlayer, AHungPlayerYieldsErrorsAfterTheTimeOutWithoutBlocking)
{
    start();
    if (HasFatalFailure())
        return;
    t.activate(SpotifyController::pillId);
    SpotifyController c(spotifyDeps(t, *bus));
    // Stopped only after the controller is built. The process keeps its bus name while it cannot
    // answer, which is what sets a hang apart from a player that has quit.
    signalPlayer(SIGSTOP);
    if (HasFatalFailure())
        return;
    // Counts timer ticks during the wait. Two time-outs of 1500 ms leave room for about 60 ticks
    // of 50 ms, and a blocking call would swallow most of them.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(50);
    QElapsedTimer clock;
    clock.start();
    // Each outcome with the milliseconds from the sending to its answer.
    std::vector<std::pair<MprisBus::Outcome, qint64>> answers;
    for (int i = 0; i < 2; ++i)
        bus->send(mpvName, MprisBus::Request{}, [&](const MprisBus::Reply &r) {
            answers.emplace_back(r.outcome, clock.elapsed());
        });
    c.playPause(); // queued behind them
    ASSERT_TRUE(waitFor([&] { return answers.size() == 2; }, 30000));
    EXPECT_EQ(answers[0].first, MprisBus::Outcome::error);
    EXPECT_EQ(answers[1].first, MprisBus::Outcome::error);
    // Slightly below 1500 to allow for timer tolerance. The answers should come at about 1500 and
    // 3000 ms; had both calls been sent at once, the gap checked next would be close to zero.
    EXPECT_GE(answers[0].second, 1400);
    // One after the other, each with its own time-out.
    EXPECT_GE(answers[1].second - answers[0].second, 1400);
    EXPECT_GT(ticks, 20) << "the event loop was blocked";
    // Silence is an error but not a refusal, so the denied state must stay off.
    EXPECT_FALSE(c.automationDenied());

    signalPlayer(SIGCONT);
    bool answered = false;
    // Starts as an error, so that success can only have come from the callback.
    MprisBus::Outcome outcome = MprisBus::Outcome::error;
    bus->send(mpvName, MprisBus::Request{}, [&](const MprisBus::Reply &r) {
        answered = true;
        outcome = r.outcome;
    });
    // The long limit leaves time for requests queued earlier, such as the playPause() above, to
    // finish first.
    ASSERT_TRUE(waitFor([&] { return answered; }, 30000));
    EXPECT_EQ(outcome, MprisBus::Outcome::success);
}

TEST_F(MpvPlayer, ARefusalOfTheBusIsTheDeniedState)
{
    // Refuses a single method, Next on the player interface. Status reads and other controls still
    // pass, so the refusal can be seen both to begin and to end.
    start(QStringLiteral(R"(<deny send_destination="org.mpris.MediaPlayer2.mpv" send_interface="org.mpris.MediaPlayer2.Player" send_member="Next"/>)"));
    if (HasFatalFailure())
        return;
    t.activate(SpotifyController::pillId);
    SpotifyController c(spotifyDeps(t, *bus));
    c.nextTrack();
    EXPECT_TRUE(waitFor([&] { return c.automationDenied(); }, 15000));
    // The refusal is also recorded in the settings, not just in the controller.
    EXPECT_EQ(t.settings.boolValue(SpotifyController::grantedKey), false);
    // The refused skip did not happen.
    EXPECT_TRUE(waitFor([&] { return playerctl({"metadata", "title"}) == "Blue Hour (feat. Mo) - Live"; }, 15000));
    c.playPause(); // allowed: the refusal ends
    EXPECT_TRUE(waitFor([&] { return !c.automationDenied(); }, 15000));
}

} // namespace
