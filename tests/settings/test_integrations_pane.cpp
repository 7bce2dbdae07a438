// The integrations and chat panes' actions over a memory keyring, the real
// HTTP client and model lister, and loopback fakes of the services.
#include "settings_fixture.h"

#include "chat/provider_model_client.h"
#include "support/fake_http_server.h"
#include "support/held_port.h"
#include "support/hostile_names.h"
#include "platform/http_client.h"
#include "state/island_notifications.h"
#include "support/wait_for.h"

#include <QPointer>
#include <QTest>

namespace {

const QString kSaved = QStringLiteral("Integration keys saved to the keyring.");

class IntegrationsPaneTest : public SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        ASSERT_TRUE(server.isListening());
        client.setLogFile(QString());
        http = &client;
        models = &lister;
        vercelApi = server.base();
    }

    // Stores the items as if saved before, then builds the view.
    std::unique_ptr<SettingsView> viewWith(const QHash<QString, QString> &items)
    {
        secretItems = items;
        return makeView();
    }

    FakeHttpServer server;
    HttpClient client;
    ProviderModelClient lister{client};
};

QByteArray names(std::initializer_list<const char *> list)
{
    QByteArray out = "{\"data\":[";
    bool first = true;
    for (const char *n : list) {
        out += (first ? "" : ",") + QByteArray("{\"name\":\"") + n + "\"}";
        first = false;
    }
    return out + "]}";
}

} // namespace

// ---- Saving ---------------------------------------------------------------------------

TEST_F(IntegrationsPaneTest, SaveWritesTypedValuesRemovesEmptiedOnesAndKeepsTheAccountTokens)
{
    auto view = viewWith({{"stripe-api-key", "sk_live_old"},
                          {"github-token", "gho_linked"},
                          {"notion-api-key", "ntn_linked"},
                          {"slack-token", "xoxb-old"}});
    view->setStripeKey("");          // emptied: removed
    view->setResendKey("re_123");
    view->setResendFrom("  ");       // only spaces: stored as typed
    view->setN8nUrl("https://n8n.example/");
    view->setNotionKey("");          // the pane neither shows nor writes Notion's
    view->saveIntegrations();

    EXPECT_EQ(view->statusMessage(), kSaved);
    const auto items = keyring->items();
    EXPECT_FALSE(items.contains("stripe-api-key"));
    EXPECT_FALSE(secrets->get("stripe-api-key"));
    EXPECT_EQ(items.value("resend-api-key"), "re_123");
    EXPECT_EQ(items.value("resend-from"), "  ");
    EXPECT_EQ(items.value("n8n-url"), "https://n8n.example/");
    EXPECT_EQ(items.value("slack-token"), "xoxb-old"); // unchanged field is rewritten as it was
    EXPECT_EQ(items.value("github-token"), "gho_linked");
    EXPECT_EQ(items.value("notion-api-key"), "ntn_linked");

    // Everything emptied: every item of the pane goes, the confirmation shows again.
    auto blank = makeView();
    for (const char *field : {"resendKey", "resendFrom", "n8nUrl", "n8nKey", "vercelToken", "stripeKey", "calcomKey",
                              "slackToken", "clickupKey", "dropboxToken", "holdedKey", "hubspotKey", "calendlyKey",
                              "figmaToken", "airtableKey", "onePasswordToken", "docusignKey"})
        ASSERT_TRUE(blank->setProperty(field, QString())) << field;
    blank->setStatusMessage("\u274C No Vercel projects found.");
    blank->saveIntegrations();
    EXPECT_EQ(blank->statusMessage(), kSaved);
    EXPECT_EQ(keyring->items().keys().size(), 2); // the two account tokens
    EXPECT_TRUE(keyring->items().contains("github-token"));
}

