// Gestures and emotes of the mascot engine on virtual time.

#include "state/island_notifications.h"
#include "mascot_test_support.h"

#include <gtest/gtest.h>

#undef emit

using PT = Particle::ParticleType;

namespace {

// Counts botDizzy notifications for as long as it lives. The observer captures this, so the object
// has to stay where it was built, and the destructor must take the observer off the shared default
// center, or a later test's notification would call into a dead counter.
struct DizzyCounter
{
    int count = 0;
    NotificationCenter::Token token;
    DizzyCounter()
    {
        token = NotificationCenter::defaultCenter().addObserver(
            IslandNotification::botDizzy, [this](const QVariant &) { ++count; });
    }
    ~DizzyCounter() { NotificationCenter::defaultCenter().removeObserver(token); }
};

// The result is dereferenced unchecked, so raw must be a name that Outfit::fromRawValue knows.
Outfit outfit(const char *raw) { return *Outfit::fromRawValue(QString::fromLatin1(raw)); }

} // namespace

TEST(BotGestures, ThreeQuickSlapsMakeTheMascotDizzy)
{
    EngineRig rig;
    DizzyCounter dizzy;
    auto &e = rig.e();
    e.slap();
    EXPECT_EQ(e.eyeOverride, EyeShape::line);
    // Engine times such as this one are in seconds, while rig.run takes milliseconds.
    EXPECT_NEAR(e.eyeOverrideUntil, rig.now() + 0.8, 1e-9);
    EXPECT_TRUE(e.tweens.count("sy")); // squash
    rig.run(50);
    EXPECT_EQ(rig.sounds, QStringList({"slap"}));
    // The annoyed sound trails the slap: still absent at 50 ms, there by 66 ms.
    rig.run(16);
    EXPECT_EQ(rig.sounds, QStringList({"slap", "annoyed"}));
    rig.run(500);
    e.slap();
    rig.run(500);
    // Third slap, 66 + 500 + 500 = 1066 ms after the first, which still counts. Reaching three
    // posts the notification and empties slapTimes, so one burst cannot report twice.
    e.slap();
    EXPECT_EQ(dizzy.count, 1);
    EXPECT_TRUE(e.slapTimes.empty());
    // 200 ms is well past the 66 ms by which annoyed would have sounded, so the list ending in
    // "slap" shows that the third slap has no annoyed after it.
    rig.run(200);
    EXPECT_EQ(rig.sounds, QStringList({"slap", "annoyed", "slap", "annoyed", "slap"}));
    e.slap(); // counts as the first again
    EXPECT_EQ(e.slapTimes.size(), 1u);
    EXPECT_EQ(dizzy.count, 1);
}

TEST(BotGestures, SlapsFarApartNeverReachTheThird)
{
    EngineRig rig;
    DizzyCounter dizzy;
    for (int i = 0; i < 5; ++i) {
        rig.e().slap();
        // At 1700 ms the previous slap no longer counts. Old entries are dropped by the next slap,
        // not by time passing: after the last wait the fifth slap is still in the list.
        rig.run(1700);
    }
    EXPECT_EQ(dizzy.count, 0);
    EXPECT_EQ(rig.e().slapTimes.size(), 1u);
}

TEST(BotGestures, SlapWhileDizzyOnlyInterruptsTheGreeting)
{
    EngineRig rig;
    auto &e = rig.e();
    e.state = BotState::dizzy;
    e.greet();
    rig.run(600);
    // Guards the rest of the test: an interrupt does something only while the hands are up.
    ASSERT_GT(e.hands, 0.01);
    rig.sounds.clear();
    const int token = e.greetToken;
    e.slap();
    // Raising the token is what makes the pending steps of the running greeting lapse.
    EXPECT_EQ(e.greetToken, token + 1);
    EXPECT_TRUE(e.slapTimes.empty());
    // Long enough for both the annoyed sound (by 66 ms) and the 150 ms lowering of the hands.
    rig.run(300);
    EXPECT_TRUE(rig.sounds.isEmpty());
    EXPECT_NEAR(e.hands, 0, 1e-9);
}

