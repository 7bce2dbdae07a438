/*
 * Feeds the Vercel, Resend, Stripe, Cal.com and Notion pollers canned API answers from a local
 * fake server and checks what they leave in the shared state. Each test stores the service's key,
 * points the poller at the fake with setBaseURL, runs a poll and waits for it to settle before
 * reading. Handlers capture local variables by reference, so a test scripts the next answer by
 * changing a variable between polls. Vercel and Stripe also have their sounds checked, because
 * what the first poll finds must stay silent.
 */
#include "poller_fixture.h"

#include "integrations/service_pollers.h"

#include <gtest/gtest.h>

namespace {

// Builds one deployment entry. Without a message the whole meta object is left out, as for a
// deployment that has no commit behind it.
QByteArray deployment(const char *uid, const char *name, const char *state, qint64 created,
                      const char *message = nullptr)
{
    // The number goes through double because JSON numbers are doubles in Qt; whole values up to
    // 2^53 stay exact.
    QJsonObject o{{"uid", uid}, {"name", name}, {"url", QString::fromLatin1(name) + "-x.vercel.app"},
                  {"state", state}, {"created", double(created)}};
    if (message)
        o.insert("meta", QJsonObject{{"githubCommitMessage", message}, {"githubCommitRef", "main"}});
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QByteArray deployments(const QList<QByteArray> &items)
{
    QByteArray out = "{\"deployments\":[";
    for (int i = 0; i < items.size(); ++i)
        out += (i ? "," : "") + items[i];
    return out + "]}";
}

// The amount is in the currency's minor unit: 300 in eur is shown as "3.00".
QByteArray charge(const char *id, qint64 amount, qint64 created)
{
    return QJsonDocument(QJsonObject{{"id", id}, {"amount", double(amount)}, {"currency", "eur"},
                                     {"description", "Order"}, {"created", double(created)},
                                     {"status", "succeeded"}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

TEST(VercelPoller, PublishesFinishedDeploymentsAndAnnouncesOnlyANewWatchedOne)
{
    PollerFixture f({{QStringLiteral("vercel-token"), QStringLiteral("vt")}});
    FakeHttpServer server;
    QByteArray answer = deployments({deployment("d3", "web", "BUILDING", 3000), deployment("d2", "web", "READY", 2000),
                                     deployment("d1", "docs", "CANCELED", 1000)});
    server.setHandler([&](const FakeHttpRequest &) { return FakeHttpReply::json(answer); });
    VercelPoller p(f.deps());
    p.setBaseURL(server.base());
    p.start();
    f.tickAndWait(p, 1000);
    ASSERT_EQ(f.state->vercelDeployments().size(), 2); // the build under way is left out
    EXPECT_EQ(f.state->vercelDeployments()[0].id, QStringLiteral("d2"));
    EXPECT_EQ(server.requests()[0].target, "/v6/deployments?limit=5");
    EXPECT_EQ(server.requests()[0].headers.value("authorization"), "Bearer vt");
    EXPECT_TRUE(f.sound.played.isEmpty()); // what was there at start is not news

    // A new deployment of a project outside the watch list: published, not announced.
    f.state->setVercelProjectFilter({QStringLiteral("web")});
    // d4 is new, but its project docs is not in the filter. It heads the published list without a
    // sound or a reveal.
    answer = deployments({deployment("d4", "docs", "ERROR", 4000), deployment("d2", "web", "READY", 2000)});
    f.tickAndWait(p, 60000);
    EXPECT_EQ(f.state->vercelDeployments().first().id, QStringLiteral("d4"));
    EXPECT_TRUE(f.sound.played.isEmpty());
    EXPECT_EQ(f.reveals, 0);

    // d5 belongs to the watched project, so its ERROR state picks the error sound and the pill's
    // state, and the commit message becomes the pill's second step.
    answer = deployments({deployment("d5", "web", "ERROR", 5000, "Fix the build"), deployment("d4", "docs", "ERROR", 4000)});
    f.tickAndWait(p, 60000);
    EXPECT_EQ(f.sound.played, QStringList{QStringLiteral("error")});
    const AgentTask *pill = f.task(QStringLiteral("integration_vercel"));
    ASSERT_NE(pill, nullptr);
    EXPECT_EQ(pill->state, BotState::error);
    EXPECT_EQ(pill->steps, (QStringList{"web", "Fix the build"}));
    EXPECT_EQ(f.reveals, 1);

    // The answer is unchanged and d5 was already announced, so the sound count must stay at 1.
    f.tickAndWait(p, 60000); // the same newest deployment again
    EXPECT_EQ(f.sound.played.size(), 1);
}

TEST(ResendPoller, FirstFiveAndTheTotalFromTheAnswer)
{
    PollerFixture f({{QStringLiteral("resend-api-key"), QStringLiteral("re_1")}});
    FakeHttpServer server;
    QByteArray extra;
    server.setHandler([&](const FakeHttpRequest &) {
        QByteArray list = "[";
        // Seven emails go out and five are kept, so the list's own size can't be mistaken for the
        // total.
        for (int i = 0; i < 7; ++i)
            list += QByteArray(i ? "," : "") + "{\"id\":\"e" + QByteArray::number(i)
                    + "\",\"to\":[\"ana@example.com\"],\"subject\":\"Hi\",\"created_at\":\"2026-01-05 08:59:00.5+00\","
                      "\"last_event\":\"delivered\"}";
        return FakeHttpReply::json("{\"object\":\"list\"" + extra + ",\"data\":" + list + "]}");
    });
    ResendPoller p(f.deps());
    p.setBaseURL(server.base());
    struct Case { QByteArray extra; qint64 total; };
    // The total comes from the first source present: total (42, although count says 9), then count
    // (9), then the number of entries in the answer (7, not the five kept).
    for (const Case &c : {Case{",\"total\":42,\"count\":9", 42}, Case{",\"count\":9", 9}, Case{"", 7}}) {
        extra = c.extra;
        p.pollNow();
        f.settle(p);
        ASSERT_EQ(f.state->resendEmails().size(), 5);
        EXPECT_EQ(f.state->resendEmails()[0].id, QStringLiteral("e0"));
        EXPECT_EQ(f.state->resendTotal(), std::optional<qint64>(c.total));
    }
    const ResendEmail &e = f.state->resendEmails()[0];
    // The short recipient is the part before the @ of the address.
    EXPECT_EQ(e.recipientShort(), QStringLiteral("ana"));
    EXPECT_TRUE(e.isDelivered());
    EXPECT_EQ(e.timeAgo(f.time.now()), QStringLiteral("just now"));
}

TEST(StripePoller, FirstListAsItComesThenNewPaymentsOnTopAndTheShownBalanceLater)
{
    PollerFixture f({{QStringLiteral("stripe-api-key"), QStringLiteral("sk_test")}});
    FakeHttpServer server;
    qint64 balance = 12000;
    // Charges are listed newest first, and the first poll keeps that order: c3 ends up on top.
    QList<QByteArray> charges = {charge("c3", 300, 30), charge("c2", 200, 20), charge("c1", 100, 10)};
    server.setHandler([&](const FakeHttpRequest &rq) {
        if (rq.path == "/v1/balance")
            return FakeHttpReply::json("{\"available\":[{\"amount\":" + QByteArray::number(balance)
                                       + ",\"currency\":\"usd\"}],\"pending\":[]}");
        if (rq.path == "/v1/charges")
            return FakeHttpReply::json("{\"data\":[" + charges.join(',') + "]}");
        return FakeHttpReply::json("{}", 404);
    });
    StripePoller p(f.deps());
    p.setBaseURL(server.base());
    EXPECT_FALSE(f.state->stripeLoaded());
    p.pollNow();
    p.pollNow(); // joins the first
    f.settle(p);
    EXPECT_EQ(server.count("/v1/charges"), 1);
    EXPECT_TRUE(f.state->stripeLoaded());
    EXPECT_EQ(f.state->stripeBalance(), 12000);
    // The first balance is shown at once; the delay checked further down applies to a later
    // change.
    EXPECT_EQ(f.state->stripeDisplayBalance(), 12000);
    EXPECT_EQ(f.state->stripeCurrency(), QStringLiteral("usd"));
    ASSERT_EQ(f.state->stripePayments().size(), 3);
    EXPECT_EQ(f.state->stripePayments()[0].id, QStringLiteral("c3"));
    EXPECT_EQ(f.state->stripePayments()[0].amountFormatted(), QStringLiteral("3.00"));
    EXPECT_TRUE(f.sound.played.isEmpty());

    balance = 12900;
    // c3 overlaps with the earlier answer and must appear once. Only c5 and c4 are new; c2 and c1,
    // absent from this answer, are gone from the list afterwards.
    charges = {charge("c5", 500, 50), charge("c4", 400, 40), charge("c3", 300, 30)};
    p.pollNow();
    f.settle(p);
    QStringList ids;
    for (const auto &pay : f.state->stripePayments())
        ids << pay.id;
    EXPECT_EQ(ids, (QStringList{"c5", "c4", "c3"}));
    // Two new payments in one poll give a single sound.
    EXPECT_EQ(f.sound.played, QStringList{QStringLiteral("finish")});
    EXPECT_EQ(f.state->stripeBalance(), 12900);
    // The real balance changes with the poll, while the shown one holds 12000 for 500 ms more. The
    // two steps of 499 and 1 ms pin that moment down.
    EXPECT_EQ(f.state->stripeDisplayBalance(), 12000);
    f.time.advance(499);
    EXPECT_EQ(f.state->stripeDisplayBalance(), 12000);
    f.time.advance(1);
    EXPECT_EQ(f.state->stripeDisplayBalance(), 12900);
}

TEST(StripePoller, ARefusedKeyIsShownAndClearedByTheNextGoodPoll)
{
    PollerFixture f({{QStringLiteral("stripe-api-key"), QStringLiteral("sk_bad")}});
    FakeHttpServer server;
    bool refuse = true;
    server.setHandler([&](const FakeHttpRequest &rq) {
        // The service's message repeats the key. The checks below require an error text that tells
        // of the refusal without carrying the key into the state.
        if (refuse)
            return FakeHttpReply::json(R"({"error":{"message":"Invalid API Key provided: sk_bad"}})", 401);
        if (rq.path == "/v1/balance")
            return FakeHttpReply::json(R"({"available":[{"amount":0,"currency":"jpy"}]})");
        return FakeHttpReply::json(R"({"data":[]})");
    });
    StripePoller p(f.deps());
    p.setBaseURL(server.base());
    p.pollNow();
    f.settle(p);
    ASSERT_TRUE(f.state->stripeError().has_value());
    EXPECT_TRUE(f.state->stripeError()->contains(QStringLiteral("refused the key")));
    EXPECT_FALSE(f.state->stripeError()->contains(QStringLiteral("sk_bad")));
    // A refused poll is not a load, so the state can tell "never read" from "read and empty".
    EXPECT_FALSE(f.state->stripeLoaded());
    refuse = false;
    p.pollNow();
    f.settle(p);
    EXPECT_FALSE(f.state->stripeError().has_value());
    // A zero balance and an empty charge list still count as loaded, and the currency comes from
    // the balance since there is no payment to take it from.
    EXPECT_TRUE(f.state->stripeLoaded());
    EXPECT_EQ(f.state->stripeCurrency(), QStringLiteral("jpy"));
}

TEST(CalcomPoller, BookingsOnSuccessAndAnErrorOtherwise)
{
    PollerFixture f({{QStringLiteral("calcom-api-key"), QStringLiteral("cal_live")}});
    FakeHttpServer server;
    int status = 500;
    server.setHandler([&](const FakeHttpRequest &rq) {
        // Checked inside the handler, so the failing poll is held to the version header as well as
        // the good one.
        EXPECT_EQ(rq.headers.value("cal-api-version"), "2024-08-13");
        if (status != 200)
            return FakeHttpReply::json("{}", status);
        return FakeHttpReply::json(R"({"status":"success","data":[{"id":7,"title":"Intro call",
            "start":"2026-01-06T15:00:00.000Z","end":"2026-01-06T15:30:00.000Z","status":"accepted",
            "description":"Bring the figures","attendees":[{"name":"Bo","email":"bo@example.com"}]}]})");
    });
    CalcomPoller p(f.deps());
    p.setBaseURL(server.base());
    p.pollNow();
    f.settle(p);
    // Status 500 leaves the bookings unloaded and sets an error; the 200 that follows reverses
    // both.
    EXPECT_FALSE(f.state->calcomLoaded());
    ASSERT_TRUE(f.state->calcomError().has_value());
    status = 200;
    p.pollNow();
    f.settle(p);
    EXPECT_TRUE(f.state->calcomLoaded());
    EXPECT_FALSE(f.state->calcomError().has_value());
    ASSERT_EQ(f.state->calcomBookings().size(), 1);
    const CalcomBooking &b = f.state->calcomBookings()[0];
    EXPECT_EQ(b.id, 7);
    EXPECT_EQ(b.attendeeName, std::optional<QString>(QStringLiteral("Bo")));
    // The notes are taken from the booking's description, while the name comes from its attendees
    // list.
    EXPECT_EQ(b.attendeeNotes, std::optional<QString>(QStringLiteral("Bring the figures")));
    // The trailing Z has to be read as UTC; taken as local time, 15:00 would be another moment
    // wherever the zone is not UTC.
    EXPECT_EQ(b.startTime, QDateTime(QDate(2026, 1, 6), QTime(15, 0), Qt::UTC));
}

TEST(NotionPoller, RecentPagesWithTitleAndEmoji)
{
    PollerFixture f({{QStringLiteral("notion-api-key"), QStringLiteral("secret_n")}});
    FakeHttpServer server;
    // The first title arrives in two fragments, "Road" and "map", which must be joined without a
    // space. The second page has a null icon and an empty title list, and still has to be kept.
    server.route("/v1/search", FakeHttpReply::json(R"({"object":"list","results":[
        {"object":"page","id":"p1","url":"https://www.notion.so/p1","last_edited_time":"2026-01-05T08:00:00.000Z",
         "icon":{"type":"emoji","emoji":"📝"},
         "properties":{"Name":{"id":"title","type":"title","title":[{"plain_text":"Road"},{"plain_text":"map"}]}}},
        {"object":"page","id":"p2","url":"https://www.notion.so/p2","last_edited_time":"2026-01-04T08:00:00.000Z",
         "icon":null,"properties":{"title":{"type":"title","title":[]}}}]})"));
    NotionPoller p(f.deps());
    p.setBaseURL(server.base());
    p.pollNow();
    f.settle(p);
    // One poll is one request; the search is sent as a POST although it only reads.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].method, "POST");
    EXPECT_EQ(server.requests()[0].headers.value("notion-version"), "2022-06-28");
    EXPECT_TRUE(f.state->notionLoaded());
    ASSERT_EQ(f.state->notionPages().size(), 2);
    EXPECT_EQ(f.state->notionPages()[0].title, QStringLiteral("Roadmap"));
    EXPECT_EQ(f.state->notionPages()[0].emoji, std::optional<QString>(QStringLiteral("📝")));
    // A null icon gives no emoji at all, not an empty text.
    EXPECT_FALSE(f.state->notionPages()[1].emoji.has_value());
}

TEST(ServicePollers, NoKeyNoRequestAndNoError)
{
    PollerFixture f;
    FakeHttpServer server;
    VercelPoller vercel(f.deps());
    ResendPoller resend(f.deps());
    StripePoller stripe(f.deps());
    CalcomPoller calcom(f.deps());
    NotionPoller notion(f.deps());
    // The list type is spelled out because pointers to five different classes share no type that a
    // plain braced list could deduce.
    for (Poller *p : std::initializer_list<Poller *>{&vercel, &resend, &stripe, &calcom, &notion}) {
        p->setBaseURL(server.base());
        p->start();
    }
    f.time.advance(1000);
    // The two advances cover the first poll and one full period, so a poller that sent a request
    // on its second round would be caught too.
    f.time.advance(60000);
    // Running the event loop gives a wrongly sent request the chance to arrive before the check
    // for none.
    QCoreApplication::processEvents();
    EXPECT_TRUE(server.requests().isEmpty());
    // A service without a key counts as not set up, so the state carries no error for it.
    EXPECT_FALSE(f.state->stripeError() || f.state->calcomError() || f.state->notionError());
}
