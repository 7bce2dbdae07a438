// The portal back end's answers when no picture comes: the user cancels the
// desktop's dialog, the desktop refuses, or there is no portal at all. The
// portal is a python stand-in on a private dbus-daemon.

#include "recording/portal_capture_backend.h"

#include "support/wait_for.h"

#include <QDBusConnection>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PortalCaptureBackendTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The address goes to standard output, where it is read below. With nofork the daemon
        // stays the very process that QProcess holds, so the kill in TearDown reaches it.
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        ASSERT_TRUE(daemon.waitForStarted(5000));
        // A started process has not necessarily printed anything yet, so wait for a whole line
        // before reading the address.
        ASSERT_TRUE(waitFor([&] { return daemon.canReadLine(); }, 5000));
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        ASSERT_FALSE(address.isEmpty());
    }
    void TearDown() override
    {
        // Qt keeps a named connection until it is disconnected by name, so it outlives
        // startRecording. Two recordings in one test share it, as connectToBus hands back the one
        // already open under that name.
        QDBusConnection::disconnectFromBus(QStringLiteral("portal-test"));
        // A test may end without a portal, or with one it has already killed.
        if (portal.state() != QProcess::NotRunning) {
            portal.kill();
            portal.waitForFinished(3000);
        }
        daemon.kill();
        daemon.waitForFinished(3000);
    }

    void startPortal(const QString &mode)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Only the child process gets this address; the test's own environment stays as it was.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        portal.setProcessEnvironment(env);
        portal.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(PEBBLO_SOURCE_DIR "/tests/recording/fake_screencast_portal.py"), mode, logPath()});
        ASSERT_TRUE(portal.waitForStarted(5000));
        // The recording must not start before the portal reports itself ready, or the back end
        // could find a bus without a portal and give the answer meant for that case.
        ASSERT_TRUE(waitFor([&] { return portal.canReadLine(); }, 10000)) << portal.readAllStandardError().toStdString();
        ASSERT_EQ(portal.readLine().trimmed(), "ready");
    }

    QString logPath() const { return dir.filePath(QStringLiteral("portal.log")); }
    QString moviePath() const { return dir.filePath(QStringLiteral("movie.mp4")); }

    // A log that does not exist yet gives an empty list, so callers can poll this while the portal
    // is still at work.
    QList<QJsonObject> calls() const
    {
        QList<QJsonObject> list;
        QFile f(logPath());
        if (!f.open(QIODevice::ReadOnly))
            return list;
        for (const QByteArray &line : f.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                list << QJsonDocument::fromJson(line).object();
        return list;
    }

    // Starts a recording and returns what its start answered.
    std::optional<QString> startRecording()
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("portal-test"));
        EXPECT_TRUE(bus.isConnected());
        PortalCaptureBackend backend(bus);
        const auto displays = backend.displays();
        EXPECT_EQ(displays.size(), 1u);
        bool finished = false;
        auto stream = backend.makeStream(displays.front(), StreamConfiguration{}, {});
        auto output = std::make_shared<RecordingOutput>(moviePath(), RecordingOutput::Events{
            {}, [&](std::uint64_t) { finished = true; }, {}});
        EXPECT_FALSE(stream->addRecordingOutput(output));
        bool answered = false;
        std::optional<QString> error;
        stream->startCapture([&](std::optional<QString> e) {
            answered = true;
            error = e;
        });
        EXPECT_TRUE(waitFor([&] { return answered; }, 10000));
        // A start that fails must not report a finished movie as well.
        EXPECT_FALSE(finished);
        // No error is nullopt, so a start that never answered gets a text of its own. Otherwise a
        // timeout would look like a success.
        return answered ? error : std::optional<QString>(QStringLiteral("no answer"));
    }

    QTemporaryDir dir;
    QProcess daemon;
    QProcess portal;
    QString address;
};

TEST_F(PortalCaptureBackendTest, DialogAnswersEndTheStartWithAClearMessageAndNoMovie)
{
    struct Case
    {
        const char *mode;
        const char *message;
    };
    for (const Case c : {Case{"cancel", "Has cancelado la grabación en el diálogo del escritorio."},
                         Case{"deny", "El escritorio no ha dado acceso a la pantalla."}}) {
        SCOPED_TRACE(c.mode);
        // Left in place, the log of the mode before could satisfy the wait for four calls before
        // this portal has written its own.
        QFile::remove(logPath());
        startPortal(QString::fromLatin1(c.mode));
        const auto error = startRecording();
        ASSERT_TRUE(error);
        EXPECT_EQ(error->toStdString(), std::string(c.message));
        EXPECT_FALSE(QFile::exists(moviePath()));
        // One monitor asked for, with the pointer drawn in; the session is closed after.
        ASSERT_TRUE(waitFor([&] { return calls().size() >= 4; }, 5000));
        // Read after the wait, because Close may be logged later than the start's answer.
        const auto log = calls();
        QStringList names;
        for (const auto &call : log)
            names << call.value(QStringLiteral("call")).toString();
        EXPECT_EQ(names, (QStringList{"CreateSession", "SelectSources", "Start", "Close"}));
        const QJsonObject select = log[1].value(QStringLiteral("options")).toObject();
        EXPECT_EQ(select.value(QStringLiteral("types")).toInt(), 1);
        // The default of true makes a missing option fail as well, instead of passing for false.
        EXPECT_EQ(select.value(QStringLiteral("multiple")).toBool(true), false);
        EXPECT_EQ(select.value(QStringLiteral("cursor_mode")).toInt(), 2);
        // The next mode starts the same QProcess again, which works only once the earlier process
        // has ended.
        portal.kill();
        portal.waitForFinished(3000);
    }
}

// startPortal is left out on purpose: the bus runs but nobody offers the portal, and the start
// still has to answer instead of waiting for one.
TEST_F(PortalCaptureBackendTest, NoPortalOnTheBusSaysTheDesktopCannotRecord)
{
    const auto error = startRecording();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->toStdString(), "Este escritorio no ofrece la grabación de pantalla por el portal "
                                    "(xdg-desktop-portal con ScreenCast).");
    EXPECT_FALSE(QFile::exists(moviePath()));
}

} // namespace
