#pragma once

// Helpers the keyed JSON records share beyond json_record.h: the date form
// and writing a record's keys in its field order.
//
// Dates travel as a JSON number: seconds since 2001-01-01 00:00:00 UTC,
// with the milliseconds as a fraction, so a date read back is the same
// instant that was written.

#include "model/json_record.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

// 2001-01-01 00:00:00 UTC.
QDateTime recordReferenceDate();

// An invalid QDateTime (a record built without its date) is written as the
// reference date.
QJsonValue dateToJson(const QDateTime &date);
Decoded<QDateTime> dateFromJson(const QJsonValue &json);

Decoded<QDateTime> requiredDate(const QJsonObject &object, const QString &key);
// Absent or null reads as absent.
Decoded<std::optional<QDateTime>> optionalDate(const QJsonObject &object, const QString &key);
void putDate(QJsonObject &object, const QString &key, const QDateTime &date);
void putOptionalDate(QJsonObject &object, const QString &key, const std::optional<QDateTime> &date);

// Compact JSON text of `value` in which the keys of every object come in the
// order of `keyOrder`; keys not in the list follow, sorted.
QByteArray jsonInKeyOrder(const QJsonValue &value, const QStringList &keyOrder);
