// The real program ends with a status of its own, never by a signal: after
// a sound has played and it is asked to quit, and when its X server goes
// away while the web workspace runs.

#include "x11_desktop_support.h"

#include "app/program_end.h"
#include "platform/app_log.h"
#include "support/held_port.h"
#include "support/tone_server.h"

#include <gtest/gtest.h>

#include <QFile>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace {

std::string howItEnded(const QProcess &p)
{
    if (p.state() != QProcess::NotRunning)
        return "still running";
    return p.exitStatus() == QProcess::CrashExit ? "killed by a signal" : "exit code " + std::to_string(p.exitCode());
}

// The program's audio streams on the private sound server.
bool streamOpen()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    return pactl.waitForFinished(5000) && !pactl.readAllStandardOutput().trimmed().isEmpty();
}

bool somethingListensOn(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    const bool listening = ::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0;
    ::close(fd);
    return listening;
}

} // namespace

// The launch greeting's cue opens an audio stream; SIGTERM then ends the
// program through its shutdown, with status 0.
TEST(ProgramEnd, TerminatedAfterASoundItExitsWithStatusZero)
{
    ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty());
    const ToneServer sound(true);
    ASSERT_TRUE(sound.ready()) << "no pulseaudio";
    Desktop d;
    ASSERT_TRUE(d.ready) << "Xvfb or openbox did not start";
    Pebblo app(d, {{QStringLiteral("soundEnabled"), true}});
    ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty() || app.process.state() == QProcess::NotRunning; }))
        << "no island window: " << howItEnded(app.process);
    ASSERT_TRUE(waitFor([&] { return streamOpen(); }, 20000)) << "no sound played";

    ::kill(pid_t(app.process.processId()), SIGTERM);
    ASSERT_TRUE(app.process.waitForFinished(30000)) << "the program did not end";
    EXPECT_EQ(app.process.exitStatus(), QProcess::NormalExit) << howItEnded(app.process);
    EXPECT_EQ(app.process.exitCode(), 0) << howItEnded(app.process);
}

// With the workspace's page loaded (web engine threads running) the X
// server goes away: the program stops its services, the workspace server
// among them, and leaves with its own status.
TEST(ProgramEnd, LosingTheXServerWithTheWorkspaceRunningEndsWithoutASignal)
{
    ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
    Desktop d;
    ASSERT_TRUE(d.ready) << "Xvfb or openbox did not start";
    const HeldPort held(HeldPort::forAServer);
    const quint16 port = held.port();
    ASSERT_NE(port, 0);
    const QString report = QDir::homePath() + QStringLiteral("/report.jsonl");
    QFile::remove(report);
    QFile::remove(appLogFolder() + QStringLiteral("/pebblo.log"));
    Pebblo app(d, {}, QString(), QString(), {},
               {{QStringLiteral("PEBBLO_WORKSPACE_ROOT"),
                 QStringLiteral(PEBBLO_SOURCE_DIR "/tests/workspace/fixtures/project")},
                {QStringLiteral("PEBBLO_WORKSPACE_PORT"), QString::number(port)},
                {QStringLiteral("FIXTURE_MODE"), QStringLiteral("ok")},
                {QStringLiteral("FIXTURE_REPORT"), report}});
    ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty(); })) << howItEnded(app.process);
    ASSERT_TRUE(waitFor([&] {
        QFile f(report);
        return f.open(QIODevice::ReadOnly) && f.readAll().contains("\"loaded\"");
    }, 30000)) << "the workspace page never loaded";
    ASSERT_TRUE(somethingListensOn(port)) << "no workspace server";

    d.server.reset();
    ASSERT_TRUE(app.process.waitForFinished(30000)) << "the program did not end";
    EXPECT_EQ(app.process.exitStatus(), QProcess::NormalExit) << howItEnded(app.process);
    EXPECT_EQ(app.process.exitCode(), LostDisplayWatch::exitCode) << howItEnded(app.process);
    EXPECT_FALSE(somethingListensOn(port)) << "the workspace server outlived the program";
    QFile log(appLogFolder() + QStringLiteral("/pebblo.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("The connection to the X server broke: Pebblo ends."));
}
