/*
 * Checks the texts and slices that integration records derive from their raw fields: relative
 * ages, status and recipient labels, money, local booking times and runs of contribution days.
 * Each test fills records by hand and compares the results with a table or fixed values. The money
 * test swaps the process-wide default locale and the booking test sets TZ; both undo this at their
 * end so that the tests after them do not inherit it.
 */
#include "state/integration_records.h"



#include <gtest/gtest.h>

#include <QLocale>

#include <cstdlib>
#include <ctime>

namespace {
// A fixed instant passed in as the present, so the ages below are exact and do not depend on the
// real clock.
const QDateTime kNow(QDate(2026, 3, 7), QTime(12, 0), Qt::UTC);
}

TEST(IntegrationRecords, TimeAgoTable)
{
    struct Case { qint64 secondsAgo; const char *text; };
    // Ages are cut down to whole units, never rounded up: 119 seconds is still 1m and 86399 is
    // 23h. A negative age, a time in the future, reads as "just now".
    const Case cases[] = {
        {-3600, "just now"}, {0, "just now"}, {59, "just now"}, {60, "1m"}, {119, "1m"},
        {3599, "59m"}, {3600, "1h"}, {7200, "2h"}, {86399, "23h"}, {86400, "1d"},
        {10 * 86400 + 5, "10d"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(timeAgo(kNow.addSecs(-c.secondsAgo), kNow), QString::fromLatin1(c.text)) << c.secondsAgo;
        VercelDeployment d;
        d.createdAt = kNow.addSecs(-c.secondsAgo);
        EXPECT_EQ(d.timeAgo(kNow), QString::fromLatin1(c.text));
    }
}

TEST(IntegrationRecords, DeploymentStatusAndRecipientTexts)
{
    struct Case { const char *state; bool success; const char *label; };
    // The state is matched with its case, so "ready" ends up as an error. A canceled deployment
    // has its own label but is no success.
    for (const Case &c : {Case{"READY", true, "Ready"}, Case{"CANCELED", false, "Canceled"},
                          Case{"ERROR", false, "Error"}, Case{"ready", false, "Error"}}) {
        VercelDeployment d;
        d.state = QString::fromLatin1(c.state);
        EXPECT_EQ(d.isSuccess(), c.success) << c.state;
        EXPECT_EQ(d.statusLabel(), QString::fromLatin1(c.label)) << c.state;
    }
    struct Mail { QStringList to; const char *shortName; };
    // Only the first recipient counts, cut before the at sign. An empty list gives a question
    // mark, while an address with nothing before the sign gives an empty text.
    for (const Mail &m : {Mail{{}, "?"}, Mail{{"ana@example.com", "bo@x.org"}, "ana"},
                          Mail{{"no-at-sign"}, "no-at-sign"}, Mail{{"@host"}, ""}}) {
        ResendEmail e;
        e.to = m.to;
        EXPECT_EQ(e.recipientShort(), QString::fromLatin1(m.shortName));
    }
    ResendEmail e;
    e.lastEvent = QStringLiteral("delivered");
    EXPECT_TRUE(e.isDelivered());
    e.lastEvent = QStringLiteral("bounced");
    EXPECT_FALSE(e.isDelivered());
}

TEST(IntegrationRecords, MoneyUsesTheCurrencysOwnDecimals)
{
    struct Case { qint64 amount; const char *currency; const char *text; };
    // Amounts are in the currency's smallest unit: 1234 is 12.34 in eur but 1.234 in kwd, and jpy
    // has no decimals. An empty currency is treated as having two.
    const Case cases[] = {
        {1234, "eur", "12.34"}, {5, "usd", "0.05"}, {0, "eur", "0.00"}, {-250, "gbp", "-2.50"},
        {1000, "jpy", "1000"}, {1000, "JPY", "1000"}, {45000, "krw", "45000"},
        {1234, "kwd", "1.234"}, {5, "bhd", "0.005"}, {199, "", "1.99"},
    };
    // Digits as the C locale writes them, without groups: the chosen
    // language's groups are the tables' and the cards' concern.
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    // Takes the current default, so it must be made before setDefault replaces it.
    const QLocale before;
    QLocale::setDefault(plain);
    for (const auto &c : cases) {
        StripePayment p;
        p.amount = c.amount;
        p.currency = QString::fromLatin1(c.currency);
        EXPECT_EQ(p.amountFormatted(), QString::fromLatin1(c.text)) << c.amount << c.currency;
    }
    QLocale::setDefault(before);
    StripePayment p;
    p.status = QStringLiteral("succeeded");
    EXPECT_TRUE(p.isSuccess());
    p.status = QStringLiteral("failed");
    EXPECT_FALSE(p.isSuccess());
}

TEST(IntegrationRecords, BookingDayAndTimeInTheLocalZone)
{
    setenv("TZ", "America/New_York", 1);
    // Makes the C library read the changed TZ; without it the old zone could stay in use.
    tzset();
    CalcomBooking b;
    b.startTime = QDateTime(QDate(2025, 3, 8), QTime(3, 30), Qt::UTC); // 22:30 on the 7th there
    EXPECT_EQ(b.dayKey(), QStringLiteral("2025-03-07"));
    EXPECT_EQ(b.timeLabel(), QStringLiteral("22:30"));
    b.startTime = QDateTime(QDate(2025, 3, 7), QTime(14, 5), Qt::UTC);
    EXPECT_EQ(b.dayKey(), QStringLiteral("2025-03-07"));
    EXPECT_EQ(b.timeLabel(), QStringLiteral("09:05"));
    unsetenv("TZ");
    tzset();
}

TEST(IntegrationRecords, ActivityDaysAndWeeksFromTheEnd)
{
    GitHubActivity a;
    // Two full weeks and a last one of three days, 17 days in all, each named after its week and
    // day.
    for (int w = 0; w < 3; ++w) {
        QList<ContributionDay> week;
        for (int d = 0; d < (w == 2 ? 3 : 7); ++d)
            week.append({QStringLiteral("w%1d%2").arg(w).arg(d), d, 0, d});
        a.weeks.append(week);
    }
    struct Case { qint64 n; int size; const char *first; };
    // Days are counted back from the newest: 4 takes the three of week 2 and then w1d6. Zero and
    // negative counts give nothing, and 100 is capped at the 17 there are.
    for (const Case &c : {Case{-1, 0, ""}, Case{0, 0, ""}, Case{1, 1, "w2d2"}, Case{4, 4, "w1d6"},
                          Case{17, 17, "w0d0"}, Case{100, 17, "w0d0"}}) {
        const auto days = a.lastDays(c.n);
        ASSERT_EQ(days.size(), c.size) << c.n;
        // first() and last() must not be called on an empty list.
        if (c.size)
            EXPECT_EQ(days.first().date, QString::fromLatin1(c.first)) << c.n;
        if (c.size)
            EXPECT_EQ(days.last().date, QStringLiteral("w2d2"));
    }
    EXPECT_TRUE(a.lastWeeks(0).isEmpty());
    // The unfinished last week counts as a week.
    EXPECT_EQ(a.lastWeeks(2).size(), 2);
    EXPECT_EQ(a.lastWeeks(2).first().first().date, QStringLiteral("w1d0"));
    EXPECT_EQ(a.lastWeeks(9).size(), 3);
    EXPECT_TRUE(GitHubActivity{}.lastDays(5).isEmpty());
}
