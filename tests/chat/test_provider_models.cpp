#include "chat_fixture.h"

#include "support/fake_http_server.h"
#include "support/held_port.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

QString errorOf(const AppState &s, ChatProvider p)
{
    return s.providerModelFetchError().value(p);
}

bool settled(const AppState &s, ChatProvider p)
{
    return !s.loadingProviderModels().contains(p);
}

} // namespace

TEST(ProviderModels, ErrorsBeforeAnyRequest)
{
    ChatFixture f;
    FakeHttpServer server;
    f.client.setBaseURL(ChatProvider::anthropic, server.base());
    struct Case { ChatProvider provider; const char *error; };
    const Case cases[] = {
        {ChatProvider::ollama, "Connect Ollama in Settings → Chat first."},
        {ChatProvider::lmstudio, "Connect LM Studio in Settings → Chat first."},
        {ChatProvider::anthropic, "No API key — add it in Settings."},
        {ChatProvider::google, "No API key — add it in Settings."},
        {ChatProvider::openai, "No API key — add it in Settings."},
    };
    f.state->setLmstudioServerURL(QStringLiteral("  /  ")); // nothing left once normalised
    for (const auto &c : cases) {
        f.state->fetchModelsIfNeeded(c.provider);
        EXPECT_EQ(errorOf(*f.state, c.provider), QString::fromUtf8(c.error));
        EXPECT_FALSE(f.state->loadingProviderModels().contains(c.provider));
        EXPECT_FALSE(f.state->fetchedProviderModels().contains(c.provider));
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST(ProviderModels, ALocalServerIsListedOnceAndTheChoiceFollowsTheList)
{
    ChatFixture f;
    FakeHttpServer server;
    auto reply = FakeHttpReply::json(R"({"data":[{"id":"qwen2.5:7b"},{"id":"nomic-embed-text"},{"id":"mistral"}]})");
    reply.delayMs = 150;
    server.route("/v1/models", reply);
    f.state->setOllamaServerURL(server.base() + QStringLiteral("/api/"));
    f.state->setProviderModelFetchError({{ChatProvider::ollama, QStringLiteral("old")}});
    f.state->fetchModelsIfNeeded(ChatProvider::ollama);
    EXPECT_TRUE(f.state->loadingProviderModels().contains(ChatProvider::ollama));
    EXPECT_FALSE(f.state->providerModelFetchError().contains(ChatProvider::ollama));
    f.state->fetchModelsIfNeeded(ChatProvider::ollama); // already under way
    ASSERT_TRUE(waitFor([&] { return settled(*f.state, ChatProvider::ollama); }));
    const QList<ProviderModel> expected = {{"qwen2.5:7b", "qwen2.5:7b"}, {"mistral", "mistral"}};
    EXPECT_EQ(f.state->fetchedProviderModels().value(ChatProvider::ollama), expected);
    EXPECT_EQ(f.state->ollamaChatModel(), QStringLiteral("qwen2.5:7b")); // "llama3.2" is not there
    EXPECT_EQ(f.settings.value(QStringLiteral("ollamaChatModel"))->toString(), QStringLiteral("qwen2.5:7b"));
    f.state->fetchModelsIfNeeded(ChatProvider::ollama); // already listed
    QCoreApplication::processEvents();
    EXPECT_EQ(server.count("/v1/models"), 1);
}

TEST(ProviderModels, LocalFailuresNameTheAddress)
{
    ChatFixture f;
    FakeHttpServer server;
    server.route("/v1/models", FakeHttpReply::json(R"({"data":[{"id":"text-embedding-nomic"}]})"));
    server.route("/down/v1/models", FakeHttpReply::json("oops", 502));
    f.state->setLmstudioServerURL(server.base() + QStringLiteral("/v1"));
    f.state->fetchModelsIfNeeded(ChatProvider::lmstudio);
    ASSERT_TRUE(waitFor([&] { return settled(*f.state, ChatProvider::lmstudio); }));
    EXPECT_EQ(errorOf(*f.state, ChatProvider::lmstudio),
              QStringLiteral("No models yet. Download one in LM Studio first."));
    EXPECT_FALSE(f.state->fetchedProviderModels().contains(ChatProvider::lmstudio));

    // It answered, but not with a list: what it said, not that it is away.
    f.state->setOllamaServerURL(server.base() + QStringLiteral("/down/"));
    f.state->fetchModelsIfNeeded(ChatProvider::ollama);
    ASSERT_TRUE(waitFor([&] { return settled(*f.state, ChatProvider::ollama); }));
    EXPECT_EQ(errorOf(*f.state, ChatProvider::ollama), QStringLiteral("Ollama answered 502."));
    EXPECT_EQ(f.state->ollamaChatModel(), QStringLiteral("llama3.2"));

    const HeldPort closed(HeldPort::refusing);
    const QString away = QStringLiteral("http://127.0.0.1:%1").arg(closed.port());
    f.state->setOllamaServerURL(away);
    f.state->fetchModelsIfNeeded(ChatProvider::ollama);
    ASSERT_TRUE(waitFor([&] { return settled(*f.state, ChatProvider::ollama); }));
    EXPECT_EQ(errorOf(*f.state, ChatProvider::ollama), QStringLiteral("Cannot reach ") + away + QStringLiteral(". Is the server running?"));
}

TEST(ProviderModels, AnthropicPagesWithItsKeyAndKeepsAListedChoice)
{
    ChatFixture f({{QStringLiteral("anthropic-api-key"), QStringLiteral("sk-ant-test")}});
    FakeHttpServer server;
    server.setHandler([](const FakeHttpRequest &rq) {
        if (rq.path != "/v1/models")
            return FakeHttpReply::json("{}", 404);
        if (rq.query("after_id").isEmpty())
            return FakeHttpReply::json(R"({"data":[{"id":"claude-opus-4-1","display_name":"Claude Opus 4.1"}],
                                          "has_more":true,"last_id":"claude-opus-4-1"})");
        return FakeHttpReply::json(R"({"data":[{"id":"claude-sonnet-4-6","display_name":"Claude Sonnet 4.6"}],
                                      "has_more":false,"last_id":"claude-sonnet-4-6"})");
    });
    f.client.setBaseURL(ChatProvider::anthropic, server.base());
    f.state->fetchModelsIfNeeded(ChatProvider::anthropic);
    ASSERT_TRUE(waitFor([&] { return settled(*f.state, ChatProvider::anthropic); }));
    const QList<ProviderModel> expected = {{"claude-opus-4-1", "Claude Opus 4.1"},
                                           {"claude-sonnet-4-6", "Claude Sonnet 4.6"}};
    EXPECT_EQ(f.state->fetchedProviderModels().value(ChatProvider::anthropic), expected);
    EXPECT_EQ(f.state->claudeModel(), QStringLiteral("claude-sonnet-4-6"));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[1].query("after_id"), "claude-opus-4-1");
    for (const auto &rq : server.requests()) {
        EXPECT_EQ(rq.headers.value("x-api-key"), "sk-ant-test");
        EXPECT_EQ(rq.headers.value("anthropic-version"), "2023-06-01");
    }
}

