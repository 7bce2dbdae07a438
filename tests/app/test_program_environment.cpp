// The real program adds nothing to its environment once other threads may
// read it: glibc's setenv grows the variables' array with realloc, and a
// getenv on another thread (libsecret's bus lookup, a sound server's
// client, the web engine's) then reads freed memory and the program dies
// at its start, now and then. A preloaded probe writes down every variable
// added after the first thread was made.

#include "x11_desktop_support.h"

#include "support/tone_server.h"

#include <gtest/gtest.h>

#include <QFile>

#include <csignal>

TEST(ProgramEnvironment, NothingIsAddedToTheEnvironmentOnceThreadsRun)
{
    ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
    const ToneServer sound(true);
    ASSERT_TRUE(sound.ready()) << "no pulseaudio";
    Desktop d;
    ASSERT_TRUE(d.ready) << "Xvfb or openbox did not start";
    QDir().mkpath(artifacts);
    // A light desktop, for telling the island's shapes on screen.
    ClickCatcher below(d.display().toUtf8(), 1280, 800);
    const QString log = QDir::homePath() + QStringLiteral("/new-variables.log");
    const QString report = QDir::homePath() + QStringLiteral("/report.jsonl");
    // With its sound, the keychain's load and the workspace's web page: the
    // threads that read the environment, and the web engine, which sets a
    // variable of its own as it starts.
    Pebblo app(d, {{QStringLiteral("soundEnabled"), true}}, QString(), QString(), {},
               {{QStringLiteral("LD_PRELOAD"), QStringLiteral(PEBBLO_NEW_VARIABLE_PROBE)},
                {QStringLiteral("PEBBLO_NEW_VARIABLE_LOG"), log},
                {QStringLiteral("PEBBLO_WORKSPACE_ROOT"),
                 QStringLiteral(PEBBLO_SOURCE_DIR "/tests/workspace/fixtures/project")},
                {QStringLiteral("FIXTURE_MODE"), QStringLiteral("ok")},
                {QStringLiteral("FIXTURE_REPORT"), report}});
    ASSERT_TRUE(waitFor([&] {
        QFile f(report);
        return f.open(QIODevice::ReadOnly) && f.readAll().contains("\"loaded\"");
    }, 30000)) << "the workspace page never loaded";
    // Opened: the open island's views are made and drawn.
    if (!restsCompact(d)) {
        d.shot(artifacts + QStringLiteral("/environment-not-compact.png"));
        FAIL() << "no compact island";
    }
    mouse(d, 640, 10);
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(waitFor([&] { return dark(d.shot(), 640, 100); }, 8000)) << "the island did not open";

    ::kill(pid_t(app.process.processId()), SIGTERM);
    ASSERT_TRUE(app.process.waitForFinished(30000)) << "the program did not end";
    EXPECT_EQ(app.process.exitStatus(), QProcess::NormalExit);
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the probe was not loaded";
    const QByteArray written = f.readAll();
    EXPECT_TRUE(written.startsWith("watching\n")) << written.toStdString();
    EXPECT_FALSE(written.contains("added ")) << written.toStdString();
}
