/*
 * Converts plan readings to compact JSON and back. Writing runs from encoded() through both
 * toJson() methods; reading runs from decode() through PlanUsage::fromJson() and optionalWindow()
 * to PlanWindow::fromJson(), and a fault at any step empties the whole result.
 */
#include "state/plan_usage.h"

#include "model/record_codec.h"

#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>

namespace {
constexpr double referenceEpochOffset = 978307200.0; // 2001-01-01 in Unix seconds

// Out-of-range numbers (1e300) are refused rather than overflowing.
std::optional<QDateTime> dateValue(const QJsonValue &value)
{
    Decoded<QDateTime> date = dateFromJson(value);
    if (!date)
        return std::nullopt;
    return std::move(date).value();
}

// Missing or null gives an absent window; anything else must decode.
bool optionalWindow(const QJsonObject &object, const char *key, std::optional<PlanWindow> &out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) {
        out.reset();
        return true;
    }
    if (!value.isObject())
        return false;
    // An object that is present but faulty leaves out empty, so only the return value tells it
    // from a window that was left out.
    out = PlanWindow::fromJson(value.toObject());
    return out.has_value();
}
} // namespace

double referenceSeconds(const QDateTime &instant)
{
    return double(instant.toMSecsSinceEpoch()) / 1000.0 - referenceEpochOffset;
}

QDateTime fromReferenceSeconds(double seconds)
{
    // Rounds to the nearest millisecond, since the product can land just below a whole one: 0.5
    // becomes 978307200500. The caller must pass a finite number within range; nothing is checked
    // here.
    return QDateTime::fromMSecsSinceEpoch(std::llround((seconds + referenceEpochOffset) * 1000.0),
                                          Qt::UTC);
}

QJsonObject PlanWindow::toJson() const
{
    return QJsonObject{{QStringLiteral("usedPct"), usedPct},
                       {QStringLiteral("resetsAt"), referenceSeconds(resetsAt)}};
}

std::optional<PlanWindow> PlanWindow::fromJson(const QJsonObject &object)
{
    const QJsonValue pct = object.value(QLatin1String("usedPct"));
    const auto resets = dateValue(object.value(QLatin1String("resetsAt")));
    // Only the type of usedPct is tested; a number outside 0 to 100 passes through unchanged.
    if (!pct.isDouble() || !resets)
        return std::nullopt;
    return PlanWindow{pct.toDouble(), *resets};
}

QJsonObject PlanUsage::toJson() const
{
    QJsonObject object;
    // An absent window gets no key at all, which optionalWindow() reads back as absent.
    if (fiveHour)
        object.insert(QStringLiteral("fiveHour"), fiveHour->toJson());
    if (sevenDay)
        object.insert(QStringLiteral("sevenDay"), sevenDay->toJson());
    object.insert(QStringLiteral("updatedAt"), referenceSeconds(updatedAt));
    return object;
}

QByteArray PlanUsage::encoded() const
{
    return QJsonDocument(toJson()).toJson(QJsonDocument::Compact);
}

std::optional<PlanUsage> PlanUsage::fromJson(const QJsonObject &object)
{
    PlanUsage usage;
    const auto updated = dateValue(object.value(QLatin1String("updatedAt")));
    if (!updated)
        return std::nullopt;
    usage.updatedAt = *updated;
    if (!optionalWindow(object, "fiveHour", usage.fiveHour)
        || !optionalWindow(object, "sevenDay", usage.sevenDay))
        return std::nullopt;
    return usage;
}

std::optional<PlanUsage> PlanUsage::decode(const QByteArray &data)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // Valid JSON with an array at the top is refused too, as is empty input, which fails to parse.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return fromJson(document.object());
}
