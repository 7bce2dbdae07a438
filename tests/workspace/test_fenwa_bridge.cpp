/*
 * Sends page requests straight into the bridge and checks two records on the fake surface:
 * `events`, what went back to the page, and `calls`, what the bridge asked the program to do. Many
 * actions reply at once; others leave a callback in the surface's pending lists, and the test runs
 * it by hand to finish the request. Delayed work waits for the virtual time to be advanced. The
 * provider tests add a project folder with the sign-in scripts.
 */
#include "platform/virtual_time.h"
#include "workspace/fake_bridge_surface.h"
#include "workspace/fenwa_bridge.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The page address that requests are accepted from. The refused addresses further down differ from
// it in port, host or scheme.
const QUrl page(QStringLiteral("http://127.0.0.1:40123/?native=1&embedded=1&view=chat"));

class BridgeTest : public testing::Test
{
protected:
    VirtualTime time;
    FakeBridgeSurface surface;
    // Takes references to the two members above, so it is declared after them and destroyed before
    // them. The one VirtualTime fills both time parameters, so `advance` moves everything the
    // bridge schedules.
    FenwaBridge bridge{surface, time, time};

    void post(const QString &action, const QJsonObject &payload = {}, const QString &id = QStringLiteral("r1"))
    {
        // The last argument says that the request comes from the main frame.
        bridge.receive(QJsonObject{{"id", id}, {"action", action}, {"payload", payload}}, page, true);
    }
    // The one reply sent so far.
    QJsonObject reply()
    {
        const auto replies = surface.replies();
        EXPECT_EQ(replies.size(), 1);
        // `value(0)` gives an empty object when there was no reply, so the test fails on the count
        // and doesn't crash.
        return replies.value(0);
    }
    QJsonObject result() { return reply().value("result").toObject(); }
    QString error() { return reply().value("error").toString(); }
    // Clears the earlier events so that `reply` finds just this answer. It suits actions that
    // reply at once; for those that finish later, use `post` and run the pending callback. `calls`
    // isn't cleared and keeps growing from one request to the next.
    const QJsonObject answer(const QString &action, const QJsonObject &payload = {})
    {
        surface.events.clear();
        post(action, payload);
        return reply();
    }
};

// A request that fails these checks is dropped in silence: the page gets no error and the surface
// isn't touched.
TEST_F(BridgeTest, RequestsThatFailTheChecksGetNoReply)
{
    // The identifier of 100 characters is the first length refused; the next test shows 99
    // accepted.
    const QList<std::pair<const char *, QJsonValue>> bodies{
        {"string body", QJsonValue("focusInput")},
        {"array body", QJsonArray{1}},
        {"no id", QJsonObject{{"action", "focusInput"}}},
        {"number id", QJsonObject{{"id", 7}, {"action", "focusInput"}}},
        {"100 character id", QJsonObject{{"id", QString(100, 'a')}, {"action", "focusInput"}}},
        {"no action", QJsonObject{{"id", "a"}}},
        {"object action", QJsonObject{{"id", "a"}, {"action", QJsonObject()}}},
    };
    for (const auto &[name, body] : bodies)
        bridge.receive(body, page, true);
    const QJsonObject good{{"id", "a"}, {"action", "focusInput"}};
    bridge.receive(good, page, false);                                         // embedded frame
    bridge.receive(good, QUrl("http://127.0.0.1:4382/"), true);                // another port
    bridge.receive(good, QUrl("http://localhost:40123/"), true);                // another host
    bridge.receive(good, QUrl("https://127.0.0.1:40123/"), true);               // another scheme
    bridge.receive(QByteArray("{\"id\":\"a\",\"action\":\"focusInput\""), page, true); // cut short
    // Blanks before a JSON value are legal, so this text is refused for its size and not for its
    // form.
    bridge.receive(QByteArray(2 * 1024 * 1024, ' ') + "{\"id\":\"a\",\"action\":\"focusInput\"}", page, true);
    EXPECT_TRUE(surface.events.isEmpty());
    EXPECT_TRUE(surface.calls.isEmpty());
}

