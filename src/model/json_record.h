#pragma once

// Shared decode helper for every keyed JSON record of the model: records
// read their fields through requiredField/optionalField and write them with
// putField/putOptional, so all of them follow the same rules:
//   - each key is the field's name;
//   - an absent optional field is left out, never written as null;
//   - a field that is not optional is required when reading;
//   - keys that name no field are ignored;
//   - a wrong type is a typed DecodeError with a readable description.
// A type takes part by providing `static Decoded<T> fromJson(const QJsonValue &)`
// and `QJsonValue toJson() const`, or by specialising JsonCodec<T>.

#include "model/raw_enum.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

struct DecodeError
{
    enum class Kind {
        keyNotFound,   // a required key is missing
        valueNotFound, // a required value is null
        typeMismatch,  // a value of another JSON type
        dataCorrupted, // right type, unacceptable value (or not JSON at all)
    };

    Kind kind = Kind::dataCorrupted;
    // Keys and array indexes from the top of the document to the bad value.
    QStringList codingPath;
    QString message;

    static DecodeError keyNotFound(const QString &key);
    static DecodeError valueNotFound(const QString &expected);
    static DecodeError typeMismatch(const QString &expected, const QJsonValue &found);
    static DecodeError dataCorrupted(const QString &message);

    // The same error seen one level further up ("key" or an array index).
    DecodeError under(const QString &key) const;
    DecodeError under(qsizetype index) const;

    // For example: `Key "name" not found (at "questions[0]")`.
    QString description() const;
    QString pathText() const;

    bool operator==(const DecodeError &) const = default;
};

// The name of a JSON value's type as a person reads it ("a number", "null").
QString jsonTypeName(const QJsonValue &value);

// An array whose elements are all objects (an empty array is one).
bool isObjectList(const QJsonValue &value);

// True when some object in this (valid) JSON text names a key twice. Such a
// file keeps only one of them once parsed, so writing it back would lose
// the others.
bool jsonHasDuplicateKeys(const QByteArray &json);

// A decoded value or the reason it could not be decoded.
template <typename T>
class Decoded
{
public:
    Decoded(const T &value) : m_data(value) {}
    Decoded(T &&value) : m_data(std::move(value)) {}
    Decoded(const DecodeError &error) : m_data(error) {}
    Decoded(DecodeError &&error) : m_data(std::move(error)) {}

