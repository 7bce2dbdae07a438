/*
 * Turns JSON text into C++ values, or into an error that says where in the document the bad value
 * sits. Text comes in through parseJsonValue(), the codecs check a value's JSON type before
 * converting it, and a failure travels outwards as a DecodeError that under() extends by one path
 * step per level. serializeJsonValue() goes the opposite way. jsonHasDuplicateKeys() scans the raw
 * bytes instead, because a parsed object can no longer show a repeated key. The functions share no
 * state.
 */
#include "model/json_record.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

#include <cmath>
#include <limits>

// The returned path already ends with the key, so requiredField() passes this error on without
// calling under(key), as it does for its other errors.
DecodeError DecodeError::keyNotFound(const QString &key)
{
    DecodeError e;
    e.kind = Kind::keyNotFound;
    e.message = QStringLiteral("No value for the required key \"%1\"").arg(key);
    e.codingPath = {};
    // The missing key itself belongs to the path of the error.
    return e.under(key);
}

DecodeError DecodeError::valueNotFound(const QString &expected)
{
    DecodeError e;
    e.kind = Kind::valueNotFound;
    e.message = QStringLiteral("Expected %1 but found null").arg(expected);
    return e;
}

DecodeError DecodeError::typeMismatch(const QString &expected, const QJsonValue &found)
{
    DecodeError e;
    e.kind = Kind::typeMismatch;
    e.message = QStringLiteral("Expected %1 but found %2").arg(expected, jsonTypeName(found));
    return e;
}

DecodeError DecodeError::dataCorrupted(const QString &message)
{
    DecodeError e;
    e.kind = Kind::dataCorrupted;
    e.message = message;
    return e;
}

// Works on a copy and prepends, because errors are wrapped from the inside out: "name" grows to
// "[0]", "name" and then to "questions", "[0]", "name".
DecodeError DecodeError::under(const QString &key) const
{
    DecodeError e = *this;
    e.codingPath.prepend(key);
    return e;
}

DecodeError DecodeError::under(qsizetype index) const
{
    DecodeError e = *this;
    e.codingPath.prepend(QStringLiteral("[%1]").arg(index));
    return e;
}

QString DecodeError::pathText() const
{
    QString out;
    for (const QString &part : codingPath) {
        // An index attaches to the part before it without a dot, so the path above reads
        // "questions[0].name".
        if (!out.isEmpty() && !part.startsWith(u'['))
            out += u'.';
        out += part;
    }
    return out;
}

QString DecodeError::description() const
{
    const QString path = pathText();
    if (path.isEmpty())
        return message;
    // Both texts go in with one arg() call, so a "%2" that the message quotes from the document is
    // not taken for a placeholder.
    return QStringLiteral("%1 (at \"%2\")").arg(message, path);
}

bool isObjectList(const QJsonValue &value)
{
    if (!value.isArray())
        return false;
    for (const QJsonValue &v : value.toArray())
        if (!v.isObject())
            return false;
    return true;
}

QString jsonTypeName(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("a Boolean");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("a text");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("nothing");
}

Decoded<QString> JsonCodec<QString>::decode(const QJsonValue &json)
{
    // toString() gives an empty text for any other type, so without this test a number would pass
    // as "".
    if (!json.isString())
        return DecodeError::typeMismatch(QStringLiteral("a text"), json);
    return json.toString();
}

Decoded<bool> JsonCodec<bool>::decode(const QJsonValue &json)
{
    if (!json.isBool())
        return DecodeError::typeMismatch(QStringLiteral("a Boolean"), json);
    return json.toBool();
}

Decoded<double> JsonCodec<double>::decode(const QJsonValue &json)
{
    if (!json.isDouble())
        return DecodeError::typeMismatch(QStringLiteral("a number"), json);
    return json.toDouble();
}

Decoded<qint64> JsonCodec<qint64>::decode(const QJsonValue &json)
{
    if (!json.isDouble())
        return DecodeError::typeMismatch(QStringLiteral("a whole number"), json);
    // Integers parsed from the text keep their exact 64-bit value.
    const QVariant stored = json.toVariant();
    // Going through double would round above 2^53: 9007199254740993 would come back as
    // 9007199254740992.
    if (stored.typeId() == QMetaType::LongLong)
        return stored.toLongLong();
    // A value held as a double passes only without a fraction: 3.0 gives 3, 2.5 is refused. The
    // range test must precede the cast, since casting an out-of-range double is undefined. -2^63
    // is itself a valid qint64, so the lower bound is inclusive.
    const double d = json.toDouble();
    // 2^63 is the first double above the qint64 range.
    if (std::isfinite(d) && d == std::trunc(d) && d >= -9223372036854775808.0
        && d < 9223372036854775808.0)
        return static_cast<qint64>(d);
    return DecodeError::dataCorrupted(
        QStringLiteral("The number %1 is not a whole number in range").arg(d));
}

