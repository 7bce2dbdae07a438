// The real program under a private desktop, fed by Claude Code's hook
// commands as the installer writes them into ~/.claude/settings.json: the
// relay the program put in its support folder carries a session and a
// permission request to the island, and the Allow clicked there goes back
// to Claude Code as its decision.

#include "x11_desktop_support.h"

#include "platform/app_log.h"
#include "hooks/hook_installer.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace {

const QString kSession = QStringLiteral("9bc89d5e-9dc3-4892-9f4d-6a937c73a6aa");

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The commands Claude Code runs for an event: every group of that event in
// the settings file whose matcher is absent or matches the tool.
QStringList hookCommands(const QString &event, const QString &tool = QString())
{
    const QJsonObject settings =
        QJsonDocument::fromJson(readAll(QDir::homePath() + QStringLiteral("/.claude/settings.json"))).object();
    QStringList commands;
    for (const QJsonValue &g : settings.value(QStringLiteral("hooks")).toObject().value(event).toArray()) {
        const QString matcher = g.toObject().value(QStringLiteral("matcher")).toString();
        if (!matcher.isEmpty() && matcher != QLatin1String("*") && matcher != tool)
            continue;
        for (const QJsonValue &h : g.toObject().value(QStringLiteral("hooks")).toArray())
            commands << h.toObject().value(QStringLiteral("command")).toString();
    }
    return commands;
}

// Claude Code in VS Code's terminal, working in `project`: runs a hook
// command through sh -c with the payload on standard input.
std::unique_ptr<QProcess> startHook(const QString &command, const QByteArray &payload, const QString &project)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TERM_PROGRAM"), QStringLiteral("vscode"));
    env.insert(QStringLiteral("CLAUDE_PROJECT_DIR"), project);
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(project);
    p->start(QStringLiteral("sh"), {QStringLiteral("-c"), command});
    p->waitForStarted(5000);
    p->write(payload);
    p->closeWriteChannel();
    return p;
}

bool finished(QProcess &p, int ms)
{
    return waitFor([&] { return p.state() == QProcess::NotRunning || p.waitForFinished(1); }, ms);
}

// A fixture payload of this session, in this project folder.
QByteArray payload(const QString &fixture, const QString &project)
{
    QJsonObject o = QJsonDocument::fromJson(readAll(QStringLiteral(PEBBLO_FIXTURES "/agents/") + fixture)).object();
    o.insert(QStringLiteral("cwd"), project);
    o.insert(QStringLiteral("session_id"), kSession);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// How many near-white pixels a rectangle holds (a filled primary button).
int whitePixels(const QImage &img, const QRect &r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            n += c.red() > 225 && c.green() > 225 && c.blue() > 225;
        }
    return n;
}


} // namespace

TEST(IslandRelayE2E, ClaudeSessionAndPermissionThroughTheInstalledRelay)
{
    ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
    QDir().mkpath(artifacts);
    Desktop d;
    ASSERT_TRUE(d.ready) << "Xvfb or openbox did not start";
    ClickCatcher catcher(d.display().toUtf8(), 1280, 800);
    Pebblo app(d, {{QStringLiteral("autoCloseInterval"), 1.0}});
    ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty(); })) << "no island window";
    ASSERT_TRUE(restsCompact(d));

    // The relay the program wrote at its start, installed the way the
    // settings pane does it.
    const QString support = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            QStringLiteral("/Brimlet");
    ASSERT_TRUE(QFileInfo(support + QStringLiteral("/bl-hook")).isExecutable());
    ASSERT_TRUE(QFileInfo::exists(support + QStringLiteral("/bl-hook.py")));
    HookInstaller installer;
    installer.previewClaudeHooks();
    installer.writeClaudeHooks();
    const QString project = QDir::homePath() + QStringLiteral("/pebble-garden");
    ASSERT_TRUE(QDir().mkpath(project));

    const std::pair<const char *, const char *> events[] = {
        {"SessionStart", "claude.SessionStart.json"},
        {"UserPromptSubmit", "claude.UserPromptSubmit.json"},
        {"PreToolUse", "claude.PreToolUse.Bash.json"},
        {"PostToolUse", "claude.PostToolUse.Bash.json"},
        {"Stop", "claude.Stop.json"},
    };
    for (const auto &[event, fixture] : events) {
        const QStringList commands = hookCommands(QLatin1String(event), QStringLiteral("Bash"));
        ASSERT_EQ(commands.size(), 1) << event;
        EXPECT_TRUE(commands.first().contains(support + QStringLiteral("/bl-hook"))) << commands.first().toStdString();
        auto hook = startHook(commands.first(), payload(QLatin1String(fixture), project), project);
        ASSERT_TRUE(finished(*hook, 10000)) << event;
        EXPECT_EQ(hook->exitCode(), 0) << event;
        EXPECT_EQ(hook->readAllStandardOutput(), QByteArray()) << event; // nothing for Claude Code to act on
    }
    // The server took them in as this project's session.
    const QString log = appLogFolder() + QStringLiteral("/bl.log");
    EXPECT_TRUE(waitFor([&] {
        const QByteArray text = readAll(log);
        return text.contains("SessionStart pebble-garden (9bc89d5e)") && text.contains("PreToolUse Bash");
    }, 5000)) << readAll(log).toStdString();

    // The person opens the island.
    ASSERT_TRUE(restsCompact(d));
    d.shot(artifacts + QStringLiteral("/relay-compact.png"));
    mouse(d, 640, 10);
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(waitFor([&] { return dark(d.shot(), 640, 100); }, 8000)) << "the island did not open";
    QThread::msleep(600); // the spring settles
    d.shot(artifacts + QStringLiteral("/relay-session.png"));
    mouse(d, 640, 700);

    // Claude Code asks to run a command: the open island turns to the
    // approval card, whose Allow button sits at (567, 88) on this screen.
    const QStringList commands = hookCommands(QStringLiteral("PermissionRequest"), QStringLiteral("Bash"));
    ASSERT_EQ(commands.size(), 1);
    auto ask = startHook(commands.first(), payload(QStringLiteral("claude.PermissionRequest.Bash.json"), project),
                         project);
    const QRect allow(550, 80, 36, 16);
    const QRect deny(500, 80, 36, 16);
    const bool carded = waitFor([&] {
        const QImage img = d.shot();
        return dark(img, 640, 114) && whitePixels(img, allow) > 150 && whitePixels(img, deny) < 40;
    }, 10000);
    d.shot(artifacts + QStringLiteral("/relay-approval.png"));
    ASSERT_TRUE(carded) << "no approval card";
    EXPECT_EQ(ask->state(), QProcess::Running) << "the relay must wait for the decision";
    QThread::msleep(300); // the card has drawn its request
    mouse(d, 567, 88);
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(finished(*ask, 10000)) << "the click did not answer the relay";
    EXPECT_EQ(ask->exitCode(), 0);
    const QJsonObject out = QJsonDocument::fromJson(ask->readAllStandardOutput().trimmed()).object();
    EXPECT_EQ(out, (QJsonObject{{QStringLiteral("hookSpecificOutput"),
                                  QJsonObject{{QStringLiteral("hookEventName"), QStringLiteral("PermissionRequest")},
                                              {QStringLiteral("decision"),
                                               QJsonObject{{QStringLiteral("behavior"), QStringLiteral("allow")}}}}}}));
    EXPECT_TRUE(waitFor([&] { return whitePixels(d.shot(), allow) < 40; }, 5000)) << "the card stayed";
    EXPECT_EQ(catcher.clicks(), 0) << "a click went through the island";
}
