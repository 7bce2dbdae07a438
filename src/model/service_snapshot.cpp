/*
 * Converts a status snapshot with its sections and items to and from JSON, and tells whether two
 * snapshots differ in more than their time. Reading decodes one field after another, returns the
 * first error, and builds the record once every field has passed. Writing builds a JSON object,
 * which jsonText puts into the order of fieldOrder. Equality is the memberwise default, so texts
 * here compare exactly, without Unicode normalization.
 */
#include "model/service_snapshot.h"

#include "model/record_codec.h"

#include <QJsonObject>

namespace {
// Used both to build a record name and to take it apart, so the two directions stay in step.
const QString kServicePrefix = QStringLiteral("service-");
} // namespace

ServiceItem::ServiceItem(QString title, QString detail, ServiceTone tone,
                         std::optional<QDateTime> date, std::optional<QString> url)
    : title(std::move(title)), detail(std::move(detail)), tone(tone), date(std::move(date)),
      url(std::move(url))
{
}

QJsonValue ServiceItem::toJson() const
{
    QJsonObject o;
    putField(o, QStringLiteral("title"), title);
    putField(o, QStringLiteral("detail"), detail);
    putField(o, QStringLiteral("tone"), tone);
    // An item without a date or url leaves that key out, and fromJson reads the gap back as
    // absent.
    putOptionalDate(o, QStringLiteral("date"), date);
    putOptional(o, QStringLiteral("url"), url);
    return o;
}

// Each result is checked before the next field is read, so the dereferences at the end are reached
// with values present. detail and tone are required even though the constructor has defaults for
// them.
Decoded<ServiceItem> ServiceItem::fromJson(const QJsonValue &json)
{
    auto o = jsonObject(json);
    if (!o)
        return o.error();
    auto title = requiredField<QString>(*o, QStringLiteral("title"));
    if (!title)
        return title.error();
    auto detail = requiredField<QString>(*o, QStringLiteral("detail"));
    if (!detail)
        return detail.error();
    auto tone = requiredField<ServiceTone>(*o, QStringLiteral("tone"));
    if (!tone)
        return tone.error();
    auto date = optionalDate(*o, QStringLiteral("date"));
    if (!date)
        return date.error();
    auto url = optionalField<QString>(*o, QStringLiteral("url"));
    if (!url)
        return url.error();
    return ServiceItem(*title, *detail, *tone, *date, *url);
}

QJsonValue ServiceSection::toJson() const
{
    QJsonObject o;
    putField(o, QStringLiteral("title"), title);
    putField(o, QStringLiteral("items"), items);
    return o;
}

Decoded<ServiceSection> ServiceSection::fromJson(const QJsonValue &json)
{
    auto o = jsonObject(json);
    if (!o)
        return o.error();
    auto title = requiredField<QString>(*o, QStringLiteral("title"));
    if (!title)
        return title.error();
    // A section without items must still carry an empty list.
    auto items = requiredField<QList<ServiceItem>>(*o, QStringLiteral("items"));
    if (!items)
        return items.error();
    return ServiceSection{*title, *items};
}

const QString &ServiceSnapshot::recordType()
{
    static const QString type = QStringLiteral("Service");
    return type;
}

QString ServiceSnapshot::recordName(const QString &pillId)
{
    return kServicePrefix + pillId;
}

// "service-mail" gives "mail", and a bare "service-" gives an empty id rather than none.
std::optional<QString> ServiceSnapshot::pillIdFromRecordName(const QString &recordName)
{
    if (!recordName.startsWith(kServicePrefix))
        return std::nullopt;
    return recordName.mid(kServicePrefix.size());
}

bool ServiceSnapshot::sameContent(const ServiceSnapshot &other) const
{
    ServiceSnapshot a = *this;
    ServiceSnapshot b = other;
    // Clearing the time on both copies lets the ordinary comparison do the rest, so a field added
    // to the snapshot is covered without a change here. The dates of the items are left alone and
    // still count.
    a.updatedAt = b.updatedAt = QDateTime();
    return a == b;
}

// The position of a shared key has to suit each record: "tone" comes after an item's "detail" but
// before a snapshot's "headline". A key missing from the list is written after the listed ones.
const QStringList &ServiceSnapshot::fieldOrder()
{
    // One list serves all three records: each record's keys appear in it in
    // that record's field order.
    static const QStringList order = {
        QStringLiteral("pillId"),   QStringLiteral("title"),    QStringLiteral("detail"),
        QStringLiteral("tone"),     QStringLiteral("headline"), QStringLiteral("reason"),
        QStringLiteral("sections"), QStringLiteral("updatedAt"), QStringLiteral("date"),
        QStringLiteral("url"),      QStringLiteral("items"),
    };
    return order;
}

QJsonValue ServiceSnapshot::toJson() const
{
    QJsonObject o;
    putField(o, QStringLiteral("pillId"), pillId);
    putField(o, QStringLiteral("tone"), tone);
    putField(o, QStringLiteral("headline"), headline);
    putField(o, QStringLiteral("reason"), reason);
    putField(o, QStringLiteral("sections"), sections);
    putDate(o, QStringLiteral("updatedAt"), updatedAt);
    return o;
}

// QJsonObject sorts its keys, so the field order has to be applied while the text is written.
QByteArray ServiceSnapshot::jsonText() const
{
    return jsonInKeyOrder(toJson(), fieldOrder());
}

// The order of the checks decides which error is reported: if both tone and reason are bad, the
// caller sees the one for tone.
Decoded<ServiceSnapshot> ServiceSnapshot::fromJson(const QJsonValue &json)
{
    auto o = jsonObject(json);
    if (!o)
        return o.error();
    auto pillId = requiredField<QString>(*o, QStringLiteral("pillId"));
    if (!pillId)
        return pillId.error();
    auto tone = requiredField<ServiceTone>(*o, QStringLiteral("tone"));
    if (!tone)
        return tone.error();
    auto headline = requiredField<QString>(*o, QStringLiteral("headline"));
    if (!headline)
        return headline.error();
    auto reason = requiredField<QString>(*o, QStringLiteral("reason"));
    if (!reason)
        return reason.error();
    auto sections = requiredField<QList<ServiceSection>>(*o, QStringLiteral("sections"));
    if (!sections)
        return sections.error();
    // Read with requiredDate, the counterpart of the putDate in toJson; a snapshot without its
    // time does not decode.
    auto updatedAt = requiredDate(*o, QStringLiteral("updatedAt"));
    if (!updatedAt)
        return updatedAt.error();
    // The values are matched to the members by position. headline and reason are both strings, so
    // swapping them, or reordering the members in the struct, would still compile and mix up the
    // texts.
    return ServiceSnapshot{*pillId, *tone, *headline, *reason, *sections, *updatedAt};
}