// The GitHub token is written only when its field was edited: the account
// link may store one while the window is open, and an untouched field keeps it.
TEST_F(IntegrationsPaneTest, TheGitHubTokenIsSavedTrimmedOnlyWhenEditedAndGitHubIsAskedAnew)
{
    int asked = 0;
    githubTokenChanged = [&] { ++asked; };
    auto view = makeView();
    EXPECT_EQ(view->githubToken(), QString());
    view->setGithubToken(QStringLiteral("  ghp_typed \n"));
    view->saveIntegrations();
    EXPECT_EQ(view->statusMessage(), kSaved);
    EXPECT_EQ(keyring->items().value("github-token"), "ghp_typed");
    EXPECT_EQ(view->githubToken(), QStringLiteral("ghp_typed"));
    EXPECT_EQ(asked, 1);

    // The account link stores another meanwhile: a save with the field
    // untouched keeps it and asks GitHub nothing new.
    ASSERT_TRUE(secrets->set(QStringLiteral("github-token"), QStringLiteral("gho_linked")));
    view->setResendKey(QStringLiteral("re_1"));
    view->saveIntegrations();
    EXPECT_EQ(keyring->items().value("github-token"), "gho_linked");
    EXPECT_EQ(asked, 1);

    // Emptied: removed, as the other services' keys are.
    auto fresh = makeView();
    EXPECT_EQ(fresh->githubToken(), QStringLiteral("gho_linked"));
    fresh->setGithubToken(QString());
    fresh->saveIntegrations();
    EXPECT_EQ(fresh->statusMessage(), kSaved);
    EXPECT_FALSE(keyring->items().contains("github-token"));
    EXPECT_FALSE(secrets->get(QStringLiteral("github-token")));
    EXPECT_EQ(asked, 2);

    // A keyring that refuses the write: named, and nothing is asked.
    fresh->setGithubToken(QStringLiteral("ghp_again"));
    keyring->setFailing(true);
    fresh->saveIntegrations();
    EXPECT_TRUE(fresh->statusMessage().contains(QStringLiteral("github-token")));
    EXPECT_EQ(asked, 2);
}

TEST_F(IntegrationsPaneTest, AFailedKeyringWriteNamesTheItemsAndIsNeverReportedAsSaved)
{
    auto view = viewWith({{"vercel-token", "old"}});
    keyring->setLocked("vercel-token", true); // present but refuses writes
    keyring->setLocked("stripe-api-key", true);
    view->setVercelToken("new");
    view->setStripeKey("sk_test_1");
    view->setCalcomKey("cal_1");
    view->saveIntegrations();
    EXPECT_EQ(view->statusMessage(),
              failure("The keyring did not take these items, nothing else was written for them: "
                      "vercel-token, stripe-api-key"));
    EXPECT_EQ(secrets->get("vercel-token").value_or(""), "old"); // the refused write leaves the old value
    EXPECT_EQ(keyring->items().value("calcom-api-key"), "cal_1");

    // A keyring that fails every call: every item with a value is named.
    keyring->setLocked("vercel-token", false);
    keyring->setLocked("stripe-api-key", false);
    keyring->setFailing(true);
    view->saveIntegrations();
    EXPECT_TRUE(view->statusMessage().startsWith(failure("The keyring did not take")));
    EXPECT_TRUE(view->statusMessage().contains("vercel-token, stripe-api-key, calcom-api-key"));
    EXPECT_FALSE(view->statusMessage().contains("resend-api-key")); // empty and never stored: nothing to do

    view->setApiKey("sk-ant-1");
    view->saveChatKeys();
    EXPECT_TRUE(view->statusMessage().endsWith("anthropic-api-key")) << view->statusMessage().toStdString();
}

TEST_F(IntegrationsPaneTest, WithoutAKeyringThePaneKnowsKeysCannotBeSaved)
{
    auto withKeyring = viewWith({});
    EXPECT_TRUE(withKeyring->keyringAvailable());
    keyring->setFailing(true);
    auto without = makeView();
    EXPECT_FALSE(without->keyringAvailable());
}