// Reads 64 bits first so that narrowing can be checked: 3000000000 decodes as qint64 but is
// refused here, being above 2147483647.
Decoded<int> JsonCodec<int>::decode(const QJsonValue &json)
{
    Decoded<qint64> wide = JsonCodec<qint64>::decode(json);
    if (!wide)
        return wide.error();
    if (*wide < std::numeric_limits<int>::min() || *wide > std::numeric_limits<int>::max())
        return DecodeError::dataCorrupted(
            QStringLiteral("The number %1 does not fit in a 32-bit integer").arg(*wide));
    return static_cast<int>(*wide);
}

Decoded<QJsonObject> jsonObject(const QJsonValue &json)
{
    // toObject() would turn an array into an empty object, and the caller would then report a
    // missing key instead of the wrong type.
    if (!json.isObject())
        return DecodeError::typeMismatch(QStringLiteral("an object"), json);
    return json.toObject();
}

QByteArray serializeJsonValue(const QJsonValue &value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    // A document holds only objects and arrays: write a one-element array
    // and keep what is between its brackets.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Compact output has no padding, so dropping one byte at each end is exact: [5] leaves 5.
    return wrapped.mid(1, wrapped.size() - 2);
}

Decoded<QJsonValue> parseJsonValue(const QByteArray &data, qsizetype maxBytes)
{
    // The limit is inclusive and counts the caller's bytes, without the wrapping added below.
    if (data.size() > maxBytes)
        return DecodeError::dataCorrupted(
            QStringLiteral("The data is %1 bytes, more than the limit of %2 bytes")
                .arg(data.size())
                .arg(maxBytes));
    // Wrapping in an array lets a bare text or number stand at the top level;
    // anything that is not exactly one value fails to give a single element.
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson("[" + data + "\n]", &error);
    // The parser accepts some input that is not one value: "1,2" becomes two elements and empty
    // data becomes none. The size test refuses both, and the message then has no parser error to
    // quote.
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        return DecodeError::dataCorrupted(
            error.error != QJsonParseError::NoError
                ? QStringLiteral("The data is not valid JSON: %1").arg(error.errorString())
                : QStringLiteral("The data is not valid JSON: not exactly one value"));
    return doc.array().at(0);
}

// Walks the text once with one Level per open brace or bracket. Keys are compared within their own
// object only: {"a":{"a":1}} gives false, {"a":1,"a":2} gives true.
bool jsonHasDuplicateKeys(const QByteArray &json)
{
    struct Level
    {
        bool object = false;
        // True after an opening brace or an object's comma, until the key is read. It tells a key
        // from a text value; in arrays it stays false.
        bool expectKey = false;
        QSet<QString> keys;
    };
    QList<Level> stack;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (c == '{' || c == '[') {
            stack.append(Level{c == '{', c == '{', {}});
        } else if (c == '}' || c == ']') {
            // A surplus closing bracket must not pop an empty list.
            if (!stack.isEmpty())
                stack.removeLast();
        } else if (c == ',') {
            if (!stack.isEmpty() && stack.last().object)
                stack.last().expectKey = true;
        } else if (c == '"') {
            const qsizetype start = i;
            bool escaped = false;
            for (++i; i < json.size(); ++i) {
                if (escaped)
                    escaped = false;
                else if (json.at(i) == '\\')
                    escaped = true;
                else if (json.at(i) == '"')
                    break;
            }
            if (stack.isEmpty() || !stack.last().object || !stack.last().expectKey)
                continue;
            const QByteArray raw = json.mid(start, i - start + 1);
            // Escapes are read as JSON reads them: "a" and "\u0061" are one key.
            const QString key = raw.contains('\\')
                ? QJsonDocument::fromJson("[" + raw + "]").array().at(0).toString()
                : QString::fromUtf8(raw.mid(1, raw.size() - 2));
            Level &level = stack.last();
            // Cleared before the value is reached, otherwise "b" in {"a":"b"} would be recorded as
            // a key.
            level.expectKey = false;
            if (level.keys.contains(key))
                return true;
            level.keys.insert(key);
        }
    }
    return false;
}
