/*
 * Derives an urgency rank, a tone word and a status text from a bot's state, and converts the
 * whole record to and from JSON. The rank ties the first group together: toneFor() and
 * statusTextFor() take the numbering that urgency() produces, and isActive() later reads the tone
 * word back. The JSON methods share fieldOrder() and address its entries by position, so a change
 * to that list must be carried through toJson() and fromJson() together.
 */
#include "model/nubbo_activity_state.h"

#include "model/record_codec.h"

#include <QJsonObject>

BotState NubboActivityState::botState() const
{
    // The state is kept as text, and fromJson() accepts any text for it; one that names no
    // BotState reads as idle here.
    return fromRawValue<BotState>(state).value_or(BotState::idle);
}

bool NubboActivityState::isActive() const
{
    // These words must match the ones in toneFor(). Renaming one there alone would make the record
    // count as inactive without any error.
    return tone == u"waiting" || tone == u"question" || tone == u"working" || tone == u"error";
}

int NubboActivityState::urgency(BotState state, bool waitingForOK, bool hasQuestion)
{
    // Lower ranks are more urgent, and the flags win over the state: an error that also waits for
    // an OK ranks 0, not 2. With both flags set, the OK comes first.
    if (waitingForOK || state == BotState::approval)
        return 0;
    if (hasQuestion || state == BotState::question)
        return 1;
    switch (state) {
    case BotState::error:
    case BotState::ratelimit:
    case BotState::dizzy:
        return 2;
    case BotState::working:
    case BotState::thinking:
    case BotState::searching:
        return 3;
    case BotState::finished:
        return 4;
    // States not listed, such as idle and sleeping, rank last, and so does a new one until it gets
    // a case.
    default:
        return 5;
    }
}

QString NubboActivityState::toneFor(qint64 urgency)
{
    // The position of each word is its rank from urgency(), so the order must not change. Rank 5
    // lies past the end and becomes "idle".
    static const QStringList words = {QStringLiteral("waiting"), QStringLiteral("question"),
                                      QStringLiteral("error"), QStringLiteral("working"),
                                      QStringLiteral("done")};
    if (urgency < 0 || urgency >= words.size())
        return QStringLiteral("idle");
    return words.at(urgency);
}

QString NubboActivityState::statusTextFor(BotState state, qint64 urgency, qint64 stepIndex,
                                          qint64 stepCount)
{
    // Ranks 0 and 1 decide the text whatever the state is. From 2 on the state decides, so error,
    // ratelimit and dizzy share one tone but get different texts.
    if (urgency == 0)
        return QStringLiteral("waiting for your OK");
    if (urgency == 1)
        return QStringLiteral("has a question");
    switch (state) {
    case BotState::working:
    case BotState::thinking:
    case BotState::searching: {
        // Without steps there is no progress to show; a count of 0 would otherwise read "0/0".
        if (stepCount == 0)
            return QStringLiteral("working");
        // min(stepIndex + 1, stepCount) without overflowing at the largest index.
        const qint64 shown = stepIndex < stepCount ? stepIndex + 1 : stepCount;
        // The index counts from zero: index 2 of 7 shows 3/7, and index 7 of 7 stays at 7/7.
        return QStringLiteral("working \u00B7 %1/%2").arg(shown).arg(stepCount);
    }
    case BotState::error:
        return QStringLiteral("error");
    case BotState::finished:
        return QStringLiteral("\u2713 done");
    case BotState::ratelimit:
        return QStringLiteral("rate limited");
    case BotState::sleeping:
        return QStringLiteral("asleep");
    case BotState::dizzy:
        return QStringLiteral("dizzy");
    default:
        return QStringLiteral("idle");
    }
}

const NubboActivityState &NubboActivityState::placeholder()
{
    // The values are positional. The status text agrees with the step numbers further down: index
    // 2 of 7 is shown as 3/7.
    static const NubboActivityState sample{
        QStringLiteral("integration_claude"),
        QStringLiteral("VS Code"),
        QStringLiteral("#4A86E8"),
        QStringLiteral("working"),
        QStringLiteral("working \u00B7 3/7"),
        QStringLiteral("working"),
        2,
        7,
        1,
        std::nullopt,
        std::nullopt,
    };
    return sample;
}

const QStringList &NubboActivityState::fieldOrder()
{
    // Entries 0 to 5 are texts, 6 to 8 whole numbers, and 9 and 10 optional; fromJson() relies on
    // these groups.
    static const QStringList order = {
        QStringLiteral("pillId"),     QStringLiteral("agent"),     QStringLiteral("color"),
        QStringLiteral("state"),      QStringLiteral("statusText"), QStringLiteral("tone"),
        QStringLiteral("stepIndex"),  QStringLiteral("stepCount"), QStringLiteral("others"),
        QStringLiteral("since"),      QStringLiteral("approval"),
    };
    return order;
}

QJsonValue NubboActivityState::toJson() const
{
    const QStringList &k = fieldOrder();
    QJsonObject o;
    putField(o, k[0], pillId);
    putField(o, k[1], agent);
    putField(o, k[2], color);
    putField(o, k[3], state);
    putField(o, k[4], statusText);
    putField(o, k[5], tone);
    putField(o, k[6], stepIndex);
    putField(o, k[7], stepCount);
    putField(o, k[8], others);
    putOptional(o, k[9], since);
    putOptional(o, k[10], approval);
    return o;
}

QByteArray NubboActivityState::jsonText() const
{
    // A QJsonObject does not keep insertion order, so the order has to be handed over again here.
    return jsonInKeyOrder(toJson(), fieldOrder());
}

Decoded<NubboActivityState> NubboActivityState::fromJson(const QJsonValue &json)
{
    auto o = jsonObject(json);
    if (!o)
        return o.error();
    const QStringList &k = fieldOrder();
    NubboActivityState s;
    // Runs parallel to keys 0 to 5. All six are texts, so swapping two entries would fill the
    // wrong fields without a decode error. Reading stops at the first field that fails.
    QString *texts[] = {&s.pillId, &s.agent, &s.color, &s.state, &s.statusText, &s.tone};
    for (int i = 0; i < 6; ++i) {
        auto v = requiredField<QString>(*o, k[i]);
        if (!v)
            return v.error();
        *texts[i] = *v;
    }
    qint64 *numbers[] = {&s.stepIndex, &s.stepCount, &s.others};
    for (int i = 0; i < 3; ++i) {
        // The numbers start at key 6, right after the texts.
        auto v = requiredField<qint64>(*o, k[6 + i]);
        if (!v)
            return v.error();
        *numbers[i] = *v;
    }
    auto since = optionalField<qint64>(*o, k[9]);
    if (!since)
        return since.error();
    s.since = *since;
    auto approval = optionalField<QString>(*o, k[10]);
    if (!approval)
        return approval.error();
    s.approval = *approval;
    return s;
}

size_t qHash(const NubboActivityState &s, size_t seed) noexcept
{
    // Hashing has_value() as well keeps an absent since apart from a since of 0, and an absent
    // approval apart from an empty one.
    return qHashMulti(seed, s.pillId, s.agent, s.color, s.state, s.statusText, s.tone,
                      s.stepIndex, s.stepCount, s.others, s.since.has_value(),
                      s.since.value_or(0), s.approval.has_value(),
                      s.approval.value_or(QString()));
}
