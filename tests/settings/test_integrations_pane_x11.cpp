// The GitHub token typed into the Integrations pane of the real settings
// window, through the X server as a person does, reaches the island's
// GitHub card: saved in the secret store, read by the poller, which asks a
// loopback GitHub for the card's data.
#include "integrations/github_poller.h"
#include "island/integration_card_model.h"
#include "island/session_views_support.h"
#include "platform/http_client.h"
#include "platform/memory_secret_backend.h"
#include "settings/settings_window.h"
#include "state/app_state.h"
#include "state/keychain_store.h"

#include "support/fake_github_api.h"
#include "support/quick_items.h"
#include "support/window_pointer.h"
#include "support/wait_for.h"
#include "support/x_test_child.h"

#include <QDir>
#include <QProcess>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kToken = QStringLiteral("ghp_typedIntoThePane42");

// The card's secrets come from the same store the pane writes.
class StoreActions : public RecordingActions
{
public:
    explicit StoreActions(KeychainStore &store) : m_store(store) {}
    std::optional<QString> secret(const QString &name) override { return m_store.get(name); }

private:
    KeychainStore &m_store;
};

TEST(IntegrationsPaneX11, ChildTypesTheGitHubTokenAndTheCardShowsTheServicesData)
{
    if (qEnvironmentVariableIsEmpty("PEBBLO_GITHUB_PANE_X_CHILD"))
        GTEST_SKIP() << "only run by OnARealXServer";
    KeychainStore keychain(std::make_unique<MemorySecretBackend>());
    HttpClient http;
    const QString log = QDir::homePath() + QStringLiteral("/http.log");
    http.setLogFile(log);
    FakeHttpServer server;
    server.setHandler(FakeGitHub::handler(kToken.toUtf8()));

    AppState &state = AppState::shared();
    state.setActiveIntegrations({QStringLiteral("integration_github")});
    state.setGithubPulse(std::nullopt);
    state.setGithubStats(std::nullopt);
    Poller::Dependencies deps;
    deps.secrets = &keychain;
    deps.http = &http;
    // No GitHub CLI to fall back on: only the typed token can set GitHub up.
    GithubPoller poller(deps, [](auto done) { done(std::nullopt); });
    poller.setBaseURL(server.base());

    StoreActions actions(keychain);
    IntegrationCardModel card{{&actions, [](const QString &) { return false; }, &state}};
    card.setTask(AgentTask(QStringLiteral("integration_github"), QStringLiteral("GitHub"), QStringLiteral("#F4505E"),
                           BotState::idle, 0, {}, AgentSource::agent, true));
    ASSERT_EQ(card.contentName(), QStringLiteral("accounts"));

    SettingsViewDependencies settings;
    settings.secrets = &keychain;
    settings.githubTokenChanged = [&] { poller.triggerPulseNow(); };
    SettingsWindow::shared().setDependencies(std::move(settings));
    SettingsWindow::shared().open(QStringLiteral("integrations"));
    QQuickWindow *window = SettingsWindow::shared().window();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    QDir().mkpath(QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/settings"));
    QQuickItem *field = nullptr;
    ASSERT_TRUE(waitFor([&] { return (field = shownNamed(window, QStringLiteral("githubToken"))) != nullptr; }))
        << "no GitHub token field in the pane";
    ASSERT_TRUE(scrollIntoView(window, field));
    clickAt(window, field);
    ASSERT_TRUE(waitFor([&] { return field->hasFocus(); }, 15000)) << "the click did not reach the field";
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), kToken});
    ASSERT_TRUE(waitFor([&] { return SettingsWindow::shared().view()->githubToken() == kToken; }, 15000))
        << SettingsWindow::shared().view()->githubToken().toStdString();
    // Typed, it shows as dots only.
    EXPECT_NE(field->property("displayText").toString(), kToken);
    EXPECT_EQ(field->property("displayText").toString().size(), kToken.size());
    window->grabWindow().save(QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/settings/integrations-github-token.png"));

    QQuickItem *save = shownNamed(window, QStringLiteral("saveIntegrations"));
    ASSERT_TRUE(save);
    ASSERT_TRUE(scrollIntoView(window, save));
    clickAt(window, save);
    ASSERT_TRUE(waitFor([&] { return keychain.get(QStringLiteral("github-token")) == kToken; }, 15000))
        << "the token was not stored";
    EXPECT_EQ(SettingsWindow::shared().view()->statusMessage(), QStringLiteral("Integration keys saved to the keyring."));

    // The save asked GitHub anew: the card shows the fake's pull requests.
    ASSERT_TRUE(waitFor([&] { return state.githubPulse().has_value() && !poller.isPolling(); }, 20000))
        << server.requests().size() << " requests";
    EXPECT_EQ(state.githubPulse()->login, FakeGitHub::login);
    EXPECT_EQ(card.contentName(), QStringLiteral("githubPulse"));
    const QVariantList rows = card.github()->pulseRows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0).toMap().value(QStringLiteral("value")), QStringLiteral("3 \u00B7 1 failing"));
    EXPECT_EQ(rows.at(1).toMap().value(QStringLiteral("value")), QStringLiteral("1"));
    ASSERT_FALSE(server.requests().isEmpty());
    EXPECT_EQ(server.requests().last().headers.value("authorization"), "Bearer " + kToken.toUtf8());
    // Never in the clear in the client's log.
    QFile logFile(log);
    if (logFile.open(QIODevice::ReadOnly))
        EXPECT_FALSE(logFile.readAll().contains(kToken.toUtf8()));
    window->close();
}

TEST(IntegrationsPaneX11, OnARealXServer)
{
    if (!qEnvironmentVariableIsEmpty("PEBBLO_GITHUB_PANE_X_CHILD"))
        GTEST_SKIP();
    runTestOnX(QStringLiteral("IntegrationsPaneX11.ChildTypesTheGitHubTokenAndTheCardShowsTheServicesData"),
               "PEBBLO_GITHUB_PANE_X_CHILD");
}

} // namespace
