// From the settings window to a session on the island: the agents pane's
// Claude Code install button writes the hooks into ~/.claude/settings.json,
// and the SessionStart command found there, run as Claude Code runs it,
// reaches a real hook server and shows as the Claude session pill.

#include "settings_fixture.h"

#include "hooks/hook_server.h"
#include "hooks/relay_files.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

QQuickItem *findNamed(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name && root->isVisible())
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *hit = findNamed(child, name))
            return hit;
    return nullptr;
}

bool pumpUntil(const std::function<bool()> &cond, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!cond() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return cond();
}

class SettingsE2E : public SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        view = makeView();
        QQmlComponent component(&engine, QUrl("qrc:/Pebblo/Settings/SettingsRoot.qml"));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        root.reset(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{"view", QVariant::fromValue(view.get())}})));
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window.resize(720, 2600); // the whole agents pane on screen
        root->setParentItem(window.contentItem());
        root->setSize(window.size());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        HookServer::Config c;
        c.supportDir = paths.supportDir;
        c.scheduler = &time;
        c.clock = &time;
        c.state = state.get();
        c.sound = &cues;
        const QString support = paths.supportDir;
        c.installHookScript = [support] { RelayFiles::install(support); };
        server = std::make_unique<HookServer>(c);
        server->start();
        ASSERT_TRUE(server->waitUntilReady());
    }
    void TearDown() override
    {
        server.reset();
        root.reset();
        view.reset();
    }

    void click(QQuickItem *item)
    {
        ASSERT_TRUE(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QTest::qWait(50);
    }

    const AgentTask *task(const QString &id) const
    {
        for (const AgentTask &t : state->tasks())
            if (t.id == id)
                return &t;
        return nullptr;
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<SettingsView> view;
    std::unique_ptr<QQuickItem> root;
    std::unique_ptr<HookServer> server;
};

} // namespace

TEST_F(SettingsE2E, InstallFromTheAgentsPaneThenClaudeCodesSessionStartShowsTheSession)
{
    view->chooseSection("agents");
    QTest::qWait(50);
    click(findNamed(root.get(), "claudeInstall"));
    ASSERT_TRUE(view->showDiff());
    EXPECT_FALSE(exists(".claude/settings.json")) << "written before the confirmation";
    click(findNamed(findNamed(root.get(), "claudeReview"), "confirmButton"));
    EXPECT_EQ(view->statusMessage(), SettingsView::text("status.hooks-installed-settings"));

    // The SessionStart command, as Claude Code reads it from its settings.
    const QJsonObject settings = QJsonDocument::fromJson(get(".claude/settings.json")).object();
    const QJsonArray groups = settings.value("hooks").toObject().value("SessionStart").toArray();
    ASSERT_EQ(groups.size(), 1) << get(".claude/settings.json").toStdString();
    const QJsonObject hook = groups.first().toObject().value("hooks").toArray().first().toObject();
    EXPECT_EQ(hook.value("type").toString(), "command");
    const QString command = hook.value("command").toString();
    ASSERT_TRUE(command.contains(server->hookScriptPath())) << command.toStdString();

    // Claude Code starts a session in VS Code's terminal: python3 makes the
    // payload and the command runs through sh -c with it on standard input.
    const QString project = home.path() + QStringLiteral("/moss-lantern");
    ASSERT_TRUE(QDir().mkpath(project));
    QProcess maker;
    QProcess claude;
    maker.setStandardOutputProcess(&claude);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("TERM_PROGRAM", "vscode");
    env.insert("CLAUDE_PROJECT_DIR", project);
    env.insert("PROJECT", project);
    maker.setProcessEnvironment(env);
    claude.setProcessEnvironment(env);
    claude.setWorkingDirectory(project);
    maker.start("python3", {"-c", "import json, os, uuid\n"
                                  "sid = str(uuid.uuid4())\n"
                                  "print(json.dumps({'session_id': sid, 'cwd': os.environ['PROJECT'],\n"
                                  "  'transcript_path': os.path.expanduser('~/.claude/projects/x/' + sid + '.jsonl'),\n"
                                  "  'hook_event_name': 'SessionStart', 'source': 'startup'}))\n"});
    claude.start("sh", {"-c", command});
    ASSERT_TRUE(maker.waitForFinished(10000));
    EXPECT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
    ASSERT_TRUE(pumpUntil([&] { return claude.state() == QProcess::NotRunning || claude.waitForFinished(1); }, 10000));
    EXPECT_EQ(claude.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(claude.exitCode(), 0);
    EXPECT_EQ(claude.readAllStandardOutput(), QByteArray());

    // The session pill the island shows: Claude's (there from the start as
    // the main pill), now named after the project and working in it.
    const auto inProject = [&] {
        const AgentTask *t = task("integration_claude");
        return t && t->sessionCwd == std::optional<QString>(project);
    };
    ASSERT_TRUE(pumpUntil(inProject, 5000));
    EXPECT_EQ(task("integration_claude")->name, "moss-lantern");
    ASSERT_TRUE(server->activeSessionId());
    EXPECT_EQ(server->activeSessionId()->size(), 36); // the uuid python3 made
    EXPECT_EQ(cues.played, QStringList{"work"});
}
