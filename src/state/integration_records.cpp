/*
 * Derives the short texts and list slices that cards show from the integration records. The
 * functions keep no state beyond constant currency tables, but some results depend on the default
 * locale or the local time zone. Money goes through currencyExponent() to learn how many digits
 * follow the decimal mark.
 */
#include "state/integration_records.h"

#include <QLocale>

QString timeAgo(const QDateTime &time, const QDateTime &now)
{
    // An invalid time on either side makes secsTo() return 0, which reads "just now". Division
    // drops the remainder: 7199 seconds give "1h".
    const qint64 seconds = time.secsTo(now);
    if (seconds < 60)
        return QStringLiteral("just now");
    if (seconds < 3600)
        return QString::number(seconds / 60) + QLatin1Char('m');
    if (seconds < 86400)
        return QString::number(seconds / 3600) + QLatin1Char('h');
    return QString::number(seconds / 86400) + QLatin1Char('d');
}

int currencyExponent(const QString &currency)
{
    // ISO 4217 minor units for the currencies that do not use two.
    static const QStringList zero = {
        QStringLiteral("bif"), QStringLiteral("clp"), QStringLiteral("djf"), QStringLiteral("gnf"),
        QStringLiteral("isk"), QStringLiteral("jpy"), QStringLiteral("kmf"), QStringLiteral("krw"),
        QStringLiteral("pyg"), QStringLiteral("rwf"), QStringLiteral("ugx"), QStringLiteral("uyi"),
        QStringLiteral("vnd"), QStringLiteral("vuv"), QStringLiteral("xaf"), QStringLiteral("xof"),
        QStringLiteral("xpf"),
    };
    static const QStringList three = {
        QStringLiteral("bhd"), QStringLiteral("iqd"), QStringLiteral("jod"), QStringLiteral("kwd"),
        QStringLiteral("lyd"), QStringLiteral("omr"), QStringLiteral("tnd"),
    };
    const QString code = currency.trimmed().toLower();
    if (zero.contains(code))
        return 0;
    if (three.contains(code))
        return 3;
    return 2;
}

QString formatMinorUnits(qint64 amount, const QString &currency)
{
    const int exponent = currencyExponent(currency);
    qint64 unit = 1;
    for (int i = 0; i < exponent; ++i)
        unit *= 10;
    const bool negative = amount < 0;
    // Negating in unsigned arithmetic also covers the smallest qint64, whose positive value does
    // not fit in a qint64.
    const quint64 magnitude = negative ? quint64(0) - quint64(amount) : quint64(amount);
    // Digit groups, decimal mark and sign as the chosen language writes them.
    const QLocale locale;
    QString text = locale.toString(magnitude / quint64(unit));
    // The remainder is padded to the full number of decimals: 1205 in eur has unit 100, giving 12
    // and 5, written "12.05" in an English locale. Without the padding it would read "12.5". The
    // remainder stays below 1000, so it gets no group separator.
    if (exponent > 0)
        text += locale.decimalPoint()
                + locale.toString(magnitude % quint64(unit)).rightJustified(exponent, locale.zeroDigit().at(0));
    return negative ? locale.negativeSign() + text : text;
}

QString VercelDeployment::statusLabel() const
{
    if (isSuccess())
        return QStringLiteral("Ready");
    if (state == QLatin1String("CANCELED"))
        return QStringLiteral("Canceled");
    // Every state other than the two above ends here, an empty one included.
    return QStringLiteral("Error");
}

QString ResendEmail::recipientShort() const
{
    if (to.isEmpty())
        return QStringLiteral("?");
    const QString &first = to.first();
    const int at = first.indexOf(QLatin1Char('@'));
    return at < 0 ? first : first.left(at);
}

QString CalcomBooking::dayKey() const
{
    // Converting first matters near midnight: 23:30 UTC belongs to the next day in a zone two
    // hours ahead.
    return startTime.toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
}

QString CalcomBooking::timeLabel() const
{
    return QLocale().toString(startTime.toLocalTime().time(), QStringLiteral("HH:mm"));
}

QList<ContributionDay> GitHubActivity::lastDays(qint64 n) const
{
    if (n <= 0)
        return {};
    QList<ContributionDay> all;
    for (const auto &week : weeks)
        all += week;
    // The clamp returns the whole list when n exceeds it; with 371 days and n = 30 the slice
    // starts at index 341.
    return all.mid(std::max<qint64>(0, all.size() - n));
}

QList<QList<ContributionDay>> GitHubActivity::lastWeeks(qint64 n) const
{
    if (n < 1)
        return {};
    return weeks.mid(std::max<qint64>(0, weeks.size() - n));
}
