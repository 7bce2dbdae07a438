// The mascot engine on virtual time: values, state table, commands, the frame
// update and its guards.

#include "mascot_test_support.h"
#include "mascot/bot_canvas_view.h"

#include <gtest/gtest.h>

#include <random>

using PT = Particle::ParticleType;

TEST(BotEngineValues, EaseCurves)
{
    EXPECT_NEAR(Ease::back(0), 0, 1e-15);
    EXPECT_DOUBLE_EQ(Ease::back(1), 1);
    // The curve runs past its end value before settling on it. The number agrees with 1 + 2.7 u^3
    // + 1.7 u^2 at u = 0.8 - 1 = -0.2: 1 - 0.0216 + 0.068 = 1.0464. Code fed by this curve must
    // accept values above the target.
    EXPECT_NEAR(Ease::back(0.8), 1.0464, 1e-12);
    EXPECT_DOUBLE_EQ(Ease::inOut(0.5), 0.5);
    EXPECT_DOUBLE_EQ(Ease::inOut(0.25), 4 * 0.25 * 0.25 * 0.25);
    EXPECT_DOUBLE_EQ(Ease::out(0.5), 0.875);
    EXPECT_DOUBLE_EQ(Ease::lin(1.3), 1.3); // not clamped
}

TEST(BotEngineValues, BadgesCompareByKindAndKeyByColour)
{
    const auto red = BotColor::rgb(1, 0, 0), blue = BotColor::rgb(0, 0, 1);
    // Equality looks at the kind and ignores the colour, so it cannot tell a recoloured badge from
    // the old one. The string key below carries both, and a change of colour alone has to show
    // there.
    EXPECT_EQ(BadgeType::dots(red), BadgeType::dots(blue));
    EXPECT_NE(BadgeType::dots(red), BadgeType::dot(red));
    EXPECT_EQ(badgeString(std::nullopt), "none");
    // Channels are cut to whole numbers, not rounded: 0.231 * 255 = 58.9 gives 58, and 0.62 * 255
    // = 158.1 gives 158.
    EXPECT_EQ(badgeString(BadgeType::dots(BotColor::rgb(0.231, 0.62, 1.0))), "dots-58.158.255");
    EXPECT_EQ(badgeString(BadgeType::question(red)), "q-255.0.0");
    // A grey has no red, green and blue triple to print, so the key ends in a question mark. White
    // and a default colour still convert to (1, 1, 1) as tuples.
    EXPECT_EQ(badgeString(BadgeType::bang(BotColor::gray(0.5))), "bang-?");
    EXPECT_EQ(cgColorToTuple(BotColor::white()), Rgb(1, 1, 1));
    EXPECT_EQ(cgColorToTuple(BotColor{}), Rgb(1, 1, 1));
    EXPECT_EQ(cgColorToTuple(BotColor::rgb(0.1, 0.2, 0.3)), Rgb(0.1, 0.2, 0.3));
}

TEST(BotEngineValues, StateTableCoversEveryState)
{
    for (BotState s : allCases<BotState>())
        EXPECT_TRUE(BotStates().count(s)) << rawValue(s).toStdString();
    const auto &working = botStateCfg(BotState::working);
    EXPECT_EQ(cgColorToTuple(working.color), Rgb(0.231, 0.62, 1.0));
    ASSERT_TRUE(working.badge);
    EXPECT_EQ(working.badge->kind, BadgeType::Kind::dots);
    EXPECT_EQ(botStateCfg(BotState::thinking).look, QPointF(0.55, 0.55));
    EXPECT_TRUE(botStateCfg(BotState::searching).scans);
    EXPECT_TRUE(botStateCfg(BotState::approval).bounces);
    EXPECT_DOUBLE_EQ(botStateCfg(BotState::question).tilt, 0.17);
    EXPECT_TRUE(botStateCfg(BotState::ratelimit).sweat);
    EXPECT_TRUE(botStateCfg(BotState::sleeping).breathes && botStateCfg(BotState::sleeping).zz);
    EXPECT_FALSE(botStateCfg(BotState::sleeping).badge);
    EXPECT_EQ(botStateCfg(BotState::dizzy).eye, EyeShape::spiral);
    EXPECT_EQ(botStateCfg(BotState::idle).badgeColor, BotColor::white());
    EXPECT_FALSE(botStateCfg(BotState::idle).sound);
    EXPECT_EQ(botStateCfg(BotState::finished).sound, QStringLiteral("finish"));
}

TEST(BotEngineCore, FreshEngine)
{
    EngineRig rig;
    auto &e = rig.e();
    EXPECT_EQ(e.state, BotState::idle);
    EXPECT_TRUE(e.tweens.empty());
    EXPECT_TRUE(e.particles.empty());
    EXPECT_FALSE(e.badge);
    EXPECT_EQ(e.col, Rgb(0.902, 0.914, 0.933));
    // The first blink is drawn at random from 1.5 to 3.5 s ahead. Tests that need open eyes or an
    // untouched "open" tween push nextBlink far into the future.
    EXPECT_GE(e.nextBlink - rig.now(), 1.5);
    EXPECT_LE(e.nextBlink - rig.now(), 3.5);
    // t0 lies up to 5 s before the engine's creation, so the idle motions start at a random phase.
    // A test that predicts a sine must take its time as now - t0 and not as the time it has run.
    EXPECT_GE(rig.now() - e.t0, 0);
    EXPECT_LE(rig.now() - e.t0, 5);
    EXPECT_TRUE(e.outfit.isNone());
    EXPECT_TRUE(e.outfitTarget.isNone());
}

