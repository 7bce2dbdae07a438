// The dictation engine against scripted recognisers and a fake microphone,
// on virtual time.

#include "dictation/dictation_engine.h"
#include "dictation/fake_speech_backend.h"

#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"

#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <map>

namespace {

// Owns the fakes and hands them to the engine. Tests fill the backend and the language lists, call
// make(), then start(). The lambdas capture this and read the lists when called, so a list changed
// after make() counts from the next start; the fixture must stay where it was built.
struct EngineFixture
{
    ScriptedSpeechBackend backend;
    FakeAudioInput audio;
    MemorySettingsStore settings;
    VirtualTime time;
    QStringList preferred, keyboard, system;
    QString region = QStringLiteral("US");
    std::function<void(bool)> pendingPermission; // held when holdPermission is set
    bool holdPermission = false;
    // Last member, so it is destroyed first, while the fakes it points to are still alive.
    std::unique_ptr<DictationEngine> engine;

    void make()
    {
        DictationEngine::Dependencies d;
        d.backend = &backend;
        d.audio = &audio;
        d.settings = &settings;
        d.scheduler = &time;
        // Answers within the call unless holdPermission is set, so in most tests the engine is
        // already recording when start() returns.
        d.authorize = [this](std::function<void(bool)> answer) {
            if (holdPermission)
                pendingPermission = std::move(answer);
            else
                answer(true);
        };
        d.preferredLanguages = [this] { return preferred; };
        d.keyboardLanguages = [this] { return keyboard; };
        d.systemLanguages = [this] { return system; };
        d.currentRegion = [this] { return region; };
        engine = std::make_unique<DictationEngine>(d);
    }
    // English leading, German beside it.
    void recordInTwoLanguages(const QString &from)
    {
        backend.add("en-US");
        backend.add("de-DE");
        preferred = {"en-US", "de-DE"};
        make();
        engine->start(from);
    }
    // Use only after start() has opened a task for this language: the pointer is dereferenced
    // unchecked.
    ScriptedRecognitionTask &task(const QString &id) { return *backend.recognizers.at(id)->task; }
    // Reports are handed over through the event loop.
    static void deliver() { QCoreApplication::processEvents(); QCoreApplication::processEvents(); }
};

TEST(DictationEngine, PrefixRules)
{
    struct Case { QString from; QString prefix; };
    // One space is added unless the text is empty or already ends in a space. A line break does
    // not count as a space, so "a\n" gets one too.
    for (const Case &c : QList<Case>{{"Hello", "Hello "}, {"Hello ", "Hello "}, {"", ""}, {"a\n", "a\n "}}) {
        EngineFixture f;
        f.backend.add("en-US");
        f.make();
        f.engine->start(c.from);
        ASSERT_TRUE(f.engine->isRecording());
        EXPECT_EQ(f.engine->prefix(), c.prefix);
    }
}

TEST(DictationEngine, MatchingTagsToSupportedLocales)
{
    const QStringList es{"es-ES", "es-MX", "es-US", "en-US"};
    // An underscore counts as a hyphen, and an exact match wins over the region passed as third
    // argument.
    EXPECT_EQ(DictationEngine::match("es_MX", es, "DE"), QString("es-MX"));
    // A bare language takes the region's variant if there is one: MX gives es-MX. There is no
    // es-DE, so DE ends at es-ES.
    EXPECT_EQ(DictationEngine::match("es", es, "MX"), QString("es-MX"));
    EXPECT_EQ(DictationEngine::match("es", es, "DE"), QString("es-ES"));
    EXPECT_EQ(DictationEngine::match("fr-FR", es, "FR"), std::nullopt);
    // The encoding after the dot is ignored.
    EXPECT_EQ(DictationEngine::match("en_US.UTF-8", es, "DE"), QString("en-US"));
}

TEST(DictationEngine, AutomaticLocalesOnePerLanguageAtMostThree)
{
    EngineFixture f;
    for (const char *id : {"en-GB", "en-US", "fr-FR", "de-DE", "it-IT"})
        f.backend.add(id);
    f.preferred = {"en-GB", "en-US"};
    f.keyboard = {"fr-FR"};
    f.system = {"de-DE", "it-IT"};
    f.make();
    // Order is preferred, keyboard, system. en-US falls out because en-GB already stands for
    // English, and it-IT because it would be the fourth.
    EXPECT_EQ(f.engine->automaticLocales(), (QStringList{"en-GB", "fr-FR", "de-DE"}));

    EngineFixture bare;
    bare.backend.add("en-US");
    bare.make();
    // With all three lists empty the result is not empty: it falls back to the one recogniser
    // there is.
    EXPECT_EQ(bare.engine->automaticLocales(), QStringList{"en-US"});
}

TEST(DictationEngine, CandidatesSkipUnavailableAndLaterOffDevice)
{
    EngineFixture f;
    f.backend.add("fr-FR", false);        // no model: skipped
    f.backend.add("de-DE", true, false);  // first usable: kept although not on device
    f.backend.add("es-ES", true, false);  // later and not on device: skipped
    f.backend.add("en-US");
    f.preferred = {"fr-FR", "de-DE", "es-ES"};
    f.make();
    f.engine->start("");
    // en-US is installed and on the device but in none of the lists, so it is no candidate.
    EXPECT_EQ(f.engine->candidateLocales(), QStringList{"de-DE"});
    // Needed before the next start(), which would be ignored while recording.
    f.engine->stop();
    f.preferred = {"de-DE", "es-ES", "en-US"};
    f.engine->start("");
    EXPECT_EQ(f.engine->candidateLocales(), (QStringList{"de-DE", "en-US"}));

    EngineFixture fixed;
    fixed.backend.add("en-US");
    fixed.backend.defaultId = "en-US";
    // A fixed choice without a recogniser falls back to the backend's default instead of failing
    // the start.
    fixed.settings.setValue("dictationLanguage", "fr-FR"); // no recogniser for it
    fixed.make();
    fixed.engine->start("");
    EXPECT_EQ(fixed.engine->candidateLocales(), QStringList{"en-US"});
}

// To take the lead, another language needs at least three words and a confidence 0.15 above the
// leader's. The steps build on each other, since each recogniser's last confidence carries over to
// the next comparison.
TEST(DictationEngine, LeaderRulesAndConfidenceKeeping)
{
    EngineFixture f;
    f.backend.add("en-US");
    f.backend.add("es-ES");
    f.preferred = {"en-US", "es-ES"};
    f.make();
    f.engine->start("");
    ASSERT_EQ(f.engine->candidateCount(), 2);
    f.task("en-US").say(QString("old a call"), 0.30f);
    f.deliver();
    EXPECT_EQ(f.engine->transcript(), "old a call");
    // At 0.50 against 0.30 the margin is met, so the word count alone holds it back.
    f.task("es-ES").say(QString("hola que"), 0.50f); // two words: no
    f.deliver();
    EXPECT_EQ(f.engine->transcript(), "old a call");
    // Three words now, but 0.44 - 0.30 = 0.14. The next report, at 0.50, leads by 0.20 and takes
    // over.
    f.task("es-ES").say(QString("hola que tal"), 0.44f); // not 0.15 above
    f.deliver();
    EXPECT_EQ(f.engine->transcript(), "old a call");
    f.task("es-ES").say(QString("hola que tal"), 0.50f);
    f.deliver();
    EXPECT_EQ(f.engine->transcript(), "hola que tal");
    // Confidence 0 keeps 0.50: the English one at 0.6 does not overtake by 0.15.
    f.task("es-ES").say(QString("hola que tal amigo"), 0);
    // Had the 0 replaced the kept 0.50, the gap would be 0.6 and the text would turn English. As
    // it is, the gap is 0.10.
    f.task("en-US").say(QString("old a call a me go"), 0.6f);
    f.deliver();
    EXPECT_EQ(f.engine->transcript(), "hola que tal amigo");
}

TEST(DictationEngine, ALeaderThatEndsWithoutWordsHandsOver)
{
    EngineFixture f;
    f.recordInTwoLanguages("");
    f.task("de-DE").say(QString("guten tag"), 0.2f);
    // The third argument marks the report as final. German has two words, too few to overtake, so
    // it leads here only because the leader ended empty.
    f.task("en-US").say(QString(), 0, true);
    f.deliver();
    EXPECT_EQ(f.engine->transcript(), "guten tag");
    EXPECT_TRUE(f.engine->isRecording());
}

TEST(DictationEngine, FinishWaitsAtMostTheLimitAndAnswersEveryCaller)
{
    EngineFixture f;
    f.recordInTwoLanguages("Note:");
    f.task("en-US").say(QString("hello there"), 0.4f);
    // More confident but only two words, so it cannot take the lead while recording. On finishing,
    // the word count no longer holds it back, and the German text becomes the answer.
    f.task("de-DE").say(QString("hallo da"), 0.7f);
    f.deliver();
    QStringList answers;
    f.engine->finish([&](const QString &t) { answers << t; });
    f.engine->finish([&](const QString &t) { answers << t; });
    EXPECT_TRUE(f.task("en-US").ended);
    // The second finish() joins the first: the microphone is stopped once, and both callers wait
    // on the same limit.
    EXPECT_EQ(f.audio.stops, 1);
    // One millisecond short of the 1200 limit nobody has been answered; the next one answers both.
    f.time.advance(1199);
    EXPECT_TRUE(answers.isEmpty());
    f.time.advance(1);
    EXPECT_EQ(answers, (QStringList{"Note: hallo da", "Note: hallo da"}));
    EXPECT_FALSE(f.engine->isRecording());
    // The winning language is remembered when several were competing. With a single candidate
    // nothing is stored, as the next test checks.
    EXPECT_EQ(f.settings.value("dictationLastLocale"), QVariant("de-DE"));
    // Idle: the same text at once, nothing changes.
    QString later;
    f.engine->finish([&](const QString &t) { later = t; });
    EXPECT_EQ(later, "Note: hallo da");
}

TEST(DictationEngine, FinishEndsOnceEveryCandidateIsDone)
{
    EngineFixture f;
    f.recordInTwoLanguages("");
    QString answer;
    bool answered = false;
    f.engine->finish([&](const QString &t) { answer = t; answered = true; });
    f.task("en-US").say(QString("good morning"), 0.8f, true);
    // An empty final report still counts as done, so the answer comes without the clock moving at
    // all.
    f.task("de-DE").say(QString(), 0, true);
    f.deliver();
    EXPECT_TRUE(answered);
    EXPECT_EQ(answer, "good morning");

    // One candidate: finish waits for its final words (the decoder runs
    // behind the microphone), and at most the same 1.2 s.
    EngineFixture one;
    one.backend.add("en-US");
    one.make();
    one.engine->start("");
    one.task("en-US").say(QString("just"), 0);
    one.deliver();
    QStringList single;
    one.engine->finish([&](const QString &t) { single << t; });
    EXPECT_TRUE(single.isEmpty());
    one.task("en-US").say(QString("just one"), 0.5f, true);
    one.deliver();
    EXPECT_EQ(single, QStringList{"just one"});
    EXPECT_FALSE(one.settings.value("dictationLastLocale").has_value());
    EXPECT_TRUE(one.task("en-US").cancelled);

    EngineFixture silent;
    silent.backend.add("en-US");
    silent.make();
    silent.engine->start("Hi");
    silent.task("en-US").say(QString("partial words"), 0);
    silent.deliver();
    QStringList late;
    silent.engine->finish([&](const QString &t) { late << t; });
    silent.time.advance(1199);
    EXPECT_TRUE(late.isEmpty());
    silent.time.advance(1);
    // No final report came, so the last partial text is used, even with confidence 0.
    EXPECT_EQ(late, QStringList{"Hi partial words"});
}

TEST(DictationEngine, OneStartAtATime)
{
    EngineFixture f;
    f.backend.add("en-US");
    f.holdPermission = true;
    f.make();
    f.engine->start("a");
    f.engine->start("b"); // during the permission wait: refused
    ASSERT_TRUE(f.pendingPermission);
    // Moved out before the call and the member then cleared, because a moved-from std::function
    // has no specified content. That makes the last check of this test meaningful: it would show a
    // new permission request.
    auto answer = std::move(f.pendingPermission);
    f.pendingPermission = nullptr;
    answer(true);
    EXPECT_TRUE(f.engine->isRecording());
    EXPECT_EQ(f.audio.starts, 1);
    EXPECT_EQ(f.engine->prefix(), "a ");
    f.engine->start("c"); // while recording: nothing
    EXPECT_EQ(f.audio.starts, 1);
    EXPECT_FALSE(f.pendingPermission);
}

TEST(DictationEngine, FailuresLeaveItIdle)
{
    EngineFixture refused;
    refused.backend.add("en-US");
    refused.holdPermission = true;
    refused.make();
    refused.engine->start("x");
    refused.pendingPermission(false);
    EXPECT_FALSE(refused.engine->isRecording());
    // The microphone is not opened before permission is given.
    EXPECT_EQ(refused.audio.starts, 0);

    EngineFixture noMic;
    noMic.backend.add("en-US");
    noMic.audio.fail = true;
    noMic.make();
    noMic.engine->start("x");
    EXPECT_FALSE(noMic.engine->isRecording());
    // The recogniser was already started when the microphone failed, so its task has to be
    // cancelled.
    EXPECT_TRUE(noMic.backend.recognizers.at("en-US")->task->cancelled);

    EngineFixture none;
    none.make();
    none.engine->start("x");
    EXPECT_FALSE(none.engine->isRecording());
}

TEST(DictationEngine, TheMicrophoneFeedsEveryRecogniser)
{
    EngineFixture f;
    f.recordInTwoLanguages("");
    ASSERT_TRUE(f.audio.tap);
    // Two bytes per frame, so this is one whole slice.
    const QByteArray slice(AudioInput::sliceFrames * 2, '\x01');
    f.audio.tap(slice);
    f.audio.tap(slice);
    EXPECT_EQ(f.task("en-US").audio.size(), 2);
    EXPECT_EQ(f.task("de-DE").audio.size(), 2);
    f.engine->stop();
    EXPECT_FALSE(f.engine->isRecording());
    // Stopping also drops the callback, so the audio input keeps nothing that leads back to the
    // engine.
    EXPECT_FALSE(f.audio.tap);
}

} // namespace

