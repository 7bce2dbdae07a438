// The real program under a private desktop, its demo started and stopped
// from the settings window's General pane as a person does: the island
// shows the demo's chat while its chat step runs, and a real Claude Code
// approval held through the relay stays on the island through the demo and
// after Stop demo, where its Allow still reaches Claude Code.

#include "x11_desktop_support.h"

#include "hooks/hook_installer.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The command Claude Code runs for a Bash permission request, as the
// installer wrote it into ~/.claude/settings.json.
QString permissionCommand()
{
    const QJsonObject settings =
        QJsonDocument::fromJson(readAll(QDir::homePath() + QStringLiteral("/.claude/settings.json"))).object();
    for (const QJsonValue &g : settings.value(QStringLiteral("hooks")).toObject().value(QStringLiteral("PermissionRequest")).toArray()) {
        const QString matcher = g.toObject().value(QStringLiteral("matcher")).toString();
        if (!matcher.isEmpty() && matcher != QLatin1String("*") && matcher != QLatin1String("Bash"))
            continue;
        for (const QJsonValue &h : g.toObject().value(QStringLiteral("hooks")).toArray())
            return h.toObject().value(QStringLiteral("command")).toString();
    }
    return {};
}

// Claude Code in VS Code's terminal asking to run a command in `project`.
std::unique_ptr<QProcess> askPermission(const QString &project)
{
    QJsonObject o = QJsonDocument::fromJson(readAll(QStringLiteral(PEBBLO_FIXTURES "/agents/claude.PermissionRequest.Bash.json")))
                        .object();
    o.insert(QStringLiteral("cwd"), project);
    o.insert(QStringLiteral("session_id"), QStringLiteral("9bc89d5e-9dc3-4892-9f4d-6a937c73a6aa"));
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TERM_PROGRAM"), QStringLiteral("vscode"));
    env.insert(QStringLiteral("CLAUDE_PROJECT_DIR"), project);
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(project);
    p->start(QStringLiteral("sh"), {QStringLiteral("-c"), permissionCommand()});
    p->waitForStarted(5000);
    p->write(QJsonDocument(o).toJson(QJsonDocument::Compact));
    p->closeWriteChannel();
    return p;
}

int pixelsNear(const QImage &img, const QRect &r, QColor want, int tolerance = 12)
{
    int n = 0;
    const QRect area = r.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            n += std::abs(c.red() - want.red()) <= tolerance && std::abs(c.green() - want.green()) <= tolerance
                && std::abs(c.blue() - want.blue()) <= tolerance;
        }
    return n;
}

int whitePixels(const QImage &img, const QRect &r) { return pixelsNear(img, r, QColor(245, 246, 248), 20); }

bool settingsWindowShown(const Desktop &d)
{
    return !capture(d.display(), {QStringLiteral("xdotool"), QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                  QStringLiteral("--name"), QStringLiteral("^Pebblo Settings$")})
                .trimmed()
                .isEmpty();
}

// The pointer onto a point of the settings window, as xdotool places it.
QString settingsWindowId(const Desktop &d)
{
    return capture(d.display(), {QStringLiteral("xdotool"), QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--name"), QStringLiteral("^Pebblo Settings$")})
        .trimmed();
}

void pointInSettings(const Desktop &d, QPoint p)
{
    const QString id = settingsWindowId(d);
    d.run({QStringLiteral("xdotool"), QStringLiteral("mousemove"), QStringLiteral("--window"), id, QString::number(p.x()),
           QString::number(p.y())});
}


// The approval card's buttons on the open island: Allow filled white, Deny not.
const QRect allowButton(550, 80, 36, 16);
const QRect denyButton(500, 80, 36, 16);
bool approvalCardShown(const QImage &img)
{
    return dark(img, 640, 114) && whitePixels(img, allowButton) > 150 && whitePixels(img, denyButton) < 40;
}

// The open island's page, below its tabs.
const QRect islandPage(280 + 130, 42, 460, 168);
// The demo chat's bubbles: the user's question and the reply.
const QColor questionBubble(0x4F, 0x46, 0xE5);
const QColor replyBubble(0x1F, 0x22, 0x30);

class IslandX11Demo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
        QDir().mkpath(artifacts);
        ASSERT_TRUE(d.ready) << "Xvfb or openbox did not start";
        ASSERT_FALSE(bus.address.isEmpty());
        background = std::make_unique<ClickCatcher>(d.display().toUtf8(), 1280, 800);
        app = std::make_unique<Pebblo>(d, QVariantMap{{QStringLiteral("autoCloseInterval"), 1.0}}, bus.address);
        ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty(); })) << "no island window";
        ASSERT_TRUE(waitFor([&] { return compactShown(d, 640); }, 20000));
    }
    void TearDown() override
    {
        app.reset();
        background.reset();
    }

    // Settings, as the desktop entry's action opens them, on the General pane.
    void openSettings()
    {
        QProcess second;
        second.setProcessEnvironment(app->env);
        second.start(pebbloPath, {QStringLiteral("--settings")});
        ASSERT_TRUE(second.waitForFinished(10000));
        ASSERT_EQ(second.exitCode(), 0);
        ASSERT_TRUE(waitFor([&] { return settingsWindowShown(d); }, 10000)) << "no settings window";
    }
    // "Start demo" / "Stop demo", the first button of the General pane;
    // true once the button reads the other text.
    bool pressDemoButton()
    {
        // Hovered first, so that only its text tells the click.
        pointInSettings(d, demoButton);
        // Where openbox put the window depends on what else is on screen.
        const QRect onScreen(windowGeometry(d, settingsWindowId(d)).topLeft() + demoButton - QPoint(37, 10), QSize(74, 20));
        const QImage before = settledPart(d, onScreen);
        d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
        return waitFor([&] { return d.shot().copy(onScreen) != before; }, 8000);
    }

    Desktop d;
    SessionBus bus;
    std::unique_ptr<ClickCatcher> background; // a clear backdrop
    std::unique_ptr<Pebblo> app;
    // The button in the window.
    static inline const QPoint demoButton{275, 123};
};

} // namespace

