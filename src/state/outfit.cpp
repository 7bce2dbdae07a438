/*
 * Turns constant tables into the mascot's outfits and costumes, and works out how a costume moves
 * at a given time. An Outfit is just a position in the list that allRawValues() builds once from
 * the accessory and costume rows, so loading, saving and display names all depend on that order.
 * costume() leads from an outfit to its catalogue entry, which NubboCostume::all() builds from the
 * same rows. The motion code keeps no state: pose() takes its tempo from pace() and its occasional
 * extra from trick(), so equal arguments give equal poses.
 */
#include "state/outfit.h"


#include <QCoreApplication>
#include <cmath>

namespace {

// These spellings are also the saved raw values, so renaming one makes a setting stored under the
// old name load as automatic. The order must match accessoryNames, entry for entry.
const char *const accessories[] = {
    "partyHat",  "beanie",     "crown",      "sunglasses",   "roundGlasses", "bow",
    "scarf",     "witchHat",   "pumpkin",    "santaHat",     "bunnyEars",    "devilHorns",
    "catEars",   "vampire",    "frankenBolts", "elfHat",     "baseballCap",  "headphones",
    "chefHat",   "cowboyHat",  "flowerCrown", "bowTie",
};

// Read by position: index 2 ("partyHat") shows entry 0, "Party hat". The macro only marks a text
// for translation; the lookup happens in displayName().
const char *const accessoryNames[] = {
    QT_TRANSLATE_NOOP("Wardrobe", "Party hat"), QT_TRANSLATE_NOOP("Wardrobe", "Beanie"), QT_TRANSLATE_NOOP("Wardrobe", "Crown"), QT_TRANSLATE_NOOP("Wardrobe", "Sunglasses"), QT_TRANSLATE_NOOP("Wardrobe", "Round glasses"), QT_TRANSLATE_NOOP("Wardrobe", "Bow"), QT_TRANSLATE_NOOP("Wardrobe", "Scarf"), QT_TRANSLATE_NOOP("Wardrobe", "Witch hat"),
    QT_TRANSLATE_NOOP("Wardrobe", "Pumpkin"), QT_TRANSLATE_NOOP("Wardrobe", "Santa hat"), QT_TRANSLATE_NOOP("Wardrobe", "Bunny ears"), QT_TRANSLATE_NOOP("Wardrobe", "Cuernos de diablo"), QT_TRANSLATE_NOOP("Wardrobe", "Orejas de gato"), QT_TRANSLATE_NOOP("Wardrobe", "Vampiro"),
    QT_TRANSLATE_NOOP("Wardrobe", "Tornillos de Frankenstein"), QT_TRANSLATE_NOOP("Wardrobe", "Gorro de elfo"), QT_TRANSLATE_NOOP("Wardrobe", "Gorra"), QT_TRANSLATE_NOOP("Wardrobe", "Cascos"), QT_TRANSLATE_NOOP("Wardrobe", "Gorro de cocinero"),
    QT_TRANSLATE_NOOP("Wardrobe", "Sombrero vaquero"), QT_TRANSLATE_NOOP("Wardrobe", "Corona de flores"), QT_TRANSLATE_NOOP("Wardrobe", "Pajarita"),
};

struct CostumeRow
{
    const char *id;
    const char *name;
    double aspect;
    NubboCostume::Eye eyes[2];
    // Number of slots of eyes in use, at most 2.
    int eyeCount;
};

// Row order matters twice: it sets the outfit index (dino is 24, bear 25) and decides which
// costume defaultFor() reaches by hash.
const CostumeRow costumeRows[] = {
    {"dino", QT_TRANSLATE_NOOP("Wardrobe", "Dino"), 0.815, {{0.52, 0.727, 0.035, 0.0706}, {0.78, 0.7178, 0.03, 0.0675}}, 2},
    {"bear", QT_TRANSLATE_NOOP("Wardrobe", "Oso"), 0.8715, {{0.4637, 0.7147, 0.0391, 0.0737}, {0.7458, 0.7083, 0.0307, 0.0737}}, 2},
    {"frog", QT_TRANSLATE_NOOP("Wardrobe", "Rana"), 0.882, {{0.4522, 0.7197, 0.0365, 0.0701}, {0.7388, 0.7134, 0.0309, 0.0701}}, 2},
    {"shark", QT_TRANSLATE_NOOP("Wardrobe", "Tiburón"), 0.8143, {{0.519, 0.7485, 0.0333, 0.0643}, {0.7524, 0.7427, 0.0286, 0.0643}}, 2},
    {"chicken", QT_TRANSLATE_NOOP("Wardrobe", "Gallina"), 0.9774, {{0.4774, 0.7457, 0.0367, 0.0636}, {0.7627, 0.737, 0.0339, 0.0665}}, 2},
    {"sushi", QT_TRANSLATE_NOOP("Wardrobe", "Sushi"), 0.6714, {{0.5786, 0.695, 0.031, 0.078}, {0.8024, 0.6879, 0.0262, 0.078}}, 2},
    {"astronaut", QT_TRANSLATE_NOOP("Wardrobe", "Astronauta"), 0.7621, {{0.4393, 0.707, 0.0316, 0.0701}, {0.6845, 0.7006, 0.0291, 0.0701}}, 2},
    {"knight", QT_TRANSLATE_NOOP("Wardrobe", "Caballero"), 0.9728, {{0.4592, 0.7598, 0.0353, 0.0615}, {0.731, 0.7542, 0.0299, 0.0615}}, 2},
    {"dragon", QT_TRANSLATE_NOOP("Wardrobe", "Dragón"), 0.7609, {{0.4717, 0.7486, 0.0283, 0.0629}, {0.6935, 0.7429, 0.0239, 0.0629}}, 2},
    {"bee", QT_TRANSLATE_NOOP("Wardrobe", "Abeja"), 0.8542, {{0.5443, 0.7378, 0.0339, 0.0671}, {0.7995, 0.7317, 0.0286, 0.0671}}, 2},
    {"panda", QT_TRANSLATE_NOOP("Wardrobe", "Panda"), 0.7958, {{0.466, 0.7072, 0.0366, 0.0757}, {0.733, 0.7039, 0.0314, 0.0724}}, 2},
    {"cow", QT_TRANSLATE_NOOP("Wardrobe", "Vaca"), 0.7822, {{0.4653, 0.7215, 0.0347, 0.0696}, {0.7129, 0.7152, 0.0297, 0.0696}}, 2},
    {"pirate", QT_TRANSLATE_NOOP("Wardrobe", "Pirata"), 0.7746, {{0.4601, 0.7303, 0.0329, 0.0697}, {}}, 1},
    {"ninja", QT_TRANSLATE_NOOP("Wardrobe", "Ninja"), 0.6965, {{0.5423, 0.7393, 0.0348, 0.0821}, {0.796, 0.7321, 0.0299, 0.0821}}, 2},
    {"gamer", QT_TRANSLATE_NOOP("Wardrobe", "Gamer"), 0.7895, {{0.4761, 0.7182, 0.0311, 0.0697}, {0.7153, 0.7121, 0.0263, 0.0697}}, 2},
    {"catHoodie", QT_TRANSLATE_NOOP("Wardrobe", "Gato"), 0.9023, {{0.4713, 0.7261, 0.0402, 0.0701}, {0.7586, 0.7197, 0.0345, 0.0701}}, 2},
    {"dog", QT_TRANSLATE_NOOP("Wardrobe", "Perro"), 0.6711, {{0.4825, 0.7092, 0.0307, 0.0752}, {0.7061, 0.7026, 0.0263, 0.0752}}, 2},
    {"axolotl", QT_TRANSLATE_NOOP("Wardrobe", "Ajolote"), 0.6757, {{0.4685, 0.7033, 0.0315, 0.0767}, {0.6937, 0.7, 0.027, 0.0733}}, 2},
    {"wizard", QT_TRANSLATE_NOOP("Wardrobe", "Mago"), 0.8, {{0.4667, 0.7528, 0.0311, 0.0639}, {0.6933, 0.7472, 0.0267, 0.0639}}, 2},
    {"christmas", QT_TRANSLATE_NOOP("Wardrobe", "Navidad"), 0.8364, {{0.4112, 0.7514, 0.0327, 0.0642}, {0.6542, 0.7458, 0.028, 0.0642}}, 2},
    {"detective", QT_TRANSLATE_NOOP("Wardrobe", "Detective"), 0.7926, {{0.4424, 0.7238, 0.0323, 0.0669}, {0.682, 0.718, 0.0276, 0.0669}}, 2},
    {"pilot", QT_TRANSLATE_NOOP("Wardrobe", "Piloto"), 0.7914, {{0.4572, 0.7061, 0.0348, 0.0777}, {0.7326, 0.6993, 0.0321, 0.0777}}, 2},
    {"cowboy", QT_TRANSLATE_NOOP("Wardrobe", "Vaquero"), 0.7281, {{0.4747, 0.7184, 0.0323, 0.0728}, {0.7143, 0.712, 0.0276, 0.0728}}, 2},
    {"alien", QT_TRANSLATE_NOOP("Wardrobe", "Alien"), 0.9891, {{0.4402, 0.7555, 0.038, 0.0632}, {0.7255, 0.75, 0.0353, 0.0632}}, 2},
};

// Each costume id must match an id in costumeRows exactly. One that does not raises no error:
// defaultFor() just goes on to the hash pick. The rows use each of the 24 costumes once, so no two
// listed pills share a default.
const char *const pillDefaultRows[][2] = {
    {"integration_claude", "astronaut"}, {"integration_tasks", "bee"},
    {"integration_gmail", "pilot"},      {"integration_google", "detective"},
    {"integration_record", "gamer"},     {"integration_spotify", "dino"},
    {"integration_music", "cow"},        {"integration_github", "pirate"},
    {"integration_n8n", "sushi"},        {"integration_vercel", "chicken"},
    {"integration_notion", "panda"},     {"integration_stripe", "cowboy"},
    {"integration_calcom", "dog"},       {"integration_resend", "christmas"},
    {"agent_codex", "ninja"},            {"agent_gemini", "wizard"},
    {"agent_cursor", "catHoodie"},       {"agent_antigravity", "alien"},
    {"agent_copilot", "knight"},         {"agent_opencode", "frog"},
    {"agent_amp", "dragon"},             {"agent_hermes", "shark"},
    {"agent_claude-desktop", "bear"},    {"agent_muse", "axolotl"},
};

// The 2 counts "auto" and "none", which come before the accessories: 2 + 22 = 24 is the index of
// "costume.dino".
constexpr int firstCostume = 2 + int(std::size(accessories));
const QString costumePrefix = QStringLiteral("costume.");

} // namespace