TEST_F(BridgeTest, IdsAreCountedInUserPerceivedCharacters)
{
    // 99 "é" written as e + combining acute: 198 code units, 99 characters.
    QString composed;
    for (int i = 0; i < 99; ++i)
        composed += QStringLiteral("e\u0301");
    bridge.receive(QJsonObject{{"id", composed}, {"action", "focusInput"}}, page, true);
    bridge.receive(QJsonObject{{"id", QString(99, 'x')}, {"action", "focusInput"}}, page, true);
    // One more character makes 100, so no third reply comes. Counting code units would already
    // have refused the first identifier, with its 198.
    bridge.receive(QJsonObject{{"id", composed + "!"}, {"action", "focusInput"}}, page, true);
    const auto replies = surface.replies();
    ASSERT_EQ(replies.size(), 2);
    EXPECT_EQ(replies[0].value("id").toString(), composed);
    EXPECT_EQ(replies[1].value("id").toString(), QString(99, 'x'));
}

// A payload that isn't an object counts as an empty one, and action names are case-sensitive.
// QJsonObject keeps its keys sorted, so the compact text can be compared whole.
TEST_F(BridgeTest, RepliesCarryTheIdAndEitherResultOrError)
{
    bridge.receive(QByteArray(R"({"id":"x-1","action":"workspaceRoute","payload":"nonsense"})"), page, true);
    post("focusinput", {}, "x-2");
    const auto replies = surface.replies();
    ASSERT_EQ(replies.size(), 2);
    EXPECT_EQ(QJsonDocument(replies[0]).toJson(QJsonDocument::Compact),
              R"({"id":"x-1","result":{"revision":0,"sidebar":false,"view":"chat"}})");
    EXPECT_EQ(QJsonDocument(replies[1]).toJson(QJsonDocument::Compact),
              R"({"error":"Acción nativa desconocida.","id":"x-2"})");
}

TEST_F(BridgeTest, FocusOnlyWhenTheWebViewIsInThePanel)
{
    // The page still gets its empty result; only the focus call is left out.
    surface.inPanel = false;
    EXPECT_TRUE(answer("focusInput").value("result").toObject().isEmpty());
    EXPECT_TRUE(surface.calls.isEmpty());
    surface.inPanel = true;
    answer("focusInput");
    EXPECT_EQ(surface.calls, QStringList{"focus"});
}

TEST_F(BridgeTest, ActivityCarriesTheErrorTextAsOneBoundedLine)
{
    const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // one cluster, 8 units
    struct Case
    {
        const char *name;
        QJsonObject payload;
        QString call;
    };
    // A message that isn't text, or is blank, is left out, and a missing state reads as idle. Runs
    // of blanks and control characters become one space and the ends are trimmed. The bound is 500
    // characters with the ellipsis included: 501 letters become 499 and "…", and 600 families
    // become 499 whole ones and "…".
    const Case cases[] = {
        {"no message", {{"state", "error"}}, "activity error"},
        {"number message", {{"state", "error"}, {"message", 500}}, "activity error"},
        {"object message", {{"state", "error"}, {"message", QJsonObject{{"a", 1}}}}, "activity error"},
        {"blank message", {{"state", "error"}, {"message", " \n\t "}}, "activity error"},
        {"text", {{"state", "error"}, {"message", "Ollama respondió 500."}}, "activity error: Ollama respondió 500."},
        {"controls and line breaks", {{"state", "error"}, {"message", "  a\n\tb\u0007c\r\n"}}, "activity error: a b c"},
        {"no state, a message", {{"message", "x"}}, "activity idle: x"},
        {"exactly the bound", {{"state", "error"}, {"message", QString(500, 'x')}}, "activity error: " + QString(500, 'x')},
        {"over the bound", {{"state", "error"}, {"message", QString(501, 'x')}},
         "activity error: " + QString(499, 'x') + QChar(0x2026)},
        {"clusters are never split", {{"state", "error"}, {"message", family.repeated(600)}},
         "activity error: " + family.repeated(499) + QChar(0x2026)},
    };
    for (const Case &c : cases) {
        // `answer` clears the events but not the calls.
        surface.calls.clear();
        EXPECT_TRUE(answer("workspaceActivity", c.payload).value("result").toObject().isEmpty()) << c.name;
        EXPECT_EQ(surface.calls, QStringList{c.call}) << c.name;
    }
}

