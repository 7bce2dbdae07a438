#pragma once

// The mascot's outfits: "auto", "none", 22 accessories and 24 costumes
// ("costume." followed by a costume id). A value is one of these 48.

#include "platform/settings_store.h"

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

class Outfit
{
public:
    // All 48 raw values in declaration order.
    static const QStringList &allRawValues();
    // Exact and case-sensitive; any other text gives nothing.
    static std::optional<Outfit> fromRawValue(const QString &text);

    static Outfit automatic() { return Outfit(0); } // "auto"
    static Outfit none() { return Outfit(1); }      // "none"

    Outfit() = default; // automatic
    const QString &rawValue() const { return allRawValues().at(m_index); }
    bool isAutomatic() const { return m_index == 0; }
    bool isNone() const { return m_index == 1; }
    bool isCostume() const;

    // Automatic, none and costumes stay; accessories become automatic.
    Outfit modernized() const;

    // The text under "nubboOutfit"; absent or naming no outfit gives automatic.
    static Outfit stored(const SettingsStore &settings);
    static void setStored(SettingsStore &settings, const Outfit &outfit);

    // The seasonal outfit of a day; none on a day without one. No seasons are
    // defined yet, so this is none on every day.
    static Outfit seasonal(const QDate &date);

    bool operator==(const Outfit &) const = default;

private:
    explicit Outfit(int index) : m_index(index) {}
    int m_index = 0;
};

struct NubboCostume
{
    QString id; // "dino", "bear", ...

    static const QList<NubboCostume> &all();
    // Always a costume: the pill's own default, else one picked by a stable
    // hash of the id.
    static NubboCostume defaultFor(const QString &pillId);

    bool operator==(const NubboCostume &) const = default;
};

Q_DECLARE_METATYPE(Outfit)
