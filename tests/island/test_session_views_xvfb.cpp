// End to end in a real window: a coding agent's request arrives on the hook
// socket of a real hook server, the island's card shows in a window on a
// private X server, xdotool clicks the card, and the agent gets the answer.
//
// The parent test starts Xvfb and openbox and runs this program again in
// them (a Qt program picks its window system once, at start).

#include "hooks/hook_server.h"
#include "island/session_actions.h"
#include "session_views_qml.h"
#include "support/x_test_child.h"
#include "support/xvfb_server.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QProcess>
#include <QQuickWindow>

namespace {

// Runs the event loop until `done` holds or `ms` pass; whether it held.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(10);
    }
    return true;
}

const char *kChildFlag = "PEBBLO_SESSION_XVFB_CHILD";

bool isChild()
{
    return !qEnvironmentVariableIsEmpty(kChildFlag);
}

void runChild(const QString &filter)
{
    runTestOnX(filter, kChildFlag);
}

// The child's bench: a real hook server on a socket in a temporary folder,
// the views answering through it, and the agent's client script.
struct WindowBench : SessionViewHost
{
    QTemporaryDir dir;
    std::unique_ptr<HookServer> server;
    std::unique_ptr<DesktopSessionActions> desktop;
    QProcess agent;

    WindowBench()
    {
        HookServer::Config config;
        config.supportDir = dir.path() + QStringLiteral("/Brimlet");
        config.state = state.get();
        config.sound = &sound;
        config.notifications = &center;
        server = std::make_unique<HookServer>(config);
        server->start();
        EXPECT_TRUE(server->waitUntilReady());
        DesktopSessionActions::Services services;
        services.hooks = server.get();
        services.state = state.get();
        services.notifications = &center;
        desktop = std::make_unique<DesktopSessionActions>(services);
        SessionViewServices::install(state.get(), desktop.get(), &center, &Scheduler::main());
    }
    ~WindowBench()
    {
        if (agent.state() != QProcess::NotRunning) {
            agent.kill();
            agent.waitForFinished(2000);
        }
        view.reset();
        server->stop();
    }

    void send(const QString &fixture, const QJsonObject &extra)
    {
        agent.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(PEBBLO_FIXTURES "/island/hook_client.py"), server->socketPath(),
                     QStringLiteral(PEBBLO_FIXTURES "/agents/") + fixture,
                     QString::fromUtf8(QJsonDocument(extra).toJson(QJsonDocument::Compact))});
        ASSERT_TRUE(agent.waitForStarted(5000));
    }

    // xdotool moves the pointer to the item's centre and clicks it.
    void xclick(QQuickItem *item)
    {
        ASSERT_NE(item, nullptr);
        const QPoint global = view->mapToGlobal(
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                                  QString::number(global.x()), QString::number(global.y()),
                                                  QStringLiteral("click"), QStringLiteral("1")});
        ASSERT_TRUE(xdotool.waitForStarted(5000));
        ASSERT_TRUE(waitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10000));
        EXPECT_EQ(xdotool.exitCode(), 0);
    }

    QJsonObject reply()
    {
        EXPECT_TRUE(waitFor([&] { return agent.state() == QProcess::NotRunning; }, 20000)) << "no reply";
        const QByteArray line = agent.readAllStandardOutput().trimmed();
        return QJsonDocument::fromJson(line).object();
    }

    void place()
    {
        view->setPosition(200, 150);
        view->raise();
        view->requestActivate();
        settle(10);
    }
};

TEST(SessionViewsXvfb, AllowFromTheApprovalCard)
{
    if (!isChild())
        runChild(QStringLiteral("SessionViewsXvfb.ChildApproval"));
}

TEST(SessionViewsXvfb, ChildApproval)
{
    if (!isChild())
        GTEST_SKIP() << "runs inside the X server of AllowFromTheApprovalCard";
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    WindowBench bench;
    ASSERT_NE(bench.load("ApprovalView"), nullptr);
    bench.place();
    bench.send(QStringLiteral("claude.PermissionRequest.Bash.json"), QJsonObject{{"term_program", "vscode"}});
    ASSERT_TRUE(waitFor([&] { return bench.server->hasRealPendingApproval(); }, 10000));
    QQuickItem *allow = bench.find("allowButton");
    ASSERT_NE(allow, nullptr);
    ASSERT_TRUE(waitFor([&] { return allow->isEnabled(); }, 5000));
    EXPECT_EQ(bench.find("codeText")->property("text").toString(), QStringLiteral("echo pebble-test > out.txt"));
    bench.shot("xvfb_approval");
    bench.xclick(allow);
    const QJsonObject reply = bench.reply();
    EXPECT_EQ(reply.value("permissionDecision").toString(), QStringLiteral("allow"));
    EXPECT_FALSE(bench.state->pendingApproval().has_value());
}

TEST(SessionViewsXvfb, AnswerFromTheQuestionCard)
{
    if (!isChild())
        runChild(QStringLiteral("SessionViewsXvfb.ChildQuestion"));
}

TEST(SessionViewsXvfb, ChildQuestion)
{
    if (!isChild())
        GTEST_SKIP() << "runs inside the X server of AnswerFromTheQuestionCard";
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    WindowBench bench;
    ASSERT_NE(bench.load("QuestionView", 620, 200), nullptr);
    bench.place();
    bench.send(QStringLiteral("claude.PreToolUse.AskUserQuestion.json"),
               QJsonObject{{"term_program", "vscode"}, {"pebblo_kind", "ask_user_question"}});
    ASSERT_TRUE(waitFor([&] { return bench.server->hasRealPendingQuestion(); }, 10000));
    bench.settle(10);
    const auto options = bench.findAll(QStringLiteral("option1"));
    ASSERT_EQ(options.size(), 1);
    bench.shot("xvfb_question");
    bench.xclick(options.first());
    const QJsonObject reply = bench.reply();
    EXPECT_EQ(reply.value("permissionDecision").toString(), QStringLiteral("answer"));
    EXPECT_EQ(reply.value("answers").toObject().value("Which color should the pebble be?").toString(),
              QStringLiteral("Blue"));
}

} // namespace