TEST_F(BridgeTest, IslandHandOffs)
{
    answer("workspaceActivity");
    answer("workspaceActivity", {{"state", "thinking"}});
    // A state that isn't text falls back to idle, as a missing one does.
    answer("workspaceActivity", {{"state", 3}});
    answer("openBig", {{"page", "centro"}});
    // Page names are exact: another case, or no name, opens "panorama".
    answer("openBig", {{"page", "Centro"}});
    answer("openBig");
    answer("closeWorkspace");
    EXPECT_EQ(surface.calls, QStringList({"activity idle", "activity thinking", "activity idle", "openBig centro",
                                          "openBig panorama", "openBig panorama", "closeSidebar"}));

    surface.quickTask = true;
    surface.context = "draft";
    // The pending task and the draft are handed over once; asking again finds nothing.
    EXPECT_TRUE(answer("quickTask")["result"]["pending"].toBool());
    EXPECT_FALSE(answer("quickTask")["result"]["pending"].toBool());
    EXPECT_EQ(answer("workspaceContext")["result"]["text"].toString(), "draft");
    EXPECT_EQ(answer("workspaceContext")["result"]["text"].toString(), "");

    surface.isEmbedded = false;
    surface.quickTask = true;
    surface.calls.clear();
    EXPECT_FALSE(answer("quickTask")["result"]["pending"].toBool());
    // A standalone panel reports no quick task and leaves the flag set, so the request isn't used
    // up by the wrong page.
    EXPECT_TRUE(surface.quickTask);
    answer("closeWorkspace");
    EXPECT_TRUE(surface.calls.isEmpty());
}

TEST_F(BridgeTest, PlanUsageInSecondsSince1970WithPastWindowsAtZero)
{
    EXPECT_EQ(QJsonDocument(answer("planUsage")["result"].toObject()).toJson(QJsonDocument::Compact),
              R"({"available":false})");
    const QDateTime now = time.now();
    // The first window resets in an hour and keeps its 40.5. The second ended a second ago, so its
    // 90 is reported as 0.
    surface.usage = PlanUsage{PlanWindow{40.5, now.addSecs(3600)}, PlanWindow{90, now.addSecs(-1)},
                              now.addMSecs(-1500)};
    const QJsonObject r = answer("planUsage")["result"].toObject();
    EXPECT_TRUE(r["available"].toBool());
    // Milliseconds survive as a fraction: 1500 ms earlier is 1.5 s less.
    EXPECT_DOUBLE_EQ(r["updatedAt"].toDouble(), now.toMSecsSinceEpoch() / 1000.0 - 1.5);
    EXPECT_DOUBLE_EQ(r["fiveHour"]["usedPct"].toDouble(), 40.5);
    EXPECT_DOUBLE_EQ(r["fiveHour"]["resetsAt"].toDouble(), now.toSecsSinceEpoch() + 3600.0);
    EXPECT_DOUBLE_EQ(r["sevenDay"]["usedPct"].toDouble(), 0);
    // A window that isn't known is left out of the result, not sent as zero.
    surface.usage->sevenDay.reset();
    EXPECT_FALSE(answer("planUsage")["result"].toObject().contains("sevenDay"));
}

TEST_F(BridgeTest, StatusAndTaskSize)
{
    // The frame is written as {{x, y}, {width, height}}, and a fraction such as 20.5 is kept.
    surface.panel = QRectF(10, 20.5, 360, 320);
    const QJsonObject s = answer("status")["result"].toObject();
    EXPECT_EQ(QJsonDocument(s).toJson(QJsonDocument::Compact),
              R"({"edge":"right","frame":"{{10, 20.5}, {360, 320}}","native":true,"screen":"{{0, 0}, {0, 0}}",)"
              R"("taskSize":{"height":320,"width":360}})");

    // Both sides have to be there as numbers; the text "400" isn't converted.
    const QList<QJsonObject> refused{{{"width", "400"}, {"height", 300}}, {{"width", 400}}, {}};
    for (const QJsonObject &p : refused)
        EXPECT_EQ(answer("taskSize", p)["error"].toString(), "Tamaño de tareas inválido.");
    EXPECT_TRUE(surface.calls.isEmpty());

    surface.events.clear();
    // 1000 × 100 is limited to 480 × 240, and the notice, the reply, the stored size and the
    // island all get the limited value. The notice goes out before the reply, so the order of the
    // two events matters.
    post("taskSize", {{"width", 1000}, {"height", 100}});
    ASSERT_EQ(surface.events.size(), 2);
    EXPECT_EQ(QJsonDocument(surface.events[0]).toJson(QJsonDocument::Compact),
              R"({"event":"taskSize","height":240,"width":480})");
    EXPECT_EQ(QJsonDocument(surface.events[1]["result"].toObject()).toJson(QJsonDocument::Compact),
              R"({"height":240,"width":480})");
    EXPECT_EQ(surface.storedTaskSize, QSizeF(480, 240));
    EXPECT_EQ(surface.calls, QStringList{"islandTaskSize 480x240"});
    EXPECT_EQ(answer("status")["result"]["taskSize"]["width"].toDouble(), 480);

    // Standalone: the panel is placed again only while it shows the tasks.
    surface.isEmbedded = false;
    surface.calls.clear();
    answer("taskSize", {{"width", 400}, {"height", 300}});
    surface.isExpanded = true;
    surface.view = "tasks";
    answer("taskSize", {{"width", 400}, {"height", 300}});
    EXPECT_EQ(surface.calls, QStringList{"positionWindow"});
}

