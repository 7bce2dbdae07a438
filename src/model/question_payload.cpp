/*
 * Turns questions and the user's choices into JSON text and back, identifies a question set by a
 * hash of its content, and checks choices against it. Reading descends from payload to items to
 * options, and each fromJson() stops at the first field that fails and hands that error up;
 * decode() and decodeSelections() reduce any error to no value. Decoding selections proves only
 * their shape, so accepts() has to be called with the matching payload before they are used.
 */
#include "model/question_payload.h"

#include <QCryptographicHash>
#include <QJsonObject>

#include <algorithm>

namespace {
// Writers and readers share these keys. Renaming one makes texts written earlier undecodable,
// because every field is required.
const QString kItems = QStringLiteral("items");
const QString kQuestion = QStringLiteral("question");
const QString kHeader = QStringLiteral("header");
const QString kOptions = QStringLiteral("options");
const QString kMultiSelect = QStringLiteral("multiSelect");
const QString kLabel = QStringLiteral("label");
const QString kDescription = QStringLiteral("description");
} // namespace

QJsonValue QuestionPayload::Option::toJson() const
{
    QJsonObject o;
    putField(o, kLabel, label);
    putField(o, kDescription, description);
    return o;
}

Decoded<QuestionPayload::Option> QuestionPayload::Option::fromJson(const QJsonValue &json)
{
    auto o = jsonObject(json);
    if (!o)
        return o.error();
    auto label = requiredField<QString>(*o, kLabel);
    if (!label)
        return label.error();
    auto description = requiredField<QString>(*o, kDescription);
    if (!description)
        return description.error();
    // Filled by position: label and description are both texts, so swapping them in the struct
    // would still compile and silently exchange their contents.
    return Option{*label, *description};
}

QJsonValue QuestionPayload::Item::toJson() const
{
    QJsonObject o;
    putField(o, kQuestion, question);
    putField(o, kHeader, header);
    putField(o, kOptions, options);
    putField(o, kMultiSelect, multiSelect);
    return o;
}

Decoded<QuestionPayload::Item> QuestionPayload::Item::fromJson(const QJsonValue &json)
{
    auto o = jsonObject(json);
    if (!o)
        return o.error();
    auto question = requiredField<QString>(*o, kQuestion);
    if (!question)
        return question.error();
    auto header = requiredField<QString>(*o, kHeader);
    if (!header)
        return header.error();
    auto options = requiredField<QList<Option>>(*o, kOptions);
    if (!options)
        return options.error();
    auto multiSelect = requiredField<bool>(*o, kMultiSelect);
    if (!multiSelect)
        return multiSelect.error();
    // Positional as well, with question and header the two texts that could be exchanged
    // unnoticed.
    return Item{*question, *header, *options, *multiSelect};
}

QJsonValue QuestionPayload::toJson() const
{
    QJsonObject o;
    putField(o, kItems, items);
    return o;
}

Decoded<QuestionPayload> QuestionPayload::fromJson(const QJsonValue &json)
{
    auto o = jsonObject(json);
    if (!o)
        return o.error();
    auto list = requiredField<QList<Item>>(*o, kItems);
    if (!list)
        return list.error();
    return QuestionPayload{*list};
}

QString QuestionPayload::json() const
{
    return QString::fromUtf8(encodeJson(*this));
}

std::optional<QuestionPayload> QuestionPayload::decode(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    Decoded<QuestionPayload> payload = decodeJson<QuestionPayload>(text.toUtf8());
    if (!payload)
        return std::nullopt;
    return *payload;
}

QString QuestionPayload::encodeSelections(const Selections &selections)
{
    const QByteArray text = encodeJson(selections);
    // An empty result counts as a failed write. The fallback is still a valid JSON array, and
    // accepts() refuses it for any payload that has items.
    return text.isEmpty() ? QStringLiteral("[]") : QString::fromUtf8(text);
}

std::optional<QuestionPayload::Selections> QuestionPayload::decodeSelections(const QString &text)
{
    Decoded<Selections> selections = decodeJson<Selections>(text.toUtf8());
    if (!selections)
        return std::nullopt;
    return *selections;
}

namespace {

// The unit separator joins the parts of one item, the record separator joins the items. Changing
// either, or the escape, alters fingerprints, so ones kept from earlier would no longer match.
constexpr char16_t kUnitSeparator = 0x1F;
constexpr char16_t kRecordSeparator = 0x1E;
constexpr char16_t kEscape = 0x1B;

// A question or label that holds a separator would otherwise let two
// different questions join to the same text; texts without them (all real
// ones) are taken unchanged.
QString escapedPart(const QString &text)
{
    if (!text.contains(QChar(kUnitSeparator)) && !text.contains(QChar(kRecordSeparator))
        && !text.contains(QChar(kEscape)))
        return text;
    QString out;
    out.reserve(text.size() + 4);
    for (QChar c : text) {
        // The escape character is escaped too. Otherwise the labels "A"+ESC and "B", once joined,
        // would read the same as the single label "A"+US+"B" after escaping.
        if (c == QChar(kUnitSeparator) || c == QChar(kRecordSeparator) || c == QChar(kEscape))
            out += QChar(kEscape);
        out += c;
    }
    return out;
}

} // namespace

QString QuestionPayload::fingerprint() const
{
    QStringList records;
    records.reserve(items.size());
    for (const Item &item : items) {
        // The kind always comes second, ahead of the labels, so it cannot be mistaken for one. A
        // single-choice "Pick" with options A and B becomes Pick, single, A, B, joined by unit
        // separators.
        QStringList parts{escapedPart(item.question),
                          item.multiSelect ? QStringLiteral("multi") : QStringLiteral("single")};
        for (const Option &option : item.options)
            parts << escapedPart(option.label);
        records << parts.join(QChar(kUnitSeparator));
    }
    const QByteArray digest = QCryptographicHash::hash(records.join(QChar(kRecordSeparator)).toUtf8(),
                                                       QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex());
}

bool QuestionPayload::accepts(const Selections &selections) const
{
    // This must come first: the loop indexes selections by item position.
    if (selections.size() != items.size())
        return false;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Item &item = items[i];
        const QStringList &chosen = selections[i];
        if (chosen.isEmpty())
            return false;
        if (!item.multiSelect && chosen.size() != 1)
            return false;
        for (const QString &label : chosen) {
            // Labels must match exactly, including case. An item without options therefore accepts
            // no choice at all.
            const bool offered = std::any_of(item.options.cbegin(), item.options.cend(),
                                             [&label](const Option &o) { return o.label == label; });
            if (!offered)
                return false;
        }
    }
    return true;
}