// ---------------------------------------------------------------- Outfit

const QStringList &Outfit::allRawValues()
{
    // Built on the first call and not changed after, so the references rawValue() hands out stay
    // valid. The order of the steps below fixes every index; isNone(), isCostume() and
    // displayName() rely on it.
    static const QStringList values = [] {
        QStringList out{QStringLiteral("auto"), QStringLiteral("none")};
        for (const char *name : accessories)
            out.append(QLatin1String(name));
        for (const CostumeRow &row : costumeRows)
            out.append(costumePrefix + QLatin1String(row.id));
        return out;
    }();
    return values;
}

const QList<Outfit> &Outfit::allCases()
{
    static const QList<Outfit> cases = [] {
        QList<Outfit> out;
        for (int i = 0; i < allRawValues().size(); ++i)
            out.append(Outfit(i));
        return out;
    }();
    return cases;
}

std::optional<Outfit> Outfit::fromRawValue(const QString &text)
{
    // indexOf() gives -1 for unknown text, the empty string included; otherwise the position found
    // is the outfit's index.
    const qsizetype index = allRawValues().indexOf(text);
    if (index < 0)
        return std::nullopt;
    return Outfit(int(index));
}

bool Outfit::isCostume() const
{
    return m_index >= firstCostume;
}

std::optional<NubboCostume> Outfit::costume() const
{
    // Cuts the prefix and looks up the rest, so "costume.bee" finds "bee". Accessories, "auto" and
    // "none" stop here.
    if (!rawValue().startsWith(costumePrefix))
        return std::nullopt;
    return NubboCostume::named(rawValue().mid(costumePrefix.size()));
}

