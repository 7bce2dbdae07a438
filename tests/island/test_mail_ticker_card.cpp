// The Gmail pill's card on virtual time: the lines and total it makes of
// the watcher's mailboxes, and when its ticker rolls.
#include "island/mail_ticker_card_model.h"
#include "platform/virtual_time.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using Box = GmailWatcher::Mailbox;

// Calls the static functions with plain lists, so neither a watcher nor a clock is needed.
TEST(MailTickerCard, LinesAndTotalOfTheMailboxes)
{
    struct Case
    {
        QList<Box> boxes;
        QStringList lines;
        QString subtitle;
    };
    // A missing count means the account couldn't be read, which differs from 0. The total adds the
    // known counts: 1 + 12 = 13. If no count is known the subtitle is empty, since "Sin correo
    // nuevo" would claim something nobody has checked.
    const Case cases[] = {
        {{}, {}, "Sin cuentas de Google conectadas"},
        {{{"ana@example.com", 0}}, {"ana@example.com · sin correo nuevo"}, "Sin correo nuevo"},
        {{{"ana@example.com", 1}, {"bo@example.com", 12}},
         {"ana@example.com · 1 sin leer", "bo@example.com · 12 sin leer"}, "13 sin leer"},
        // An account the workspace could not read counts for nothing.
        {{{"ana@example.com", std::nullopt}, {"bo@example.com", 2}},
         {"ana@example.com · no se pudo leer", "bo@example.com · 2 sin leer"}, "2 sin leer"},
        {{{"ana@example.com", std::nullopt}}, {"ana@example.com · no se pudo leer"}, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MailTickerCardModel::linesFor(c.boxes), c.lines);
        EXPECT_EQ(MailTickerCardModel::subtitleFor(c.boxes), c.subtitle);
    }
    // Hidden characters in an address are shown, not obeyed.
    const QString line = MailTickerCardModel::linesFor({{"ana\u202E@example.com", 1}}).value(0);
    // Checks both that the raw character is gone and that the rest of the line survives around it.
    EXPECT_FALSE(line.contains(QChar(0x202E))) << line.toStdString();
    EXPECT_TRUE(line.endsWith("@example.com · 1 sin leer")) << line.toStdString();
}

TEST(MailTickerCard, FollowsTheWatcherAndRollsOnlyWhileShownWithTwoLinesOrMore)
{
    VirtualTime time;
    // Holds the watcher's request until the test answers it, so the moment of the reply is under
    // the test's control.
    std::function<void(std::optional<QJsonObject>)> pending;
    GmailWatcher::Dependencies deps;
    deps.scheduler = &time;
    deps.fetchStatus = [&](std::function<void(std::optional<QJsonObject>)> done) { pending = std::move(done); };
    GmailWatcher watcher(deps);
    // Takes the callback out and clears the slot before calling it, so a new request made during
    // the reply isn't wiped. The assertion leaves the lambda, not the test.
    auto answer = [&](QJsonArray accounts) {
        ASSERT_TRUE(pending);
        auto done = std::move(pending);
        pending = nullptr;
        done(QJsonObject{{"configured", true}, {"accounts", accounts}});
    };

    MailTickerCardModel card(&watcher, &time);
    EXPECT_FALSE(card.showsTicker());
    watcher.start();
    // The first request goes out after this delay, not in start() itself.
    time.advance(GmailWatcher::firstRunMs);
    answer(QJsonArray{QJsonObject{{"email", "a@example.com"}, {"unread", 2}}});
    EXPECT_EQ(card.lines(), QStringList{"a@example.com · 2 sin leer"});
    card.appeared();
    time.advance(3 * MailTickerCardModel::tickIntervalMs);
    EXPECT_EQ(card.tickerIndex(), 0) << "one line does not roll";

    // Three tick intervals of the period have already passed, so this advances by the remainder
    // and the next request falls due.
    time.advance(GmailWatcher::periodMs - 3 * MailTickerCardModel::tickIntervalMs);
    answer(QJsonArray{QJsonObject{{"email", "a@example.com"}, {"unread", 2}},
                      QJsonObject{{"email", "b@example.com"}, {"unread", 0}},
                      QJsonObject{{"email", "c@example.com"}, {"unread", 5}}});
    ASSERT_EQ(card.lines().size(), 3);
    time.advance(MailTickerCardModel::tickIntervalMs);
    EXPECT_EQ(card.tickerIndex(), 1);
    // With three lines the index has gone 0, 1 and now passes 2 to return to 0.
    time.advance(2 * MailTickerCardModel::tickIntervalMs);
    EXPECT_EQ(card.tickerIndex(), 0) << "back to the first after the last";
    time.advance(MailTickerCardModel::tickIntervalMs);
    EXPECT_EQ(card.tickerIndex(), 1);

    card.disappeared();
    // Had it kept rolling, five ticks from index 1 over three lines would give (1 + 5) mod 3 = 0,
    // so a 1 means it stood still.
    time.advance(5 * MailTickerCardModel::tickIntervalMs);
    EXPECT_EQ(card.tickerIndex(), 1) << "a hidden card stands still";

    // Fewer lines than the index: back to the first.
    card.appeared();
    // The watcher keeps its own schedule whether or not the card is shown; a full period is enough
    // for another request to be waiting.
    time.advance(GmailWatcher::periodMs);
    answer(QJsonArray{QJsonObject{{"email", "a@example.com"}, {"unread", 2}}});
    EXPECT_EQ(card.tickerIndex(), 0);
    EXPECT_EQ(card.subtitle(), "2 sin leer");
}

} // namespace