TEST_F(IntegrationsPaneTest, ChatKeysGoToTheKeyringAndACustomModelIsTrimmed)
{
    auto view = viewWith({{"openai-api-key", "sk-old"}});
    view->setApiKey("sk-ant-9");
    view->setGoogleKey("AIza1");
    view->setOpenAIKey("");
    view->saveChatKeys();
    EXPECT_EQ(view->statusMessage(), "Chat keys saved to the keyring.");
    EXPECT_EQ(keyring->items().value("anthropic-api-key"), "sk-ant-9");
    EXPECT_EQ(keyring->items().value("google-api-key"), "AIza1");
    EXPECT_FALSE(keyring->items().contains("openai-api-key"));

    const QString before = state->claudeModel();
    view->applyCustomModel("   ");
    EXPECT_EQ(state->claudeModel(), before);
    view->applyCustomModel("  claude-custom-1 \n");
    EXPECT_EQ(state->claudeModel(), "claude-custom-1");
}

// ---- n8n and Vercel pickers -------------------------------------------------------------

TEST_F(IntegrationsPaneTest, N8nLoaderAsksWithWhatIsTypedAndNeverWithoutTheKey)
{
    // The stored key was cleared in the field: nothing is sent with the stored one, nor without one.
    auto view = viewWith({{"n8n-api-key", "k1"}, {"n8n-url", server.base()}});
    view->setN8nKey("  ");
    view->loadN8nWorkflows();
    EXPECT_EQ(view->statusMessage(), failure("Type the n8n URL and API key first."));
    EXPECT_FALSE(view->loadingN8n());
    EXPECT_TRUE(server.requests().isEmpty());

    // Typed, not saved: the request carries the typed key.
    server.route("/api/v1/workflows", FakeHttpReply::json(names({"w"})));
    auto typed = viewWith({});
    typed->setN8nUrl(server.base());
    typed->setN8nKey("typed-key");
    typed->loadN8nWorkflows();
    ASSERT_TRUE(waitFor([&] { return !typed->loadingN8n(); }));
    EXPECT_EQ(typed->n8nWorkflows(), QStringList({"w"}));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().headers.value("x-n8n-api-key"), "typed-key");
}