TEST(BotEngineCore, SameStateWithoutForceDoesNothing)
{
    EngineRig rig;
    rig.e().setState(BotState::idle);
    EXPECT_TRUE(rig.e().tweens.empty());
    rig.e().setState(BotState::idle, true); // idle to idle: no blink, same badge key
    EXPECT_TRUE(rig.e().tweens.empty());

    rig.e().setState(BotState::working);
    rig.run(1000);
    // Tweens and locks are cleared together. A lock is released when its tween completes, so
    // dropping the tween alone would leave the property locked with nothing left to free it.
    rig.e().tweens.clear();
    rig.e().locks.clear();
    rig.e().setState(BotState::working, true);
    EXPECT_TRUE(rig.e().tweens.count("open")); // blinks again
    EXPECT_FALSE(rig.e().tweens.count("badgeS")); // badge key unchanged
}

// Entrance move of each state, entered from idle.
TEST(BotEngineCore, EntranceMoves)
{
    // The particle count is taken straight after setState, before any frame has run. That is why
    // finished expects 0 here: its sparks are deferred. A null tween name means that no tween is
    // looked for.
    struct Case
    {
        BotState state;
        const char *tween;
        std::size_t particles;
    };
    const Case cases[] = {
        {BotState::approval, "oy", 0},  {BotState::question, "open", 0},
        {BotState::error, "ox", 0},     {BotState::finished, "roll", 0},
        {BotState::ratelimit, nullptr, 1}, {BotState::dizzy, "roll", 0},
        {BotState::working, "open", 0}, {BotState::thinking, "open", 0},
        {BotState::searching, "open", 0}, {BotState::sleeping, "open", 0},
    };
    for (const Case &c : cases) {
        EngineRig rig;
        // A new rig for each case keeps the tweens, locks and particles of one entrance out of the
        // next one's counts.
        rig.e().setState(c.state);
        SCOPED_TRACE(rawValue(c.state).toStdString());
        if (c.tween)
            EXPECT_TRUE(rig.e().tweens.count(c.tween));
        EXPECT_EQ(rig.e().particles.size(), c.particles);
        EXPECT_EQ(rig.e().colT, cgColorToTuple(botStateCfg(c.state).color));
        EXPECT_DOUBLE_EQ(rig.e().tint, botStateCfg(c.state).tint);
        EXPECT_DOUBLE_EQ(rig.e().tgTilt, botStateCfg(c.state).tilt);
    }
    EngineRig dizzy;
    dizzy.e().setState(BotState::dizzy);
    EXPECT_DOUBLE_EQ(dizzy.e().rollTurns, 2);
    // The target is an angle in radians, turns times 2 pi, so two turns give 4 pi.
    EXPECT_DOUBLE_EQ(dizzy.e().tweens.at("roll").keys.at(0).target, 4 * M_PI);
    EXPECT_DOUBLE_EQ(dizzy.e().tweens.at("roll").keys.at(0).duration, 1300);
}

TEST(BotEngineCore, FinishedRollsThenSparksFiveStaggered)
{
    EngineRig rig;
    auto &e = rig.e();
    e.setState(BotState::finished);
    rig.run(496);
    EXPECT_TRUE(e.particles.empty());
    rig.run(16); // the sparks come 0.5 s after the call
    ASSERT_EQ(e.particles.size(), 5u);
    for (const Particle &p : e.particles)
        EXPECT_EQ(p.type, PT::spark);
    rig.run(1000);
    EXPECT_FALSE(e.tweens.count("roll")); // 950 ms roll has ended
    // The angle is put back to exactly 0 when the roll ends, not left at a multiple of 2 pi, so
    // the next roll starts from upright.
    EXPECT_DOUBLE_EQ(e.roll, 0);
}

TEST(BotEngineCore, BadgeSwapShrinksSwapsAndPops)
{
    EngineRig rig;
    auto &e = rig.e();
    e.setState(BotState::working);
    ASSERT_TRUE(e.tweens.count("badgeS"));
    // The swap has two halves. The scale is first sent to 0 with the old badge still in place, and
    // about 0.1 s later a deferred step puts in the new badge and starts a second tween to 1. At
    // 96 ms the badge is therefore still unset, and at 112 ms it is there.
    EXPECT_DOUBLE_EQ(e.tweens.at("badgeS").keys.at(0).target, 0);
    EXPECT_FALSE(e.badge);
    rig.run(96);
    EXPECT_FALSE(e.badge);
    rig.run(16);
    ASSERT_TRUE(e.badge);
    EXPECT_EQ(e.badge->kind, BadgeType::Kind::dots);
    EXPECT_DOUBLE_EQ(e.tweens.at("badgeS").keys.at(0).target, 1);
    rig.run(400);
    EXPECT_NEAR(e.badgeS, 1, 1e-9);

    // Same kind, other colour: animates; same kind and colour: does not.
    e.tweens.clear();
    e.locks.clear();
    // This colour yields the key dots-58.158.255, the same as the badge being shown, so nothing
    // moves. Red gives dots-255.0.0 and starts a swap, although both badges compare equal.
    e.setBadge(BadgeType::dots(BotColor::rgb(0.231, 0.62, 1.0)));
    EXPECT_FALSE(e.tweens.count("badgeS"));
    e.setBadge(BadgeType::dots(BotColor::rgb(1, 0, 0)));
    EXPECT_TRUE(e.tweens.count("badgeS"));

    // Into a state without a badge: shrinks away and ends with none.
    e.setState(BotState::sleeping);
    // The swap to red was asked for just before and is still pending. Its deferred step falls due
    // within these 150 ms too and must not bring a badge back.
    rig.run(150);
    EXPECT_FALSE(e.badge);
    rig.run(300);
    EXPECT_NEAR(e.badgeS, 0, 1e-9);
}

