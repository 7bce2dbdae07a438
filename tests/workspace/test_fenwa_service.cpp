/*
 * Sends service requests through a FenwaDelegate to the fixture's server and checks the result the
 * caller gets. The call() helper turns the callback into a return value, so the tests read as
 * plain request and answer. The server side is seen in two ways: /api/echo hands back what
 * arrived, and the fixture's report lists the requests that reached it. A delegate carries
 * requests only between its start and applicationWillTerminate(); the last test checks both ends
 * of that span.
 */
#include "fenwa_fixture.h"

#include <QTest>

namespace {

// Waits up to 10 seconds for the callback. If none comes, the failure is recorded and a default
// ServiceResult is returned, so the caller's own checks still run.
ServiceResult call(FenwaDelegate &delegate, const QString &path, const QString &method = QStringLiteral("GET"),
                   const std::optional<QMap<QString, QString>> &body = std::nullopt)
{
    std::optional<ServiceResult> result;
    delegate.serviceRequest(path, method, body, [&](const ServiceResult &r) { result = r; });
    EXPECT_FALSE(result) << "the answer must come later, not inside the call";
    EXPECT_TRUE(waitFor([&] { return result.has_value(); }, 10000));
    return result.value_or(ServiceResult{});
}

QString replyPath(int status, const QByteArray &body)
{
    // The body goes in last because its percent escapes look like place markers: "[1,2]" becomes
    // "%5B1%2C2%5D", and a later arg() would replace the "%5" in it. Escaping also keeps "&" or
    // "#" in a body from cutting the query short.
    return QStringLiteral("/api/reply?status=%1&body=%2").arg(status).arg(QString::fromLatin1(body.toPercentEncoding()));
}

} // namespace

TEST(FenwaService, RepliesAndErrors)
{
    FenwaFixture fx;
    auto delegate = fx.started();
    ASSERT_TRUE(delegate->serverVerified());

    struct Case
    {
        int status;
        QByteArray body;
        bool ok;
        QJsonObject object;  // on success
        QString error;       // "Pebblo"/1 text on failure
    };
    const QString fallback = QStringLiteral("No se pudo comprobar la conexión.");
    // Only status 200 succeeds, so 201 fails even with a good object. A 200 body that is not a
    // JSON object still succeeds, with an empty object. On failure the server's "error" is used
    // only if it is a string: 7 gives the fallback text.
    const Case cases[] = {
        {200, R"({"a":1,"b":"x"})", true, QJsonObject{{"a", 1}, {"b", "x"}}, {}},
        {200, "[1,2]", true, {}, {}},
        {200, "not json", true, {}, {}},
        {200, "", true, {}, {}},
        {201, R"({"a":1})", false, {}, fallback},
        {400, R"({"error":"Clave no válida."})", false, {}, QStringLiteral("Clave no válida.")},
        {400, R"({"error":7})", false, {}, fallback},
        {500, "[]", false, {}, fallback},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        SCOPED_TRACE(c.body.toStdString());
        const ServiceResult r = call(*delegate, replyPath(c.status, c.body));
        // Must be fatal: the failure branch below dereferences r.error.
        ASSERT_EQ(r.ok(), c.ok);
        if (c.ok) {
            EXPECT_EQ(r.object, c.object);
        } else {
            EXPECT_EQ(r.error->domain, QStringLiteral("Pebblo"));
            EXPECT_EQ(r.error->code, 1);
            EXPECT_EQ(r.error->description, c.error);
        }
    }
    delegate->applicationWillTerminate();
}

TEST(FenwaService, BodiesAndHeaders)
{
    FenwaFixture fx;
    auto delegate = fx.started();
    struct Case
    {
        const char *method;
        std::optional<QMap<QString, QString>> body;
        QJsonValue sentBody;
        QJsonValue contentType;
    };
    // The echoed body is compared as text, so the escaping of k"1 counts too. Without a body, POST
    // and DELETE send "{}"; GET drops even a given body and names no content type.
    const Case cases[] = {
        {"POST", std::nullopt, QStringLiteral("{}"), QStringLiteral("application/json")},
        {"PUT", QMap<QString, QString>{{"apiKey", "k\"1"}}, QStringLiteral(R"({"apiKey":"k\"1"})"),
         QStringLiteral("application/json")},
        {"GET", QMap<QString, QString>{{"x", "y"}}, QString(), QJsonValue::Null},
        {"DELETE", std::nullopt, QStringLiteral("{}"), QStringLiteral("application/json")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.method);
        const ServiceResult r = call(*delegate, QStringLiteral("/api/echo"), QString::fromLatin1(c.method), c.body);
        ASSERT_TRUE(r.ok()) << (r.error ? r.error->description.toStdString() : "");
        EXPECT_EQ(r.object["body"], c.sentBody);
        EXPECT_EQ(r.object["contentType"], c.contentType);
        EXPECT_EQ(r.object["language"], QJsonValue::Null) << "no language given, none named";
    }
    delegate->applicationWillTerminate();
}

