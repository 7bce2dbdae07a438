/*
 * Runs the n8n poller against a local fake server that serves a list of executions and the names
 * of two workflows. The first poll only learns which runs exist; later polls turn newly finished
 * runs into entries in the state, a sound and the pill's text. The tests change the fake's list
 * between polls and move the fixture's clock to trigger the next one. The last test checks which
 * stored addresses lead to a request at all.
 */
#include "poller_fixture.h"

#include "integrations/n8n_poller.h"

#include <gtest/gtest.h>

namespace {

// Builds one execution as the API would list it. A failed run carries an error message, a
// successful one the last node and its output, and the pill takes its second line from these.
QByteArray execution(int id, const char *workflowId, const char *status, bool withData = true)
{
    QJsonObject o{{"id", QString::number(id)}, {"workflowId", workflowId}, {"status", status},
                  {"finished", QString::fromLatin1(status) == "success"},
                  {"stoppedAt", "2026-01-05T08:59:00.000Z"}};
    if (withData) {
        QJsonObject resultData;
        if (QString::fromLatin1(status) == "error") {
            resultData.insert("error", QJsonObject{{"message", "Timeout calling Slack"}});
        } else {
            resultData.insert("lastNodeExecuted", "Send Email");
            // The nesting is node, run, output, item: one run of "Send Email" with one output
            // holding two empty items, which the pill shows as "2 items".
            resultData.insert("runData", QJsonObject{{"Send Email", QJsonArray{QJsonObject{
                {"data", QJsonObject{{"main", QJsonArray{QJsonArray{QJsonObject{}, QJsonObject{}}}}}}}}}});
        }
        o.insert("data", QJsonObject{{"resultData", resultData}});
    }
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// The handler captures this and reads executions at each request, so a test changes the next
// answer by assigning the list. An instance must stay where it was built.
struct N8nFake
{
    FakeHttpServer server;
    QList<QByteArray> executions;
    N8nFake()
    {
        server.setHandler([this](const FakeHttpRequest &rq) {
            if (rq.path == "/hook/api/v1/executions")
                return FakeHttpReply::json("{\"data\":[" + executions.join(',') + "],\"nextCursor\":null}");
            if (rq.path == "/hook/api/v1/workflows")
                return FakeHttpReply::json(R"({"data":[{"id":"w1","name":"Daily digest"},{"id":"w2","name":"Alerts"}]})");
            return FakeHttpReply::json("{}", 404);
        });
    }
};

} // namespace

TEST(N8nPoller, NewRunsUpdateThePillInOrderAndTheFilterDropsOthers)
{
    N8nFake fake;
    // The address has a path and a trailing slash, while the fake answers only under /hook/api/v1.
    // A doubled or lost slash would end in the 404.
    PollerFixture f({{QStringLiteral("n8n-url"), fake.server.base() + QStringLiteral("/hook/")},
                     {QStringLiteral("n8n-api-key"), QStringLiteral("n8n-key")}});
    fake.executions = {execution(10, "w1", "success"), execution(9, "w2", "error")};
    N8nPoller p(f.deps());
    p.start();
    f.tickAndWait(p, 1000);
    EXPECT_TRUE(f.state->n8nRuns().isEmpty()); // already there at start
    EXPECT_EQ(fake.server.requests()[0].headers.value("x-n8n-api-key"), "n8n-key");

    // Run 10 is already known and 13 is still going, so 11 and 12 are the news. They are announced
    // oldest first, error then finish, though the list shows the newest first.
    fake.executions = {execution(13, "w2", "running"), execution(12, "w1", "success"),
                       execution(11, "w2", "error"), execution(10, "w1", "success")};
    f.tickAndWait(p, 60000);
    ASSERT_EQ(f.state->n8nRuns().size(), 2);
    EXPECT_EQ(f.state->n8nRuns()[0].workflow, QStringLiteral("Daily digest")); // newest first
    EXPECT_TRUE(f.state->n8nRuns()[0].success);
    EXPECT_EQ(f.state->n8nRuns()[1].workflow, QStringLiteral("Alerts"));
    EXPECT_EQ(f.state->n8nRuns()[1].detail, std::optional<QString>(QStringLiteral("Timeout calling Slack")));
    EXPECT_EQ(f.sound.played, (QStringList{"error", "finish"}));
    const AgentTask *pill = f.task(QStringLiteral("integration_n8n"));
    ASSERT_NE(pill, nullptr);
    EXPECT_EQ(pill->state, BotState::finished);
    EXPECT_EQ(pill->steps, (QStringList{"Daily digest", "Send Email · 2 items"}));

    // Only "Alerts" is watched: a new digest run leaves no trace.
    f.state->setN8nWorkflowFilter({QStringLiteral("Alerts")});
    fake.executions.prepend(execution(14, "w1", "success"));
    f.tickAndWait(p, 60000);
    EXPECT_EQ(f.state->n8nRuns().size(), 2);
    EXPECT_EQ(f.sound.played.size(), 2);
    EXPECT_EQ(f.task(QStringLiteral("integration_n8n"))->steps.first(), QStringLiteral("Daily digest"));
    // The run that was still going is announced once it has finished.
    fake.executions.replace(1, execution(13, "w2", "error"));
    f.tickAndWait(p, 60000);
    // Run 13 counts although 14, with a higher id, was seen a poll earlier. Remembering just the
    // highest id would lose runs that finish late.
    EXPECT_EQ(f.state->n8nRuns().size(), 3);
    EXPECT_EQ(f.task(QStringLiteral("integration_n8n"))->state, BotState::error);
}

TEST(N8nPoller, AnAddressWithoutAWebSchemeGetsNoKey)
{
    N8nFake fake;
    const QString hostAndPort = fake.server.base().mid(QStringLiteral("http://").size());
    for (const QString &address : {hostAndPort + QStringLiteral("/hook"), QStringLiteral("file:///etc/passwd"),
                                   QStringLiteral("ftp://") + hostAndPort}) {
        PollerFixture f({{QStringLiteral("n8n-url"), address}, {QStringLiteral("n8n-api-key"), QStringLiteral("k")}});
        N8nPoller p(f.deps());
        p.pollNow();
        f.settle(p);
        EXPECT_TRUE(fake.server.requests().isEmpty()) << address.toStdString();
    }
}
