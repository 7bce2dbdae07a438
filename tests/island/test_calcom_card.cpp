// The Cal.com pill's decisions: the rows of a month and its halves, the
// navigation across years, day keys in the user's time zone, the day's
// bookings in order, the labels in the user's language and the screens.

#include "island/integration_card_model.h"
#include "session_views_support.h"
#include "support/hostile_names.h"

#include <QTimeZone>

#include <cstdlib>
#include <ctime>

namespace {

// The process's time zone for one test.
class ZoneScope
{
public:
    // The old value is read in the initialiser, before the body overwrites the variable. tzset
    // makes the C library take up the new zone at once.
    explicit ZoneScope(const char *zone) : m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneScope()
    {
        // An unset variable reads back as an empty array, so empty means removing it again. The
        // last tzset makes the restored zone take effect for the tests that follow.
        if (m_old.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_old);
        tzset();
    }

private:
    QByteArray m_old;
};

// Lasts 1800 seconds, half an hour, and without a title is named after its id, such as "Call 7".
CalcomBooking booking(qint64 id, const QDateTime &start, const QString &title = {})
{
    CalcomBooking b;
    b.id = id;
    b.title = title.isEmpty() ? QStringLiteral("Call %1").arg(id) : title;
    b.startTime = start;
    b.endTime = start.addSecs(1800);
    b.status = QStringLiteral("accepted");
    return b;
}

// Without a time spec QDateTime means local time, so an hour given here comes back as the same
// label in whatever zone the machine uses.
QDateTime local(int y, int m, int d, int h, int min)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

struct CalcomBench : SessionBench
{
    // The base class is built first, so the actions and state handed over here already exist. The
    // reference below depends on the card and must stay declared after it.
    IntegrationCardModel card{{&actions, [](const QString &) { return false; }, state.get()}};
    CalcomCardModel &cal = *card.calcom();