TEST(BotEngineCore, SecondBadgeWithinTheSwapWins)
{
    EngineRig rig;
    auto &e = rig.e();
    e.setBadge(BadgeType::bang(BotColor::rgb(1, 0, 0)));
    rig.run(48);
    e.setBadge(BadgeType::dot(BotColor::rgb(0, 1, 0)));
    // The first swap falls due near 100 ms and the clock is now at 112 ms. The second was asked
    // for at 48 ms, so it falls due near 148 ms and is seen after the next 64 ms, at 176 ms.
    rig.run(64); // the first swap is due now but finds a newer token
    EXPECT_FALSE(e.badge);
    rig.run(64);
    ASSERT_TRUE(e.badge);
    EXPECT_EQ(e.badge->kind, BadgeType::Kind::dot);
}

TEST(BotEngineCore, ReplacedTweenNeverCompletes)
{
    EngineRig rig;
    auto &e = rig.e();
    int calls = 0;
    e.anim("hands", {{1, 100, &Ease::lin}}, [&] { ++calls; });
    rig.run(48);
    const double mid = e.hands;
    e.anim("hands", {{0, 100, &Ease::lin}});
    // A replacing tween starts from the value the property has at that moment, so the motion does
    // not jump. The replaced tween's completion is dropped with it, and the lock is freed by the
    // second tween's end.
    EXPECT_DOUBLE_EQ(e.tweens.at("hands").from, mid);
    rig.run(300);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(e.locks.count("hands"));

    // A roll replaced this way never squashes.
    e.doRoll(500, 1);
    rig.run(100);
    e.anim("roll", {{0, 50, &Ease::lin}});
    rig.run(500); // the first roll would have ended and be squashing now
    EXPECT_FALSE(e.tweens.count("sy"));
    EXPECT_FALSE(e.tweens.count("sx"));
}

TEST(BotEngineCore, BlinkLeavesARunningOpenTweenAlone)
{
    EngineRig rig;
    auto &e = rig.e();
    e.blink();
    const double start = e.tweens.at("open").startTime;
    rig.run(32);
    e.blink();
    // An unchanged start time shows that the second call did not restart the blink. The check
    // below covers an "open" tween that is not a blink: its target of 0.5 must survive as well.
    EXPECT_DOUBLE_EQ(e.tweens.at("open").startTime, start);
    e.anim("open", {{0.5, 1000, &Ease::lin}});
    e.blink();
    EXPECT_DOUBLE_EQ(e.tweens.at("open").keys.at(0).target, 0.5);
}

TEST(BotEngineCore, EmitStaggersAndStaysInRange)
{
    EngineRig rig;
    auto &e = rig.e();
    e.emit(PT::z, 4);
    ASSERT_EQ(e.particles.size(), 4u);
    // The stagger is stored as a negative age, 0.14 s more for each further particle. The fourth
    // starts at -0.42, so it begins its life 0.42 s after the call, and no deferred step is
    // needed.
    const double ages[] = {0, -0.14, -0.28, -0.42};
    for (int i = 0; i < 4; ++i) {
        const Particle &p = e.particles[std::size_t(i)];
        EXPECT_NEAR(p.age, ages[i], 1e-12);
        EXPECT_GE(p.x, 0.1 - 1e-12);
        EXPECT_LE(p.x, 1.0 + 1e-12);
        EXPECT_GE(p.y, -0.9);
        EXPECT_LE(p.y, -0.7);
        EXPECT_GE(p.vy, -0.8);
        EXPECT_LE(p.vy, -0.45);
        EXPECT_GE(p.life, 1.3);
        EXPECT_LE(p.life, 1.8);
        EXPECT_GE(p.size, 0.15);
        EXPECT_LE(p.size, 0.23);
    }
    e.emit(PT::heart, 3);
    // emit appends, so the hearts follow the four particles already there, at indices 4 to 6.
    for (std::size_t i = 4; i < 7; ++i) {
        EXPECT_GE(e.particles[i].x, -0.45);
        EXPECT_LE(e.particles[i].x, 0.45);
    }
}

