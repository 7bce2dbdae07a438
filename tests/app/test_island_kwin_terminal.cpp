// Claude Code in weston-terminal on a KDE Plasma Wayland desktop: its hooks
// go through the relay the program installed, and the island's button that
// brings the session's terminal forward makes that terminal KWin's active
// window, above the native window the user was working in.

#include "kwin_desktop_support.h"

#include "platform/app_log.h"

#include <QDir>
#include <QJsonArray>
#include <QStandardPaths>

namespace {

const QString kSession = QStringLiteral("5c0f3a8e-6f1d-4c52-9a57-0b7e2d4c9f11");
const QString terminalCaption = QStringLiteral("Wayland Terminal");
const QString kArtifacts = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/app");

QString shellQuoted(const QString &s)
{
    QString out = s;
    out.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

bool nearColor(const QColor &a, const QColor &b, int tol)
{
    return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
           std::abs(a.blue() - b.blue()) <= tol;
}

} // namespace

TEST_F(IslandKWin, TheIslandBringsTheSessionsWestonTerminalForward)
{
    QDir().mkpath(kArtifacts);
    QProcess &pebblo = startPebblo();
    ASSERT_TRUE(kwin_test::waitUntil([&] { return kwinScriptLoaded(); }, 20000))
        << "Pebblo did not load its KWin script: " << pebblo.readAll().constData();
    ASSERT_TRUE(kwin_test::waitUntil([&] { return hasWindow(pebblo.processId()); }, 20000)) << "no window of Pebblo's";

    // Claude Code's hooks, installed the way the settings pane does it.
    const QString support =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Brimlet");
    ASSERT_TRUE(kwin_test::waitUntil([&] { return QFileInfo(support + QStringLiteral("/bl-hook")).isExecutable(); }, 10000));
    installClaudeHooks();
    const QString command = hookCommand(QStringLiteral("SessionStart"));
    ASSERT_TRUE(command.contains(support + QStringLiteral("/bl-hook"))) << command.toStdString();

    // The session starts in weston-terminal: Claude Code, run from its shell,
    // runs the hook in a session of its own (no terminal of its own), as it
    // does every hook.
    const QString project = QDir::homePath() + QStringLiteral("/pebble-garden");
    ASSERT_TRUE(QDir().mkpath(project));
    const QString payload = session->path(QStringLiteral("session-start.json"));
    {
        QFile f(payload);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(claudePayload(QStringLiteral("claude.SessionStart.json"), project, kSession));
    }
    const QString ran = session->path(QStringLiteral("hook-ran"));
    const QString shell = session->path(QStringLiteral("claude-in-terminal.sh"));
    {
        QFile f(shell);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\ncd %1 || exit 1\nsetsid /bin/sh -c %2 < %3 > /dev/null 2>&1\n"
                               "echo $? > %4\nexec sleep 600\n")
                    .arg(shellQuoted(project), shellQuoted(command), shellQuoted(payload), shellQuoted(ran))
                    .toUtf8());
    }
    QFile::setPermissions(shell, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess &terminal = session->run(QStringLiteral("weston-terminal"), {QStringLiteral("--shell=") + shell});
    ASSERT_TRUE(kwin_test::waitUntil([&] { return session->window(terminalCaption).has_value(); }, 15000))
        << "weston-terminal did not open";
    ASSERT_TRUE(kwin_test::waitUntil([&] { return QFile::exists(ran); }, 15000)) << "the hook did not run";
    EXPECT_EQ(readAll(ran).trimmed(), "0");
    const QString log = appLogFolder() + QStringLiteral("/bl.log");
    ASSERT_TRUE(kwin_test::waitUntil([&] { return readAll(log).contains("SessionStart pebble-garden (5c0f3a8e)"); }, 5000))
        << readAll(log).toStdString();

    // The user goes on in another program, which covers the terminal.
    startNative(QStringLiteral("elsewhere"));
    ASSERT_TRUE(kwin_test::waitUntil([&] { return session->activeCaption() == QLatin1String("elsewhere"); }, 5000))
        << "KWin's active window is " << qPrintable(session->activeCaption());
    // The greeting over, the island rests compact: 240 × 24 at the top centre.
    ASSERT_TRUE(restsCompact(*session))
        << "the island did not come to rest compact " << qPrintable(session->lastScreenshotError);
    session->screenshot().save(kArtifacts + QStringLiteral("/kwin-terminal-compact.png"));

    // A click opens it on its pages; the session's pill is the first, and a
    // tap on it puts the session in the card beside.
    ASSERT_TRUE(session->click(QPoint(640, 10)));
    ASSERT_TRUE(kwin_test::waitUntil([&] { return dark(session->screenshot(), 640, 100); }, 8000)) << "the island did not open";
    kwin_test::waitUntil([] { return false; }, 600); // the spring settles
    session->screenshot().save(kArtifacts + QStringLiteral("/kwin-terminal-open.png"));
    ASSERT_TRUE(session->click(QPoint(712, 47)));
    kwin_test::waitUntil([] { return false; }, 600);
    session->screenshot().save(kArtifacts + QStringLiteral("/kwin-terminal-session.png"));
    EXPECT_EQ(session->activeCaption(), QLatin1String("elsewhere")) << "the pill alone raised a window";

    // The card's corner arrow brings the session's terminal forward.
    ASSERT_TRUE(session->click(QPoint(635, 47)));
    EXPECT_TRUE(kwin_test::waitUntil([&] { return session->activeCaption() == terminalCaption; }, 5000))
        << "KWin's active window is " << qPrintable(session->activeCaption());
    session->screenshot().save(kArtifacts + QStringLiteral("/kwin-terminal-raised.png"));
    EXPECT_EQ(terminal.state(), QProcess::Running);
}