QString Outfit::displayName() const
{
    if (isAutomatic())
        return QCoreApplication::translate("Wardrobe", "Auto (seasons)");
    if (isNone())
        return QCoreApplication::translate("Wardrobe", "None");
    // The first two indexes were handled above, so m_index is 2 to 23 here and m_index - 2 stays
    // inside accessoryNames.
    if (m_index < firstCostume)
        return QCoreApplication::translate("Wardrobe", accessoryNames[m_index - 2]);
    // The costume's name serves as the translation key, and translate() gives it back when no
    // translation exists. The temporary byte array lives until the full expression ends, so its
    // pointer is valid during the lookup.
    if (const auto c = costume())
        return QCoreApplication::translate("Wardrobe", c->name.toUtf8().constData());
    return rawValue();
}

Outfit Outfit::modernized() const
{
    if (isAutomatic() || isNone() || costume())
        return *this;
    return automatic();
}

const QList<Outfit> &Outfit::wardrobeChoices()
{
    static const QList<Outfit> choices = [] {
        QList<Outfit> out{automatic(), none()};
        for (const Outfit &o : allCases())
            if (o.costume())
                out.append(o);
        return out;
    }();
    return choices;
}

Outfit Outfit::stored(const SettingsStore &settings)
{
    const QString raw =
        settings.textValue(QStringLiteral("nubboOutfit")).value_or(QStringLiteral("auto"));
    return fromRawValue(raw).value_or(automatic());
}