TEST(BotEngineCore, SameSeedSameMotion)
{
    EngineRig a(42), b(42);
    for (auto *rig : {&a, &b}) {
        rig->e().setState(BotState::ratelimit);
        rig->e().emit(PT::star, 3);
        rig->run(3000);
    }
    // The comparison is exact, with no tolerance. A random draw from a source other than the
    // seeded one, or a reading of the real clock, would make the two runs differ.
    EXPECT_EQ(engineNumbers(a.e()), engineNumbers(b.e()));
}

TEST(BotEngineCore, BodyCenter)
{
    EngineRig rig;
    auto &e = rig.e();
    e.particleOverhang = 20;
    e.ox = 0.5;
    e.oy = -0.1;
    // The overhang is taken off the height first: 120 - 20 = 100, the same as the width, and R is
    // 0.3 of that, 30. The centre moves down by half the overhang, and ox and oy count in units of
    // R. This gives x = 50 + 15 = 65 and y = 60 + 10 - 3 + 1.8 = 68.8.
    const QPointF c = e.bodyCenter(QSizeF(100, 120));
    EXPECT_DOUBLE_EQ(c.x(), 50 + 0.5 * 30);
    EXPECT_DOUBLE_EQ(c.y(), 60 + 10 - 0.1 * 30 + 0.06 * 30);
}

TEST(BotEngineCore, PropertyTable)
{
    EngineRig rig;
    auto &e = rig.e();
    e.setProperty("outfitPresence", 0.4);
    e.setProperty("badgeS", 0.3);
    e.setProperty("nonsense", 9);
    // An unknown name is ignored when written and reads as 0, so a misspelt property raises no
    // error.
    EXPECT_DOUBLE_EQ(e.outfitPresence, 0.4);
    EXPECT_DOUBLE_EQ(e.getProperty("badgeS"), 0.3);
    EXPECT_DOUBLE_EQ(e.getProperty("nonsense"), 0);
    EXPECT_DOUBLE_EQ(e.getProperty("Yaw"), 0); // names are exact
}

// ---------------------------------------------------------------- frame update

TEST(BotEngineUpdate, TweenKeysHandOverAndComplete)
{
    EngineRig rig;
    auto &e = rig.e();
    int done = 0;
    e.anim("ox", {{1, 100, &Ease::lin}, {0.5, 100, &Ease::lin}}, [&] { ++done; });
    rig.run(50, 50);
    EXPECT_NEAR(e.ox, 0.5, 1e-12);
    // The first key runs from 0 to 1, and the second must start from 1, the value just reached.
    // Half way through it, the property is 1 - 0.5 / 2 = 0.75. The completion runs once, after the
    // last key and not after each one.
    rig.run(50, 50); // exactly p = 1: hands over in this frame
    EXPECT_NEAR(e.ox, 1, 1e-12);
    EXPECT_EQ(e.tweens.at("ox").keyIndex, 1);
    EXPECT_DOUBLE_EQ(e.tweens.at("ox").from, 1);
    rig.run(50, 50);
    EXPECT_NEAR(e.ox, 0.75, 1e-12);
    rig.run(50, 50);
    EXPECT_NEAR(e.ox, 0.5, 1e-12);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(e.locks.count("ox"));
    EXPECT_TRUE(e.tweens.empty());
}

TEST(BotEngineUpdate, UnknownPropertyStillLocksAndCompletes)
{
    EngineRig rig;
    auto &e = rig.e();
    bool done = false;
    e.anim("wobble", {{1, 60, &Ease::lin}}, [&] { done = true; });
    EXPECT_DOUBLE_EQ(e.tweens.at("wobble").from, 0);
    EXPECT_TRUE(e.locks.count("wobble"));
    // A single frame of 64 ms steps past the 60 ms length. Lock and completion go by the tween's
    // name, so they work even where no field takes the value.
    rig.run(64, 64);
    EXPECT_TRUE(done);
    EXPECT_FALSE(e.locks.count("wobble"));
}

// Completions that start tweens, also on their own property, while the
// tweens are being stepped.
TEST(BotEngineUpdate, CompletionsMayStartTweens)
{
    EngineRig rig;
    auto &e = rig.e();
    int chain = 0;
    // The function restarts "ox" from inside the completion of "ox", so the update must not rely
    // on a reference or iterator into tweens once a completion has run. Calls one to four start
    // tweens to 1, 2, 3 and 4, and the fifth starts none, which leaves ox at 4.
    std::function<void()> again = [&] {
        if (++chain < 5)
            e.anim("ox", {{double(chain), 20, &Ease::lin}}, again);
        e.anim("hands", {{1, 20, &Ease::lin}});
        e.anim("blush", {{1, 20, &Ease::lin}});
    };
    bool yawDone = false;
    e.anim("ox", {{0, 20, &Ease::lin}}, again);
    // "es" is stepped first; its completion removes "yaw" (still to come in
    // this frame) and restarts itself.
    e.anim("es", {{1.2, 20, &Ease::lin}}, [&] {
        // The removed tween was due in this same frame. The stepping loop has to look up again
        // whether a name still exists before it steps it, or "yaw" would complete after being
        // erased.
        e.tweens.erase("yaw");
        e.locks.erase("yaw");
        e.anim("es", {{1, 20, &Ease::lin}});
    });
    e.anim("yaw", {{0.1, 20, &Ease::lin}}, [&] { yawDone = true; });
    for (int i = 0; i < 20; ++i)
        rig.run(20, 20);
    EXPECT_EQ(chain, 5);
    EXPECT_FALSE(yawDone);
    EXPECT_NEAR(e.ox, 4, 1e-12);
    EXPECT_NEAR(e.es, 1, 1e-12);
    EXPECT_TRUE(e.tweens.empty());
    EXPECT_TRUE(e.locks.empty());
}

