/*
 * Converts dates to and from JSON as seconds relative to 2001-01-01 UTC, and writes JSON with
 * object keys in a chosen order. The required and optional readers both go through dateFromJson()
 * and add the key to its error, so a failure names the field it came from.
 */
#include "model/record_codec.h"

#include <QJsonArray>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace {

// Years 1 to 9999 either side of the reference date; beyond that a number
// cannot be a date anyone wrote.
constexpr double kMaxSecondsFromReference = 320000000000.0;

} // namespace

QDateTime recordReferenceDate()
{
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return reference;
}

// Writes only the instant, so the time zone is lost and dates read back in UTC. One and a half
// seconds after the reference gives 1.5; earlier dates are negative. An invalid date becomes 0,
// which reads back as the reference date itself.
QJsonValue dateToJson(const QDateTime &date)
{
    if (!date.isValid())
        return 0.0;
    const qint64 ms = date.toMSecsSinceEpoch() - recordReferenceDate().toMSecsSinceEpoch();
    return double(ms) / 1000.0;
}

Decoded<QDateTime> dateFromJson(const QJsonValue &json)
{
    if (!json.isDouble())
        return DecodeError::typeMismatch(QStringLiteral("a date (seconds since 2001-01-01)"), json);
    const double seconds = json.toDouble();
    // The range check has to precede llround(), whose result is unspecified when the value does
    // not fit.
    if (!std::isfinite(seconds) || std::fabs(seconds) > kMaxSecondsFromReference)
        return DecodeError::dataCorrupted(
            QStringLiteral("The number %1 is not a date in range").arg(seconds));
    // Rounds rather than truncates: 1.005 * 1000.0 comes out just below 1005, and truncation would
    // lose a millisecond.
    const qint64 ms = std::llround(seconds * 1000.0);
    return QDateTime::fromMSecsSinceEpoch(recordReferenceDate().toMSecsSinceEpoch() + ms,
                                          QTimeZone::utc());
}

Decoded<QDateTime> requiredDate(const QJsonObject &object, const QString &key)
{
    const auto it = object.constFind(key);
    if (it == object.constEnd())
        return DecodeError::keyNotFound(key);
    if (it->isNull())
        return DecodeError::valueNotFound(QStringLiteral("a date")).under(key);
    Decoded<QDateTime> date = dateFromJson(*it);
    if (!date)
        return date.error().under(key);
    return date;
}

Decoded<std::optional<QDateTime>> optionalDate(const QJsonObject &object, const QString &key)
{
    const auto it = object.constFind(key);
    // A missing key and null both mean no date, but a value of the wrong type is still an error.
    if (it == object.constEnd() || it->isNull())
        return std::optional<QDateTime>();
    Decoded<QDateTime> date = dateFromJson(*it);
    if (!date)
        return date.error().under(key);
    return std::optional<QDateTime>(*date);
}

void putDate(QJsonObject &object, const QString &key, const QDateTime &date)
{
    object.insert(key, dateToJson(date));
}

void putOptionalDate(QJsonObject &object, const QString &key, const std::optional<QDateTime> &date)
{
    // Without a date the object is left untouched, so a key it already holds stays.
    if (date)
        object.insert(key, dateToJson(*date));
}

// QJsonObject keeps its keys sorted and cannot hold another order, so objects are written by hand
// here. The same keyOrder applies at every depth.
QByteArray jsonInKeyOrder(const QJsonValue &value, const QStringList &keyOrder)
{
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        QByteArray out = "[";
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (i)
                out += ',';
            out += jsonInKeyOrder(array.at(i), keyOrder);
        }
        return out + ']';
    }
    if (!value.isObject())
        return serializeJsonValue(value);

    const QJsonObject object = value.toObject();
    QStringList keys = object.keys(); // sorted
    // Unlisted keys all rank after the listed ones, and the stable sort leaves them alphabetical.
    // With the order b, a, an object holding a, b, c, d is written b, a, c, d.
    std::stable_sort(keys.begin(), keys.end(), [&keyOrder](const QString &a, const QString &b) {
        const qsizetype ia = keyOrder.indexOf(a), ib = keyOrder.indexOf(b);
        const qsizetype ra = ia < 0 ? keyOrder.size() : ia, rb = ib < 0 ? keyOrder.size() : ib;
        return ra < rb;
    });
    QByteArray out = "{";
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (i)
            out += ',';
        // The key is written as a JSON string value, which supplies its quotes and escapes.
        out += serializeJsonValue(keys[i]);
        out += ':';
        out += jsonInKeyOrder(object.value(keys[i]), keyOrder);
    }
    return out + '}';
}
