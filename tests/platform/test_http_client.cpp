/*
 * Drives the HTTP client against small local servers and checks what its callers get back. Most
 * tests set up routes on a fake server, build a request with a 3 s deadline and wait in a helper
 * that turns the asynchronous answer into a return value. An HTTP error status counts as an
 * answer, while bad addresses, timeouts, oversized bodies, redirect loops and broken connections
 * come back as error values. The rest covers which headers follow a redirect and what the log may
 * hold.
 */
#include "platform/app_log.h"
#include "platform/http_client.h"

#include "support/fake_http_server.h"
#include "support/held_port.h"
#include "support/wait_for.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Runs one request to its end by spinning in waitFor until the callback has stored the response.
// The callback writes into this stack frame, so the 10 s wait has to outlast the request's own
// deadline. If nothing arrives, the expectation fails and a default response is returned, so the
// caller can go on without an empty optional.
HttpResponse exchange(HttpClient &client, HttpRequest rq)
{
    std::optional<HttpResponse> got;
    client.send(std::move(rq), [&](const HttpResponse &r) { got = r; });
    EXPECT_TRUE(waitFor([&] { return got.has_value(); }, 10000));
    return got.value_or(HttpResponse{});
}

HttpRequest get(const QUrl &url)
{
    HttpRequest rq;
    rq.url = url;
    rq.timeoutMs = 3000;
    return rq;
}

} // namespace

TEST(HttpClient, OnlyExplicitHttpAndHttpsAddressesWithAHost)
{
    struct Case { const char *text; bool ok; };
    const Case cases[] = {
        {"https://api.example.com/v1", true},
        {"  http://127.0.0.1:8080/x \n", true},
        {"HTTPS://Example.com", true},
        {"example.com/webhook", false},  // no scheme: never taken as http
        {"localhost:5678", false},
        {"ftp://example.com/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http://", false},
        {"", false},
    };
    // The accepted cases include surrounding blanks, a line break and an upper-case scheme, so the
    // text is trimmed and the scheme compared without regard to case.
    for (const auto &c : cases)
        EXPECT_EQ(HttpClient::checkedUrl(QString::fromUtf8(c.text)).has_value(), c.ok) << c.text;
}

TEST(HttpClient, RefusedAddressesReachNoServerAndAnswerLater)
{
    HttpClient client;
    bool called = false;
    HttpRequest rq;
    rq.url = QUrl(QStringLiteral("file:///etc/passwd"));
    client.send(rq, [&](const HttpResponse &r) {
        called = true;
        EXPECT_EQ(r.error, HttpResponse::Error::badAddress);
    });
    // Callers may rely on send() returning before their callback runs, even when the address is
    // refused at once.
    EXPECT_FALSE(called); // never inside send()
    EXPECT_TRUE(waitFor([&] { return called; }));
}

TEST(HttpClient, ErrorStatusesAreAnswersWithTheirBody)
{
    FakeHttpServer server;
    // Routes are matched by path alone: the request below asks for /missing?q=1 and still gets
    // this reply.
    server.route("/missing", FakeHttpReply::json("{\"message\":\"nope\"}", 404));
    server.route("/busy", FakeHttpReply::json("{}", 503));
    HttpClient client;
    const auto r = exchange(client, get(server.url("/missing?q=1")));
    // ok() tells that an answer arrived, isSuccess() that its status was a good one; a 404 is the
    // first without the second.
    EXPECT_TRUE(r.ok());
    EXPECT_FALSE(r.isSuccess());
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.body, "{\"message\":\"nope\"}");
    EXPECT_EQ(r.header("content-type").value_or(""), "application/json");
    EXPECT_EQ(exchange(client, get(server.url("/busy"))).status, 503);
}

TEST(HttpClient, ABodySplitAcrossManyReadsArrivesWhole)
{
    FakeHttpServer server;
    QByteArray body;
    for (int i = 0; i < 300; ++i)
        body += "{\"id\":" + QByteArray::number(i) + "},";
    auto reply = FakeHttpReply::json(body);
    // The body is 10 * 9 + 90 * 10 + 200 * 11 = 3190 bytes, so pieces of 97 make 33 reads, with
    // cuts falling in the middle of objects.
    reply.chunkSize = 97;
    reply.chunkDelayMs = 2;
    server.route("/list", reply);
    HttpClient client;
    const auto r = exchange(client, get(server.url("/list")));
    ASSERT_TRUE(r.isSuccess());
    EXPECT_EQ(r.body, body);
}