TEST(BotEngineUpdate, ZeroOrNegativeLengthKeysEndAtOnce)
{
    EngineRig rig;
    auto &e = rig.e();
    int done = 0;
    e.anim("tilt", {{0.3, 0, &Ease::lin}}, [&] { ++done; });
    e.anim("blush", {{0.5, -200, &Ease::lin}, {0.2, 0, &Ease::out}}, [&] { ++done; });
    e.anim("hands", {}, [&] { ++done; });
    // Progress divided by a length that is not a number is itself not a number and never compares
    // as at least 1. Without a guard the tween would run for ever, keep its lock and write a bad
    // value into es.
    e.anim("es", {{2, std::nan(""), &Ease::lin}}, [&] { ++done; });
    rig.run(16);
    rig.run(16);
    EXPECT_EQ(done, 4);
    EXPECT_NEAR(e.blush, 0.2, 1e-12);
    EXPECT_TRUE(e.locks.empty());
    EXPECT_TRUE(allFinite(engineNumbers(e)));
}

TEST(BotEngineUpdate, StepsOfNoTimeChangeNothing)
{
    EngineRig rig;
    auto &e = rig.e();
    e.setState(BotState::approval);
    e.setOutfit(*Outfit::fromRawValue(QStringLiteral("crown")));
    e.emit(PT::heart, 3);
    e.lookX = 0.7;
    rig.run(200);
    const auto before = engineNumbers(e);
    // A step that is zero, negative, infinite or not a number must be refused before any field is
    // touched. The state hop, the outfit, the hearts and the look set up above give the engine
    // something in motion, so a stray change would show.
    for (double dt : {0.0, -0.016, -1e-9, std::nan(""), -double(INFINITY), double(INFINITY)}) {
        e.update(dt);
        EXPECT_EQ(engineNumbers(e), before) << dt;
    }
    rig.wait(16);
    // The clock has moved on 16 ms while the step is zero. Finite values are asked for here, not
    // unchanged ones.
    e.update(0); // a redraw in the same clock tick
    EXPECT_TRUE(allFinite(engineNumbers(e)));
}

// Thousands of random frames, tiny and zero steps among them, with commands
// mixed in: every field stays finite.
TEST(BotEngineUpdate, RandomStepsKeepEveryFieldFinite)
{
    for (std::uint64_t seed : {1ull, 2ull, 3ull}) {
        // The second seed also runs the engine in its mini form. The commands come from a
        // generator separate from the engine's own.
        EngineRig rig(seed, seed == 2);
        auto &e = rig.e();
        std::mt19937_64 rng(seed * 977);
        std::uniform_real_distribution<double> u(0, 1);
        const auto states = allCases<BotState>();
        const auto emotes = allCases<BotEmote>();
        const QStringList outfits = {QStringLiteral("none"), QStringLiteral("crown"),
                                     QStringLiteral("costume.dino"), QStringLiteral("pumpkin")};
        for (int i = 0; i < 6000; ++i) {
            const double r = u(rng);
            double dt;
            if (r < 0.1)
                dt = 0;
            else if (r < 0.2)
                dt = 1e-9 * u(rng);
            else if (r < 0.3)
                dt = 1e-5;
            else
                dt = 0.05 * u(rng);
            // The clock counts whole milliseconds while the engine gets the exact step. A step of
            // 1e-5 s rounds to 0 ms, so time passes for the springs but not for the tweens, which
            // go by their start time. The mix of steps brings out such disagreements.
            const auto ms = std::int64_t(std::llround(dt * 1000));
            rig.wait(ms);
            // One draw picks the command by ascending limits: below 0.02 a state, from 0.02 to
            // 0.03 an emote, and so on up to 0.07. About 93 frames in 100 get no command. The
            // remainder taken on each index keeps it in range even if the scaled draw rounds up to
            // the list's size.
            const double c = u(rng);
            if (c < 0.02)
                e.setState(states[qsizetype(u(rng) * states.size()) % states.size()]);
            else if (c < 0.03)
                e.triggerEmote(emotes[qsizetype(u(rng) * emotes.size()) % emotes.size()],
                               u(rng) < 0.2 ? 0.1 : 1.8);
            else if (c < 0.035)
                e.slap();
            else if (c < 0.04)
                e.greet();
            else if (c < 0.045)
                e.gulp();
            else if (c < 0.05)
                e.setOutfit(*Outfit::fromRawValue(outfits[qsizetype(u(rng) * 4) % 4]), u(rng) < 0.7);
            else if (c < 0.06)
                e.setDancing(u(rng) < 0.5);
            else if (c < 0.07)
                e.setPermanentEmote(u(rng) < 0.3 ? std::nullopt
                                                 : std::optional(emotes[qsizetype(u(rng) * 7) % 7]));
            e.lookX = 2 * u(rng) - 1;
            e.lookY = 2 * u(rng) - 1;
            e.update(dt);
            ASSERT_TRUE(allFinite(engineNumbers(e))) << "seed " << seed << " frame " << i;
            ASSERT_GE(e.slotH, 0);
        }
    }
}

