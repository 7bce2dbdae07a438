/*
 * Exercises WorkspaceBridgeHost on a FenwaDelegate without a web page. ask() posts an action as
 * the page would and returns the last event the delegate sent, while SetUp() wires the host, a
 * scripted terminal and the recording of events. The state, the settings and the virtual clock are
 * shared by the fixture, so a test can change them directly and see the effect in the next answer.
 * The GitHub test builds its own hosts against a local HTTP server.
 */
#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"
#include "state/app_state.h"
#include "platform/http_client.h"
#include "support/fake_http_server.h"
#include "support/memory_keychain.h"
#include "support/wait_for.h"
#include "workspace/workspace_bridge_host.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The bridge as the program installs it on the workspace delegate: the
// page's posts reach it through the delegate's one entry point and the
// answers leave through the delegate's events.
class BridgeHostTest : public testing::Test
{
protected:
    // The settings and the clock come first because the state and the delegate keep working with
    // pointers to them; members are destroyed in reverse order, so both outlive their users.
    MemorySettingsStore settings;
    VirtualTime time;
    std::unique_ptr<AppState> state = AppState::create({&settings, &time, &time});
    FenwaDelegate::Dependencies fenwaDeps = [this] {
        FenwaDelegate::Dependencies d;
        // Must match the port in the address that ask() posts from, or the delegate drops the
        // message.
        d.port = 4391;
        d.settings = &settings;
        return d;
    }();
    FenwaDelegate delegate{fenwaDeps};
    QTemporaryDir dir;
    QString terminal = dir.path() + "/terminal";
    WorkspaceBridgeHost *host = nullptr;
    QList<QJsonObject> sent;

    void SetUp() override
    {
        // A terminal that writes where it ran and what it was asked to run.
        QFile t(terminal);
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        // The output goes beside the script itself, found through $0, so it lands in dir whatever
        // the working directory is. The first line is that directory and each argument follows on
        // a line of its own.
        t.write("#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"$a\"; done; } > \"$(dirname \"$0\")/ran.txt\"\n");
        t.close();
        ::chmod(QFile::encodeName(terminal).constData(), 0755);
        WorkspaceBridgeHost::Dependencies deps;
        deps.terminal = terminal;
        deps.clock = &time;
        deps.scheduler = &time;
        host = new WorkspaceBridgeHost(delegate, *state, {}, deps);
        QObject::connect(&delegate, &FenwaDelegate::eventSent, [this](const QJsonObject &e) { sent.append(e); });
    }
    const QJsonObject ask(const QString &action, const QJsonObject &payload = {})
    {
        // Emptied first, so that sent holds the events of this action alone. An action may send a
        // notice before its answer, hence last(). No event loop runs here: only an action answered
        // within the call can be asked this way.
        sent.clear();
        delegate.didReceiveScriptMessage(QJsonObject{{"id", "h1"}, {"action", action}, {"payload", payload}},
                                         QUrl("http://127.0.0.1:4391/?native=1"), true);
        return sent.isEmpty() ? QJsonObject() : sent.last();
    }
};

TEST_F(BridgeHostTest, AnswersThroughTheDelegateOnlyForItsOwnServer)
{
    // Port 40123 is not the delegate's 4391, so the post gets no answer at all, not even an error.
    delegate.didReceiveScriptMessage(QJsonObject{{"id", "x"}, {"action", "status"}},
                                     QUrl("http://127.0.0.1:40123/"), true);
    EXPECT_TRUE(sent.isEmpty());
    const QJsonObject status = ask("status");
    EXPECT_EQ(status["id"].toString(), "h1");
    EXPECT_TRUE(status["result"]["native"].toBool());
    EXPECT_EQ(status["result"]["edge"].toString(), "right");
    // Action names are matched with their case: "Status" is not "status".
    EXPECT_EQ(ask("Status")["error"].toString(), "Acción nativa desconocida.");
}

