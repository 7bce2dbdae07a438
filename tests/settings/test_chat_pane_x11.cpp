// The chat pane's Connect as a person uses it: the pointer in the Ollama
// address field, the address typed, Connect clicked, all through the X
// server; then what the model box shows is what settings.json holds.
#include "chat/provider_model_client.h"
#include "platform/http_client.h"
#include "platform/settings_store.h"
#include "settings/settings_window.h"
#include "state/app_state.h"

#include "support/fake_http_server.h"
#include "support/quick_items.h"
#include "support/window_pointer.h"
#include "support/wait_for.h"
#include "support/x_test_child.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The text stored under `key` in the settings file, as the workspace's server reads it.
QString storedText(const QString &key)
{
    // A file that is missing or can't be opened reads as an empty string, so a caller may poll
    // this before anything has been saved.
    QFile file(JsonSettingsStore::defaultPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The path is values, then the key, then an entry with a kind and a value. Qt hands back an
    // empty object for a step that is absent or of another type, so a half-written or invalid file
    // also ends in an empty string.
    const QJsonObject entry = QJsonDocument::fromJson(file.readAll()).object().value("values").toObject().value(key).toObject();
    return entry.value("kind").toString() == QLatin1String("text") ? entry.value("value").toString() : QString();
}

TEST(ChatPaneX11, ChildConnectsOllamaAndStoresTheModelTheBoxShows)
{
    // The body needs a real X server, so it runs only when the launching test has set this
    // variable; an ordinary run of the suite skips it.
    if (qEnvironmentVariableIsEmpty("PEBBLO_CHAT_PANE_X_CHILD"))
        GTEST_SKIP() << "only run by OnARealXServer";
    // A local Ollama without the default model: the box falls to its first one.
    FakeHttpServer ollama;
    // Neither id is llama3.2, the model selected at the start, so the selection has to move to the
    // first entry.
    ollama.route("/v1/models", FakeHttpReply::json("{\"data\":[{\"id\":\"qwen2.5-coder\"},{\"id\":\"mistral\"}]}"));
    HttpClient client;
    client.setLogFile(QString());
    ProviderModelClient lister(client);
    AppState &state = AppState::shared();
    state.setModelLister(&lister);
    // Fixes the starting point: were qwen2.5-coder selected already, the checks after Connect
    // would prove nothing.
    ASSERT_EQ(state.selectedModel(ChatProvider::ollama), QStringLiteral("llama3.2"));

    SettingsWindow::shared().open(QStringLiteral("chat"));
    QQuickWindow *window = SettingsWindow::shared().window();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QQuickItem *address = nullptr;
    // The lambda assigns the pointer while it polls, so address is set once this assertion has
    // passed.
    ASSERT_TRUE(waitFor([&] { return (address = shownNamed(window, QStringLiteral("ollamaAddress"))) != nullptr; }));
    QTest::qWait(300);

    clickAt(window, address);
    // Typed keys go to whatever holds the focus, so typing must not start before the field has it.
    ASSERT_TRUE(waitFor([&] { return address->hasActiveFocus(); })) << "the field took no focus";
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                                                  ollama.base() + QStringLiteral("/api")});
    // The call above returns when xdotool exits, but this process still has to handle the key
    // events, so the test waits for the whole text.
    ASSERT_TRUE(waitFor([&] { return address->property("text").toString() == ollama.base() + QStringLiteral("/api"); }))
        << "typed: " << address->property("text").toString().toStdString();
    QQuickItem *connect = shownNamed(window, QStringLiteral("ollamaConnect"));
    ASSERT_TRUE(connect);
    clickAt(window, connect);

    QQuickItem *box = nullptr;
    ASSERT_TRUE(waitFor([&] { return (box = shownNamed(window, QStringLiteral("ollamaModels"))) != nullptr; }))
        << "no model box after Connect";
    EXPECT_EQ(box->property("displayText").toString(), QStringLiteral("qwen2.5-coder"));
    EXPECT_EQ(state.selectedModel(ChatProvider::ollama), QStringLiteral("qwen2.5-coder"));
    EXPECT_TRUE(waitFor([&] { return storedText(QStringLiteral("ollamaChatModel")) == QStringLiteral("qwen2.5-coder"); }))
        << "stored: " << storedText(QStringLiteral("ollamaChatModel")).toStdString();
    // The address was typed with /api at its end and is stored without it.
    EXPECT_EQ(storedText(QStringLiteral("ollamaServerURL")), ollama.base());
    const QString artifacts = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/settings");
    QDir().mkpath(artifacts);
    EXPECT_TRUE(window->grabWindow().save(artifacts + QStringLiteral("/chat-pane-connected-x11.png")));
    window->close();
    // The lister is a local while the state is shared, so the state must let go of the pointer
    // before the lister is destroyed.
    state.setModelLister(nullptr);
}

TEST(ChatPaneX11, OnARealXServer)
{
    // In the child the variable is set, so this test steps aside there instead of launching yet
    // another child.
    if (!qEnvironmentVariableIsEmpty("PEBBLO_CHAT_PANE_X_CHILD"))
        GTEST_SKIP();
    runTestOnX(QStringLiteral("ChatPaneX11.ChildConnectsOllamaAndStoresTheModelTheBoxShows"), "PEBBLO_CHAT_PANE_X_CHILD");
}

} // namespace
