#pragma once

// The mascot's outfits: "auto", "none", 22 accessories and 24 costumes
// ("costume." followed by a costume id). A value is one of these 48.

#include "model/island_enums.h"
#include "platform/settings_store.h"

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

struct NubboCostume;

class Outfit
{
public:
    // All 48 raw values in declaration order.
    static const QStringList &allRawValues();
    static const QList<Outfit> &allCases();
    // Exact and case-sensitive; any other text gives nothing.
    static std::optional<Outfit> fromRawValue(const QString &text);

    static Outfit automatic() { return Outfit(0); } // "auto"
    static Outfit none() { return Outfit(1); }      // "none"

    Outfit() = default; // automatic
    const QString &rawValue() const { return allRawValues().at(m_index); }
    bool isAutomatic() const { return m_index == 0; }
    bool isNone() const { return m_index == 1; }
    // The raw value begins with "costume." (whether or not the catalogue has it).
    bool isCostume() const;
    // The catalogue entry a costume outfit names; none for every other outfit.
    std::optional<NubboCostume> costume() const;
    QString displayName() const;

    // Automatic, none and costumes stay; accessories become automatic.
    Outfit modernized() const;

    // What the wardrobe offers: auto, none, then every costume the catalogue has.
    static const QList<Outfit> &wardrobeChoices();

    // The text under "nubboOutfit"; absent or naming no outfit gives automatic.
    static Outfit stored(const SettingsStore &settings);
    static void setStored(SettingsStore &settings, const Outfit &outfit);

    // The outfit of the season on a calendar day (the caller picks the
    // calendar's time zone when it makes the date): the wizard from October 1
    // to November 1, the Christmas costume from December 1 to 26, else none.
    static Outfit seasonal(const QDate &date);

    bool operator==(const Outfit &) const = default;

private:
    explicit Outfit(int index) : m_index(index) {}
    int m_index = 0;
};

// One costume of the catalogue: a ready-made picture of the mascot in
// costume, with the eye openings inside it as fractions of the picture.
struct NubboCostume
{
    struct Eye
    {
        double cx = 0, cy = 0, rx = 0, ry = 0;
        bool operator==(const Eye &) const = default;
    };

    // One moment of a costume's idle motion; the defaults are the neutral pose.
    struct Pose
    {
        double dx = 0, dy = 0, rot = 0, sx = 1, sy = 1, shadow = 1, blush = 0;
        bool happy = false;
        bool operator==(const Pose &) const = default;
    };

    enum class Trick { hop, wiggle, turn, lean };
    struct TrickAt
    {
        Trick kind = Trick::hop;
        double p = 0; // progress, 0 to 1
    };

    static constexpr double trickEvery = 6.5;  // seconds per trick slot
    static constexpr double trickLength = 0.9; // seconds of a slot's trick

    QString id;   // "dino", "bear", ...: file name and outfit suffix
    QString name; // shown to the user
    double aspect = 1; // picture height over width
    std::vector<Eye> eyes; // left to right; one costume has a single eye

    static const QList<NubboCostume> &all();
    // Exact and case-sensitive.
    static std::optional<NubboCostume> named(const QString &id);
    // Pill id to costume id.
    static const QList<std::pair<QString, QString>> &pillDefaults();
    // Always a costume: the pill's own default, else one picked by hash.
    static NubboCostume defaultFor(const QString &pillId);
    // h = h * 31 + byte over the UTF-8 bytes, wrapping at 32 bits.
    static std::uint32_t hash(const QString &text);
    static double pace(BotState state);
    static std::optional<TrickAt> trick(double t, std::uint32_t seed);
    static Pose pose(double t, BotState state, std::uint32_t seed, bool moving);

    bool operator==(const NubboCostume &) const = default;
};

Q_DECLARE_METATYPE(Outfit)