TEST(BotGestures, GreetingTimeline)
{
    EngineRig rig;
    auto &e = rig.e();
    const double start = rig.now();
    e.greet();
    EXPECT_DOUBLE_EQ(e.waveStart, start + 0.45);
    EXPECT_DOUBLE_EQ(e.waveUntil, start + 1.55);
    EXPECT_EQ(e.eyeOverride, EyeShape::happy);
    EXPECT_TRUE(e.tweens.count("oy"));
    // The greet sound belongs to the 0.25 s step: silent at 240 ms, heard at 256 ms.
    rig.run(240);
    EXPECT_TRUE(rig.sounds.isEmpty());
    rig.run(16);
    EXPECT_EQ(rig.sounds, QStringList({"greet"}));
    rig.run(600);
    EXPECT_NEAR(e.hands, 1, 1e-9);
    // The head rocks inside the wave window.
    const double t = rig.now() - e.waveStart;
    // The tilt swings 0.07 either side of -0.06, so between -0.13 and 0.01. One rock takes 1 / 1.2
    // = 0.83 s, which gives about 1.3 rocks in the 1.1 s wave window.
    EXPECT_NEAR(e.tgTilt, -0.06 + 0.07 * std::sin(2 * M_PI * 1.2 * t), 1e-9);
    rig.run(800); // 1.656 s
    EXPECT_DOUBLE_EQ(e.waveUntil, 0);
    rig.run(150);
    EXPECT_NEAR(e.hands, 0, 1e-9);
    rig.run(100); // past 1.75 s: the closing smile for 0.3 s
    EXPECT_EQ(e.eyeOverride, EyeShape::happy);
    // About 2.3 s in, beyond the end of the closing smile at roughly 1.75 + 0.3 s.
    rig.run(400);
    EXPECT_FALSE(e.eyeOverride);
}

TEST(BotGestures, InterruptedGreetingDropsItsLaterSteps)
{
    EngineRig rig;
    auto &e = rig.e();
    e.greet();
    rig.run(500);
    e.slap();
    rig.sounds.clear();
    EXPECT_DOUBLE_EQ(e.waveUntil, 0);
    EXPECT_DOUBLE_EQ(e.waveStart, 0);
    EXPECT_DOUBLE_EQ(e.tweens.at("hands").keys.at(0).duration, 150);
    // Clears any eyelid tween with its lock and puts idle blinking off to a time never reached
    // here. An "open" tween found after the next 2 s could then only come from a greeting step
    // that failed to lapse.
    e.tweens.erase("open");
    e.locks.erase("open");
    e.nextBlink = 1e12;
    rig.run(2000);
    EXPECT_FALSE(rig.sounds.contains("greet"));
    EXPECT_NEAR(e.hands, 0, 1e-9);
    EXPECT_FALSE(e.tweens.count("open")); // no greeting blinks
}

TEST(BotGestures, InterruptWithHandsDownChangesNothing)
{
    EngineRig rig;
    const auto before = engineNumbers(rig.e());
    const int token = rig.e().greetToken;
    rig.e().interruptGreet();
    EXPECT_EQ(rig.e().greetToken, token);
    EXPECT_EQ(engineNumbers(rig.e()), before);
}

TEST(BotGestures, SecondGreetRestartsTheTimeline)
{
    EngineRig rig;
    auto &e = rig.e();
    e.greet();
    rig.run(200);
    e.greet();
    rig.run(100); // the first greeting's 0.25 s step lapses
    EXPECT_TRUE(rig.sounds.isEmpty());
    // The second greeting is now 300 ms old, past its own 0.25 s step, so the sound is heard once
    // and not twice.
    rig.run(200);
    EXPECT_EQ(rig.sounds, QStringList({"greet"}));
}

