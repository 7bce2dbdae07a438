/*
 * Follows WorkspaceDictation through its states with a fake speech platform: idle, asking for
 * permission, listening and idle again. A start asks for speech recognition first and for the
 * microphone next, then looks up the recogniser and the input format, and only then opens a
 * session. The start gets its one answer through replies, while the transcript and the end of a
 * dictation go out as notices. Permissions and results pass through the event loop, so the helpers
 * run it after each callback, and the time limit runs on virtual time.
 */
#include "bridge_answer.h"
#include "platform/virtual_time.h"
#include "workspace/workspace_dictation.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// Permission answers wait until the test gives them; the recogniser and the
// microphone are what the test sets.
class FakeSpeech : public SpeechPlatform
{
public:
    // Both callbacks stay here after they are called, so a test can answer late or call one left
    // by an earlier dictation.
    std::function<void(Authorization)> authorization;
    std::function<void(bool)> microphone;
    // The first flag says that recognition is available, the second that it works on the device;
    // both are needed to start.
    std::optional<Recognizer> available = Recognizer{true, true};
    // Sample rate and channel count; a zero in either one means that there is no microphone to
    // use.
    std::pair<double, int> format{48000, 1};
    QString startError; // the engine fails to start with this
    // Belongs to the newest session: each start() overwrites it, so a test that needs an older one
    // must copy it first.
    ResultHandler handler;
    int sessions = 0;
    int stops = 0;

    class Session : public SpeechSession
    {
    public:
        explicit Session(FakeSpeech &owner) : m_owner(owner) {}
        // Counted in the owner because the session belongs to the dictation, and the count must
        // still be there when the session is gone.
        void stop() override { ++m_owner.stops; }

    private:
        FakeSpeech &m_owner;
    };

    void requestAuthorization(std::function<void(Authorization)> done) override { authorization = std::move(done); }
    void requestMicrophone(std::function<void(bool)> done) override { microphone = std::move(done); }
    std::optional<Recognizer> recognizer(const QString &locale) override
    {
        EXPECT_EQ(locale, "es-ES");
        return available;
    }
    std::pair<double, int> inputFormat() override { return format; }
    std::unique_ptr<SpeechSession> start(const QString &, ResultHandler h, QString *error) override
    {
        // A failed start returns null with the reason in error, and neither counts as a session
        // nor replaces the handler.
        if (!startError.isEmpty()) {
            *error = startError;
            return nullptr;
        }
        handler = std::move(h);
        ++sessions;
        return std::make_unique<Session>(*this);
    }
};

using Answer = BridgeAnswer;

class DictationTest : public testing::Test
{
protected:
    VirtualTime time;
    std::shared_ptr<FakeSpeech> speech = std::make_shared<FakeSpeech>();
    BridgeAnswers replies;
    QList<Answer> &answers = replies.list;
    QList<QJsonObject> notices;
    WorkspaceDictation dictation{speech,
                                 replies.reply(),
                                 [this](const QJsonObject &n) { notices.append(n); }, time};

    static void settle() { QCoreApplication::processEvents(); }
    // Answers the two permissions in the order they are asked for. The loop has to run in between,
    // since the microphone is asked for only once the speech answer has been handled. After a
    // refused speech permission there is no microphone request to answer, so it returns early.
    void grant(bool speechOk = true, bool micOk = true)
    {
        ASSERT_TRUE(speech->authorization);
        speech->authorization(speechOk ? SpeechPlatform::Authorization::authorized
                                       : SpeechPlatform::Authorization::denied);
        settle();
        if (!speechOk)
            return;
        ASSERT_TRUE(speech->microphone);
        speech->microphone(micOk);
        settle();
    }
    void listen(const QString &id = "d1")
    {
        dictation.startDictation(id);
        grant();
        ASSERT_TRUE(dictation.listening());
    }
    void result(const QString &text, bool isFinal)
    {
        speech->handler(SpeechPlatform::Result{text, isFinal}, std::nullopt);
        settle();
    }
    static QJsonObject notice(const QString &text, bool isFinal)
    {
        return {{"event", "dictation"}, {"text", text}, {"final", isFinal}};
    }
};

TEST_F(DictationTest, ListensAndSendsTheGrowingTranscriptUntilTheFinalResult)
{
    listen();
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].id, "d1");
    EXPECT_EQ(answers[0].result, QJsonObject({{"listening", true}}));
    result("hola", false);
    result("hola mundo", true);
    // Each result carries the whole transcript so far and replaces the one before it; nothing is
    // appended.
    EXPECT_EQ(notices, QList<QJsonObject>({notice("hola", false), notice("hola mundo", true)}));
    EXPECT_FALSE(dictation.active());
    EXPECT_EQ(speech->stops, 1);
    dictation.stopDictation(true); // nothing is running: no second final notice
    EXPECT_EQ(notices.size(), 2);
    EXPECT_EQ(dictation.text(), "hola mundo");
}