TEST_F(BridgeHostTest, StateActionsUseTheAppStateAndItsSettings)
{
    // The default of true makes a missing field fail the test instead of passing for false.
    EXPECT_FALSE(ask("planUsage")["result"]["available"].toBool(true));
    state->setClaudePlanUsage(PlanUsage{PlanWindow{12, time.now().addSecs(60)}, std::nullopt, time.now()});
    EXPECT_DOUBLE_EQ(ask("planUsage")["result"]["fiveHour"]["usedPct"].toDouble(), 12);

    // The width of 999 is cut to 480 while the height of 300 is kept, and the stored size is the
    // one that status reports afterwards.
    ask("taskSize", {{"width", 999}, {"height", 300}});
    EXPECT_EQ(sent.size(), 2); // the notice, then the answer
    EXPECT_EQ(settings.numberValue("workspace.taskWidth"), 480);
    EXPECT_EQ(settings.numberValue("workspace.taskHeight"), 300);
    EXPECT_EQ(ask("status")["result"]["taskSize"]["width"].toDouble(), 480);
}

TEST_F(BridgeHostTest, SignInScriptsRunInATerminalAsAnArgumentList)
{
    const QString script = dir.path() + "/Conectar-Claude.command";
    // A true result does not mean that the script has finished: the terminal is a process of its
    // own, so its output has to be waited for.
    ASSERT_TRUE(host->runSignInScript(script, dir.path()));
    ASSERT_TRUE(waitFor([&] { return QFile::exists(dir.path() + "/ran.txt"); }));
    QFile ran(dir.path() + "/ran.txt");
    ASSERT_TRUE(waitFor([&] { return ran.size() > 0; }));
    ASSERT_TRUE(ran.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(ran.readAll()).split('\n', Qt::SkipEmptyParts),
              QStringList({QDir(dir.path()).canonicalPath(), "-e", "/bin/sh", script}));

    WorkspaceBridgeHost::Dependencies none;
    none.terminal = dir.path() + "/no-such-terminal";
    WorkspaceBridgeHost other(delegate, *state, {}, none);
    // A terminal program that does not exist is reported through the return value.
    EXPECT_FALSE(other.runSignInScript(script, dir.path()));
}

TEST(BridgeHostGitHub, TheStoredTokenIsCheckedWithGitHub)
{
    FakeHttpServer github;
    github.setHandler([](const FakeHttpRequest &r) {
        // Only the token "good" gets a user; another one gets the 401 that GitHub gives for bad
        // credentials.
        if (r.headers.value("authorization") == "Bearer good")
            return FakeHttpReply::json(R"({"login":"octo"})");
        return FakeHttpReply::json(R"({"message":"Bad credentials"})", 401);
    });
    MemorySettingsStore settings;
    HttpClient http;
    FenwaDelegate delegate;
    struct Case
    {
        QString token;
        bool authenticated;
        QString message;
    };
    const QList<Case> cases{
        {"", false, "Pulsa Conectar para iniciar sesión en GitHub"},
        {"good", true, "GitHub conectado · octo"},
        {"bad", false, "No se pudo verificar GitHub. Comprueba la conexión o vuelve a iniciar sesión."},
    };
    for (const Case &c : cases) {
        // An empty token stands for a keychain without the entry, not for an entry with empty
        // text. The keychain is declared before the state that points to it, so it is destroyed
        // after it.
        auto secrets = memoryKeychain(c.token.isEmpty() ? QHash<QString, QString>{}
                                                        : QHash<QString, QString>{{"github-token", c.token}});
        auto state = AppState::create({&settings, nullptr, nullptr, secrets.get()});
        WorkspaceBridgeHost::Dependencies deps;
        deps.http = &http;
        deps.githubUser = github.url("/user");
        WorkspaceBridgeHost host(delegate, *state, {}, deps);
        // Stays empty until the callback has run, which tells "no answer yet" from an answer. The
        // callback writes to this local, so the wait below must come before the end of the round.
        std::optional<QJsonObject> status;
        host.githubStatus([&](QJsonObject s) { status = s; });
        ASSERT_TRUE(waitFor([&] { return status.has_value(); })) << c.token.toStdString();
        EXPECT_EQ(*status, QJsonObject({{"authenticated", c.authenticated}, {"available", true}, {"message", c.message}}))
            << c.token.toStdString();
    }
    // Three cases but two requests: without a stored token the answer is given without asking the
    // server.
    EXPECT_EQ(github.requests().size(), 2);
}

} // namespace