TEST(HttpClient, SecretHeadersStayWithTheirOriginAcrossRedirects)
{
    FakeHttpServer first;
    // A second loopback address gives a server with another host name in its URL, and so another
    // origin.
    FakeHttpServer other(QHostAddress(QStringLiteral("127.0.0.2")));
    ASSERT_TRUE(other.isListening());
    other.route("/landing", FakeHttpReply::json("{\"where\":\"other\"}"));
    first.route("/same", FakeHttpReply::redirect(first.url("/final")));
    first.route("/final", FakeHttpReply::json("{\"where\":\"first\"}"));
    first.route("/away", FakeHttpReply::redirect(other.url("/landing"), 307));
    // Same host as the first server but another port, which is enough to make it a different
    // origin.
    FakeHttpServer samehostOtherPort;
    samehostOtherPort.route("/p", FakeHttpReply::json("{}"));
    first.route("/port", FakeHttpReply::redirect(samehostOtherPort.url("/p")));

    HttpClient client;
    auto rq = get(first.url("/away"));
    rq.headers.push_back({"Accept", "application/json"});
    rq.secretHeaders.push_back({"Authorization", "Bearer s3cret"});
    rq.secretHeaders.push_back({"X-N8N-API-KEY", "k3y"});
    auto r = exchange(client, rq);
    ASSERT_TRUE(r.isSuccess());
    EXPECT_EQ(r.body, "{\"where\":\"other\"}");
    ASSERT_EQ(other.requests().size(), 1);
    EXPECT_FALSE(other.requests()[0].headers.contains("authorization"));
    EXPECT_FALSE(other.requests()[0].headers.contains("x-n8n-api-key"));
    // Ordinary headers do follow the redirect, so the two checks above cannot pass just because
    // all headers were dropped.
    EXPECT_EQ(other.requests()[0].headers.value("accept"), "application/json");
    EXPECT_EQ(first.requests()[0].headers.value("authorization"), "Bearer s3cret");

    rq.url = first.url("/port");
    ASSERT_TRUE(exchange(client, rq).isSuccess());
    ASSERT_EQ(samehostOtherPort.requests().size(), 1);
    EXPECT_FALSE(samehostOtherPort.requests()[0].headers.contains("authorization"));

    // The positive case: a redirect within the origin must keep the secret header, or a server
    // that merely moves a path would refuse the request.
    rq.url = first.url("/same");
    r = exchange(client, rq);
    ASSERT_TRUE(r.isSuccess());
    EXPECT_EQ(r.body, "{\"where\":\"first\"}");
    EXPECT_EQ(first.requests().last().path, "/final");
    EXPECT_EQ(first.requests().last().headers.value("authorization"), "Bearer s3cret");
}

TEST(HttpClient, RedirectsToOtherSchemesAndEndlessRedirectsFail)
{
    FakeHttpServer server;
    server.route("/file", FakeHttpReply::redirect(QUrl(QStringLiteral("file:///etc/passwd"))));
    server.route("/loop", FakeHttpReply::redirect(server.url("/loop")));
    HttpClient client;
    // A redirect target has to pass the same scheme rule as a first address, and fails with the
    // same error.
    EXPECT_EQ(exchange(client, get(server.url("/file"))).error, HttpResponse::Error::badAddress);
    auto rq = get(server.url("/loop"));
    rq.maxRedirects = 3;
    EXPECT_EQ(exchange(client, rq).error, HttpResponse::Error::tooManyRedirects);
    // The first request plus three followed redirects makes 4; the fourth redirect is refused
    // before it reaches the server.
    EXPECT_EQ(server.count("/loop"), 4);
}