TEST(BotEngineUpdate, FrameRateIndependentEasing)
{
    EngineRig a, b;
    for (auto *rig : {&a, &b}) {
        rig->e().lookX = 0.8;
        rig->e().nextBlink = 1e9;
    }
    for (int i = 0; i < 60; ++i) {
        // The clock stands still here, so the step length alone drives the easing.
        a.e().update(1.0 / 60);
    }
    for (int i = 0; i < 144; ++i)
        b.e().update(1.0 / 144);
    EXPECT_NEAR(a.e().yaw, b.e().yaw, 1e-9);
    // The share of the distance left after a time t is 0.0025 to the power t. Powers multiply, so
    // 60 steps of 1/60 s and 144 of 1/144 s both leave 0.0025 after one second: 0.496 * 0.9975 =
    // 0.49476. A fixed share per frame would fail this.
    EXPECT_NEAR(a.e().yaw, 0.8 * 0.62 * (1 - 0.0025), 1e-9);
}

TEST(BotEngineUpdate, GazeTargetsByState)
{
    struct Case
    {
        BotState state;
        double lookX, lookY;
        double yawT, pitchT;
    };
    // scans and dizzy follow the idle clock; they are checked by range below.
    const Case cases[] = {
        {BotState::idle, 0.5, -0.4, 0.5 * 0.62, -0.4 * 0.5},
        {BotState::thinking, 0.5, -0.4, 0.5 * 0.62 * 0.35 + 0.55 * 0.55,
         -0.4 * 0.5 * 0.3 + 0.55 * 0.5},
        {BotState::sleeping, 0.5, -0.4, 0, -0.14},
    };
    // Thinking weakens the look input and adds its own direction from the state table: yaw is 0.31
    // * 0.35 + 0.3025 = 0.411, pitch -0.2 * 0.3 + 0.275 = 0.215. Sleeping drops the input
    // altogether.
    for (const Case &c : cases) {
        EngineRig rig;
        rig.e().setState(c.state);
        rig.e().lookX = c.lookX;
        rig.e().lookY = c.lookY;
        rig.run(16);
        EXPECT_NEAR(rig.e().tgYaw, c.yawT, 1e-12);
        EXPECT_NEAR(rig.e().tgPitch, c.pitchT, 1e-12);
    }
    EngineRig scan;
    scan.e().setState(BotState::searching);
    scan.run(16);
    EXPECT_DOUBLE_EQ(scan.e().tgPitch, -0.06);
    EXPECT_LE(std::fabs(scan.e().tgYaw), 0.6);
    const double t = scan.now() - scan.e().t0;
    EXPECT_NEAR(scan.e().tgYaw, 0.6 * std::sin(2.6 * t), 1e-12);
}

TEST(BotEngineUpdate, HopWaitsWhileOyIsLocked)
{
    EngineRig rig;
    auto &e = rig.e();
    e.setState(BotState::approval);
    rig.run(608); // the entrance hop is over; the state hops by itself now
    EXPECT_FALSE(e.locks.count("oy"));
    EXPECT_LE(e.oy, 0.0);
    EXPECT_GE(e.oy, -0.07);
    e.anim("oy", {{-0.5, 1000, &Ease::lin}});
    const double from = e.tweens.at("oy").from;
    rig.run(496);
    // The tween has covered 496 of its 1000 ms. An exact match shows that the state's own hop
    // added nothing while the lock was held.
    EXPECT_NEAR(e.oy, from + (-0.5 - from) * 0.496, 1e-12); // the tween alone moves it
    rig.run(512);
    // The tween has ended in this frame and the hop's easing took over at once.
    EXPECT_FALSE(e.locks.count("oy"));
    EXPECT_GT(e.oy, -0.5);
    EXPECT_LT(e.oy, -0.3);
}

TEST(BotEngineUpdate, BreathingTargets)
{
    EngineRig big;
    big.e().setState(BotState::sleeping);
    big.run(16);
    const double t = big.now() - big.e().t0;
    EXPECT_NEAR(big.e().tgSy, 1 + 0.035 * std::sin(1.8 * t), 1e-12);
    // The width moves against the height by 0.57 of its amount, so the body narrows as it rises:
    // at the top of the sine the targets are 1.035 and about 0.98.
    EXPECT_NEAR(big.e().tgSx, 1 - 0.57 * 0.035 * std::sin(1.8 * t), 1e-12);
    EngineRig mini(7, true);
    mini.run(16);
    const double tm = mini.now() - mini.e().t0;
    EXPECT_NEAR(mini.e().tgSy, 1 + 0.04 * std::sin(2.2 * tm), 1e-12);
    EngineRig plain;
    plain.run(16);
    EXPECT_DOUBLE_EQ(plain.e().tgSy, 1);
}

