// The outfit list, the costume catalogue with its pill defaults, hash and
// poses, the seasonal rule over local dates, and the stored choice.

#include "state/app_state.h"

#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <cstdlib>
#include <ctime>

namespace {

// Parses a raw value the test expects to be valid. A bad one is recorded as a failure with its
// text and replaced by none, so the test goes on instead of reading an empty optional.
Outfit outfit(const char *raw)
{
    const auto o = Outfit::fromRawValue(QString::fromUtf8(raw));
    EXPECT_TRUE(o) << raw;
    return o.value_or(Outfit::none());
}

} // namespace

TEST(Outfit, CatalogueOrderNamesAndCostumes)
{
    const QList<Outfit> &all = Outfit::allCases();
    // The positions are part of what is checked: auto and none come first, bowTie is at 23, and
    // the 24 costumes fill 24 to 47.
    ASSERT_EQ(all.size(), 48);
    EXPECT_EQ(all.at(0).rawValue(), "auto");
    EXPECT_EQ(all.at(1).rawValue(), "none");
    EXPECT_EQ(all.at(23).rawValue(), "bowTie");
    EXPECT_EQ(all.at(24).rawValue(), "costume.dino");
    EXPECT_EQ(all.at(47).rawValue(), "costume.alien");

    struct Case { const char *raw; const char *name; const char *costume; };
    // A null costume marks an outfit that must not report one. The names go through fromUtf8
    // because some have accents.
    for (const Case &c : {Case{"auto", "Auto (seasons)", nullptr}, Case{"none", "None", nullptr},
                          Case{"partyHat", "Party hat", nullptr}, Case{"bunnyEars", "Bunny ears", nullptr},
                          Case{"frankenBolts", "Tornillos de Frankenstein", nullptr},
                          Case{"bowTie", "Pajarita", nullptr}, Case{"costume.bee", "Abeja", "bee"},
                          Case{"costume.shark", "Tiburón", "shark"},
                          Case{"costume.catHoodie", "Gato", "catHoodie"}}) {
        const Outfit o = outfit(c.raw);
        EXPECT_EQ(o.displayName(), QString::fromUtf8(c.name)) << c.raw;
        EXPECT_EQ(o.costume().has_value(), c.costume != nullptr) << c.raw;
        if (c.costume)
            EXPECT_EQ(o.costume()->id, QLatin1String(c.costume));
        // Accessories are worn as auto; the rest as they are.
        EXPECT_EQ(o.modernized(), c.costume || o.isNone() ? o : Outfit::automatic()) << c.raw;
    }
    // Parsing is exact: no change of case, no trimming, and a costume prefix needs a known id
    // after it.
    for (const char *bad : {"Auto", "", "costume.", "costume.unicorn", "costume.Dino", " none"})
        EXPECT_FALSE(Outfit::fromRawValue(QString::fromUtf8(bad))) << bad;

    const QList<Outfit> &choices = Outfit::wardrobeChoices();
    // Auto, none and the 24 costumes. Accessories still parse, but the wardrobe does not offer
    // them.
    ASSERT_EQ(choices.size(), 26);
    EXPECT_TRUE(choices.at(0).isAutomatic());
    EXPECT_TRUE(choices.at(1).isNone());
    EXPECT_EQ(choices.at(2).rawValue(), "costume.dino");
    EXPECT_EQ(choices.last().rawValue(), "costume.alien");
    for (int i = 2; i < choices.size(); ++i)
        EXPECT_TRUE(choices.at(i).costume()) << i;
}

TEST(Outfit, StoredChoiceReadsBackAndBadTextIsAuto)
{
    MemorySettingsStore settings;
    EXPECT_TRUE(Outfit::stored(settings).isAutomatic());
    Outfit::setStored(settings, outfit("partyHat"));
    EXPECT_EQ(settings.textValue("nubboOutfit"), QStringLiteral("partyHat"));
    EXPECT_EQ(Outfit::stored(settings), outfit("partyHat")); // not modernised on reading
    for (const char *bad : {"Auto", "", "costume.unicorn"}) {
        // Written straight to the store, since setStored takes an Outfit and could not be handed
        // such a text.
        settings.setText("nubboOutfit", QString::fromUtf8(bad));
        EXPECT_TRUE(Outfit::stored(settings).isAutomatic()) << bad;
    }
    // A value of another type also falls back to auto.
    settings.setValue("nubboOutfit", QVariant(42));
    EXPECT_TRUE(Outfit::stored(settings).isAutomatic());
}