void Outfit::setStored(SettingsStore &settings, const Outfit &outfit)
{
    // Saves the text, not the index, so a stored choice survives rows being added or moved.
    settings.setText(QStringLiteral("nubboOutfit"), outfit.rawValue());
}

Outfit Outfit::seasonal(const QDate &date)
{
    if (!date.isValid())
        return none();
    const int month = date.month();
    const int day = date.day();
    // The result is dereferenced without a check, which holds only while costumeRows keeps
    // "wizard" and, below, "christmas". Whoever renames or removes either row must change this
    // method too.
    if (month == 10 || (month == 11 && day == 1))
        return *fromRawValue(QStringLiteral("costume.wizard"));
    if (month == 12 && day <= 26)
        return *fromRawValue(QStringLiteral("costume.christmas"));
    return none();
}

// ---------------------------------------------------------------- NubboCostume

const QList<NubboCostume> &NubboCostume::all()
{
    static const QList<NubboCostume> costumes = [] {
        QList<NubboCostume> out;
        for (const CostumeRow &row : costumeRows) {
            NubboCostume c;
            c.id = QLatin1String(row.id);
            // Names can hold accented letters, as in "Dragón", so they are read as UTF-8; the ids
            // are plain ASCII.
            c.name = QString::fromUtf8(row.name);
            c.aspect = row.aspect;
            // The pirate has an eyeCount of 1; copying both slots would give it a second eye of
            // zero size at 0, 0.
            c.eyes.assign(row.eyes, row.eyes + row.eyeCount);
            out.append(std::move(c));
        }
        return out;
    }();
    return costumes;
}

std::optional<NubboCostume> NubboCostume::named(const QString &id)
{
    for (const NubboCostume &c : all())
        if (c.id == id)
            return c;
    return std::nullopt;
}

