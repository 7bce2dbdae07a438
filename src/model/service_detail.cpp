/*
 * Converts the detail records to and from JSON, compares them and looks up the actions they offer.
 * Writing builds one JSON object per record, and ServiceDetail::jsonText then lays the whole tree
 * out in the order given by fieldOrder. Reading goes through the take helpers, which fill one
 * field at a time and end the decode at the first error. Equality rests on sameText for texts, and
 * the hash of an action follows the same rule, so the two have to change together.
 */
#include "model/service_detail.h"

#include "model/record_codec.h"

#include <QHashFunctions>
#include <QJsonObject>

namespace {

// Shared by recordName and pillIdFromRecordName, so that one undoes the other.
const QString kDetailPrefix = QStringLiteral("detail-");

// The plain comparison comes first, so identical texts skip the cost of normalizing. Otherwise
// both sides are composed: "é" as U+00E9 equals "e" followed by U+0301. Case still counts.
bool sameText(const QString &a, const QString &b)
{
    return a == b
        || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

// Two absent texts are equal, but an absent text differs from a present empty one. Once the
// has_value test has passed, checking a alone is enough to dereference both.
bool sameText(const std::optional<QString> &a, const std::optional<QString> &b)
{
    return a.has_value() == b.has_value() && (!a || sameText(*a, *b));
}

QString key(const char *name) { return QString::fromLatin1(name); }

// Reads a required field into `out`; gives the error if there is one.
template <typename T>
std::optional<DecodeError> take(const QJsonObject &o, const char *name, T &out)
{
    // The result is the reverse of the usual sense: a value means failure and nullopt means
    // success. That is what lets each fromJson write "if (auto e = take(...)) return *e;".
    auto v = requiredField<T>(o, key(name));
    if (!v)
        return v.error();
    // Reached on success alone, so a failed read leaves out as it was.
    out = std::move(v).value();
    return std::nullopt;
}

// Like take, except that a field without a value is a success and leaves out empty. A field that
// fails to decode is still an error.
template <typename T>
std::optional<DecodeError> takeOptional(const QJsonObject &o, const char *name,
                                        std::optional<T> &out)
{
    auto v = optionalField<T>(o, key(name));
    if (!v)
        return v.error();
    out = std::move(v).value();
    return std::nullopt;
}

// Dates need their own helper because they go through requiredDate, which reads the numeric form
// of record_codec.h.
std::optional<DecodeError> takeDate(const QJsonObject &o, const char *name, QDateTime &out)
{
    auto v = requiredDate(o, key(name));
    if (!v)
        return v.error();
    out = *v;
    return std::nullopt;
}

std::optional<DecodeError> takeOptionalDate(const QJsonObject &o, const char *name,
                                            std::optional<QDateTime> &out)
{
    auto v = optionalDate(o, key(name));
    if (!v)
        return v.error();
    out = *v;
    return std::nullopt;
}

} // namespace

// ServiceActionDef

ServiceActionDef::ServiceActionDef(QString kind, QString title, QString symbol, QString target,
                                   bool destructive, std::optional<QString> confirm)
    : kind(std::move(kind)), title(std::move(title)), symbol(std::move(symbol)),
      target(std::move(target)), destructive(destructive), confirm(std::move(confirm))
{
}

// The order of the puts does not reach the output, because QJsonObject keeps its keys sorted;
// ServiceDetail::jsonText restores the field order.
QJsonValue ServiceActionDef::toJson() const
{
    QJsonObject o;
    putField(o, key("kind"), kind);
    putField(o, key("title"), title);
    putField(o, key("symbol"), symbol);
    putField(o, key("target"), target);
    putField(o, key("destructive"), destructive);
    putOptional(o, key("confirm"), confirm);
    return o;
}

// The half-filled definition is local and is dropped on an error, so a caller gets a complete
// record or the error of the first field that failed. destructive has to be in the JSON even
// though the constructor gives it a default.
Decoded<ServiceActionDef> ServiceActionDef::fromJson(const QJsonValue &json)
{
    auto o = jsonObject(json);
    if (!o)
        return o.error();
    ServiceActionDef a;
    if (auto e = take(*o, "kind", a.kind)) return *e;
    if (auto e = take(*o, "title", a.title)) return *e;
    if (auto e = take(*o, "symbol", a.symbol)) return *e;
    if (auto e = take(*o, "target", a.target)) return *e;
    if (auto e = take(*o, "destructive", a.destructive)) return *e;
    if (auto e = takeOptional(*o, "confirm", a.confirm)) return *e;
    return a;
}

// Compares every field, not just the kind and target that offered() matches on. A field added here
// belongs in qHash as well, or in neither.
bool ServiceActionDef::operator==(const ServiceActionDef &other) const
{
    return sameText(kind, other.kind) && sameText(title, other.title)
        && sameText(symbol, other.symbol) && sameText(target, other.target)
        && destructive == other.destructive && sameText(confirm, other.confirm);
}

size_t qHash(const ServiceActionDef &a, size_t seed) noexcept
{
    // Hashes the composed forms, so canonically equal definitions hash alike.
    auto nfc = [](const QString &s) { return s.normalized(QString::NormalizationForm_C); };
    // has_value is hashed next to the text because an absent confirm and an empty one are unequal,
    // yet both contribute an empty string.
    return qHashMulti(seed, nfc(a.kind), nfc(a.title), nfc(a.symbol), nfc(a.target),
                      a.destructive, a.confirm.has_value(),
                      a.confirm ? nfc(*a.confirm) : QString());
}

// DetailStat

DetailStat::DetailStat(QString label, QString value, ServiceTone tone)
    : label(std::move(label)), value(std::move(value)), tone(tone)
{
}

QJsonValue DetailStat::toJson() const
{
    QJsonObject o;
    putField(o, key("label"), label);
    putField(o, key("value"), value);
    putField(o, key("tone"), tone);
    return o;
}

// tone is required here, although a DetailStat built in code falls back to idle.
Decoded<DetailStat> DetailStat::fromJson(const QJsonValue &json)
{
    auto o = jsonObject(json);
    if (!o)
        return o.error();
    DetailStat s;
    if (auto e = take(*o, "label", s.label)) return *e;
    if (auto e = take(*o, "value", s.value)) return *e;
    if (auto e = take(*o, "tone", s.tone)) return *e;
    return s;
}

// label and value compare as Unicode text, so the same figure written differently, such as "1.0"
// and "1", counts as a change.
bool DetailStat::operator==(const DetailStat &other) const
{
    return sameText(label, other.label) && sameText(value, other.value) && tone == other.tone;
}

// DetailItem

DetailItem::DetailItem(QString title, QString subtitle, ServiceTone tone,
                       std::optional<QDateTime> date, std::optional<QString> url,
                       std::optional<QString> badge, QList<ServiceActionDef> actions)
    : title(std::move(title)), subtitle(std::move(subtitle)), tone(tone), date(std::move(date)),
      url(std::move(url)), badge(std::move(badge)), actions(std::move(actions))
{
}

QJsonValue DetailItem::toJson() const
{
    QJsonObject o;
    putField(o, key("title"), title);
    putField(o, key("subtitle"), subtitle);
    putField(o, key("tone"), tone);
    // The date goes through putOptionalDate rather than putOptional, so that it takes the same
    // numeric form that takeOptionalDate reads.
    putOptionalDate(o, key("date"), date);
    putOptional(o, key("url"), url);
    putOptional(o, key("badge"), badge);
    putField(o, key("actions"), actions);
    return o;
}

// subtitle and actions are required: an entry without them carries an empty string and an empty
// list, which is how toJson writes it. date, url and badge may be missing.
Decoded<DetailItem> DetailItem::fromJson(const QJsonValue &json)
{
    auto o = jsonObject(json);
    if (!o)
        return o.error();
    DetailItem i;
    if (auto e = take(*o, "title", i.title)) return *e;
    if (auto e = take(*o, "subtitle", i.subtitle)) return *e;
    if (auto e = take(*o, "tone", i.tone)) return *e;
    if (auto e = takeOptionalDate(*o, "date", i.date)) return *e;
    if (auto e = takeOptional(*o, "url", i.url)) return *e;
    if (auto e = takeOptional(*o, "badge", i.badge)) return *e;
    if (auto e = take(*o, "actions", i.actions)) return *e;
    return i;
}

// Dates compare as instants, and two absent dates are equal. url is compared as text, so two
// spellings of one address differ. The actions must match in order as well as in content.
bool DetailItem::operator==(const DetailItem &other) const
{
    return sameText(title, other.title) && sameText(subtitle, other.subtitle)
        && tone == other.tone && date == other.date && sameText(url, other.url)
        && sameText(badge, other.badge) && actions == other.actions;
}

// DetailSection

DetailSection::DetailSection(QString title, QList<DetailItem> items, std::optional<QString> footer)
    : title(std::move(title)), items(std::move(items)), footer(std::move(footer))
{
}

QJsonValue DetailSection::toJson() const
{
    QJsonObject o;
    putField(o, key("title"), title);
    putField(o, key("items"), items);
    putOptional(o, key("footer"), footer);
    return o;
}

// A section without entries still needs its items key, with an empty list.
Decoded<DetailSection> DetailSection::fromJson(const QJsonValue &json)
{
    auto o = jsonObject(json);
    if (!o)
        return o.error();
    DetailSection s;
    if (auto e = take(*o, "title", s.title)) return *e;
    if (auto e = take(*o, "items", s.items)) return *e;
    if (auto e = takeOptional(*o, "footer", s.footer)) return *e;
    return s;
}

// The order of the items counts: the same entries rearranged make a different section.
bool DetailSection::operator==(const DetailSection &other) const
{
    return sameText(title, other.title) && items == other.items && sameText(footer, other.footer);
}

// ServiceActionResult

QJsonValue ServiceActionResult::toJson() const
{
    QJsonObject o;
    putField(o, key("title"), title);
    putField(o, key("ok"), ok);
    putField(o, key("message"), message);
    // Set date before writing. An unset one goes out as the reference date and reads back as a
    // valid date, which no longer equals the original.
    putDate(o, key("date"), date);
    return o;
}

// All four fields are required, so an outcome without a message has to carry an empty string.
Decoded<ServiceActionResult> ServiceActionResult::fromJson(const QJsonValue &json)
{
    auto o = jsonObject(json);
    if (!o)
        return o.error();
    ServiceActionResult r;
    if (auto e = take(*o, "title", r.title)) return *e;
    if (auto e = take(*o, "ok", r.ok)) return *e;
    if (auto e = take(*o, "message", r.message)) return *e;
    if (auto e = takeDate(*o, "date", r.date)) return *e;
    return r;
}

bool ServiceActionResult::operator==(const ServiceActionResult &other) const
{
    return sameText(title, other.title) && ok == other.ok && sameText(message, other.message)
        && date == other.date;
}

// ServiceDetail

ServiceDetail::ServiceDetail(QString pillId, QList<DetailStat> stats,
                             QList<DetailSection> sections, QDateTime fetchedAt,
                             std::optional<QString> error,
                             std::optional<ServiceActionResult> lastAction)
    : pillId(std::move(pillId)), stats(std::move(stats)), sections(std::move(sections)),
      fetchedAt(std::move(fetchedAt)), error(std::move(error)), lastAction(std::move(lastAction))
{
}

// error and lastAction stay absent and both lists stay empty; toJson still writes the lists, which
// fromJson requires.
ServiceDetail::ServiceDetail(QString pillId, QDateTime fetchedAt)
    : pillId(std::move(pillId)), fetchedAt(std::move(fetchedAt))
{
}

// The string is built on the first call and lives until the program ends, so callers may hold on
// to the reference.
const QString &ServiceDetail::recordType()
{
    static const QString type = QStringLiteral("ServiceDetail");
    return type;
}

const QString &ServiceDetail::requestType()
{
    static const QString type = QStringLiteral("ServiceAction");
    return type;
}

// offered() gives this kind no special treatment: it is found there only if some entry lists an
// action with it.
const QString &ServiceDetail::refreshKind()
{
    static const QString kind = QStringLiteral("refresh");
    return kind;
}

// The id "mail" gives "detail-mail".
QString ServiceDetail::recordName(const QString &pillId)
{
    return kDetailPrefix + pillId;
}

// The match is case-sensitive and removes one prefix: "detail-mail" gives "mail", "Detail-mail"
// gives none, and "detail-detail-x" gives "detail-x". A bare "detail-" gives an empty id, which is
// not the same as none.
std::optional<QString> ServiceDetail::pillIdFromRecordName(const QString &recordName)
{
    if (!recordName.startsWith(kDetailPrefix))
        return std::nullopt;
    return recordName.mid(kDetailPrefix.size());
}

std::optional<ServiceActionDef> ServiceDetail::offered(const QString &kind,
                                                       const QString &target) const
{
    for (const DetailSection &section : sections) {
        for (const DetailItem &item : section.items) {
            for (const ServiceActionDef &action : item.actions) {
                // Both texts must match. When two entries offer the same pair, the later one
                // cannot be reached, so the title, destructive flag and confirm text come from the
                // first. The action is returned as a copy and does not depend on this detail
                // staying alive.
                if (sameText(action.kind, kind) && sameText(action.target, target))
                    return action;
            }
        }
    }
    return std::nullopt;
}

// A new field needs its key here, or it is written after all the listed ones. Its place has to
// suit every record that uses the key: "tone" follows "value" for a stat and "subtitle" for an
// item, yet comes before the item's "date".
const QStringList &ServiceDetail::fieldOrder()
{
    // One list serves all six records: each record's keys appear in it in
    // that record's field order.
    static const QStringList order = {
        key("kind"),    key("title"),   key("subtitle"), key("symbol"),    key("target"),
        key("destructive"), key("confirm"), key("label"), key("value"),    key("ok"),
        key("message"), key("items"),   key("footer"),   key("tone"),      key("date"),
        key("url"),     key("badge"),   key("actions"),  key("pillId"),    key("stats"),
        key("sections"), key("fetchedAt"), key("error"), key("lastAction"),
    };
    return order;
}

QJsonValue ServiceDetail::toJson() const
{
    QJsonObject o;
    putField(o, key("pillId"), pillId);
    putField(o, key("stats"), stats);
    putField(o, key("sections"), sections);
    putDate(o, key("fetchedAt"), fetchedAt);
    putOptional(o, key("error"), error);
    putOptional(o, key("lastAction"), lastAction);
    return o;
}

// Writing the object directly would give sorted keys, starting with "error" and "fetchedAt"; this
// starts with "pillId" and "stats". The same order is applied to the nested records.
QByteArray ServiceDetail::jsonText() const
{
    return jsonInKeyOrder(toJson(), fieldOrder());
}

// A list that does not decode fails the whole detail; there is no partial result. The pill id is
// taken as it stands and is not compared with any record name.
Decoded<ServiceDetail> ServiceDetail::fromJson(const QJsonValue &json)
{
    auto o = jsonObject(json);
    if (!o)
        return o.error();
    ServiceDetail d;
    if (auto e = take(*o, "pillId", d.pillId)) return *e;
    if (auto e = take(*o, "stats", d.stats)) return *e;
    if (auto e = take(*o, "sections", d.sections)) return *e;
    if (auto e = takeDate(*o, "fetchedAt", d.fetchedAt)) return *e;
    if (auto e = takeOptional(*o, "error", d.error)) return *e;
    if (auto e = takeOptional(*o, "lastAction", d.lastAction)) return *e;
    return d;
}

// fetchedAt takes part, so two fetches with the same content at different times are unequal.
bool ServiceDetail::operator==(const ServiceDetail &other) const
{
    return sameText(pillId, other.pillId) && stats == other.stats && sections == other.sections
        && fetchedAt == other.fetchedAt && sameText(error, other.error)
        && lastAction == other.lastAction;
}