TEST(BotGestures, GulpOpensTheSlotThenChews)
{
    EngineRig rig;
    auto &e = rig.e();
    e.gulp();
    EXPECT_DOUBLE_EQ(e.slotHTarget, 0.42);
    EXPECT_TRUE(e.tweens.count("sx") && e.tweens.count("sy") && e.tweens.count("open"));
    // The slot stays open until a step between 448 and 464 ms, which starts the chewing and closes
    // the slot together. Chewing ends between 1248 and 1280 ms after the gulp.
    rig.run(448);
    EXPECT_FALSE(e.isChewing);
    rig.run(16);
    EXPECT_TRUE(e.isChewing);
    EXPECT_DOUBLE_EQ(e.slotHTarget, 0);
    rig.run(784);
    EXPECT_TRUE(e.isChewing);
    rig.run(32);
    EXPECT_FALSE(e.isChewing);
}

TEST(BotGestures, OutfitChanges)
{
    EngineRig rig;
    auto &e = rig.e();
    // Putting on from none: shown at once, fades in, then squashes.
    e.setOutfit(outfit("crown"));
    EXPECT_EQ(e.outfit, outfit("crown"));
    EXPECT_DOUBLE_EQ(e.outfitPresence, 0);
    rig.run(368);
    EXPECT_NEAR(e.outfitPresence, 1, 1e-9);
    EXPECT_TRUE(e.tweens.count("sy"));

    // The same outfit again, even mid-fade, does nothing.
    e.setOutfit(outfit("beanie"));
    rig.run(96);
    const double mid = e.outfitPresence;
    const double fadeStart = e.tweens.at("outfitPresence").startTime;
    // The comparison has to be with the outfit last asked for, since e.outfit is still the crown
    // here. An unchanged startTime shows that the fade was not restarted.
    e.setOutfit(outfit("beanie"));
    EXPECT_DOUBLE_EQ(e.tweens.at("outfitPresence").startTime, fadeStart);
    EXPECT_EQ(e.outfit, outfit("crown")); // still fading the crown out
    // 208 ms after the request the old outfit has faded out and the new one takes its place.
    rig.run(112);
    EXPECT_EQ(e.outfit, outfit("beanie"));
    EXPECT_LT(mid, 1);
    rig.run(400);
    EXPECT_NEAR(e.outfitPresence, 1, 1e-9);

    // Taking off keeps the old outfit drawn while it fades.
    e.setOutfit(Outfit::none());
    rig.run(96);
    EXPECT_EQ(e.outfit, outfit("beanie"));
    rig.run(112);
    EXPECT_TRUE(e.outfit.isNone());

    // Putting on while the previous one is still fading out takes the changing path.
    e.setOutfit(outfit("bow"));
    rig.run(200);
    e.setOutfit(Outfit::none());
    rig.run(64);
    // The last request was none, but the bow is still drawn. The scarf therefore waits for
    // presence to reach 0 instead of appearing at once as it would from a bare head.
    e.setOutfit(outfit("scarf"));
    EXPECT_EQ(e.outfit, outfit("bow"));
    EXPECT_DOUBLE_EQ(e.tweens.at("outfitPresence").keys.at(0).target, 0);
    rig.run(600);
    EXPECT_EQ(e.outfit, outfit("scarf"));
    EXPECT_NEAR(e.outfitPresence, 1, 1e-9);

    // Not animated: at once.
    e.setOutfit(Outfit::none(), false);
    EXPECT_TRUE(e.outfit.isNone());
    EXPECT_DOUBLE_EQ(e.outfitPresence, 0);
    // The immediate path must also release the property, not just set its value.
    EXPECT_FALSE(e.locks.count("outfitPresence"));
}