TEST_F(BridgeTest, ResizeDockAndDragAreForTheStandalonePanelOnly)
{
    // Embedded, these two get an empty result and do nothing, while `dock` answers with an error.
    for (const char *action : {"resize", "drag"})
        EXPECT_TRUE(answer(action, {{"expanded", true}})["result"].toObject().isEmpty());
    EXPECT_EQ(answer("dock", {{"edge", "left"}})["error"].toString(),
              "La posición de la isla se controla desde Pebblo.");
    EXPECT_TRUE(surface.calls.isEmpty());
    EXPECT_EQ(surface.dockEdge, "right");

    surface.isEmbedded = false;
    struct Case
    {
        QJsonObject payload;
        bool expanded;
        QString view;
        QStringList calls;
    };
    // The rows run in order on one surface, so each starts from what the row before left.
    // Expanding without a view means "tasks", while "home" is collapsed even when `expanded` is
    // true. The text "yes" isn't a boolean and counts as false. Key and activate are called only
    // in the rows that end expanded.
    const QList<Case> cases{
        {{}, false, "home", {"stopDictation emit", "positionWindow"}},
        {{{"expanded", true}}, true, "tasks", {"positionWindow", "key", "activate"}},
        {{{"expanded", true}, {"view", "home"}}, false, "home", {"stopDictation emit", "positionWindow"}},
        {{{"expanded", true}, {"view", "chat"}}, true, "chat",
         {"stopDictation emit", "positionWindow", "key", "activate"}},
        {{{"expanded", "yes"}}, false, "home", {"stopDictation emit", "positionWindow"}},
    };
    for (const Case &c : cases) {
        surface.calls.clear();
        answer("resize", c.payload);
        EXPECT_EQ(surface.isExpanded, c.expanded) << QJsonDocument(c.payload).toJson().constData();
        EXPECT_EQ(surface.view, c.view);
        EXPECT_EQ(surface.calls, c.calls);
    }

    surface.calls.clear();
    // A wrong case, a number and a missing edge are refused alike, and the stored edge stays as it
    // was.
    for (const QJsonObject &p : QList<QJsonObject>{{{"edge", "Left"}}, {{"edge", 1}}, {}})
        EXPECT_EQ(answer("dock", p)["error"].toString(), "Fenwa no válido.");
    EXPECT_EQ(surface.dockEdge, "right");
    surface.events.clear();
    post("dock", {{"edge", "top"}});
    EXPECT_EQ(surface.dockEdge, "top");
    // The new edge is saved before the panel is moved, and the page hears of it before it gets its
    // reply.
    EXPECT_EQ(surface.calls, QStringList({"savePosition", "positionWindow"}));
    ASSERT_EQ(surface.events.size(), 2);
    EXPECT_EQ(QJsonDocument(surface.events[0]).toJson(QJsonDocument::Compact), R"({"edge":"top","event":"dock"})");
    answer("drag");
    EXPECT_EQ(surface.calls.last(), "drag");
}

TEST_F(BridgeTest, CaptureAndDictationHandTheIdOn)
{
    // The bridge sends no reply of its own here: the surface receives the identifier and answers
    // when the capture is done. A scope other than the exact "all" captures one screen.
    post("capture", {{"scope", "all"}}, "c1");
    post("capture", {{"scope", "All"}}, "c2");
    EXPECT_TRUE(surface.events.isEmpty());
    EXPECT_EQ(surface.calls,
              QStringList({"selectPanelScreen", "capture c1 all", "selectPanelScreen", "capture c2 one"}));
    // A second capture is refused at once, so this one does get a reply from the bridge.
    surface.inFlight = true;
    EXPECT_EQ(answer("capture")["error"].toString(), "Ya hay una captura en curso.");

    surface.calls.clear();
    surface.events.clear();
    post("dictate", {{"start", true}}, "d1");
    EXPECT_TRUE(surface.events.isEmpty());
    // The text "true" isn't a boolean, so this request stops the dictation, and stopping is
    // answered straight away.
    post("dictate", {{"start", "true"}}, "d2");
    EXPECT_EQ(surface.calls, QStringList({"startDictation d1", "stopDictation emit"}));
    EXPECT_EQ(reply()["id"].toString(), "d2");
}