TEST(ProviderModels, OpenAIAndGoogleListTheirChatModels)
{
    ChatFixture f({{QStringLiteral("openai-api-key"), QStringLiteral("sk-oa")},
                   {QStringLiteral("google-api-key"), QStringLiteral("g-key")}});
    FakeHttpServer server;
    server.route("/v1/models", FakeHttpReply::json(R"({"object":"list","data":[
        {"id":"gpt-4o"},{"id":"text-embedding-3-small"},{"id":"whisper-1"},{"id":"gpt-4.1-mini"},{"id":"dall-e-3"}]})"));
    server.setHandler([&](const FakeHttpRequest &rq) {
        if (rq.path == "/v1/models")
            return FakeHttpReply::json(R"({"object":"list","data":[
                {"id":"gpt-4o"},{"id":"text-embedding-3-small"},{"id":"whisper-1"},{"id":"gpt-4.1-mini"},{"id":"dall-e-3"}]})");
        if (rq.path == "/v1beta/models" && rq.query("pageToken").isEmpty())
            return FakeHttpReply::json(R"({"models":[
                {"name":"models/gemini-2.5-pro","displayName":"Gemini 2.5 Pro","supportedGenerationMethods":["generateContent","countTokens"]},
                {"name":"models/text-embedding-004","supportedGenerationMethods":["embedContent"]}],
                "nextPageToken":"p2"})");
        if (rq.path == "/v1beta/models")
            return FakeHttpReply::json(R"({"models":[
                {"name":"models/gemini-2.0-flash","displayName":"Gemini 2.0 Flash","supportedGenerationMethods":["generateContent"]}]})");
        return FakeHttpReply::json("{}", 404);
    });
    f.client.setBaseURL(ChatProvider::openai, server.base());
    f.client.setBaseURL(ChatProvider::google, server.base());
    f.state->fetchModelsIfNeeded(ChatProvider::openai);
    f.state->fetchModelsIfNeeded(ChatProvider::google);
    ASSERT_TRUE(waitFor([&] {
        return settled(*f.state, ChatProvider::openai) && settled(*f.state, ChatProvider::google);
    }));
    EXPECT_EQ(f.state->fetchedProviderModels().value(ChatProvider::openai),
              (QList<ProviderModel>{{"gpt-4o", "gpt-4o"}, {"gpt-4.1-mini", "gpt-4.1-mini"}}));
    EXPECT_EQ(f.state->fetchedProviderModels().value(ChatProvider::google),
              (QList<ProviderModel>{{"gemini-2.5-pro", "Gemini 2.5 Pro"}, {"gemini-2.0-flash", "Gemini 2.0 Flash"}}));
    EXPECT_EQ(f.state->openAIChatModel(), QStringLiteral("gpt-4o"));
    EXPECT_EQ(f.state->googleChatModel(), QStringLiteral("gemini-2.0-flash"));
    for (const auto &rq : server.requests()) {
        if (rq.path == "/v1/models")
            EXPECT_EQ(rq.headers.value("authorization"), "Bearer sk-oa");
        else
            EXPECT_EQ(rq.headers.value("x-goog-api-key"), "g-key");
        EXPECT_FALSE(rq.target.contains("key=")); // the key never goes into the address
    }
}

