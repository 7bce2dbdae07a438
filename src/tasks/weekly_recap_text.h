#pragma once

#include "tasks/recap_store.h"

#include <QList>
#include <QString>

// The texts of the weekly recap page and its image, as pure functions.
class WeeklyRecapText
{
public:
    WeeklyRecapText() = delete;

    // The string table's text for a key; its English wording when the table
    // has none, and the key itself for a key it does not know.
    // With a count, the key's plural form for it in the table's language.
    static QString localized(const QString &key, qint64 count = -1);
    // 45m, 1h, 2h 5m.
    static QString formatDuration(qint64 minutes);
    // "Dec 15 – Dec 21" in the user's locale and time zone.
    static QString weekRangeLabel(const WeeklySummary &summary);

    struct Chip
    {
        QString value;
        QString label;
        bool operator==(const Chip &) const = default;
    };
    // The page's stat chips, in display order.
    static QList<Chip> chips(const WeeklySummary &summary);
};