TEST_F(DictationTest, RefusalsAnswerTheStartAndLeaveItIdle)
{
    struct Case
    {
        const char *name;
        std::function<void(FakeSpeech &)> setUp;
        bool speechOk, micOk;
        QString error;
    };
    const QList<Case> cases{
        {"speech refused", [](FakeSpeech &) {}, false, true,
         "Activa Reconocimiento de voz para Pebblo en los ajustes de privacidad."},
        {"microphone refused", [](FakeSpeech &) {}, true, false,
         "Activa el micrófono para Pebblo en los ajustes de privacidad."},
        {"no recogniser", [](FakeSpeech &s) { s.available.reset(); }, true, true,
         "El reconocimiento de voz no está disponible. Puedes escribir mientras tanto."},
        {"not available", [](FakeSpeech &s) { s.available = SpeechPlatform::Recognizer{false, true}; }, true, true,
         "El reconocimiento de voz no está disponible. Puedes escribir mientras tanto."},
        {"not on the device", [](FakeSpeech &s) { s.available = SpeechPlatform::Recognizer{true, false}; }, true,
         true, "Descarga el dictado en español en macOS para usar el reconocimiento local."},
        {"no sample rate", [](FakeSpeech &s) { s.format = {0, 1}; }, true, true, "No hay un micrófono disponible."},
        {"no channels", [](FakeSpeech &s) { s.format = {44100, 0}; }, true, true, "No hay un micrófono disponible."},
        {"engine fails", [](FakeSpeech &s) { s.startError = "sin dispositivo"; }, true, true, "sin dispositivo"},
    };
    // One dictation object goes through all the cases, so each start also proves that the refusal
    // before it left nothing active. The platform is reset in place because the dictation holds a
    // pointer to that same object.
    for (const Case &c : cases) {
        *speech = FakeSpeech();
        c.setUp(*speech);
        answers.clear();
        dictation.startDictation("s");
        grant(c.speechOk, c.micOk);
        ASSERT_EQ(answers.size(), 1) << c.name;
        EXPECT_EQ(answers[0].error.value_or(""), c.error) << c.name;
        EXPECT_FALSE(dictation.active()) << c.name;
    }
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(DictationTest, OneAtATime)
{
    dictation.startDictation("a");
    dictation.startDictation("b"); // while asking
    grant();
    dictation.startDictation("c"); // while listening
    ASSERT_EQ(answers.size(), 3);
    // "b" is refused at once while "a" still waits for its permissions, so the answers do not come
    // in the order of the starts.
    EXPECT_EQ(answers[0].id, "b");
    EXPECT_EQ(answers[0].error.value_or(""), "El dictado ya está activo.");
    EXPECT_EQ(answers[1].id, "a");
    EXPECT_FALSE(answers[1].error);
    EXPECT_EQ(answers[2].error.value_or(""), "El dictado ya está activo.");
    EXPECT_EQ(speech->sessions, 1);
}

TEST_F(DictationTest, AStopWhileAskingAnswersTheStartAndNothingStartsLater)
{
    listen("first");
    result("antes", true);
    notices.clear();
    answers.clear();
    dictation.startDictation("second");
    dictation.stopDictation(true);
    // The text is still that of the first dictation: the old transcript is cleared only when a new
    // one gets to listen, and "second" never did.
    EXPECT_EQ(notices, QList<QJsonObject>{notice("antes", true)});
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].id, "second");
    // A start cut short by a stop still gets its answer, and it is a result with listening false,
    // not an error.
    EXPECT_EQ(answers[0].result, QJsonObject({{"listening", false}}));
    answers.clear();
    // The permissions arrive after the stop. The microphone callback used here is the one left
    // from "first", as "second" never got to ask for it; neither may open a session.
    grant();
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_FALSE(dictation.active());
    EXPECT_EQ(speech->sessions, 1);
}

TEST_F(DictationTest, LateResultsOfAStoppedDictationChangeNothing)
{
    listen();
    // Copied because listen("d2") below replaces the handler, and the test needs the one of the
    // stopped session.
    SpeechPlatform::ResultHandler old = speech->handler;
    dictation.stopDictation(true);
    notices.clear();
    old(SpeechPlatform::Result{"tarde", false}, std::nullopt);
    settle();
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_EQ(dictation.text(), "");
    // Also when a new dictation is listening by then.
    listen("d2");
    // This late result is final: taken for one of the new session, it would end "d2".
    old(SpeechPlatform::Result{"tarde", true}, std::nullopt);
    settle();
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_TRUE(dictation.listening());
}

TEST_F(DictationTest, TimeLimitErrorsAndSilentStops)
{
    listen();
    result("casi", false);
    // One millisecond short of the limit the dictation still listens; the next one ends it, and
    // the last partial text goes out as the final notice.
    time.advance(WorkspaceDictation::timeLimitMs - 1);
    EXPECT_TRUE(dictation.listening());
    time.advance(1);
    EXPECT_FALSE(dictation.active());
    EXPECT_EQ(notices.last(), notice("casi", true));

    notices.clear();
    listen("d2");
    speech->handler(std::nullopt, QStringLiteral("se perdió el audio"));
    settle();
    // The text is empty although the first dictation heard "casi": a new session starts with an
    // empty transcript.
    QJsonObject failed = notice("", true);
    failed.insert("error", "se perdió el audio");
    EXPECT_EQ(notices, QList<QJsonObject>{failed});
    EXPECT_FALSE(dictation.active());
    time.advance(WorkspaceDictation::timeLimitMs);
    EXPECT_EQ(notices.size(), 1); // the old limit was cancelled

    notices.clear();
    listen("d3");
    // With false the stop sends no final notice, but the session is still stopped.
    dictation.stopDictation(false);
    EXPECT_TRUE(notices.isEmpty());
    // One stop for each way of ending: the time limit, the error and the silent stop.
    EXPECT_EQ(speech->stops, 3);
}

} // namespace
