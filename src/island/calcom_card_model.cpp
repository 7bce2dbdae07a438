/*
 * Drives a booking card with three screens: a calendar of half a month, the bookings of one day,
 * and one booking. The month, the half and two optional selections are the whole navigation state,
 * and screen() derives the current screen from the selections. The slots change that state and
 * emit changed(), after which the getters compute their rows afresh from it and from the bookings
 * in AppState.
 */
#include "island/calcom_card_model.h"

#include "model/text_rules.h"
#include "state/app_state.h"

#include <QLocale>

#include <algorithm>

CalcomCardModel::CalcomCardModel(AppState &state, QObject *parent) : QObject(parent), m_state(state)
{
    // Taken before focusChanged is connected, so the first signal is compared with the real
    // starting focus.
    m_lastFocus = m_state.focusId();
    restart();
    connect(&m_state, &AppState::calcomBookingsChanged, this, &CalcomCardModel::changed);
    connect(&m_state, &AppState::focusIdChanged, this, &CalcomCardModel::focusChanged);
}

void CalcomCardModel::restart()
{
    const QDate today = m_state.now().toLocalTime().date();
    // m_month is kept on the first day, so that addMonths never has to shorten a day such as the
    // 31st.
    m_month = QDate(today.year(), today.month(), 1);
    m_half = 1;
    m_selectedDate.reset();
    m_selectedBooking.reset();
    emit changed();
}

void CalcomCardModel::focusChanged()
{
    const auto focus = m_state.focusId();
    // The signal alone does not reset the card; the focus must really differ from the last one
    // seen.
    if (focus == m_lastFocus)
        return;
    m_lastFocus = focus;
    // Back to the calendar, first half of the month last shown.
    m_selectedDate.reset();
    m_selectedBooking.reset();
    m_half = 1;
    emit changed();
}

// Rows hold seven days counted from the 1st, not calendar weeks, so a column does not stand for a
// weekday. A month of 31 days gives five rows, the last with three days and four invalid dates as
// padding; 28 days fill four rows exactly.
QList<QList<QDate>> CalcomCardModel::allWeeks(const QDate &month)
{
    QList<QList<QDate>> rows;
    if (!month.isValid())
        return rows;
    const QDate first(month.year(), month.month(), 1);
    QList<QDate> row;
    for (int i = 0; i < first.daysInMonth(); ++i) {
        row.append(first.addDays(i));
        if (row.size() == 7) {
            rows.append(row);
            row.clear();
        }
    }
    if (!row.isEmpty()) {
        while (row.size() < 7)
            row.append(QDate());
        rows.append(row);
    }
    return rows;
}

// Half 1 is days 1 to 14, and the other half is the rest: three rows for 31 days, two for 28.
QList<QList<QDate>> CalcomCardModel::visibleWeeks(const QDate &month, int half)
{
    const QList<QList<QDate>> all = allWeeks(month);
    return half == 1 ? all.mid(0, 2) : all.mid(2);
}

// Pads month and day to two digits, so 5 March ends in "03-05". The text has to match both
// CalcomBooking::dayKey() and the format selectDate parses.
QString CalcomCardModel::dayKey(const QDate &date)
{
    return QString::number(date.year()) + QLatin1Char('-') + QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'))
           + QLatin1Char('-') + QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
}

QList<CalcomBooking> CalcomCardModel::bookingsFor(const QDate &date, const QList<CalcomBooking> &bookings)
{
    const QString key = dayKey(date);
    QList<CalcomBooking> out;
    for (const CalcomBooking &b : bookings)
        if (b.dayKey() == key)
            out.append(b);
    // Bookings that start at the same time keep the order they have in the state.
    std::stable_sort(out.begin(), out.end(),
                     [](const CalcomBooking &a, const CalcomBooking &b) { return a.startTime < b.startTime; });
    return out;
}

QString CalcomCardModel::screen() const
{
    // The booking is tested first because the selected day stays set beneath it.
    if (m_selectedBooking)
        return QStringLiteral("booking");
    if (m_selectedDate)
        return QStringLiteral("day");
    return QStringLiteral("calendar");
}

QString CalcomCardModel::navLabel() const
{
    return QLocale().toString(m_month, QStringLiteral("MMMM yyyy")) + QStringLiteral(" Q") + QString::number(m_half);
}