    bool ok() const { return m_data.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T &value() const & { return std::get<0>(m_data); }
    T &value() & { return std::get<0>(m_data); }
    T &&value() && { return std::get<0>(std::move(m_data)); }
    const T &operator*() const & { return value(); }
    T &operator*() & { return value(); }
    const T *operator->() const { return &value(); }
    T *operator->() { return &value(); }

    const DecodeError &error() const { return std::get<1>(m_data); }

private:
    std::variant<T, DecodeError> m_data;
};

// How one C++ type is written to and read from a JSON value.
template <typename T, typename = void>
struct JsonCodec
{
    static QJsonValue encode(const T &value) { return value.toJson(); }
    static Decoded<T> decode(const QJsonValue &json) { return T::fromJson(json); }
};

template <>
struct JsonCodec<QString>
{
    static QJsonValue encode(const QString &value) { return value; }
    static Decoded<QString> decode(const QJsonValue &json);
};

template <>
struct JsonCodec<bool>
{
    static QJsonValue encode(bool value) { return value; }
    static Decoded<bool> decode(const QJsonValue &json);
};

template <>
struct JsonCodec<double>
{
    static QJsonValue encode(double value) { return value; }
    static Decoded<double> decode(const QJsonValue &json);
};

// Whole numbers: a JSON number with a fraction, or out of range, is refused.
template <>
struct JsonCodec<qint64>
{
    static QJsonValue encode(qint64 value) { return value; }
    static Decoded<qint64> decode(const QJsonValue &json);
};

template <>
struct JsonCodec<int>
{
    static QJsonValue encode(int value) { return value; }
    static Decoded<int> decode(const QJsonValue &json);
};

// Enumerations with a text form travel as that text.
template <typename E>
struct JsonCodec<E, std::enable_if_t<std::is_enum_v<E> && RawEnumTraits<E>::hasText>>
{
    static QJsonValue encode(E value) { return rawValue(value); }
    static Decoded<E> decode(const QJsonValue &json)
    {
        if (!json.isString())
            return DecodeError::typeMismatch(QStringLiteral("a text"), json);
        if (auto value = fromRawValue<E>(json.toString()))
            return *value;
        return DecodeError::dataCorrupted(
            QStringLiteral("Cannot initialize %1 from invalid text value \"%2\"")
                .arg(QLatin1String(RawEnumTraits<E>::typeName), json.toString()));
    }
};

template <typename T>
struct JsonCodec<QList<T>>
{
    static QJsonValue encode(const QList<T> &list)
    {
        QJsonArray array;
        for (const T &item : list)
            array.append(JsonCodec<T>::encode(item));
        return array;
    }
    static Decoded<QList<T>> decode(const QJsonValue &json)
    {
        if (!json.isArray())
            return DecodeError::typeMismatch(QStringLiteral("an array"), json);
        const QJsonArray array = json.toArray();
        QList<T> out;
        out.reserve(array.size());
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (array.at(i).isNull())
                return DecodeError::valueNotFound(QStringLiteral("a value")).under(i);
            Decoded<T> item = JsonCodec<T>::decode(array.at(i));
            if (!item)
                return item.error().under(i);
            out.append(std::move(item).value());
        }
        return out;
    }
};

// QStringList is QList<QString>, so it is covered above.

// A record's object, or the error that the value is not one.
Decoded<QJsonObject> jsonObject(const QJsonValue &json);

// A field that must be present and not null.
template <typename T>
Decoded<T> requiredField(const QJsonObject &object, const QString &key)
{
    const auto it = object.constFind(key);
    if (it == object.constEnd())
        return DecodeError::keyNotFound(key);
    if (it->isNull())
        return DecodeError::valueNotFound(QStringLiteral("a value")).under(key);
    Decoded<T> value = JsonCodec<T>::decode(*it);
    if (!value)
        return value.error().under(key);
    return value;
}

// A field that may be absent; null reads as absent too.
template <typename T>
Decoded<std::optional<T>> optionalField(const QJsonObject &object, const QString &key)
{
    const auto it = object.constFind(key);
    if (it == object.constEnd() || it->isNull())
        return std::optional<T>();
    Decoded<T> value = JsonCodec<T>::decode(*it);
    if (!value)
        return value.error().under(key);
    return std::optional<T>(std::move(value).value());
}

template <typename T>
void putField(QJsonObject &object, const QString &key, const T &value)
{
    object.insert(key, JsonCodec<T>::encode(value));
}

// An absent optional is left out, never written as null.
template <typename T>
void putOptional(QJsonObject &object, const QString &key, const std::optional<T> &value)
{
    if (value)
        object.insert(key, JsonCodec<T>::encode(*value));
}

// Documents larger than this are refused before they are parsed.
inline constexpr qsizetype kMaxJsonDocumentBytes = 16 * 1024 * 1024;

// Any JSON value as a document of its own, top-level texts and numbers
// included ("google" is written with its quotes).
QByteArray serializeJsonValue(const QJsonValue &value);
Decoded<QJsonValue> parseJsonValue(const QByteArray &data,
                                   qsizetype maxBytes = kMaxJsonDocumentBytes);

template <typename T>
QByteArray encodeJson(const T &value)
{
    return serializeJsonValue(JsonCodec<T>::encode(value));
}

template <typename T>
Decoded<T> decodeJson(const QByteArray &data)
{
    Decoded<QJsonValue> json = parseJsonValue(data);
    if (!json)
        return json.error();
    return JsonCodec<T>::decode(*json);
}