TEST(BotGestures, PermanentEmote)
{
    EngineRig rig(5, true);
    auto &e = rig.e();
    e.setPermanentEmote(BotEmote::love);
    EXPECT_EQ(e.permanentEye, EyeShape::heart);
    EXPECT_EQ(e.eyeOverride, EyeShape::heart);
    EXPECT_EQ(e.eyeOverrideUntil, BotEngine::untilChanged);
    // The delay to the first small behaviour varies, so only its range of 0.8 to 2.5 s is checked.
    EXPECT_GE(e.miniNextBehavior - rig.now(), 0.8);
    EXPECT_LE(e.miniNextBehavior - rig.now(), 2.5);

    // Wink keeps the heart as the permanent eye; each wink returns to it.
    e.setPermanentEmote(BotEmote::wink);
    EXPECT_EQ(e.permanentEye, EyeShape::heart);
    rig.run(2600);
    bool winked = false;
    // The moment of the wink is not fixed, so the eye is looked at after every 16 ms step, for up
    // to 400 * 16 ms = 6.4 s.
    for (int i = 0; i < 400 && !winked; ++i) {
        rig.run(16);
        winked = e.eyeOverride == EyeShape::wink;
    }
    ASSERT_TRUE(winked);
    rig.run(600);
    EXPECT_EQ(e.eyeOverride, EyeShape::heart);

    // Clearing drops a permanent eye at once, but lets a timed override run out.
    e.setPermanentEmote(std::nullopt);
    EXPECT_FALSE(e.eyeOverride);
    EXPECT_FALSE(e.permanentEye);
    // The dot is a timed override with no permanent eye behind it, so the next clearing leaves it
    // alone.
    e.triggerEmote(BotEmote::surprised);
    e.setPermanentEmote(std::nullopt);
    EXPECT_EQ(e.eyeOverride, EyeShape::dot);
}

TEST(BotGestures, MiniBehaviourWaitsForItsProperty)
{
    EngineRig happy(5, true);
    happy.e().setPermanentEmote(BotEmote::happy);
    // Keeps "oy" busy for 10 s. A behaviour that is due but needs a busy property is put off, by
    // 0.4 s for happy and 0.5 s for annoyed, and the running tween keeps its single key.
    happy.e().anim("oy", {{0, 10000, &Ease::lin}});
    happy.e().miniNextBehavior = 0;
    happy.run(16);
    EXPECT_NEAR(happy.e().miniNextBehavior, happy.now() + 0.4, 1e-9);
    EXPECT_DOUBLE_EQ(happy.e().tweens.at("oy").keys.size(), 1);

    EngineRig annoyed(5, true);
    annoyed.e().setPermanentEmote(BotEmote::annoyed);
    annoyed.e().anim("yaw", {{0, 10000, &Ease::lin}});
    annoyed.e().miniNextBehavior = 0;
    annoyed.run(16);
    EXPECT_NEAR(annoyed.e().miniNextBehavior, annoyed.now() + 0.5, 1e-9);

    // With nothing in the way the due behaviour starts on the next frame and brings its own
    // multi-key tweens.
    EngineRig free(5, true);
    free.e().setPermanentEmote(BotEmote::happy);
    free.e().miniNextBehavior = 0;
    free.run(16);
    ASSERT_TRUE(free.e().tweens.count("oy"));
    EXPECT_EQ(free.e().tweens.at("oy").keys.size(), 3u);
    EXPECT_EQ(free.e().tweens.at("sy").keys.size(), 4u);

    EngineRig love(5, true);
    love.e().setPermanentEmote(BotEmote::love);
    love.e().miniNextBehavior = 0;
    love.run(16);
    EXPECT_EQ(love.e().particles.size(), 2u);
    EXPECT_TRUE(love.e().tweens.count("tilt"));
}