QVariantList CalcomCardModel::weekRows() const
{
    // Collecting the keys once saves a search through the bookings for each day drawn.
    QSet<QString> booked;
    for (const CalcomBooking &b : m_state.calcomBookings())
        booked.insert(b.dayKey());
    const QDate today = m_state.now().toLocalTime().date();
    QVariantList rows;
    for (const QList<QDate> &week : visibleWeeks(m_month, m_half)) {
        QVariantList days;
        QString label;
        for (const QDate &d : week) {
            // A padding slot has an empty date, which selectDate ignores if it is tapped.
            if (!d.isValid()) {
                days.append(QVariantMap{{QStringLiteral("date"), QString()}, {QStringLiteral("day"), 0},
                                        {QStringLiteral("hasEvents"), false}, {QStringLiteral("isToday"), false}});
                continue;
            }
            // Padding comes only at the end of a row, so the label is the row's first day.
            if (label.isEmpty())
                label = QLocale().toString(d, yearlessDateFormat(QLocale(), QLocale::ShortFormat));
            days.append(QVariantMap{{QStringLiteral("date"), dayKey(d)},
                                    {QStringLiteral("day"), d.day()},
                                    {QStringLiteral("hasEvents"), booked.contains(dayKey(d))},
                                    {QStringLiteral("isToday"), d == today}});
        }
        rows.append(QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("days"), days}});
    }
    return rows;
}

QString CalcomCardModel::dayLabel() const
{
    return m_selectedDate ? QLocale().toString(*m_selectedDate, yearlessDateFormat(QLocale(), QLocale::LongFormat))
                         : QString();
}

QVariantList CalcomCardModel::dayRows() const
{
    QVariantList rows;
    if (!m_selectedDate)
        return rows;
    for (const CalcomBooking &b : bookingsFor(*m_selectedDate, m_state.calcomBookings()))
        rows.append(QVariantMap{{QStringLiteral("time"), b.timeLabel()}, {QStringLiteral("title"), visibleText(b.title)}});
    return rows;
}

QString CalcomCardModel::bookingTime() const
{
    return m_selectedBooking ? m_selectedBooking->timeLabel() : QString();
}

QString CalcomCardModel::bookingTitle() const
{
    return m_selectedBooking ? visibleText(m_selectedBooking->title) : QString();
}

QString CalcomCardModel::attendeeName() const
{
    return m_selectedBooking ? visibleText(m_selectedBooking->attendeeName.value_or(QString())) : QString();
}

QString CalcomCardModel::attendeeEmail() const
{
    return m_selectedBooking ? visibleText(m_selectedBooking->attendeeEmail.value_or(QString())) : QString();
}

// Passes the same flag as the approval card's command, which keeps its line breaks.
QString CalcomCardModel::attendeeNotes() const
{
    return m_selectedBooking ? visibleText(m_selectedBooking->attendeeNotes.value_or(QString()), true) : QString();
}

void CalcomCardModel::setDisplayHalf(int half)
{
    m_half = half;
    emit changed();
}

// Steps by half a month: from the second half to the first, and from the first half of January to
// the second half of December the year before.
void CalcomCardModel::goBack()
{
    if (m_half != 1) {
        m_half = 1;
    } else {
        m_month = m_month.addMonths(-1);
        m_half = 2;
    }
    emit changed();
}

void CalcomCardModel::goForward()
{
    if (m_half == 1) {
        m_half = 2;
    } else {
        m_month = m_month.addMonths(1);
        m_half = 1;
    }
    emit changed();
}

void CalcomCardModel::selectDate(const QString &date)
{
    const QDate d = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        return; // an empty slot
    m_selectedDate = d;
    emit changed();
}

// The index refers to dayRows(), so the list is built by the same bookingsFor call to keep the
// order equal. An index that no longer fits, for instance after the bookings changed, is ignored.
// The booking is stored as a copy, so the open details stay as they are when new bookings arrive.
void CalcomCardModel::selectBooking(int index)
{
    if (!m_selectedDate)
        return;
    const QList<CalcomBooking> day = bookingsFor(*m_selectedDate, m_state.calcomBookings());
    if (index < 0 || index >= day.size())
        return;
    m_selectedBooking = day[index];
    emit changed();
}

// Goes up one level at a time: a booking returns to its day, and a day to the calendar.
void CalcomCardModel::back()
{
    if (m_selectedBooking)
        m_selectedBooking.reset();
    else
        m_selectedDate.reset();
    emit changed();
}