TEST(Outfit, SeasonalRuleOverTheYear)
{
    struct Case { int y, m, d; const char *raw; };
    // The cases sit on both sides of each boundary: wizard from October 1 to November 1, christmas
    // from December 1 to 26, both ends included. Easter has no costume of its own.
    for (const Case &c : {Case{2026, 9, 30, "none"}, Case{2026, 10, 1, "costume.wizard"},
                          Case{2026, 10, 31, "costume.wizard"}, Case{2026, 11, 1, "costume.wizard"},
                          Case{2026, 11, 2, "none"}, Case{2026, 11, 30, "none"},
                          Case{2026, 12, 1, "costume.christmas"}, Case{2026, 12, 26, "costume.christmas"},
                          Case{2026, 12, 27, "none"}, Case{2026, 12, 31, "none"},
                          Case{2027, 1, 1, "none"}, Case{2026, 4, 5, "none"} /* Easter Sunday */,
                          Case{2028, 2, 29, "none"}})
        EXPECT_EQ(Outfit::seasonal(QDate(c.y, c.m, c.d)).rawValue(), QLatin1String(c.raw))
            << c.y << "-" << c.m << "-" << c.d;
    // An invalid date has no season.
    EXPECT_TRUE(Outfit::seasonal(QDate()).isNone());
}

// The automatic outfit follows the local calendar: one instant is still the
// season in one time zone and past it in another.
TEST(Outfit, AutomaticOutfitFollowsTheLocalDay)
{
    struct Case { const char *tz; const char *utc; const char *raw; };
    const Case cases[] = {
        // 2026-11-01 23:30 UTC is November 2 in Madrid (UTC+1) but November 1 in New York.
        {"Europe/Madrid", "2026-11-01T23:30:00Z", nullptr},
        {"America/New_York", "2026-11-01T23:30:00Z", "costume.wizard"},
        // 2026-12-26 23:30 UTC: December 27 in Tokyo, still the 26th in London.
        {"Asia/Tokyo", "2026-12-26T23:30:00Z", nullptr},
        {"Europe/London", "2026-12-26T23:30:00Z", "costume.christmas"},
        // 2026-09-30 22:30 UTC: October 1 in Berlin (UTC+2), September 30 in Los Angeles.
        {"Europe/Berlin", "2026-09-30T22:30:00Z", "costume.wizard"},
        {"America/Los_Angeles", "2026-09-30T22:30:00Z", nullptr},
    };
    // A null result means TZ was not set, which differs from set but empty; the restore at the end
    // depends on that difference.
    const QByteArray oldTz = qgetenv("TZ");
    for (const Case &c : cases) {
        qputenv("TZ", c.tz);
        // Must come before the state is created and asked, so that the local day is worked out in
        // this case's zone.
        tzset();
        // A fresh store holds no choice, so the outfit is auto. The store and the clock are
        // declared before the state, whose dependencies point at them, and so are destroyed after
        // it.
        MemorySettingsStore settings;
        VirtualTime time;
        time.setNow(QDateTime::fromString(QLatin1String(c.utc), Qt::ISODate));
        AppState::Dependencies deps;
        deps.settings = &settings;
        deps.clock = &time;
        deps.scheduler = &time;
        auto state = AppState::create(std::move(deps));
        // Off season the main pill's default costume is worn.
        const QString expected = c.raw ? QLatin1String(c.raw)
                                       : QStringLiteral("costume.") + NubboCostume::defaultFor(state->mainPillId()).id;
        EXPECT_EQ(state->resolvedOutfit().rawValue(), expected) << c.tz;
    }
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    tzset();
}

TEST(NubboCostume, CatalogueLookupsAndPillDefaults)
{
    const auto &all = NubboCostume::all();
    ASSERT_EQ(all.size(), 24);
    EXPECT_EQ(all.first().id, "dino");
    EXPECT_EQ(all.at(12).id, "pirate");
    EXPECT_EQ(all.at(12).eyes.size(), 1u); // the pirate's eye patch
    EXPECT_EQ(all.last().id, "alien");
    for (const NubboCostume &c : all) {
        // Each costume must also be reachable as an outfit, which keeps the two catalogues in
        // step.
        EXPECT_TRUE(Outfit::fromRawValue(QStringLiteral("costume.") + c.id)) << c.id.toStdString();
        EXPECT_GT(c.aspect, 0.6);
        EXPECT_LT(c.aspect, 1.0);
        // Eyes are ellipses in fractions of the picture, so the centre plus or minus the radius
        // has to stay within 0 and 1.
        for (const NubboCostume::Eye &e : c.eyes) {
            EXPECT_GT(e.cx - e.rx, 0);
            EXPECT_LT(e.cx + e.rx, 1);
            EXPECT_LT(e.cy + e.ry, 1);
        }
    }
    EXPECT_EQ(NubboCostume::named("dino")->name, "Dino");
    EXPECT_DOUBLE_EQ(NubboCostume::named("sushi")->aspect, 0.6714);
    EXPECT_FALSE(NubboCostume::named("Dino"));
    EXPECT_FALSE(NubboCostume::named(""));

    struct Case { const char *pill; const char *costume; };
    // In the last case the remainder is the position in the catalogue, so adding or reordering
    // costumes would change what such a pill wears.
    for (const Case &c : {Case{"integration_github", "pirate"}, Case{"integration_claude", "astronaut"},
                          Case{"agent_claude-desktop", "bear"}, Case{"agent_muse", "axolotl"},
                          Case{"integration_slack", "pilot"} /* hash mod 24 = 21 */})
        EXPECT_EQ(NubboCostume::defaultFor(QLatin1String(c.pill)).id, QLatin1String(c.costume)) << c.pill;
    EXPECT_EQ(NubboCostume::pillDefaults().size(), 24);

    // Each step multiplies by 31 and adds the character: 97, then 97 * 31 + 98 = 3105, then 3105 *
    // 31 + 99 = 96354.
    EXPECT_EQ(NubboCostume::hash("abc"), 96354u);
    EXPECT_EQ(NubboCostume::hash(""), 0u);
    // Long enough to overflow many times; the result must wrap at 32 bits as the unsigned loop
    // does.
    EXPECT_EQ(NubboCostume::hash(QString(200, QLatin1Char('z'))),
              [] { std::uint32_t h = 0; for (int i = 0; i < 200; ++i) h = h * 31u + 'z'; return h; }());
}