const QList<std::pair<QString, QString>> &NubboCostume::pillDefaults()
{
    static const QList<std::pair<QString, QString>> table = [] {
        QList<std::pair<QString, QString>> out;
        for (const auto &row : pillDefaultRows)
            out.append({QLatin1String(row[0]), QLatin1String(row[1])});
        return out;
    }();
    return table;
}

NubboCostume NubboCostume::defaultFor(const QString &pillId)
{
    for (const auto &[pill, costumeId] : pillDefaults())
        if (pill == pillId)
            if (const auto c = named(costumeId))
                return *c;
    // The text "ab" hashes to 3105, and 3105 % 24 = 9 picks the bee. Adding, removing or moving
    // catalogue rows can therefore change the costume of pills that have no table row. The
    // remainder is taken unsigned, before the cast to int, so the index cannot be negative.
    return all().at(int(hash(pillId) % std::uint32_t(all().size())));
}

std::uint32_t NubboCostume::hash(const QString &text)
{
    std::uint32_t h = 0;
    const QByteArray bytes = text.toUtf8();
    // char may be signed; the cast keeps bytes from 0x80 up positive, so the result is the same on
    // every platform. For "ab": 97, then 97 * 31 + 98 = 3105. Empty text gives 0.
    for (char c : bytes)
        h = h * 31u + static_cast<std::uint8_t>(c);
    return h;
}

// Sway speed in radians per second: idle, at 1.5, swings there and back in about 4.2 seconds. The
// 0 of sleeping stops both sway and bob in pose().
double NubboCostume::pace(BotState state)
{
    switch (state) {
    case BotState::idle: return 1.5;
    case BotState::working: return 2.4;
    case BotState::thinking: return 1.1;
    case BotState::searching: return 2.2;
    case BotState::approval: return 2.8;
    case BotState::question: return 1.6;
    case BotState::error: return 0.8;
    case BotState::finished: return 2.0;
    case BotState::ratelimit: return 0.9;
    case BotState::sleeping: return 0;
    case BotState::dizzy: return 1.0;
    }
    return 1.5;
}

std::optional<NubboCostume::TrickAt> NubboCostume::trick(double t, std::uint32_t seed)
{
    if (!std::isfinite(t))
        return std::nullopt;
    // The seed moves the clock forward by less than one slot, so mascots with different seeds
    // mostly start their tricks at different moments. With seed 0 and t = 7, slot 1 is 0.5 seconds
    // old: a wiggle at 0.5 / 0.9 = 0.56. From 7.4 to 13 seconds there is no trick.
    const double u = t + double(seed % 997u) / 997.0 * trickEvery;
    // floor() rather than a cast, so that local also runs upward from 0 for negative times.
    const double k = std::floor(u / trickEvery);
    const double local = u - k * trickEvery;
    if (local >= trickLength)
        return std::nullopt;
    // The slot number fits comfortably for any time since the engine started.
    const long long slot = static_cast<long long>(k) + static_cast<long long>(seed);
    // The remainder of a negative slot is negative, so 4 is added before the second one: -1
    // becomes 3, the lean. The divisor must equal the number of Trick values.
    const int index = int(((slot % 4) + 4) % 4);
    return TrickAt{static_cast<Trick>(index), local / trickLength};
}