TEST(HttpClient, ASlowServerRunsIntoTheDeadline)
{
    FakeHttpServer server;
    auto slow = FakeHttpReply::json("{}");
    slow.delayMs = 3000;
    server.route("/slow", slow);
    auto trickle = FakeHttpReply::json(QByteArray(400, 'x'));
    trickle.chunkSize = 10;
    trickle.chunkDelayMs = 50; // steady bytes, but 2 s in all
    server.route("/trickle", trickle);
    HttpClient client;
    for (const char *path : {"/slow", "/trickle"}) {
        auto rq = get(server.url(QString::fromLatin1(path)));
        // The trickle sends a piece each 50 ms, so a limit on silence between reads would not
        // fire; the 400 ms must cover the whole exchange.
        rq.timeoutMs = 400;
        QElapsedTimer t;
        t.start();
        const auto r = exchange(client, rq);
        EXPECT_EQ(r.error, HttpResponse::Error::timeout) << path;
        // The bound lies below both the 3 s delay and the 2 s trickle, so waiting for the full
        // reply cannot pass.
        EXPECT_LT(t.elapsed(), 1500) << path;
        EXPECT_FALSE(r.errorText().contains(QStringLiteral("127.0.0.1")));
    }
    // Requests that timed out must also leave the count of running ones, not just report their
    // error.
    EXPECT_TRUE(waitFor([&] { return client.running() == 0; }));
}

TEST(HttpClient, OversizedBodiesAreCutOff)
{
    FakeHttpServer server;
    server.route("/declared", FakeHttpReply::json(QByteArray(5000, 'a')));
    auto unannounced = FakeHttpReply::json(QByteArray(5000, 'b'));
    // With no length announced, the client can notice the size only while reading: 500 and 1000
    // bytes fit in 1024, the third piece makes 1500.
    unannounced.omitLength = true;
    unannounced.chunkSize = 500;
    unannounced.chunkDelayMs = 2;
    server.route("/streamed", unannounced);
    server.route("/fits", FakeHttpReply::json(QByteArray(1000, 'c')));
    HttpClient client;
    for (const char *path : {"/declared", "/streamed"}) {
        auto rq = get(server.url(QString::fromLatin1(path)));
        rq.maxBodyBytes = 1024;
        EXPECT_EQ(exchange(client, rq).error, HttpResponse::Error::tooLarge) << path;
    }
    auto rq = get(server.url("/fits"));
    rq.maxBodyBytes = 1024;
    // The same limit lets a body of 1000 bytes through whole, so the limit does not cut short what
    // fits.
    EXPECT_EQ(exchange(client, rq).body.size(), 1000);
}

TEST(HttpClient, AHangUpIsATransportFailure)
{
    FakeHttpServer server;
    FakeHttpReply gone;
    gone.hangUp = true;
    server.route("/gone", gone);
    HttpClient client;
    EXPECT_EQ(exchange(client, get(server.url("/gone"))).error, HttpResponse::Error::transport);

    // Holds a port number that refuses connections, so the failure here comes before any request
    // is sent, unlike the hang-up above.
    const HeldPort closed(HeldPort::refusing);
    ASSERT_NE(closed.port(), 0);
    EXPECT_EQ(exchange(client, get(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closed.port())))).error,
              HttpResponse::Error::transport);
}

TEST(HttpClient, TheLogHoldsMethodHostAndPathOnly)
{
    FakeHttpServer server;
    server.route("/v1/items", FakeHttpReply::json("{\"token\":\"body-secret\"}"));
    HttpClient client;
    client.setLogFile(QStringLiteral("http-test.log"));
    HttpRequest rq = get(server.url("/v1/items?api_key=query-secret"));
    rq.method = "POST";
    rq.body = "{\"password\":\"body-secret\"}";
    rq.secretHeaders.push_back({"Authorization", "Bearer header-secret"});
    ASSERT_TRUE(exchange(client, rq).isSuccess());
    QFile f(appLogFolder() + QStringLiteral("/http-test.log"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray log = f.readAll();
    // The host is followed directly by the path, so the server's port is not logged either.
    EXPECT_TRUE(log.contains("POST 127.0.0.1/v1/items")) << log.constData();
    // The query, both bodies and the header value all contain the word "secret", so this one
    // search covers the four places.
    EXPECT_FALSE(log.contains("secret")) << log.constData();
}
