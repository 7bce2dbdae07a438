#include "chat/local_chat.h"

#include "platform/http_client.h"

#include "support/fake_http_server.h"
#include "support/held_port.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

LocalChat::Result fetch(HttpClient &http, const QString &base)
{
    std::optional<LocalChat::Result> got;
    LocalChat::fetchModelsResult(http, base, [&](LocalChat::Result r) { got = std::move(r); });
    EXPECT_TRUE(waitFor([&] { return got.has_value(); }, 10000));
    return got.value_or(LocalChatError::transport);
}

QStringList ids(const LocalChat::Result &r)
{
    QStringList out;
    if (const auto *models = std::get_if<QList<ProviderModel>>(&r)) {
        for (const auto &m : *models) {
            EXPECT_EQ(m.first, m.second);
            out << m.first;
        }
    }
    return out;
}

} // namespace

TEST(LocalChat, NormaliseURLTable)
{
    struct Case { const char *in; const char *out; };
    const Case cases[] = {
        {"http://localhost:11434", "http://localhost:11434"},
        {"  http://localhost:11434/ \n", "http://localhost:11434"},
        {"http://localhost:11434///", "http://localhost:11434"},
        {"http://localhost:11434/api", "http://localhost:11434"},
        {"http://localhost:11434/api/", "http://localhost:11434"},
        {"http://localhost:1234/v1", "http://localhost:1234"},
        {"http://localhost:1234/v1/", "http://localhost:1234"},
        {"http://h/api/v1", "http://h/api"},  // one of each, in that order
        {"http://h/v1/api", "http://h"},
        {"http://h/v1/", "http://h"},
        {"http://h/x//v1", "http://h/x/"},   // slashes are not stripped again
        {"http://h/v1/v1", "http://h/v1"},
        {"", ""},
        {" / ", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LocalChat::normaliseURL(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(LocalChat, ListingFilterTable)
{
    struct Case { const char *id; bool chat; };
    const Case cases[] = {
        {"llama3.2:latest", true}, {"qwen2.5-coder:7b", true}, {"mistral", true},
        {"nomic-embed-text", false}, {"mxbai-EMBED-large", false}, {"bge-m3", false},
        {"BGE-large", false}, {"all-minilm:l6", false}, {"clip-vit", false},
        {"jina-reranker", false}, {"bge", true}, {"embe", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LocalChat::isChatModel(QString::fromLatin1(c.id)), c.chat) << c.id;
}

TEST(LocalChat, ListsTheServersChatModelsInItsOrderWithoutCredentials)
{
    FakeHttpServer server;
    auto reply = FakeHttpReply::json(R"({"object":"list","data":[
        {"id":"qwen2.5:7b","object":"model"},{"id":"nomic-embed-text"},{"object":"model"},
        {"id":42},{"id":"llama3.2"},{"id":"bge-m3"}]})");
    reply.chunkSize = 16; // the list arrives over several reads
    reply.chunkDelayMs = 3;
    server.route("/v1/models", reply);
    HttpClient http;
    http.setLogFile(QString());
    EXPECT_EQ(ids(fetch(http, server.base())), (QStringList{"qwen2.5:7b", "llama3.2"}));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].method, "GET");
    EXPECT_FALSE(server.requests()[0].headers.contains("authorization"));
}

TEST(LocalChat, FailuresTable)
{
    FakeHttpServer server;
    server.route("/bad/v1/models", FakeHttpReply::json("{}", 500));
    server.route("/html/v1/models", FakeHttpReply::json("<html>hi</html>"));
    server.route("/nodata/v1/models", FakeHttpReply::json(R"({"models":[]})"));
    server.route("/strings/v1/models", FakeHttpReply::json(R"({"data":["a","b"]})"));
    server.route("/empty/v1/models", FakeHttpReply::json(R"({"data":[]})"));
    const HeldPort closed(HeldPort::refusing);
    ASSERT_NE(closed.port(), 0);
    HttpClient http;
    http.setLogFile(QString());
    struct Case { QString base; std::optional<LocalChatError> error; };
    const Case cases[] = {
        {server.base() + "/bad", LocalChatError::status},
        {server.base() + "/html", LocalChatError::shape},
        {server.base() + "/nodata", LocalChatError::shape},
        {server.base() + "/strings", LocalChatError::shape},
        {server.base() + "/empty", std::nullopt},
        {"localhost:11434", LocalChatError::invalidAddress},
        {"ftp://localhost", LocalChatError::invalidAddress},
        {QStringLiteral("http://127.0.0.1:%1").arg(closed.port()), LocalChatError::transport},
    };
    for (const auto &c : cases) {
        const auto r = fetch(http, c.base);
        if (c.error) {
            ASSERT_TRUE(std::holds_alternative<LocalChatError>(r)) << c.base.toStdString();
            EXPECT_EQ(std::get<LocalChatError>(r), *c.error) << c.base.toStdString();
        } else {
            ASSERT_TRUE(std::holds_alternative<QList<ProviderModel>>(r)) << c.base.toStdString();
            EXPECT_TRUE(std::get<QList<ProviderModel>>(r).isEmpty());
        }
    }
}