TEST(BotEngineUpdate, BlinksAreDueAndSleepersSkipThem)
{
    EngineRig rig;
    auto &e = rig.e();
    const double due = e.nextBlink;
    // The run stops 20 ms short of the due time and the next one passes it by about 20 ms. The
    // 0.02 s taken off the lower limit below allows for the time since the blink fired.
    rig.run(std::int64_t((due - rig.now()) * 1000) - 20);
    EXPECT_FALSE(e.tweens.count("open"));
    rig.run(40);
    EXPECT_TRUE(e.tweens.count("open"));
    EXPECT_GE(e.nextBlink - rig.now(), 2.2 - 0.02);
    EXPECT_LE(e.nextBlink - rig.now(), 5.4);

    EngineRig sleeper;
    sleeper.e().setState(BotState::sleeping);
    sleeper.run(400); // the entrance blink is over
    const double before = sleeper.e().nextBlink;
    sleeper.run(std::int64_t((before - sleeper.now()) * 1000) + 40);
    EXPECT_FALSE(sleeper.e().tweens.count("open"));
    // The due time is moved on although no blink is played, so the schedule keeps going during
    // sleep.
    EXPECT_GT(sleeper.e().nextBlink, before);
}

TEST(BotEngineUpdate, TimedOverrideFallsBackToThePermanentEye)
{
    EngineRig rig;
    auto &e = rig.e();
    e.eyeOverride = EyeShape::line;
    e.eyeOverrideUntil = rig.now() + 0.1;
    rig.run(200);
    EXPECT_FALSE(e.eyeOverride);
    e.permanentEye = EyeShape::heart;
    e.eyeOverride = EyeShape::dot;
    e.eyeOverrideUntil = rig.now() + 0.1;
    rig.run(200);
    EXPECT_EQ(e.eyeOverride, EyeShape::heart);
    // Falling back also replaces the expired time with the marker for no time limit. Otherwise the
    // permanent eye would count as a timed one that has already run out.
    EXPECT_EQ(e.eyeOverrideUntil, BotEngine::untilChanged);
}

TEST(BotEngineUpdate, AmbientParticles)
{
    EngineRig rig;
    rig.e().setState(BotState::sleeping);
    rig.run(4000);
    int zs = 0;
    for (const Particle &p : rig.e().particles)
        zs += p.type == PT::z;
    EXPECT_GE(zs, 1);
    EXPECT_LE(zs, 2); // one per 1.3 s, each living at most 1.8 s

    EngineRig mini(3, true);
    mini.e().setState(BotState::ratelimit);
    // Entering ratelimit emits one particle by itself. It is removed so that the check below sees
    // just what the frames add.
    mini.e().particles.clear();
    mini.run(10000);
    for (const Particle &p : mini.e().particles)
        EXPECT_NE(p.type, PT::sweat);
}

TEST(BotEngineUpdate, ParticleAgesOutAtItsLife)
{
    EngineRig rig;
    auto &e = rig.e();
    // A last ambient time far in the future keeps new ambient particles from joining the one
    // counted here.
    e.lastAmbient = 1e12;
    Particle p;
    p.age = 0.9;
    p.life = 1.0;
    e.particles = {p};
    e.update(0.05);
    ASSERT_EQ(e.particles.size(), 1u);
    e.update(0.05); // age == life exactly
    EXPECT_TRUE(e.particles.empty());
}

TEST(BotEngineUpdate, SlotSpringNeverGoesBelowZero)
{
    EngineRig rig;
    auto &e = rig.e();
    e.slotH = 0.05;
    e.slotHVel = -10;
    // Velocity alone would carry the slot from 0.05 to about 0.05 - 10 * 0.016 = -0.11. The height
    // is held at 0, and the spring must still be able to open it afterwards.
    rig.run(16);
    EXPECT_DOUBLE_EQ(e.slotH, 0);
    e.slotHTarget = 0.42;
    rig.run(1500);
    EXPECT_NEAR(e.slotH, 0.42, 0.01);
}

TEST(BotEngineUpdate, DanceLevelRamps)
{
    EngineRig rig;
    auto &e = rig.e();
    e.setDancing(true);
    for (int i = 0; i < 3; ++i)
        e.update(0.1);
    EXPECT_DOUBLE_EQ(e.dancingLevel, 1);
    e.setDancing(false);
    for (int i = 0; i < 5; ++i)
        e.update(0.1);
    // Five steps of 0.1 may leave a tiny rounding remainder, hence the tolerance. One more step
    // must end at exactly 0, which danceTransform needs to return the identity.
    EXPECT_NEAR(e.dancingLevel, 0, 1e-12);
    e.update(0.1);
    EXPECT_DOUBLE_EQ(e.dancingLevel, 0);
    e.setDancing(true);
    e.update(2.0); // a long step does not overshoot
    EXPECT_DOUBLE_EQ(e.dancingLevel, 1);
}

TEST(BotEngineUpdate, RollPushesOnlyAWornAccessory)
{
    EngineRig bare, dressed;
    dressed.e().setOutfit(*Outfit::fromRawValue(QStringLiteral("crown")), false);
    for (auto *rig : {&bare, &dressed}) {
        rig->e().nextBlink = 1e12;
        rig->e().doRoll(600, 1);
        rig->run(200);
    }
    EXPECT_NEAR(bare.e().physDx, 0, 1e-12);
    EXPECT_GT(std::fabs(dressed.e().physDx), 0.01);
}