TEST(FenwaService, TheProgramsLanguageReachesTheServerAndThePage)
{
    FenwaFixture fx;
    fx.deps.language = QStringLiteral("pt-BR");
    auto delegate = fx.started();
    ASSERT_TRUE(delegate->serverVerified());
    // The language sits in the query, which reaches the server; the token sits in the fragment,
    // which browsers keep out of the request.
    EXPECT_EQ(delegate->firstPageUrl().toString(),
              QStringLiteral("http://127.0.0.1:%1/?native=1&lang=pt-BR#token=%2").arg(delegate->port()).arg(delegate->token()));
    const ServiceResult r = call(*delegate, QStringLiteral("/api/echo"), QStringLiteral("POST"));
    ASSERT_TRUE(r.ok()) << (r.error ? r.error->description.toStdString() : "");
    EXPECT_EQ(r.object["language"], QStringLiteral("pt-BR"));
    delegate->applicationWillTerminate();
}

TEST(FenwaService, TimeoutIsTheTransportError)
{
    FenwaFixture fx;
    // Far below the 10 seconds call() waits, so the delegate's own limit ends the request first.
    fx.deps.serviceTimeoutMs = 400;
    auto delegate = fx.started();
    const ServiceResult r = call(*delegate, QStringLiteral("/api/slow"));
    ASSERT_TRUE(r.error);
    // The domain tells transport failures from the delegate's own "Pebblo" errors.
    EXPECT_NE(r.error->domain, QStringLiteral("Pebblo"));
    EXPECT_FALSE(r.error->description.isEmpty());
    delegate->applicationWillTerminate();
}

// No call (and no token) leaves while our server is not the one answering,
// and paths that could reach elsewhere on the server are refused.
TEST(FenwaService, RefusedCalls)
{
    FenwaFixture fx(QStringLiteral("exit0"));
    // Made but not started, so the refusal needs no server.
    auto delegate = fx.make();
    const QString notStarted = QStringLiteral("El servicio de Pebblo aún no ha arrancado.");
    ServiceResult before = call(*delegate, QStringLiteral("/api/echo"));
    ASSERT_TRUE(before.error);
    EXPECT_EQ(before.error->description, notStarted);

    FenwaFixture okFx;
    auto running = okFx.started();
    const QString bad = QStringLiteral("La dirección del servicio no es válida.");
    // "%2e%2e" decodes to ".." and "%2F" to "/", so escaped forms must be refused like plain ones.
    for (const char *path : {"/api/../report", "/api/%2e%2e/report", "/report", "api/echo", "/api/echo#x",
                             "/api/a b", "/api/a%2Fb"}) {
        SCOPED_TRACE(path);
        const ServiceResult r = call(*running, QString::fromLatin1(path));
        ASSERT_TRUE(r.error);
        EXPECT_EQ(r.error->domain, QStringLiteral("Pebblo"));
        EXPECT_EQ(r.error->description, bad);
    }
    EXPECT_EQ(okFx.requestsTo(QStringLiteral("/report")), 0);
    // A query is still allowed after a valid path.
    EXPECT_TRUE(call(*running, QStringLiteral("/api/echo?x=1")).ok());

    // Once the server has ended, calls stop at once.
    running->applicationWillTerminate();
    // Counted after the shutdown, so an equal count below proves the last call sent nothing.
    const int seen = okFx.report(QStringLiteral("request")).size();
    const ServiceResult after = call(*running, QStringLiteral("/api/echo"));
    ASSERT_TRUE(after.error);
    EXPECT_EQ(after.error->description, notStarted);
    EXPECT_EQ(okFx.report(QStringLiteral("request")).size(), seen);
}
