/*
 * Builds the strings of the weekly recap without keeping any state between calls. localized() is
 * the base: it looks in the installed translations, then in a built-in English table, then settles
 * for the key itself. chips() pairs its labels with numbers or durations formatted here, while
 * weekRangeLabel() works from the summary's two dates.
 */
#include "tasks/weekly_recap_text.h"

#include "model/text_rules.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

#include <climits>

// A count only selects the plural form; the number itself is not part of the label, and chips()
// shows it separately. The default of -1 asks translate() for no plural handling.
QString WeeklyRecapText::localized(const QString &key, qint64 count)
{
    // The NOOP macros leave the key unchanged and only mark it for the translation tools; the N
    // variant marks keys that have plural forms. A new key needs its marker here, as the call
    // below passes a variable that those tools cannot read.
    static const QHash<QString, QString> english = {
        {QStringLiteral(QT_TRANSLATE_NOOP("Recap", "recap.title")), QStringLiteral("Your week with agents")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Recap", "recap.no-activity")), QStringLiteral("No agent activity last week")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Recap", "recap.coding")), QStringLiteral("coding")},
        {QStringLiteral(QT_TRANSLATE_N_NOOP("Recap", "recap.sessions")), QStringLiteral("sessions")},
        {QStringLiteral(QT_TRANSLATE_N_NOOP("Recap", "recap.files")), QStringLiteral("files")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Recap", "recap.commands")), QStringLiteral("commands")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Recap", "recap.lines")), QStringLiteral("lines")},
        {QStringLiteral(QT_TRANSLATE_N_NOOP("Recap", "recap.questions")), QStringLiteral("questions")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Recap", "recap.share-image")), QStringLiteral("Share image")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Recap", "recap.image.time-coding")), QStringLiteral("TIME CODING WITH AGENTS")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Recap", "recap.image.sessions")), QStringLiteral("SESSIONS")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Recap", "recap.image.files")), QStringLiteral("FILES")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Recap", "recap.image.commands")), QStringLiteral("COMMANDS")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Recap", "recap.image.top-agent")), QStringLiteral("Top agent")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Recap", "recap.image.top-project")), QStringLiteral("Top project")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Recap", "recap.image.busiest-day")), QStringLiteral("Busiest day")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Recap", "recap.image.longest-session")), QStringLiteral("Longest session")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Recap", "recap.image.approved")), QStringLiteral("Approved")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Recap", "recap.image.denied")), QStringLiteral("Denied")},
    };
    const QByteArray k = key.toUtf8();
    // translate() takes an int, so a count of 3000000000 is capped at INT_MAX instead of wrapping
    // to a negative number.
    const int n = count > INT_MAX ? INT_MAX : int(count);
    const QString translated = QCoreApplication::translate("Recap", k.constData(), nullptr, n);
    // translate() returns the key when it finds no translation: "recap.files" comes back
    // unchanged, and the table then gives "files".
    if (translated != key)
        return translated;
    return english.value(key, key);
}

// 125 minutes split into 2 and 5 and give "2h 5m"; 120 leave no rest and give "2h"; 0 gives "0m".
// Hours are not turned into days, so 1500 minutes read "25h".
QString WeeklyRecapText::formatDuration(qint64 minutes)
{
    if (minutes < 60)
        return QString::number(minutes) + QLatin1Char('m');
    const qint64 hours = minutes / 60, rest = minutes % 60;
    if (rest != 0)
        return QString::number(hours) + QStringLiteral("h ") + QString::number(rest) + QLatin1Char('m');
    return QString::number(hours) + QLatin1Char('h');
}

// The conversion to local time must come before the date is taken: 23:00 UTC on a Sunday is
// already Monday at UTC+1. The end's own date is shown, so weekEnd has to fall within the last day
// of the week.
QString WeeklyRecapText::weekRangeLabel(const WeeklySummary &summary)
{
    const QDate start = summary.weekStart.toLocalTime().date();
    const QDate end = summary.weekEnd.toLocalTime().date();
    return monthDayText(start.month(), start.day()) + QStringLiteral(" \u2013 ") + monthDayText(end.month(), end.day());
}

// The first three chips are there even at zero; the later ones appear only when they have
// something to count, so the list holds three to six entries.
QList<WeeklyRecapText::Chip> WeeklyRecapText::chips(const WeeklySummary &s)
{
    QList<Chip> out;
    out.append({formatDuration(s.totalMinutes), localized(QStringLiteral("recap.coding"))});
    out.append({QString::number(s.sessionCount),
                localized(QStringLiteral("recap.sessions"), s.sessionCount)});
    out.append({QString::number(s.filesChanged),
                localized(QStringLiteral("recap.files"), s.filesChanged)});
    if (s.commandsRun >= 1)
        out.append({QString::number(s.commandsRun), localized(QStringLiteral("recap.commands"))});
    // One side is enough to show the chip: 0 added and 12 removed give "+0 / -12".
    if (s.linesAdded + s.linesRemoved >= 1)
        out.append({QStringLiteral("+%1 / -%2").arg(s.linesAdded).arg(s.linesRemoved), localized(QStringLiteral("recap.lines"))});
    if (s.questionsAnswered >= 1)
        out.append({QString::number(s.questionsAnswered),
                    localized(QStringLiteral("recap.questions"), s.questionsAnswered)});
    return out;
}
