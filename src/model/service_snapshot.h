#pragma once

// The short status of one service pill at one moment: an overall tone, a
// headline, a reason and sections of items. Keyed JSON with the keys in
// field order; dates in the form of record_codec.h.

#include "model/json_record.h"
#include "model/raw_enum.h"

#include <QByteArray>
#include <QDateTime>
#include <QHashFunctions>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

enum class ServiceTone {
    ok,
    warning,
    error,
    info,
    idle,
};

PEBBLO_RAW_ENUM_TRAITS(ServiceTone, true, "ok", "warning", "error", "info", "idle")

inline size_t qHash(ServiceTone tone, size_t seed = 0) noexcept
{
    return ::qHash(int(tone), seed);
}

struct ServiceItem
{
    QString title;
    QString detail;
    ServiceTone tone = ServiceTone::idle;
    std::optional<QDateTime> date;
    std::optional<QString> url;

    ServiceItem() = default;
    explicit ServiceItem(QString title, QString detail = QString(),
                         ServiceTone tone = ServiceTone::idle,
                         std::optional<QDateTime> date = std::nullopt,
                         std::optional<QString> url = std::nullopt);

    QJsonValue toJson() const;
    static Decoded<ServiceItem> fromJson(const QJsonValue &json);
    bool operator==(const ServiceItem &) const = default;
};

struct ServiceSection
{
    QString title;
    QList<ServiceItem> items;

    QJsonValue toJson() const;
    static Decoded<ServiceSection> fromJson(const QJsonValue &json);
    bool operator==(const ServiceSection &) const = default;
};

struct ServiceSnapshot
{
    QString pillId;
    ServiceTone tone = ServiceTone::idle;
    QString headline;
    QString reason;
    QList<ServiceSection> sections;
    QDateTime updatedAt;

    static const QString &recordType(); // "Service"
    // "service-" + pill id, unescaped: check it before using it as a file name.
    static QString recordName(const QString &pillId);
    // The pill id back; none without the "service-" prefix (case-sensitive).
    static std::optional<QString> pillIdFromRecordName(const QString &recordName);

    // Equal in everything but the snapshot's own updatedAt.
    bool sameContent(const ServiceSnapshot &other) const;

    // Keys of the three records in their field order.
    static const QStringList &fieldOrder();

    QJsonValue toJson() const;
    // Compact JSON with the keys in field order; absent optionals left out.
    QByteArray jsonText() const;
    static Decoded<ServiceSnapshot> fromJson(const QJsonValue &json);
    bool operator==(const ServiceSnapshot &) const = default;
};