TEST_F(IslandX11Demo, TheChatStepShowsTheQuestionAndTheReplyGrowing)
{
    openSettings();
    ASSERT_TRUE(pressDemoButton()) << "the demo did not start";
    // The chat step comes some 27 s into the pass: the question's bubble.
    const bool asked = waitFor([&] { return pixelsNear(d.shot(), islandPage, questionBubble, 4) > 800; }, 60000);
    d.shot(artifacts + QStringLiteral("/demo-chat-asked.png"));
    ASSERT_TRUE(asked) << "no question on the island";
    // The reply's bubble grows as its words come.
    int first = 0;
    ASSERT_TRUE(waitFor([&] { return (first = pixelsNear(d.shot(), islandPage, replyBubble, 4)) > 300; }, 10000))
        << "no reply";
    EXPECT_TRUE(waitFor([&] { return pixelsNear(d.shot(), islandPage, replyBubble, 4) > first + 3000; }, 10000))
        << "the reply did not grow from " << first;
    d.shot(artifacts + QStringLiteral("/demo-chat-reply.png"));
    ASSERT_TRUE(pressDemoButton()) << "the demo did not stop";
}

TEST_F(IslandX11Demo, ARealApprovalStaysThroughTheDemoAndItsAllowReachesClaudeCode)
{
    const QString support = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Brimlet");
    ASSERT_TRUE(waitFor([&] { return QFileInfo(support + QStringLiteral("/bl-hook")).isExecutable(); }));
    HookInstaller installer;
    installer.previewClaudeHooks();
    installer.writeClaudeHooks();
    ASSERT_FALSE(permissionCommand().isEmpty());
    const QString project = QDir::homePath() + QStringLiteral("/pebble-garden");
    ASSERT_TRUE(QDir().mkpath(project));

    auto ask = askPermission(project);
    ASSERT_TRUE(waitFor([&] { return approvalCardShown(d.shot()); }, 15000)) << "no approval card";
    openSettings();
    ASSERT_TRUE(pressDemoButton()) << "the demo did not start";
    // The demo plays on, but its pages never take the island from the card.
    QImage gone;
    EXPECT_TRUE(holds([&] {
        const QImage shot = d.shot();
        const bool shown = approvalCardShown(shot);
        if (!shown)
            gone = shot;
        return shown;
    }, 12000)) << "the card went during the demo (the frame: demo-real-approval-gone.png)"
               << gone.save(artifacts + QStringLiteral("/demo-real-approval-gone.png"));
    d.shot(artifacts + QStringLiteral("/demo-real-approval-during.png"));
    ASSERT_TRUE(pressDemoButton()) << "the demo did not stop";
    // After Stop demo the card is there, no key pressed.
    const bool back = waitFor([&] { return approvalCardShown(d.shot()); }, 8000) &&
                      holds([&] { return approvalCardShown(d.shot()); }, 2000);
    d.shot(artifacts + QStringLiteral("/demo-real-approval-after.png"));
    ASSERT_TRUE(back) << "no approval card after Stop demo";
    EXPECT_EQ(ask->state(), QProcess::Running) << "the relay must wait for the decision";

    mouse(d, 567, 88);
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(waitFor([&] { return ask->state() == QProcess::NotRunning || ask->waitForFinished(1); }, 10000))
        << "Allow did not answer the relay";
    EXPECT_EQ(ask->exitCode(), 0);
    EXPECT_EQ(ask->readAllStandardOutput().trimmed(),
              QByteArray(R"({"hookSpecificOutput":{"hookEventName":"PermissionRequest","decision":{"behavior":"allow"}}})"));
    EXPECT_TRUE(waitFor([&] { return !approvalCardShown(d.shot()); }, 5000)) << "the card stayed";
    settledPart(d, QRect(280, 0, 720, 220)).save(artifacts + QStringLiteral("/demo-real-approval-answered.png"));
}
