#pragma once

// One pill's activity as the mascot shows it, as a keyed JSON record, and
// the rules that turn a mascot state into an urgency, a tone and a status.

#include "model/island_enums.h"
#include "model/json_record.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

struct NubboActivityState
{
    QString pillId;
    QString agent;
    QString color;      // "#RRGGBB"
    QString state;      // a BotState raw value, kept as given
    QString statusText;
    QString tone;       // "waiting", "question", "error", "working", "done" or "idle"
    qint64 stepIndex = 0; // from 0
    qint64 stepCount = 0; // 0 when the activity has no steps
    qint64 others = 0;
    std::optional<qint64> since; // no unit of its own: nothing fills or reads it
    std::optional<QString> approval;

    // The mascot state named by `state`; idle for any other text.
    BotState botState() const;
    // Tone "waiting", "question", "working" or "error".
    bool isActive() const;

    // 0 (most urgent) to 5.
    static int urgency(BotState state, bool waitingForOK, bool hasQuestion);
    // The tone word of an urgency and the status text; named apart from the
    // fields `tone` and `statusText` that usually hold their results.
    static QString toneFor(qint64 urgency);
    static QString statusTextFor(BotState state, qint64 urgency, qint64 stepIndex,
                                 qint64 stepCount);
    static const NubboActivityState &placeholder();

    // Keys in field order, as jsonText() writes them.
    static const QStringList &fieldOrder();

    QJsonValue toJson() const;
    // Compact JSON with the keys in field order; absent optionals left out.
    QByteArray jsonText() const;
    static Decoded<NubboActivityState> fromJson(const QJsonValue &json);

    bool operator==(const NubboActivityState &) const = default;
};

size_t qHash(const NubboActivityState &state, size_t seed = 0) noexcept;
