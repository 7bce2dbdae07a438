#pragma once

// The fixed catalogue of every pill the island knows, its categories, and
// the user's colour overrides of pills (settings key "pillColors").

#include "model/defaults_store.h"
#include "model/island_enums.h"
#include "model/raw_enum.h"

#include <QHashFunctions>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace PillCategories {
Q_NAMESPACE

enum class PillCategory {
    workspace,
    agent,
    ai,
    service,
};
Q_ENUM_NS(PillCategory)

inline size_t qHash(PillCategory v, size_t seed = 0) noexcept { return ::qHash(int(v), seed); }

} // namespace PillCategories

using PillCategory = PillCategories::PillCategory;

PEBBLO_RAW_ENUM_TRAITS(PillCategory, true, "workspace", "agent", "ai", "service")

// Heading of the category in the settings window.
QString title(PillCategory category);

class PillDefinition
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString defaultColor MEMBER defaultColor CONSTANT)
    Q_PROPERTY(PillCategory category MEMBER category CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
    Q_PROPERTY(AgentSource source MEMBER source CONSTANT)
    Q_PROPERTY(bool comingSoon MEMBER comingSoon)
    Q_PROPERTY(bool githubOnly MEMBER githubOnly)
    Q_PROPERTY(QString color READ color)
    Q_PROPERTY(QString sessionSubtitle READ sessionSubtitle)

public:
    QString id;
    QString name;
    QString defaultColor; // "#RRGGBB", upper case
    PillCategory category = PillCategory::service;
    QString subtitle;
    AgentSource source = AgentSource::agent;
    bool comingSoon = false;
    bool githubOnly = false;

    PillDefinition() = default;
    PillDefinition(QString id, QString name, QString color, PillCategory category,
                   QString subtitle, AgentSource source, bool comingSoon = false,
                   bool githubOnly = false);

    // The colour the pill is drawn in: the user's override, if any, else the
    // catalogue colour. Reads the standard settings store on every call.
    QString color() const;
    // Name of the product whose sessions the pill shows.
    QString sessionSubtitle() const;

    bool operator==(const PillDefinition &) const = default;
};

using PillColorMap = QMap<QString, QString>;

class PillCatalog
{
public:
    PillCatalog() = delete;

    // The 39 pills in the order used everywhere (settings, task sorting).
    static const QList<PillDefinition> &all();
    // The same list: nothing is filtered out.
    static const QList<PillDefinition> &available();
    static const QString &defaultMainPillId(); // "integration_claude"
    // Local features the integration card never shows as not configured.
    static const QSet<QString> &localPillIds();
    // Largest number of pills the user may switch on besides the main pill.
    static constexpr int maximumActivePills = 7;
    static const QStringList &phoneServices();

    // Exact, case-sensitive lookup.
    static std::optional<PillDefinition> definition(QStringView id);
    // Whether the pill stands for agent sessions; true for unknown ids.
    static bool isSession(QStringView id);
    // Only a workspace that is offered can be the main pill: the Claude
    // sessions and the approvals are named after it.
    static bool canBeMainPill(QStringView id);
};

class PillColors
{
public:
    PillColors() = delete;

    static inline const QString storageKey = QStringLiteral("pillColors");

    // The ten colours of the pill colour picker.
    static const QStringList &palette();

    // "#" and six upper-case hex digits, or none for anything else.
    static std::optional<QString> normalized(const std::optional<QString> &text);
    // Overrides as read from the settings: entries with an empty key, a value
    // that is not text or not a colour are dropped; the rest normalised.
    static PillColorMap parsed(const QVariant &value);
    // The colour to draw the pill in.
    static QString color(const QString &pillId, const QString &catalogColor,
                         const PillColorMap &overrides);
    // New overrides after the user picked a colour (none removes the entry,
    // and so does the catalogue colour itself).
    static PillColorMap picking(const std::optional<QString> &picked, const QString &pillId,
                                const QString &catalogColor, const PillColorMap &overrides);

    static PillColorMap stored(const DefaultsStore &store = DefaultsStore::standard());
    // An empty map removes the settings key.
    static void setStored(const PillColorMap &overrides,
                          DefaultsStore &store = DefaultsStore::standard());
};

Q_DECLARE_METATYPE(PillDefinition)