TEST(BotGestures, EmoteTable)
{
    // One row per emote. The tweens listed must be present, but others may be too; the particle
    // count is exact and taken right after the trigger.
    struct Case
    {
        BotEmote emote;
        EyeShape eye;
        std::vector<const char *> tweens;
        std::size_t particles;
    };
    const Case cases[] = {
        {BotEmote::love, EyeShape::heart, {"blush", "oy"}, 4},
        {BotEmote::surprised, EyeShape::dot, {"oy", "es"}, 0},
        {BotEmote::proud, EyeShape::star, {"sx", "sy", "tilt", "blush"}, 5},
        {BotEmote::wink, EyeShape::wink, {"tilt"}, 0},
        {BotEmote::yawn, EyeShape::tired, {"sx", "sy"}, 0},
        {BotEmote::happy, EyeShape::happy, {"blush"}, 0},
        {BotEmote::annoyed, EyeShape::line, {}, 0},
    };
    for (const Case &c : cases) {
        // A fresh rig for each row, so tweens and particles of the previous emote cannot satisfy
        // the checks.
        EngineRig rig;
        SCOPED_TRACE(rawValue(c.emote).toStdString());
        rig.e().triggerEmote(c.emote);
        EXPECT_EQ(rig.e().eyeOverride, c.eye);
        EXPECT_EQ(emoteEyeShape(c.emote), c.eye);
        for (const char *t : c.tweens)
            EXPECT_TRUE(rig.e().tweens.count(t)) << t;
        EXPECT_EQ(rig.e().particles.size(), c.particles);
    }
    // Hold keys fill the rest of the emote.
    EngineRig rig;
    rig.e().triggerEmote(BotEmote::love);
    EXPECT_NEAR(rig.e().tweens.at("blush").keys.at(1).duration, 1200, 1e-9);
    rig.e().triggerEmote(BotEmote::proud);
    EXPECT_NEAR(rig.e().tweens.at("tilt").keys.at(1).duration, 1300, 1e-9);
    // Proud's tilt tween is still in place here; reading 1400 instead of 1300 shows that the new
    // emote replaces it at once.
    rig.e().triggerEmote(BotEmote::wink);
    EXPECT_NEAR(rig.e().tweens.at("tilt").keys.at(1).duration, 1400, 1e-9);
}

TEST(BotGestures, AnnoyedIsShortWhateverTheDuration)
{
    EngineRig rig;
    // Asks for 5 s and silence, yet gets the same 0.8 s line eyes as a slap, and the sound.
    rig.e().triggerEmote(BotEmote::annoyed, 5, true);
    EXPECT_NEAR(rig.e().eyeOverrideUntil, rig.now() + 0.8, 1e-9);
    rig.run(80);
    EXPECT_EQ(rig.sounds, QStringList({"annoyed"})); // silent is not consulted
    rig.run(800);
    EXPECT_FALSE(rig.e().eyeOverride);
}

TEST(BotGestures, YawnSequence)
{
    EngineRig rig;
    auto &e = rig.e();
    e.triggerEmote(BotEmote::yawn);
    // The yawn has two eye phases: tired until a step between 688 and 704 ms, which shuts the eyes
    // and releases the two z particles, then closed until between 1784 and 1832 ms.
    rig.run(688);
    EXPECT_EQ(e.eyeOverride, EyeShape::tired);
    rig.run(16);
    EXPECT_EQ(e.eyeOverride, EyeShape::closed);
    int zs = 0;
    for (const Particle &p : e.particles)
        zs += p.type == PT::z;
    EXPECT_EQ(zs, 2);
    rig.run(1080);
    EXPECT_EQ(e.eyeOverride, EyeShape::closed);
    rig.run(48);
    EXPECT_FALSE(e.eyeOverride);
}

// A duration shorter than an emote's ramps gives its hold no length instead
// of a negative one; the property is free again when the emote is over.
TEST(BotGestures, ShortEmotesReleaseTheirProperties)
{
    for (BotEmote emote : {BotEmote::love, BotEmote::proud, BotEmote::wink}) {
        EngineRig rig;
        rig.e().triggerEmote(emote, 0.1);
        for (const auto &[name, tween] : rig.e().tweens) {
            for (const TweenKey &k : tween.keys)
                EXPECT_GE(k.duration, 0) << name;
        }
        // Far longer than the 0.1 s asked for, so the ramps have run out too before the locks and
        // blush are checked.
        rig.run(1500);
        EXPECT_FALSE(rig.e().locks.count("blush"));
        EXPECT_FALSE(rig.e().locks.count("tilt"));
        EXPECT_NEAR(rig.e().blush, 0, 1e-9);
    }
}