TEST(BotEngineUpdate, DanceTransform)
{
    EngineRig rig;
    auto &e = rig.e();
    const QSizeF size(100, 100);
    EXPECT_TRUE(e.danceTransform(size, 0).isIdentity());
    e.dancingLevel = 1;
    const double R = 30;
    // The pivot is the bottom of the body: the centre at 50 + 1.8 and half the height, 26.4, below
    // it, at y = 78.2. Squashing about this point keeps the body on its ground line, and a point
    // 10 above it comes down to 9.4 above.
    const QPointF pivot(50, 50 + 0.06 * R + 0.88 * R);
    // On the beat (b = 0): no sway, full squash about the bottom of the body.
    const QTransform onBeat = e.danceTransform(size, 0);
    EXPECT_NEAR(onBeat.map(pivot).x(), pivot.x(), 1e-9);
    EXPECT_NEAR(onBeat.map(pivot).y(), pivot.y(), 1e-9);
    const QPointF above = onBeat.map(pivot - QPointF(0, 10));
    EXPECT_NEAR(above.y(), pivot.y() - 10 * (1 - 0.06), 1e-9);
    // Half a beat later: lifted by 0.2 R and swayed by 0.08 R.
    const QTransform mid = e.danceTransform(size, 0.5 * 60 / 112);
    EXPECT_NEAR(mid.map(pivot).y(), pivot.y() - 0.2 * R, 1e-9);
    EXPECT_NEAR(mid.map(pivot).x(), pivot.x() + 0.08 * R, 1e-9);
}

TEST(BotEngineUpdate, ReleasedEngineLeavesItsDeferredStepsHarmless)
{
    EngineRig rig;
    rig.e().setState(BotState::finished);
    rig.e().greet();
    rig.e().gulp();
    rig.e().triggerEmote(BotEmote::yawn);
    // The deferred steps live in the clock's queue and outlast the engine. Each one that falls due
    // must find out that the engine is gone before it uses it, and none may queue another.
    rig.engine.reset();
    rig.wait(5000); // everything falls due with no engine
    EXPECT_EQ(rig.vt.pending(), 0u);
}

// At the canvases' longest step (0.05 s, a frame rate of 20 or less) the slot
// spring still settles instead of swinging out without bound, and a step of
// many seconds leaves both springs at rest.
TEST(BotEngineUpdate, SpringsStayStableAtTheLongestFrameStep)
{
    EngineRig rig;
    auto &e = rig.e();
    e.slotHTarget = 0.42;
    e.physVy = 3;
    for (int i = 0; i < 200; ++i)
        rig.run(50, 50);
    EXPECT_NEAR(e.slotH, 0.42, 1e-3);
    EXPECT_LT(std::fabs(e.slotHVel), 1e-2);
    EXPECT_LT(std::fabs(e.physDy), 0.05);
    // A normal frame is integrated in one piece, exactly as before.
    EngineRig a;
    a.e().slotHTarget = 0.3;
    a.run(16, 16);
    const double v = 631.6546816697189 * 0.3 * 0.016;
    // Velocity is updated first and the position then uses the new velocity, which is why the step
    // appears twice: 631.65 * 0.3 * 0.016 = 3.032, then 3.032 * 0.016 = 0.0485. Damping plays no
    // part yet, since the spring starts at rest.
    EXPECT_NEAR(a.e().slotHVel, v, 1e-12);
    EXPECT_NEAR(a.e().slotH, v * 0.016, 1e-12);
    e.slotHTarget = 0;
    e.update(30.0);
    EXPECT_DOUBLE_EQ(e.slotH, 0);
    EXPECT_TRUE(allFinite(engineNumbers(e)));
}

// A fade-in cut short (the still pose drops every tween) or overtaken by a
// canvas that appears and asks for the outfit at once: either way the
// outfit ends worn whole, never stuck invisible.
TEST(BotEngineUpdate, AnOutfitFadingInEndsWornWhenAskedAtOnceOrStill)
{
    const Outfit bee = *Outfit::fromRawValue(QStringLiteral("costume.bee"));
    EngineRig atOnce, still;
    for (auto *rig : {&atOnce, &still}) {
        rig->e().setOutfit(bee, true);
        rig->run(16);
        ASSERT_LT(rig->e().outfitPresence, 0.5);
    }
    // The outfit asked for is already the target, but its presence is still below 0.5. Returning
    // early because the outfit is the same would leave the fade running, so this call must set the
    // presence to 1 and remove the tween, which would otherwise overwrite it on the next frame.
    atOnce.e().setOutfit(bee, false);
    EXPECT_DOUBLE_EQ(atOnce.e().outfitPresence, 1);
    EXPECT_EQ(atOnce.e().tweens.count("outfitPresence"), 0u);
    prepareStillBot(still.e(), BotState::idle);
    EXPECT_TRUE(still.e().outfit == bee);
    EXPECT_DOUBLE_EQ(still.e().outfitPresence, 1);
    // The fade asked for again is not restarted over the worn outfit.
    still.e().setOutfit(bee, true);
    EXPECT_DOUBLE_EQ(still.e().outfitPresence, 1);
}