TEST_F(IntegrationsPaneTest, N8nLoaderTriesTheSecondAddressOnlyWhenTheFirstGivesNoAnswer)
{
    struct Case
    {
        const char *name;
        QString savedUrl;
        FakeHttpReply first;
        FakeHttpReply second;
        QStringList expected;
        int secondCalls;
        bool failed;
    };
    const QString slashes = "/" + server.base() + "///";
    const Case cases[] = {
        {"401 then data", server.base(), FakeHttpReply::json("{}", 401), FakeHttpReply::json(names({"b", "a"})),
         {"a", "b"}, 1, false},
        {"first answers, sorted plainly, duplicates kept", slashes,
         FakeHttpReply::json(names({"beta", "alpha", "Alpha", "beta"})), FakeHttpReply::json(names({"x"})),
         {"Alpha", "alpha", "beta", "beta"}, 0, false},
        {"a bare array", server.base(), FakeHttpReply::json("[{\"name\":\"w\"},{\"id\":3}]"), {}, {"w"}, 0, false},
        {"a web page is final", server.base(), FakeHttpReply{200, "<html>login</html>"},
         FakeHttpReply::json(names({"x"})), {}, 0, true},
        {"both refuse", server.base(), FakeHttpReply::json("{}", 404), FakeHttpReply::json("{}", 500), {}, 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.clear();
        server.route("/api/v1/workflows", c.first);
        server.route("/rest/workflows", c.second);
        state.reset();
        auto view = viewWith({{"n8n-api-key", "key-1"}, {"n8n-url", c.savedUrl}});
        view->setStatusMessage("earlier");
        view->loadN8nWorkflows();
        EXPECT_TRUE(view->loadingN8n());
        ASSERT_TRUE(waitFor([&] { return !view->loadingN8n(); }));
        EXPECT_EQ(view->n8nWorkflows(), c.expected);
        EXPECT_EQ(server.count("/rest/workflows"), c.secondCalls);
        EXPECT_EQ(view->statusMessage(), c.failed ? failure("No n8n workflows found.") : QString("earlier"));
        ASSERT_FALSE(server.requests().isEmpty());
        EXPECT_EQ(server.requests().first().target, "/api/v1/workflows?limit=100");
        EXPECT_EQ(server.requests().first().headers.value("x-n8n-api-key"), "key-1");
    }
}

TEST_F(IntegrationsPaneTest, N8nKeyGoesOnlyToAnExplicitHttpAddressAndNeverToAnotherHost)
{
    // No scheme, or another scheme: nothing is sent.
    for (const QString &url : {QString("127.0.0.1:%1").arg(server.port()), QString("file:///etc/passwd"),
                               QString("ftp://127.0.0.1:%1").arg(server.port())}) {
        SCOPED_TRACE(url.toStdString());
        state.reset();
        auto view = viewWith({{"n8n-api-key", "key-1"}, {"n8n-url", url}});
        view->loadN8nWorkflows();
        EXPECT_FALSE(view->loadingN8n());
        EXPECT_EQ(view->statusMessage(), failure("No n8n workflows found."));
    }
    EXPECT_TRUE(server.requests().isEmpty());

    // A redirect to another origin arrives without the key.
    FakeHttpServer other;
    other.route("/api/v1/workflows", FakeHttpReply::json(names({"moved"})));
    server.route("/api/v1/workflows", FakeHttpReply::redirect(other.url("/api/v1/workflows?limit=100")));
    state.reset();
    auto view = viewWith({{"n8n-api-key", "key-1"}, {"n8n-url", server.base()}});
    view->loadN8nWorkflows();
    ASSERT_TRUE(waitFor([&] { return !view->loadingN8n(); }));
    ASSERT_EQ(other.requests().size(), 1);
    EXPECT_FALSE(other.requests().first().headers.contains("x-n8n-api-key"));
    EXPECT_EQ(server.requests().first().headers.value("x-n8n-api-key"), "key-1");
}

TEST_F(IntegrationsPaneTest, VercelLoaderSendsTheBearerTokenAndSaysWhenNothingCameBack)
{
    auto none = viewWith({});
    none->loadVercelProjects();
    EXPECT_EQ(none->statusMessage(), failure("Type the Vercel token first."));
    EXPECT_TRUE(server.requests().isEmpty());

    server.route("/v9/projects", FakeHttpReply::json("{\"projects\":[{\"name\":\"web\"},{\"name\":\"api\"},{}]}"));
    state.reset();
    auto view = viewWith({{"vercel-token", "vt_1"}});
    view->loadVercelProjects();
    ASSERT_TRUE(waitFor([&] { return !view->loadingVercel(); }));
    EXPECT_EQ(view->vercelProjects(), QStringList({"api", "web"}));
    EXPECT_EQ(view->statusMessage(), "");
    EXPECT_EQ(server.requests().first().target, "/v9/projects?limit=100");
    EXPECT_EQ(server.requests().first().headers.value("authorization"), "Bearer vt_1");

    server.route("/v9/projects", FakeHttpReply::json("{\"error\":{\"code\":\"forbidden\"}}", 403));
    view->loadVercelProjects();
    ASSERT_TRUE(waitFor([&] { return !view->loadingVercel(); }));
    EXPECT_TRUE(view->vercelProjects().isEmpty());
    EXPECT_EQ(view->statusMessage(), failure("No Vercel projects found."));
}

TEST_F(IntegrationsPaneTest, TickingUntickingAndClearingTheWatchedSet)
{
    auto view = viewWith({});
    view->setN8nWorkflows({"a", "b", "c"});
    for (const char *n : {"a", "b", "c"})
        EXPECT_TRUE(view->isWatched("n8n", n));
    view->setWatched("n8n", "b", false);
    EXPECT_EQ(view->n8nFilter(), QStringList({"a", "c"}));
    EXPECT_FALSE(view->isWatched("n8n", "b"));
    view->setWatched("n8n", "a", false);
    EXPECT_EQ(view->n8nFilter(), QStringList({"c"}));
    view->setWatched("n8n", "b", true);
    EXPECT_EQ(view->n8nFilter(), QStringList({"b", "c"}));
    view->clearWatched("n8n");
    EXPECT_TRUE(state->n8nWorkflowFilter().isEmpty());
    EXPECT_TRUE(view->isWatched("n8n", "a"));

    // A name no longer listed still counts; the Vercel set is its own.
    state->setVercelProjectFilter({"a", "gone"});
    view->setVercelProjects({"a", "b", "c"});
    EXPECT_TRUE(view->isWatched("vercel", "a"));
    EXPECT_FALSE(view->isWatched("vercel", "b"));
    EXPECT_EQ(view->vercelFilter().size(), 2);
    EXPECT_TRUE(state->n8nWorkflowFilter().isEmpty());
}

// ---- Local model servers ------------------------------------------------------------------

TEST_F(IntegrationsPaneTest, ConnectingALocalServerAdoptsItsNormalisedAddressAndOffersItsModels)
{
    server.route("/v1/models",
                 FakeHttpReply::json("{\"data\":[{\"id\":\"llama3\"},{\"id\":\"nomic-embed-text\"},{\"id\":\"qwen\"}]}"));
    auto view = viewWith({});
    ProviderModelMap cached;
    cached.insert(ChatProvider::ollama, {{"old", "old"}});
    state->setFetchedProviderModels(cached);
    ProviderErrorMap errors;
    errors.insert(ChatProvider::ollama, "earlier error");
    state->setProviderModelFetchError(errors);

    view->setOllamaURL(" " + server.base() + "/v1/ ");
    view->connectLocal("ollama");
    EXPECT_TRUE(view->connectingOllama());
    ASSERT_TRUE(waitFor([&] { return !view->connectingOllama(); }));
    EXPECT_EQ(view->statusMessage(), "Connected: 2 models.");
    EXPECT_EQ(view->ollamaURL(), server.base());
    EXPECT_EQ(state->ollamaServerURL(), server.base());
    EXPECT_FALSE(state->fetchedProviderModels().contains(ChatProvider::ollama));
    EXPECT_FALSE(state->providerModelFetchError().contains(ChatProvider::ollama));
    ASSERT_EQ(view->ollamaModels().size(), 2);
    EXPECT_EQ(view->ollamaModels().at(1).toMap().value("id"), "qwen");
    EXPECT_FALSE(server.requests().first().headers.contains("authorization")); // no built-in key goes out

    QList<BotEmote> emotes;
    QObject context;
    NotificationCenter::defaultCenter().addObserver(IslandNotification::triggerEmote, [&](const QVariant &o) {
        if (const BotEmote *e = NotificationCenter::objectAs<BotEmote>(o))
            emotes.append(*e);
    }, &context);
    cues.played.clear();
    view->chooseLocalModel("ollama", "qwen");
    EXPECT_EQ(view->ollamaChatModel(), "qwen");
    EXPECT_EQ(state->selectedModel(ChatProvider::ollama), "qwen");
    EXPECT_TRUE(view->lmstudioModels().isEmpty());
    EXPECT_EQ(cues.played, QStringList{"blip"});
    EXPECT_EQ(emotes, QList<BotEmote>{BotEmote::happy});
    // The model already chosen: no sound, no emote.
    view->chooseLocalModel("ollama", "qwen");
    view->chooseLocalModel("ollama", "");
    EXPECT_EQ(cues.played, QStringList{"blip"});
    EXPECT_EQ(emotes.size(), 1);
}

TEST_F(IntegrationsPaneTest, ALocalServerThatFailsLeavesTheStoredAddressAlone)
{
    struct Case
    {
        const char *name;
        QString address;
        FakeHttpReply reply;
        QString message;
        bool asked;
    };
    const QString base = server.base();
    const Case cases[] = {
        {"no scheme", QString("127.0.0.1:%1").arg(server.port()), {}, failure("The address must start with http:// or https://."), false},
        {"capital scheme", "HTTP://127.0.0.1:1", {}, failure("The address must start with http:// or https://."), false},
        {"only embedding models", base, FakeHttpReply::json("{\"data\":[{\"id\":\"bge-m3\"},{\"id\":\"x-rerank\"}]}"),
         failure("LM Studio lists no chat models."), true},
        {"server error", base, FakeHttpReply::json("{}", 500), failure("LM Studio answered 500."), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.clear();
        server.route("/v1/models", c.reply);
        state.reset();
        auto view = viewWith({});
        state->setLmstudioServerURL("http://127.0.0.1:9/kept");
        view->setLmstudioURL(c.address);
        view->connectLocal("lmstudio");
        ASSERT_TRUE(waitFor([&] { return !view->connectingLMStudio(); }));
        EXPECT_EQ(view->statusMessage(), c.message);
        EXPECT_EQ(state->lmstudioServerURL(), "http://127.0.0.1:9/kept");
        EXPECT_EQ(view->lmstudioURL(), c.address);
        EXPECT_EQ(server.requests().size(), c.asked ? 1 : 0);
    }
}

TEST_F(IntegrationsPaneTest, HostileModelNamesAreShownEscapedAndGoBackToTheServerRaw)
{
    server.route("/v1/models", FakeHttpReply::json("{\"data\":" + hostileNamesJson("id") + "}"));
    auto view = viewWith({});
    view->setOllamaURL(server.base());
    view->connectLocal("ollama");
    ASSERT_TRUE(waitFor([&] { return !view->connectingOllama(); }));
    const QList<HostileName> names = hostileNames();
    ASSERT_EQ(view->ollamaModels().size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].what);
        const QVariantMap row = view->ollamaModels().at(i).toMap();
        EXPECT_EQ(row.value("label").toString(), names[i].shown);
        EXPECT_EQ(row.value("id").toString(), names[i].raw);
    }
    // The picked model is stored as the server named it.
    view->chooseLocalModel("ollama", names[0].raw);
    EXPECT_EQ(state->selectedModel(ChatProvider::ollama), names[0].raw);
}