TEST(ProviderModels, ARefusedKeyIsToldInTheProvidersWordsAndAnEmptyListAsksToCheckTheKey)
{
    ChatFixture f({{QStringLiteral("openai-api-key"), QStringLiteral("sk-bad-1234")},
                   {QStringLiteral("anthropic-api-key"), QStringLiteral("k")},
                   {QStringLiteral("google-api-key"), QStringLiteral("AIza-test-key-5678")}});
    FakeHttpServer refusing;
    refusing.route("/v1/models",
                   FakeHttpReply::json(R"({"error":{"message":"Incorrect API key provided: sk-bad-1234."}})", 401));
    FakeHttpServer page;
    page.route("/v1beta/models", FakeHttpReply{503, "<!DOCTYPE html><html><body>Service Unavailable</body></html>"});
    f.client.setBaseURL(ChatProvider::google, page.base());
    f.state->fetchModelsIfNeeded(ChatProvider::google);
    FakeHttpServer empty;
    empty.route("/v1/models", FakeHttpReply::json(R"({"data":[],"has_more":false})"));
    f.client.setBaseURL(ChatProvider::openai, refusing.base());
    f.client.setBaseURL(ChatProvider::anthropic, empty.base());
    f.state->fetchModelsIfNeeded(ChatProvider::openai);
    f.state->fetchModelsIfNeeded(ChatProvider::anthropic);
    ASSERT_TRUE(waitFor([&] {
        return settled(*f.state, ChatProvider::openai) && settled(*f.state, ChatProvider::anthropic);
    }));
    ASSERT_TRUE(waitFor([&] { return settled(*f.state, ChatProvider::google); }));
    // The key the provider quotes back is never shown.
    EXPECT_EQ(errorOf(*f.state, ChatProvider::openai), QStringLiteral("OpenAI answered 401: Incorrect API key provided: [key]."));
    EXPECT_EQ(errorOf(*f.state, ChatProvider::google), QStringLiteral("Google answered 503."));
    EXPECT_EQ(errorOf(*f.state, ChatProvider::anthropic), QStringLiteral("Failed to load models. Check your API key."));
    for (ChatProvider p : {ChatProvider::openai, ChatProvider::anthropic, ChatProvider::google})
        EXPECT_FALSE(f.state->fetchedProviderModels().contains(p));
    EXPECT_EQ(f.state->claudeModel(), QStringLiteral("claude-sonnet-4-6"));
}
