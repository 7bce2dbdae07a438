#include "state/outfit.h"

namespace {
const char *const costumeIds[] = {
    "dino",   "bear",  "frog",   "shark",  "chicken", "sushi",     "astronaut", "knight",
    "dragon", "bee",   "panda",  "cow",    "pirate",  "ninja",     "gamer",     "catHoodie",
    "dog",    "axolotl", "wizard", "christmas", "detective", "pilot", "cowboy", "alien",
};

const char *const accessories[] = {
    "partyHat",  "beanie",     "crown",      "sunglasses",   "roundGlasses", "bow",
    "scarf",     "witchHat",   "pumpkin",    "santaHat",     "bunnyEars",    "devilHorns",
    "catEars",   "vampire",    "frankenBolts", "elfHat",     "baseballCap",  "headphones",
    "chefHat",   "cowboyHat",  "flowerCrown", "bowTie",
};

constexpr int firstCostume = 2 + int(std::size(accessories));
} // namespace

const QStringList &Outfit::allRawValues()
{
    static const QStringList values = [] {
        QStringList out{QStringLiteral("auto"), QStringLiteral("none")};
        for (const char *name : accessories)
            out.append(QLatin1String(name));
        for (const char *id : costumeIds)
            out.append(QStringLiteral("costume.") + QLatin1String(id));
        return out;
    }();
    return values;
}

std::optional<Outfit> Outfit::fromRawValue(const QString &text)
{
    const qsizetype index = allRawValues().indexOf(text);
    if (index < 0)
        return std::nullopt;
    return Outfit(int(index));
}

bool Outfit::isCostume() const
{
    return m_index >= firstCostume;
}

Outfit Outfit::modernized() const
{
    if (isAutomatic() || isNone() || isCostume())
        return *this;
    return automatic();
}

Outfit Outfit::stored(const SettingsStore &settings)
{
    const QString raw =
        settings.textValue(QStringLiteral("nubboOutfit")).value_or(QStringLiteral("auto"));
    return fromRawValue(raw).value_or(automatic());
}

void Outfit::setStored(SettingsStore &settings, const Outfit &outfit)
{
    settings.setText(QStringLiteral("nubboOutfit"), outfit.rawValue());
}

Outfit Outfit::seasonal(const QDate &)
{
    return none();
}

const QList<NubboCostume> &NubboCostume::all()
{
    static const QList<NubboCostume> costumes = [] {
        QList<NubboCostume> out;
        for (const char *id : costumeIds)
            out.append(NubboCostume{QLatin1String(id)});
        return out;
    }();
    return costumes;
}

NubboCostume NubboCostume::defaultFor(const QString &pillId)
{
    // FNV-1a over the UTF-16 text: the same pill always gets the same costume.
    quint32 hash = 2166136261u;
    for (const QChar c : pillId) {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    return all().at(int(hash % quint32(all().size())));
}