TEST_F(IntegrationsPaneTest, AServerThatAnswersWithoutAListIsToldApartFromOneThatDoesNotAnswer)
{
    struct Case
    {
        const char *name;
        FakeHttpReply reply;
        QString message;
    };
    FakeHttpReply page{501, "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0//EN\">\n<html><head><title>501 Not "
                            "Implemented</title></head></html>"};
    page.headers.push_back({"Content-Type", "text/html"});
    const Case cases[] = {
        {"a web page for an error", page, failure("Ollama answered 501.")},
        {"a JSON error", FakeHttpReply::json("{\"error\":\"out of memory\\n\\tloading model.\"}", 500),
         failure("Ollama answered 500: out of memory loading model.")},
        {"a nested JSON error with hidden characters",
         FakeHttpReply::json("{\"error\":{\"message\":\"bad \\u202Eeman\"}}", 400),
         failure("Ollama answered 400: bad \u27E8U+202E\u27E9eman.")},
        {"nonsense with status 200", FakeHttpReply{200, "<html>hello</html>"},
         failure("Ollama answered something that cannot be read (not JSON).")},
        {"JSON of another shape", FakeHttpReply::json("{\"models\":[]}"),
         failure("Ollama answered JSON without a list of models.")},
        {"a JSON error with status 200", FakeHttpReply::json("{\"error\":\"no models loaded\"}"),
         failure("Ollama answered with an error: no models loaded.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.clear();
        server.route("/v1/models", c.reply);
        state.reset();
        auto view = viewWith({});
        view->setOllamaURL(server.base());
        view->connectLocal("ollama");
        ASSERT_TRUE(waitFor([&] { return !view->connectingOllama(); }));
        EXPECT_EQ(view->statusMessage(), c.message);
        EXPECT_TRUE(view->ollamaModels().isEmpty());
    }
    // Not reached at all: the server does not answer.
    const HeldPort closed(HeldPort::refusing);
    state.reset();
    auto view = viewWith({});
    const QString address = QStringLiteral("http://127.0.0.1:%1").arg(closed.port());
    view->setOllamaURL(address);
    view->connectLocal("ollama");
    ASSERT_TRUE(waitFor([&] { return !view->connectingOllama(); }));
    EXPECT_EQ(view->statusMessage(), failure("Ollama does not answer at " + address + "."));
}

TEST_F(IntegrationsPaneTest, HostileWorkflowAndProjectNamesAreShownEscapedAndWatchedByTheirRealNames)
{
    const QList<HostileName> names = hostileNames();
    server.route("/api/v1/workflows", FakeHttpReply::json("{\"data\":" + hostileNamesJson("name") + "}"));
    server.route("/v9/projects", FakeHttpReply::json("{\"projects\":" + hostileNamesJson("name") + "}"));
    auto view = viewWith({{"n8n-api-key", "k"}, {"n8n-url", server.base()}, {"vercel-token", "t"}});
    view->loadN8nWorkflows();
    view->loadVercelProjects();
    ASSERT_TRUE(waitFor([&] { return !view->loadingN8n() && !view->loadingVercel(); }));
    const auto check = [&](const QStringList &listed, const QStringList &labels) {
        ASSERT_EQ(listed.size(), names.size());
        ASSERT_EQ(labels.size(), listed.size());
        for (const HostileName &n : names) {
            SCOPED_TRACE(n.what);
            const qsizetype at = listed.indexOf(n.raw);
            ASSERT_GE(at, 0);
            EXPECT_EQ(labels.at(at), n.shown);
        }
    };
    check(view->n8nWorkflows(), view->n8nWorkflowLabels());
    check(view->vercelProjects(), view->vercelProjectLabels());
    view->setWatched("n8n", names[0].raw, true);
    EXPECT_EQ(state->n8nWorkflowFilter(), TextSet({names[0].raw}));
    EXPECT_TRUE(view->isWatched("n8n", names[0].raw));
}

// Records where it was asked to list, answering nothing.
class RecordingLister : public ModelLister
{
public:
    void listLocal(ChatProvider, const QString &base, Done) override { bases.append(base); }
    void listKeyed(ChatProvider, const QString &, Done) override {}
    QString normaliseURL(const QString &a) const override { return a; }
    QStringList bases;
};

TEST_F(IntegrationsPaneTest, AnEmptyAddressChecksTheDefaultLoopbackPorts)
{
    RecordingLister recording;
    models = &recording;
    auto view = viewWith({});
    view->setOllamaURL("");
    view->setLmstudioURL("");
    view->connectLocal("ollama");
    view->connectLocal("lmstudio");
    EXPECT_EQ(recording.bases, QStringList({"http://127.0.0.1:11434", "http://127.0.0.1:1234"}));
}

TEST_F(IntegrationsPaneTest, SlowAnswersAfterTheWindowClosedAreDropped)
{
    FakeHttpReply slowModels = FakeHttpReply::json("{\"data\":[{\"id\":\"late\"}]}");
    slowModels.delayMs = 400;
    FakeHttpReply slowFlows = FakeHttpReply::json(names({"late"}));
    slowFlows.delayMs = 400;
    server.route("/v1/models", slowModels);
    server.route("/api/v1/workflows", slowFlows);
    server.route("/v9/projects", slowFlows);
    auto view = viewWith({{"n8n-api-key", "k"}, {"n8n-url", server.base()}, {"vercel-token", "t"}});
    state->setOllamaServerURL("http://127.0.0.1:9");
    view->setOllamaURL(server.base());
    view->connectLocal("ollama");
    view->loadN8nWorkflows();
    view->loadVercelProjects();
    QPointer<SettingsView> watch(view.get());
    view.reset(); // the window closes
    EXPECT_TRUE(watch.isNull());
    ASSERT_TRUE(waitFor([&] { return server.requests().size() == 3 && client.running() == 0; }));
    QTest::qWait(100);
    EXPECT_EQ(state->ollamaServerURL(), "http://127.0.0.1:9"); // the late success is not taken
}