namespace {

// Each way of ending must call every waiting finish() callback exactly once. The first three
// waiters are registered in the same state, so only the ending differs between the rounds.
TEST(DictationEngine, EveryWaiterIsAnsweredHoweverTheDictationEnds)
{
    enum class End { timeOut, stop, allFinal, engineGone };
    for (End end : {End::timeOut, End::stop, End::allFinal, End::engineGone}) {
        EngineFixture f;
        f.recordInTwoLanguages("x");
        f.task("en-US").say(QString("one two"), 0.4f);
        f.deliver();
        QStringList answers;
        for (int i = 0; i < 3; ++i)
            f.engine->finish([&](const QString &t) { answers << t; });
        ASSERT_TRUE(answers.isEmpty());
        switch (end) {
        case End::timeOut: f.time.advance(1200); break;
        case End::stop: f.engine->stop(); break;
        case End::allFinal:
            f.task("en-US").say(QString("one two three"), 0.5f, true);
            // Ends the German task with neither text nor a final flag; that too counts as done, or
            // the engine would go on waiting for it.
            f.task("de-DE").say(std::nullopt, 0, false, true);
            f.deliver();
            break;
        // The destructor itself has to answer the waiters, with the last partial text.
        case End::engineGone: f.engine.reset(); break;
        }
        EXPECT_EQ(answers.size(), 3) << int(end);
        EXPECT_EQ(answers.first(), end == End::allFinal ? "x one two three" : "x one two") << int(end);
        // Nothing is left to fire later.
        f.time.advance(5000);
        EXPECT_EQ(answers.size(), 3) << int(end);
    }
}

} // namespace
