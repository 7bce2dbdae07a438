#pragma once

#include "state/integration_records.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>

class AppState;

// The Cal.com pill's content: a half month of days with a dot on the days
// that have bookings, a day's bookings, and one booking's detail. The
// screens only report taps; the navigation lives here.
class CalcomCardModel : public QObject
{
    Q_OBJECT
    // "calendar", "day" or "booking".
    Q_PROPERTY(QString screen READ screen NOTIFY changed)
    Q_PROPERTY(QString navLabel READ navLabel NOTIFY changed)
    // [{label, days: [{date, day, hasEvents, isToday}]}]; an empty slot has no date.
    Q_PROPERTY(QVariantList weekRows READ weekRows NOTIFY changed)
    Q_PROPERTY(QString dayLabel READ dayLabel NOTIFY changed)
    // [{time, title}] of the chosen day, earliest first.
    Q_PROPERTY(QVariantList dayRows READ dayRows NOTIFY changed)
    Q_PROPERTY(QString bookingTime READ bookingTime NOTIFY changed)
    Q_PROPERTY(QString bookingTitle READ bookingTitle NOTIFY changed)
    // Empty when the booking has none.
    Q_PROPERTY(QString attendeeName READ attendeeName NOTIFY changed)
    Q_PROPERTY(QString attendeeEmail READ attendeeEmail NOTIFY changed)
    Q_PROPERTY(QString attendeeNotes READ attendeeNotes NOTIFY changed)

public:
    explicit CalcomCardModel(AppState &state, QObject *parent = nullptr);

    // Rows of seven consecutive days from the 1st, the last one padded with
    // empty (null) dates.
    static QList<QList<QDate>> allWeeks(const QDate &month);
    // Half 1: rows 1 and 2; any other half: row 3 to the last.
    static QList<QList<QDate>> visibleWeeks(const QDate &month, int half);
    static QString dayKey(const QDate &date);
    // The bookings that start on that local day, earliest first.
    static QList<CalcomBooking> bookingsFor(const QDate &date, const QList<CalcomBooking> &bookings);

    QString screen() const;
    QDate displayMonth() const { return m_month; }
    int displayHalf() const { return m_half; }
    QString navLabel() const;
    QVariantList weekRows() const;
    QString dayLabel() const;
    QVariantList dayRows() const;
    QString bookingTime() const;
    QString bookingTitle() const;
    QString attendeeName() const;
    QString attendeeEmail() const;
    QString attendeeNotes() const;

    void setDisplayHalf(int half);
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void goForward();
    // A day cell ("yyyy-MM-dd").
    Q_INVOKABLE void selectDate(const QString &date);
    Q_INVOKABLE void selectBooking(int index);
    // The back button of the day or booking screen.
    Q_INVOKABLE void back();
    // A new card: the current month, half 1, nothing chosen.
    void restart();

Q_SIGNALS:
    void changed();

private:
    void focusChanged();

    AppState &m_state;
    QDate m_month; // the 1st of the month shown
    int m_half = 1;
    std::optional<QDate> m_selectedDate;
    std::optional<CalcomBooking> m_selectedBooking; // a copy, kept as tapped
    std::optional<QString> m_lastFocus;
};
