#pragma once

// A multiple-choice question and the user's choices as a self-contained
// keyed JSON record, with a content fingerprint and a check of the choices.

#include "model/json_record.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct QuestionPayload
{
    struct Option
    {
        QString label;
        QString description;

        QJsonValue toJson() const;
        static Decoded<Option> fromJson(const QJsonValue &json);
        bool operator==(const Option &) const = default;
    };

    struct Item
    {
        QString question;
        QString header;
        QList<Option> options;
        bool multiSelect = false;

        QJsonValue toJson() const;
        static Decoded<Item> fromJson(const QJsonValue &json);
        bool operator==(const Item &) const = default;
    };

    // One list of chosen labels per item, in item order.
    using Selections = QList<QStringList>;

    QList<Item> items;

    // Compact JSON text; every key is required when reading.
    QString json() const;
    // None for empty text, text that is not JSON, or JSON of another shape.
    static std::optional<QuestionPayload> decode(const QString &text);

    // "[]" if the selections cannot be written.
    static QString encodeSelections(const Selections &selections);
    // None unless the text is a JSON array of arrays of texts.
    static std::optional<Selections> decodeSelections(const QString &text);

    // Lower-case hex SHA-256 over the questions, kinds and option labels:
    // headers and descriptions do not change it, order does.
    QString fingerprint() const;

    // One non-empty list per item, each label one of that item's options,
    // exactly one label for a single-choice item.
    bool accepts(const Selections &selections) const;

    QJsonValue toJson() const;
    static Decoded<QuestionPayload> fromJson(const QJsonValue &json);
    bool operator==(const QuestionPayload &) const = default;
};