    CalcomBench()
    {
        actions.secrets = {{"calcom-api-key", "k"}};
        // Fixes the clock at noon on 9 January 2026. "Today", the starting month and the expected
        // labels all follow from this date.
        time.setNow(local(2026, 1, 9, 12, 0));
        // The second pill is there so that a test can move the focus away from the calendar.
        state->setTasks({pill("integration_calcom"), pill("integration_github")});
        state->setFocusId(QStringLiteral("integration_calcom"));
        card.setTask(pill("integration_calcom"));
        state->setCalcomLoaded(true);
    }
    static AgentTask pill(const QString &id)
    {
        return AgentTask(id, id, QStringLiteral("#C9956A"), BotState::idle, 0, {}, AgentSource::agent, true);
    }
    // Reads the day numbers of one drawn row. Slots after the month's end come out as "0", and a
    // row that does not exist gives an empty list.
    QStringList days(int row) const
    {
        QStringList out;
        for (const QVariant &d : cal.weekRows().value(row).toMap().value("days").toList())
            out << QString::number(d.toMap().value("day").toInt());
        return out;
    }
};

TEST(CalcomCard, MonthRowsAndHalves)
{
    struct Case
    {
        QDate month;
        int rows;
        int lastFilled;
    };
    // Rows hold seven days counted from the 1st, whatever its weekday. February 2026 has 28 days
    // and fills four rows; February 2024 has 29, so a fifth row holds one day. April leaves 30 -
    // 28 = 2 and March 31 - 28 = 3. Dates in the middle or at the end of a month must give the
    // same rows as its 1st.
    const QList<Case> cases = {{{2026, 2, 1}, 4, 7}, {{2024, 2, 10}, 5, 1}, {{2026, 4, 30}, 5, 2}, {{2026, 3, 31}, 5, 3}};
    for (const Case &c : cases) {
        const auto weeks = CalcomCardModel::allWeeks(c.month);
        ASSERT_EQ(weeks.size(), c.rows) << c.month.toString().toStdString();
        EXPECT_EQ(weeks.first().first(), QDate(c.month.year(), c.month.month(), 1)) << "the 1st always comes first";
        const auto &last = weeks.last();
        // The last row is padded to seven with invalid dates, so counting the valid ones gives its
        // real days.
        EXPECT_EQ(std::count_if(last.begin(), last.end(), [](const QDate &d) { return d.isValid(); }), c.lastFilled);
        for (const auto &row : weeks)
            EXPECT_EQ(row.size(), 7);
        // The first half is two rows, 14 days, which is why the second half opens on the 15th. The
        // second takes whatever is left: two rows for February 2026 and three for the other months
        // here.
        EXPECT_EQ(CalcomCardModel::visibleWeeks(c.month, 1).size(), 2);
        EXPECT_EQ(CalcomCardModel::visibleWeeks(c.month, 2).size(), c.rows - 2);
        EXPECT_EQ(CalcomCardModel::visibleWeeks(c.month, 7).size(), c.rows - 2) << "any other half is the second";
        EXPECT_EQ(CalcomCardModel::visibleWeeks(c.month, 2).first().first().day(), 15);
    }
}

TEST(CalcomCard, NavigationAcrossTheYearAndLabels)
{
    // The default locale belongs to the whole process. It is set before the first label is read
    // and put back to C at the end so that other tests don't inherit it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    CalcomBench b;
    EXPECT_EQ(b.cal.navLabel(), "January 2026 Q1");
    EXPECT_EQ(b.days(0), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(b.cal.weekRows().value(0).toMap().value("label"), "01/01");
    EXPECT_EQ(b.cal.weekRows().value(1).toMap().value("label"), "08/01");
    // The second row begins on the 8th, so index 1 is the 9th, the day the bench's clock shows.
    const QVariantMap today = b.cal.weekRows().value(1).toMap().value("days").toList().value(1).toMap();
    EXPECT_EQ(today.value("day"), 9);
    EXPECT_TRUE(today.value("isToday").toBool());
    // One step moves by half a month. Going back from the first half of January lands in the
    // second half of December and takes the year with it.
    b.cal.goBack();
    EXPECT_EQ(b.cal.navLabel(), "December 2025 Q2");
    EXPECT_EQ(b.cal.weekRows().size(), 3);
    EXPECT_EQ(b.cal.weekRows().value(0).toMap().value("label"), "15/12");
    // December has five rows, and two belong to the first half. The last of the other three holds
    // the 29th to the 31st and four empty slots.
    EXPECT_EQ(b.days(2), (QStringList{"29", "30", "31", "0", "0", "0", "0"}));
    for (const QVariantList &row : {b.cal.weekRows()[0].toMap().value("days").toList()})
        for (const QVariant &d : row)
            EXPECT_FALSE(d.toMap().value("isToday").toBool()) << "no today in another month";
    b.cal.goBack();
    EXPECT_EQ(b.cal.navLabel(), "December 2025 Q1");
    b.cal.goForward();
    b.cal.goForward();
    EXPECT_EQ(b.cal.navLabel(), "January 2026 Q1");
    // A half other than 1 shows the rows of the second half, and stepping forward from it goes to
    // the next month's first half, just as from 2.
    b.cal.setDisplayHalf(5);
    EXPECT_EQ(b.cal.navLabel(), "January 2026 Q5") << "printed unchanged";
    EXPECT_EQ(b.cal.weekRows().size(), 3);
    b.cal.goForward();
    EXPECT_EQ(b.cal.navLabel(), "February 2026 Q1");

    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // Three steps back from the first half of February pass both halves of January and end in the
    // second half of December.
    b.cal.goBack();
    b.cal.goBack();
    b.cal.goBack();
    EXPECT_EQ(b.cal.navLabel(), "diciembre 2025 Q2");
    b.cal.selectDate("2025-03-07");
    EXPECT_EQ(b.cal.dayLabel(), "viernes, 7 de marzo");
    // The day stays selected while the language changes, so the label must be made when it is read
    // and not kept from the selection.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(b.cal.dayLabel(), "Friday, 7 March");
    QLocale::setDefault(QLocale::c());
}

// The week's first day and the day's title are written as the chosen
// language writes a date, without its year: its order of day and month, its
// digits, its month and weekday names.
TEST(CalcomCard, WeekLabelsAndDayTitleFollowTheLanguage)
{
    struct Case
    {
        QLocale locale;
        QStringList weeks; // the first two weeks of January 2026
        QString day;       // 7 March 2025
    };
    // The same 8 January is "8/1" in Spain and "1/8" in the United States. The Egyptian labels
    // also need their own digits and the right-to-left mark before the slash, so a fixed day and
    // month pattern would fail there.
    const QList<Case> cases = {
        {QLocale(QLocale::Spanish, QLocale::Spain), {"1/1", "8/1"}, "viernes, 7 de marzo"},
        {QLocale(QLocale::English, QLocale::UnitedStates), {"1/1", "1/8"}, "Friday, March 7"},
        {QLocale(QLocale::Arabic, QLocale::Egypt), {"\u0661\u200f/\u0661", "\u0668\u200f/\u0661"},
         "\u0627\u0644\u062c\u0645\u0639\u0629\u060c \u0667 \u0645\u0627\u0631\u0633"},
        {QLocale(QLocale::Chinese, QLocale::China), {"1/1", "1/8"}, "3\u67087\u65e5\u661f\u671f\u4e94"},
    };
    CalcomBench b;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        // One card serves all the languages. Restarting closes the day opened by the case before
        // and returns to January 2026, where the week labels are read.
        b.cal.restart();
        EXPECT_EQ(b.cal.weekRows().value(0).toMap().value("label").toString(), c.weeks.value(0));
        EXPECT_EQ(b.cal.weekRows().value(1).toMap().value("label").toString(), c.weeks.value(1));
        b.cal.selectDate("2025-03-07");
        EXPECT_EQ(b.cal.dayLabel(), c.day);
    }
    QLocale::setDefault(QLocale::c());
}

TEST(CalcomCard, DayKeysFollowTheUsersTimeZone)
{
    // 22:30 UTC on 7 March is the 7th in Los Angeles and the 8th in Auckland.
    const QDateTime instant(QDate(2025, 3, 7), QTime(22, 30), Qt::UTC);
    // Built once, outside the zone scopes. Key and label must follow the zone in force when they
    // are asked for: 22:30 UTC is 14:30 at eight hours behind and 11:30 the next morning at
    // thirteen ahead.
    const CalcomBooking b = booking(1, instant);
    {
        ZoneScope zone("America/Los_Angeles");
        EXPECT_EQ(b.dayKey(), "2025-03-07");
        EXPECT_EQ(b.timeLabel(), "14:30");
    }
    {
        ZoneScope zone("Pacific/Auckland");
        EXPECT_EQ(b.dayKey(), "2025-03-08");
        EXPECT_EQ(b.timeLabel(), "11:30");
    }
    // Has to come before the bookings, so that their local times are made and read in the same
    // zone.
    ZoneScope zone("Europe/Madrid");
    const QList<CalcomBooking> all = {booking(1, local(2025, 3, 7, 23, 30)), booking(2, local(2025, 3, 8, 0, 15)),
                                      booking(3, local(2025, 3, 7, 9, 5))};
    // The list is given out of order. Booking 3 at 09:05 must move ahead of booking 1 at 23:30,
    // and booking 2, a quarter of an hour past midnight, belongs to the 8th.
    const auto on7 = CalcomCardModel::bookingsFor(QDate(2025, 3, 7), all);
    ASSERT_EQ(on7.size(), 2);
    EXPECT_EQ(on7[0].id, 3);
    EXPECT_EQ(on7[0].timeLabel(), "09:05");
    EXPECT_EQ(on7[1].id, 1);
    EXPECT_EQ(CalcomCardModel::bookingsFor(QDate(2025, 3, 8), all).value(0).id, 2);
    // Month and day are padded to two digits, the year is not.
    EXPECT_EQ(CalcomCardModel::dayKey(QDate(987, 3, 7)), "987-03-07");
}

TEST(CalcomCard, BookingTitlesAndAttendeesShowTheirHiddenCharacters)
{
    for (const HostileName &n : hostileNames()) {
        SCOPED_TRACE(n.what);
        CalcomBench b;
        // The same raw name goes into title, attendee and address, because each is shown through
        // its own accessor and one could miss the marking while the others have it.
        CalcomBooking one = booking(9, local(2026, 1, 20, 15, 0), n.raw);
        one.attendeeName = n.raw;
        one.attendeeEmail = n.raw + QStringLiteral("@example.org");
        one.attendeeNotes = QStringLiteral("bring\n\tthe \u202Etroper");
        b.state->setCalcomBookings({one});
        b.cal.selectDate("2026-01-20");
        EXPECT_EQ(b.cal.dayRows().value(0).toMap().value("title").toString(), n.shown);
        b.cal.selectBooking(0);
        ASSERT_EQ(b.cal.screen(), "booking");
        EXPECT_EQ(b.cal.bookingTitle(), n.shown);
        EXPECT_EQ(b.cal.attendeeName(), n.shown);
        EXPECT_EQ(b.cal.attendeeEmail(), n.shown + QStringLiteral("@example.org"));
        // Notes keep their lines.
        EXPECT_EQ(b.cal.attendeeNotes(), QStringLiteral("bring\n\tthe \u27E8U+202E\u27E9troper"));
    }
}

TEST(CalcomCard, ScreensDayListAndBookingDetail)
{
    CalcomBench b;
    CalcomBooking full = booking(9, local(2026, 1, 20, 15, 0), QStringLiteral("Revisión trimestral"));
    full.attendeeName = QStringLiteral("María José");
    full.attendeeEmail = QString(); // empty counts as missing
    full.attendeeNotes = QStringLiteral("Traer el informe");
    // Three bookings share the 20th and are stored as 15:00, 09:00, 11:30, so the day list has to
    // sort them. The one on the 21st must stay out.
    b.state->setCalcomBookings({full, booking(7, local(2026, 1, 20, 9, 0)), booking(8, local(2026, 1, 20, 11, 30)),
                                booking(6, local(2026, 1, 21, 8, 0))});
    EXPECT_EQ(b.card.contentName(), "calcom");
    EXPECT_EQ(b.cal.screen(), "calendar");
    // The 20th lies in the second half, whose first row starts at the 15th; index 5 is therefore
    // the 20th.
    b.cal.goForward();
    const QVariantList row = b.cal.weekRows().value(0).toMap().value("days").toList();
    EXPECT_TRUE(row.value(5).toMap().value("hasEvents").toBool()) << "the 20th";
    EXPECT_FALSE(row.value(0).toMap().value("hasEvents").toBool()) << "the 15th";
    b.cal.selectDate(QString()); // an empty slot
    EXPECT_EQ(b.cal.screen(), "calendar");
    b.cal.selectDate("2026-01-20");
    EXPECT_EQ(b.cal.screen(), "day");
    QVariantList rows = b.cal.dayRows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].toMap().value("time"), "09:00");
    EXPECT_EQ(rows[1].toMap().value("time"), "11:30");
    EXPECT_EQ(rows[2].toMap().value("time"), "15:00");
    // A poll while the day is open: the new booking takes its place.
    auto more = b.state->calcomBookings();
    more.append(booking(10, local(2026, 1, 20, 10, 0)));
    b.state->setCalcomBookings(more);
    rows = b.cal.dayRows();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[1].toMap().value("time"), "10:00");

    // The index refers to the sorted rows as they are now. The 15:00 booking was at 2 until the
    // one at 10:00 moved it to 3.
    b.cal.selectBooking(3);
    EXPECT_EQ(b.cal.screen(), "booking");
    EXPECT_EQ(b.cal.bookingTitle(), "Revisión trimestral");
    EXPECT_EQ(b.cal.bookingTime(), "15:00");
    EXPECT_EQ(b.cal.attendeeName(), "María José");
    EXPECT_EQ(b.cal.attendeeEmail(), QString());
    EXPECT_EQ(b.cal.attendeeNotes(), "Traer el informe");
    // The booking shown is a copy: a poll that drops it leaves it on screen.
    b.state->setCalcomBookings({booking(7, local(2026, 1, 20, 9, 0))});
    EXPECT_EQ(b.cal.bookingTitle(), "Revisión trimestral");
    b.cal.back();
    EXPECT_EQ(b.cal.screen(), "day");
    // Unlike the open booking, the day list is read from the state again, so only the one booking
    // left by the poll remains.
    EXPECT_EQ(b.cal.dayRows().size(), 1);
    b.cal.back();
    EXPECT_EQ(b.cal.screen(), "calendar");
    EXPECT_EQ(b.cal.displayHalf(), 2) << "back to the half shown before";

    // Another pill focused: back to the first half of the month shown.
    b.cal.goForward();
    b.cal.goForward();
    b.cal.selectDate("2026-02-16");
    b.state->setFocusId(QStringLiteral("integration_github"));
    EXPECT_EQ(b.cal.screen(), "calendar");
    EXPECT_EQ(b.cal.displayHalf(), 1);
    EXPECT_EQ(b.cal.displayMonth(), QDate(2026, 2, 1));
    // Shown anew later: a new card at the current month.
    b.card.setTask(b.pill("integration_github"));
    b.card.setTask(b.pill("integration_calcom"));
    EXPECT_EQ(b.cal.displayMonth(), QDate(2026, 1, 1));
}

TEST(CalcomCard, EmptyCalendarStillOpensDays)
{
    CalcomBench b;
    EXPECT_EQ(b.card.contentName(), "calcom");
    b.cal.selectDate("2026-01-03");
    EXPECT_EQ(b.cal.screen(), "day");
    EXPECT_TRUE(b.cal.dayRows().isEmpty());
    // No row has this index, so the call must leave the screen as it is.
    b.cal.selectBooking(0);
    EXPECT_EQ(b.cal.screen(), "day");
}

} // namespace