TEST_F(BridgeTest, PrivacyPanes)
{
    // "camera" and a missing kind both end at the screen capture pane, which is why it is expected
    // three times.
    for (const char *kind : {"microphone", "speech", "camera", "screen"})
        answer("permissions", {{"kind", kind}});
    answer("permissions");
    EXPECT_EQ(surface.calls, QStringList({"privacy Privacy_Microphone", "privacy Privacy_SpeechRecognition",
                                          "privacy Privacy_ScreenCapture", "privacy Privacy_ScreenCapture",
                                          "privacy Privacy_ScreenCapture"}));
}

// The reply has to leave before the program goes away. Nothing is called at 99 ms, and the quit
// comes at 100 ms.
TEST_F(BridgeTest, QuitAnswersFirstAndQuitsATenthOfASecondLater)
{
    answer("quit");
    EXPECT_TRUE(surface.calls.isEmpty());
    time.advance(99);
    EXPECT_TRUE(surface.calls.isEmpty());
    time.advance(1);
    EXPECT_EQ(surface.calls, QStringList{"quit"});
    answer("restart");
    // The restart is there without the clock moving on.
    time.advance(0);
    EXPECT_EQ(surface.calls.last(), "restart");
}

// Gives the surface a real folder with a connecting script for each of three providers, because
// the bridge looks at the files themselves, their permissions included.
class ProviderTest : public BridgeTest
{
protected:
    QTemporaryDir project;
    void SetUp() override
    {
        surface.root = project.path();
        for (const char *name : {"Conectar-Claude.command", "Conectar-Codex.command", "Conectar-GitHub.command"}) {
            QFile f(project.path() + "/" + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\n");
            f.close();
            ::chmod(QFile::encodeName(f.fileName()).constData(), 0755);
        }
    }
    // The bridge reports the script with symbolic links resolved, and the temporary folder may lie
    // behind one, so the expected path is resolved too.
    QString script(const char *name) { return QDir(project.path()).canonicalPath() + "/" + name; }
};

TEST_F(ProviderTest, LoginRunsOnlyTheProvidersOwnScript)
{
    // Without a provider the login is Claude's.
    EXPECT_TRUE(answer("login")["result"]["opened"].toBool());
    EXPECT_TRUE(answer("login", {{"provider", "codex"}})["result"]["opened"].toBool());
    ASSERT_EQ(surface.scripts.size(), 2);
    EXPECT_EQ(surface.scripts[0].first, script("Conectar-Claude.command"));
    EXPECT_EQ(surface.scripts[0].second, project.path());
    EXPECT_EQ(surface.scripts[1].first, script("Conectar-Codex.command"));
    // Names are matched exactly, so neither another case nor a path reaches a script.
    for (const char *p : {"gemini", "Claude", "../claude"})
        EXPECT_EQ(answer("login", {{"provider", p}})["error"].toString(), "Proveedor no permitido.");

    surface.terminalStarts = false;
    EXPECT_EQ(answer("login")["error"].toString(), "No se pudo abrir el inicio de sesión.");
    surface.terminalStarts = true;
    ::chmod(QFile::encodeName(project.path() + "/Conectar-Claude.command").constData(), 0777);
    EXPECT_EQ(answer("login")["error"].toString(), "No se pudo abrir el inicio de sesión.");
    // Two logins that opened and the one whose terminal failed to start. The script that others
    // may write to (mode 0777) was refused before it reached the terminal, so it adds nothing.
    EXPECT_EQ(surface.scripts.size(), 3);
}

TEST_F(ProviderTest, ConnectorStatusAddsGitHubAndRepliesMayComeInAnyOrder)
{
    post("connectorStatus", {}, "s1");
    post("connectorStatus", {}, "s2");
    // The two requests wait side by side, each callback keeping its own identifier.
    ASSERT_EQ(surface.pendingServices.size(), 2);
    EXPECT_EQ(surface.pendingServices[0].path, "/api/connectors/status");
    EXPECT_EQ(surface.pendingServices[0].method, "GET");
    EXPECT_TRUE(surface.events.isEmpty());
    // The second is finished first, and its error still goes out under "s2".
    surface.pendingServices[1].done(std::nullopt, "El espacio de trabajo aún no ha arrancado.");
    // The server's "github" entry is replaced by the state the surface knows; "google" passes
    // through as it came.
    surface.pendingServices[0].done(QJsonObject{{"google", QJsonObject{{"authenticated", true}}},
                                                {"github", "from the server"}},
                                    {});
    const auto replies = surface.replies();
    ASSERT_EQ(replies.size(), 2);
    EXPECT_EQ(replies[0]["id"].toString(), "s2");
    EXPECT_EQ(replies[0]["error"].toString(), "El espacio de trabajo aún no ha arrancado.");
    EXPECT_EQ(replies[1]["id"].toString(), "s1");
    EXPECT_TRUE(replies[1]["result"]["google"]["authenticated"].toBool());
    EXPECT_EQ(replies[1]["result"]["github"].toObject(), surface.github);
}

TEST_F(ProviderTest, ConnectorLoginChecksTheAddressBeforeOpeningIt)
{
    EXPECT_EQ(answer("connectorLogin", {{"provider", "GitHub"}})["error"].toString(), "Conector no permitido.");
    EXPECT_EQ(answer("connectorLogin")["error"].toString(), "Conector no permitido.");

    struct Case
    {
        const char *provider;
        QString url;
        bool opens;
    };
    const QString google = "No se pudo abrir el inicio de sesión de Google.";
    const QString notion = "No se pudo abrir la autorización de Notion.";
    // The address has to be https, without a user name or password, and its host must equal the
    // provider's own: a longer host that merely begins with it is refused, and so is Google's page
    // for Notion. A refusal and an empty address give the provider's general error.
    const QList<Case> cases{
        {"google", "https://accounts.google.com/o/oauth2/v2/auth?client_id=x", true},
        {"google", "http://accounts.google.com/o/oauth2", false},
        {"google", "https://accounts.google.com.evil.example/o", false},
        {"google", "https://user@accounts.google.com/o", false},
        {"google", "https://u:p@accounts.google.com/o", false},
        {"google", "", false},
        {"notion", "https://mcp.notion.com/authorize?x=1", true},
        {"notion", "https://accounts.google.com/o", false},
    };
    for (const Case &c : cases) {
        surface.events.clear();
        surface.opened.clear();
        surface.pendingServices.clear();
        post("connectorLogin", {{"provider", c.provider}});
        ASSERT_EQ(surface.pendingServices.size(), 1);
        EXPECT_EQ(surface.pendingServices[0].method, "POST");
        EXPECT_EQ(surface.pendingServices[0].path, QString(c.provider) == "google" ? "/api/google/login"
                                                                                   : "/api/connectors/notion/login");
        surface.pendingServices[0].done(QJsonObject{{"url", c.url}}, {});
        if (c.opens) {
            EXPECT_TRUE(result()["opened"].toBool()) << c.url.toStdString();
            EXPECT_EQ(surface.opened, QList<QUrl>{QUrl(c.url)});
        } else {
            EXPECT_EQ(error(), QString(c.provider) == "google" ? google : notion) << c.url.toStdString();
            EXPECT_TRUE(surface.opened.isEmpty());
        }
    }
    surface.events.clear();
    // An accepted address that the desktop fails to open gives that same general error.
    surface.openResult = false;
    surface.pendingServices.clear();
    post("connectorLogin", {{"provider", "google"}});
    surface.pendingServices[0].done(QJsonObject{{"url", "https://accounts.google.com/o"}}, {});
    EXPECT_EQ(error(), google);
    surface.events.clear();
    surface.pendingServices.clear();
    post("connectorLogin", {{"provider", "notion"}});
    // An error from the service is passed on word for word, unlike an unusable address.
    surface.pendingServices[0].done(std::nullopt, "No se pudo comprobar la conexión.");
    EXPECT_EQ(error(), "No se pudo comprobar la conexión.");
}

TEST_F(ProviderTest, GitHubConnectsThroughItsScriptUnlessAlreadySignedIn)
{
    const QJsonObject opened = answer("connectorLogin", {{"provider", "github"}})["result"].toObject();
    EXPECT_EQ(QJsonDocument(opened).toJson(QJsonDocument::Compact),
              R"({"authenticated":false,"available":true,"message":"Completa el acceso de GitHub y vuelve a Comprobar.","opened":true})");
    ASSERT_EQ(surface.scripts.size(), 1);
    EXPECT_EQ(surface.scripts[0].first, script("Conectar-GitHub.command"));

    // A terminal that doesn't start is reported as a result with `available` false and no "opened"
    // key, not as an error.
    surface.terminalStarts = false;
    EXPECT_EQ(QJsonDocument(answer("connectorLogin", {{"provider", "github"}})["result"].toObject())
                  .toJson(QJsonDocument::Compact),
              R"({"authenticated":false,"available":false,"message":"No se pudo abrir el acceso de GitHub"})");

    surface.github = {{"authenticated", true}, {"available", true}, {"message", "GitHub conectado · octo"}};
    const QJsonObject signedIn = answer("connectorLogin", {{"provider", "github"}})["result"].toObject();
    // The default of true makes a missing key fail here: "opened" has to be present and false.
    EXPECT_FALSE(signedIn["opened"].toBool(true));
    EXPECT_EQ(signedIn["message"].toString(), "GitHub conectado · octo");
    // The attempt that opened and the one that failed; being signed in already starts no script.
    EXPECT_EQ(surface.scripts.size(), 2);
}

TEST_F(ProviderTest, ChooseProjectHidesAndShowsThePanelAroundThePicker)
{
    EXPECT_EQ(QJsonDocument(answer("chooseProject")["result"].toObject()).toJson(QJsonDocument::Compact),
              R"({"cancelled":true})");
    // The panel is hidden before the picker opens and shown again afterwards, here after a
    // cancelled choice.
    EXPECT_EQ(surface.calls, QStringList({"hidePanel", "activate",
                                          "choose Elige el proyecto de la sesión / Elegir proyecto", "showPanel"}));
    // The name is the last part of the chosen path, blanks included.
    surface.folderChoice = "/home/u/proyecto uno";
    EXPECT_EQ(QJsonDocument(answer("chooseProject")["result"].toObject()).toJson(QJsonDocument::Compact),
              R"({"cancelled":false,"name":"proyecto uno","path":"/home/u/proyecto uno"})");
}

TEST_F(ProviderTest, OpenProviderFindsTheDesktopApplication)
{
    for (const QJsonObject &p : QList<QJsonObject>{{}, {{"provider", "gemini"}}, {{"provider", "Claude"}}})
        EXPECT_EQ(answer("openProvider", p)["error"].toString(), "Proveedor no compatible.");
    EXPECT_EQ(answer("openProvider", {{"provider", "claude"}})["error"].toString(),
              "No encuentro Claude.app instalada. Las sesiones de Pebblo se abren desde Chat.");
    EXPECT_EQ(answer("openProvider", {{"provider", "codex"}})["error"].toString(),
              "No encuentro Codex.app instalada. Las sesiones de Pebblo se abren desde Chat.");

    // Codex falls back to the ChatGPT application.
    surface.installed = {"chatgpt"};
    surface.events.clear();
    post("openProvider", {{"provider", "codex"}}, "p1");
    // The reply waits for the launch to finish: its callback gets nothing on success, or the text
    // of the error.
    ASSERT_EQ(surface.pendingLaunches.size(), 1);
    EXPECT_EQ(surface.pendingLaunches[0].first, "chatgpt");
    EXPECT_TRUE(surface.events.isEmpty());
    surface.pendingLaunches[0].second(std::nullopt);
    EXPECT_TRUE(result()["opened"].toBool());

    surface.installed = {"claude-desktop"};
    surface.events.clear();
    post("openProvider", {{"provider", "claude"}});
    // Index 1, because the Codex launch above is still in the list.
    surface.pendingLaunches[1].second(QStringLiteral("No se pudo iniciar Claude."));
    EXPECT_EQ(error(), "No se pudo iniciar Claude.");
}

TEST_F(ProviderTest, SessionLinks)
{
    surface.handledSchemes = {"claude", "codex"};
    QFile file(project.path() + "/plain.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString local = "Elige una carpeta local para la sesión.";
    const QString gone = "La carpeta del proyecto ya no existe.";
    const QString tooLong = "El borrador admite hasta 14.000 caracteres.";
    // The path has to be absolute text without a null character before the folder is looked up; a
    // plain file counts as missing. The last row is one character over the limit of 14000, a
    // length accepted below.
    const QList<std::pair<QJsonObject, QString>> refused{
        {{}, local},
        {{{"path", "~/p"}}, local},
        {{{"path", "rel/p"}}, local},
        {{{"path", 7}}, local},
        {{{"path", project.path() + QChar(0) + "x"}}, local},
        {{{"path", project.path() + "/missing"}}, gone},
        {{{"path", project.path() + "/plain.txt"}}, gone},
        {{{"path", project.path()}, {"prompt", QString(14001, 'a')}}, tooLong},
    };
    for (const auto &[payload, text] : refused)
        EXPECT_EQ(answer("openClaudeSession", payload)["error"].toString(), text)
            << QJsonDocument(payload).toJson().constData();
    EXPECT_TRUE(surface.opened.isEmpty());

    // The trailing "/." is removed before the link is built, so the expected address holds the
    // plain folder.
    const QJsonObject ok = answer("openCodexSession", {{"path", project.path() + "/."}})["result"].toObject();
    EXPECT_EQ(QJsonDocument(ok).toJson(QJsonDocument::Compact), R"({"opened":true,"sent":false})");
    answer("openClaudeSession", {{"path", project.path()}, {"prompt", QString(14000, 'a')}});
    ASSERT_EQ(surface.opened.size(), 2);
    EXPECT_EQ(surface.opened[0], QUrl("codex://threads/new?path=" + QUrl::toPercentEncoding(project.path())));
    EXPECT_TRUE(surface.opened[1].toString().endsWith("&q=" + QString(14000, 'a')));

    // Having no application for the scheme and having one that fails to open the link give
    // different messages.
    surface.handledSchemes = {"codex"};
    EXPECT_EQ(answer("openClaudeSession", {{"path", project.path()}})["error"].toString(),
              "No hay una aplicación instalada que abra este enlace.");
    surface.handledSchemes = {"claude"};
    surface.openResult = false;
    EXPECT_EQ(answer("openClaudeSession", {{"path", project.path()}})["error"].toString(),
              "La aplicación no pudo abrir el enlace.");
}

TEST_F(ProviderTest, ChatAndConversationLinks)
{
    surface.handledSchemes = {"claude", "codex"};
    const QString uuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
    const QString unusable = "Usa un enlace de chat/proyecto de Claude o codex://threads/ seguido del identificador.";
    // A blank or missing link asks for one, while text that isn't a conversation link explains
    // which kinds work.
    EXPECT_EQ(answer("openConversation", {{"url", " \n "}})["error"].toString(), "Pega el enlace de la conversación.");
    EXPECT_EQ(answer("openConversation")["error"].toString(), "Pega el enlace de la conversación.");
    EXPECT_EQ(answer("openConversation", {{"url", "https://claude.ai/new"}})["error"].toString(), unusable);
    EXPECT_EQ(answer("openClaudeChat", {{"url", "nope"}, {"prompt", "x"}})["error"].toString(), unusable);
    EXPECT_EQ(answer("openClaudeChat", {{"prompt", QString(14001, 'a')}})["error"].toString(),
              "El borrador admite hasta 14.000 caracteres.");
    EXPECT_TRUE(surface.opened.isEmpty());

    answer("openConversation", {{"url", "https://claude.ai/chat/" + uuid}});
    // A given link wins and the prompt is dropped. A blank link counts as none, so the next
    // request opens a new chat.
    answer("openClaudeChat", {{"url", "codex://threads/" + uuid}, {"prompt", "ignored"}});
    answer("openClaudeChat", {{"url", " \n "}});
    answer("openClaudeChat", {{"prompt", "hola"}});
    EXPECT_EQ(surface.opened, QList<QUrl>({QUrl("claude://claude.ai/chat/" + uuid), QUrl("codex://threads/" + uuid),
                                           QUrl("claude://claude.ai/new"), QUrl("claude://claude.ai/new?q=hola")}));
}

// A service callback and a scheduled quit are both still waiting when the bridge is deleted, and
// running them afterwards must reach neither the page nor the program.
TEST_F(ProviderTest, RequestsOutlivedByTheBridgeAreDropped)
{
    auto *bridge2 = new FenwaBridge(surface, time, time);
    bridge2->receive(QJsonObject{{"id", "late"}, {"action", "connectorStatus"}}, page, true);
    bridge2->receive(QJsonObject{{"id", "q"}, {"action", "quit"}}, page, true);
    delete bridge2;
    // The quit was answered at once; clearing that reply leaves just what comes after the
    // deletion.
    surface.events.clear();
    surface.pendingServices[0].done(QJsonObject(), {});
    // Well past the 100 ms after which the quit would have run.
    time.advance(200);
    EXPECT_TRUE(surface.events.isEmpty());
    EXPECT_TRUE(surface.calls.isEmpty());
}

} // namespace