TEST(NubboCostume, TricksAndPoses)
{
    using Trick = NubboCostume::Trick;
    // Seed 0: a trick whenever t mod 6.5 < 0.9, hop, wiggle, turn, lean, hop ...
    struct Case { double t; std::uint32_t seed; std::optional<Trick> kind; };
    // The kind follows from the slot, t divided by 6.5 and cut down, plus the seed, modulo 4. At
    // 19.6 the slot is 3, a lean; at 26.0 it is 4, back to hop. 997 modulo 4 is 1, hence the
    // wiggle at 0.
    for (const Case &c : {Case{0, 0, Trick::hop}, Case{0.45, 0, Trick::hop}, Case{1.0, 0, std::nullopt},
                          Case{6.5, 0, Trick::wiggle}, Case{13.2, 0, Trick::turn},
                          Case{19.6, 0, Trick::lean}, Case{26.0, 0, Trick::hop},
                          Case{0, 997, Trick::wiggle} /* same phase, kinds shifted by one */}) {
        const auto tr = NubboCostume::trick(c.t, c.seed);
        EXPECT_EQ(tr.has_value(), c.kind.has_value()) << c.t;
        if (tr && c.kind)
            EXPECT_EQ(tr->kind, *c.kind) << c.t;
    }
    // p is the progress through the 0.9 of a trick: 0.45 / 0.9 = 0.5.
    EXPECT_NEAR(NubboCostume::trick(0.45, 0)->p, 0.5, 1e-9);

    // With the last argument false the pose is the default one, whatever the time and state.
    EXPECT_EQ(NubboCostume::pose(3.0, BotState::working, 7, false), NubboCostume::Pose());
    const auto sleeping = NubboCostume::pose(2.0, BotState::sleeping, 0, true);
    EXPECT_DOUBLE_EQ(sleeping.dx, 0);
    EXPECT_DOUBLE_EQ(sleeping.dy, 0);
    EXPECT_DOUBLE_EQ(sleeping.shadow, 1);
    // A sleeper stays in place with its full shadow; its tilt stays close to 0.14.
    EXPECT_NEAR(sleeping.rot, 0.14, 0.013);

    // Half way through a hop: happy, blushing, up in the air with a small shadow.
    const auto hop = NubboCostume::pose(0.45, BotState::idle, 0, true);
    EXPECT_TRUE(hop.happy);
    EXPECT_GE(hop.blush, 0.8 - 1e-9);
    // Up is negative.
    EXPECT_LT(hop.dy, -0.2);
    EXPECT_DOUBLE_EQ(hop.shadow, 0.5);
    // Tricks only when idle or finished.
    EXPECT_FALSE(NubboCostume::pose(0.45, BotState::working, 0, true).happy);
    // The lean of an odd seed goes left; 997 leans in slot 2 (t = 13 + 0.45).
    const auto left = NubboCostume::pose(13.45, BotState::idle, 997, true);
    // The same time and seed without a trick, so the comparison shows what the lean alone adds.
    const auto noLean = NubboCostume::pose(13.45, BotState::working, 997, true);
    EXPECT_LT(left.rot, noLean.rot - 0.2);
    // At 1.0 the trick window is over, so this blush comes from the finished state itself.
    EXPECT_DOUBLE_EQ(NubboCostume::pose(1.0, BotState::finished, 0, true).blush, 0.6);
}