NubboCostume::Pose NubboCostume::pose(double t, BotState state, std::uint32_t seed, bool moving)
{
    Pose p;
    if (!moving || !std::isfinite(t))
        return p;
    const double w = pace(state);
    const double s1 = std::sin(t * w);
    const double s2 = std::sin(0.45 * t);
    const double m = w > 0 ? std::fabs(std::cos(t * w)) : 1.0;
    // The eighth power narrows the peaks of the cosine: 0.9 becomes 0.43, but 0.5 only 0.004. So
    // m8 is near 1 just for the short moment when the body is down and squashed, twice per sway.
    const double m8 = std::pow(m, 8);
    const bool sleeping = state == BotState::sleeping;
    const double s3 = sleeping ? std::sin(t * 1.1) : std::sin(t * 2.1);
    const double amp = sleeping ? 0.04 : 0.018;
    p.dx = sleeping ? 0 : 0.07 * s1 + 0.03 * s2;
    p.dy = -(1 - m8) * 0.045;
    p.rot = sleeping ? 0.14 + 0.012 * s3 : 0.085 * s1 + 0.02 * s2;
    // Width moves against height at 0.6 of the breath, so the body narrows as it grows taller. In
    // sleep m8 stays 1 and the height scale breathes between 0.925 and 1.005.
    p.sx = 1 + 0.03 * m8 - 0.6 * amp * s3;
    p.sy = 1 - 0.035 * m8 + amp * s3;

    // A tremble of about six shakes a second, added on top of the sway.
    if (state == BotState::error)
        p.rot += 0.025 * std::sin(38 * t);
    if (state == BotState::dizzy) {
        // Assigned, not added: the dizzy swing replaces the sway, while bob and breath stay.
        p.rot = 0.2 * std::sin(5 * t);
        p.dx = 0.05 * std::sin(5 * t);
    }
    if (state == BotState::finished)
        p.blush = 0.6;

    if (state == BotState::idle || state == BotState::finished) {
        if (const auto tr = trick(t, seed)) {
            const double q0 = tr->p;
            // Rises from 0 to 1 at mid-trick and falls back to 0, so whatever it scales starts and
            // ends without a jump.
            const double U = std::sin(M_PI * q0);
            const double dir = seed % 2 == 0 ? 1.0 : -1.0;
            switch (tr->kind) {
            case Trick::hop:
                // Crouch, flight, landing. The crouch is dropped in one step at take-off; the
                // landing squash begins at its full 0.1 and eases out by the end.
                if (q0 < 0.15) {
                    const double q = q0 / 0.15;
                    p.sy -= 0.12 * q;
                    p.sx += 0.1 * q;
                } else if (q0 < 0.75) {
                    // Maps 0.15 to 0.75 onto half a sine: at q0 = 0.45 a is 1 and the lift is the
                    // full 0.22. Negative dy is up.
                    const double a = std::sin(M_PI * (q0 - 0.15) / 0.6);
                    p.dy -= 0.22 * a;
                    p.sy += 0.08 * a;
                    p.sx -= 0.05 * a;
                } else {
                    const double q = (q0 - 0.75) / 0.25;
                    p.sy -= 0.1 * (1 - q);
                    p.sx += 0.08 * (1 - q);
                }
                p.happy = q0 > 0.1 && q0 < 0.85;
                // max() keeps the 0.6 of the finished state as a floor: a hop can raise it to 0.8,
                // while the wiggle's 0.5 leaves it alone.
                p.blush = std::max(p.blush, 0.8 * U);
                break;
            case Trick::wiggle:
                // Three full swings that fade out as q0 nears 1.
                p.rot += 0.16 * std::sin(6 * M_PI * q0) * (1 - q0);
                p.blush = std::max(p.blush, 0.5 * U);
                break;
            case Trick::turn:
                // The factor runs 1, 0, -1, 0, 1, so the picture thins to an edge, shows mirrored
                // and comes back. Drawing code has to accept a zero or negative sx.
                p.sx *= std::cos(2 * M_PI * q0);
                p.dy -= 0.05 * U;
                break;
            case Trick::lean:
                p.rot += 0.22 * U * dir;
                p.dx += 0.06 * U * dir;
                break;
            }
        }
    }
    // Comes last because the tricks change dy. The bob's highest point, -0.045, gives 0.865; a
    // hop's -0.22 would give 0.34 and is held at 0.5.
    p.shadow = std::max(0.5, std::min(1.0, 1 + 3 * p.dy));
    return p;
}
