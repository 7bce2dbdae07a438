#pragma once

// The full detail of the service behind one pill: headline figures,
// sections of entries with the actions they offer, when it was fetched, an
// error and the outcome of the last action. Keyed JSON with the keys in
// field order; dates in the form of record_codec.h. Texts compare as
// Unicode text: canonically equivalent forms are equal.

#include "model/json_record.h"
#include "model/service_snapshot.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct ServiceActionDef
{
    QString kind;
    QString title;
    QString symbol; // an icon name
    QString target; // with kind, identifies the action
    bool destructive = false;
    std::optional<QString> confirm; // asked before the action is requested

    ServiceActionDef() = default;
    ServiceActionDef(QString kind, QString title, QString symbol, QString target,
                     bool destructive = false, std::optional<QString> confirm = std::nullopt);

    QJsonValue toJson() const;
    static Decoded<ServiceActionDef> fromJson(const QJsonValue &json);
    bool operator==(const ServiceActionDef &other) const;
};

size_t qHash(const ServiceActionDef &action, size_t seed = 0) noexcept;

template <>
struct std::hash<ServiceActionDef>
{
    size_t operator()(const ServiceActionDef &action) const noexcept { return qHash(action); }
};

struct DetailStat
{
    QString label;
    QString value;
    ServiceTone tone = ServiceTone::idle;

    DetailStat() = default;
    DetailStat(QString label, QString value, ServiceTone tone = ServiceTone::idle);

    QJsonValue toJson() const;
    static Decoded<DetailStat> fromJson(const QJsonValue &json);
    bool operator==(const DetailStat &other) const;
};

struct DetailItem
{
    QString title;
    QString subtitle; // empty when there is none
    ServiceTone tone = ServiceTone::idle;
    std::optional<QDateTime> date;
    std::optional<QString> url; // plain text, neither parsed nor checked
    std::optional<QString> badge;
    QList<ServiceActionDef> actions;

    DetailItem() = default;
    explicit DetailItem(QString title, QString subtitle = QString(),
                        ServiceTone tone = ServiceTone::idle,
                        std::optional<QDateTime> date = std::nullopt,
                        std::optional<QString> url = std::nullopt,
                        std::optional<QString> badge = std::nullopt,
                        QList<ServiceActionDef> actions = {});

    QJsonValue toJson() const;
    static Decoded<DetailItem> fromJson(const QJsonValue &json);
    bool operator==(const DetailItem &other) const;
};

struct DetailSection
{
    QString title;
    QList<DetailItem> items;
    std::optional<QString> footer;

    DetailSection() = default;
    DetailSection(QString title, QList<DetailItem> items,
                  std::optional<QString> footer = std::nullopt);

    QJsonValue toJson() const;
    static Decoded<DetailSection> fromJson(const QJsonValue &json);
    bool operator==(const DetailSection &other) const;
};

struct ServiceActionResult
{
    QString title;
    bool ok = false;
    QString message;
    QDateTime date;

    QJsonValue toJson() const;
    static Decoded<ServiceActionResult> fromJson(const QJsonValue &json);
    bool operator==(const ServiceActionResult &other) const;
};

struct ServiceDetail
{
    QString pillId;
    QList<DetailStat> stats;
    QList<DetailSection> sections;
    QDateTime fetchedAt;
    std::optional<QString> error;
    std::optional<ServiceActionResult> lastAction;

    ServiceDetail() = default;
    ServiceDetail(QString pillId, QList<DetailStat> stats, QList<DetailSection> sections,
                  QDateTime fetchedAt, std::optional<QString> error = std::nullopt,
                  std::optional<ServiceActionResult> lastAction = std::nullopt);
    // Without stats and sections.
    ServiceDetail(QString pillId, QDateTime fetchedAt);

    static const QString &recordType();  // "ServiceDetail"
    static const QString &requestType(); // "ServiceAction"
    static const QString &refreshKind(); // "refresh"

    // "detail-" + pill id, unescaped: check it before using it as a file name.
    static QString recordName(const QString &pillId);
    // The pill id back (possibly empty); none without the "detail-" prefix.
    static std::optional<QString> pillIdFromRecordName(const QString &recordName);

    // The first action of that kind and target, sections, items and actions
    // taken in order; stats are not searched.
    std::optional<ServiceActionDef> offered(const QString &kind, const QString &target) const;

    // Keys of the six records in their field order.
    static const QStringList &fieldOrder();

    QJsonValue toJson() const;
    // Compact JSON with the keys in field order; absent optionals left out.
    QByteArray jsonText() const;
    static Decoded<ServiceDetail> fromJson(const QJsonValue &json);
    bool operator==(const ServiceDetail &other) const;
};
