/*
 * Runs WorkspaceDictation on RecogniserSpeechPlatform, with scripted recognisers and a fake
 * microphone in place of the devices. A test adds the languages the back end has, calls start()
 * and reads the answer from replies. Bytes given to the microphone's tap must turn up in the
 * recogniser's task, and what the task says must come back as notices. Words pass through the
 * event loop, so settle() has to run between say() and a look at notices.
 */
#include "bridge_answer.h"
#include "dictation/fake_speech_backend.h"
#include "workspace/recogniser_speech_platform.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// The workspace's dictation on the program's recognisers, end to end with
// scripted recognisers and a fake microphone.
class RecogniserDictationTest : public testing::Test
{
protected:
    std::shared_ptr<ScriptedSpeechBackend> backend = std::make_shared<ScriptedSpeechBackend>();
    // Only borrowed: the factory below hands the object itself to its caller. It stays null until
    // a microphone is asked for, which is how a test can tell that none was opened.
    FakeAudioInput *input = nullptr;
    bool microphoneFails = false;
    BridgeAnswers replies;
    QList<QJsonObject> notices;
    // Declared last because its initialiser uses backend and replies, and members are built in
    // declaration order. The factory reads microphoneFails at each call, so a test can change it
    // between two dictations.
    WorkspaceDictation dictation{std::make_shared<RecogniserSpeechPlatform>(backend,
                                                                            [this] {
                                                                                auto in = std::make_unique<FakeAudioInput>();
                                                                                in->fail = microphoneFails;
                                                                                input = in.get();
                                                                                return in;
                                                                            }),
                                 replies.reply(), [this](const QJsonObject &n) { notices.append(n); }};

    void start()
    {
        dictation.startDictation("d");
        // Several passes, so that work queued by an earlier queued step also runs before the test
        // looks at the answer.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    static void settle() { QCoreApplication::processEvents(); }
};

TEST_F(RecogniserDictationTest, WithoutASpanishModelTheInstalledLanguageListens)
{
    auto english = backend->add("en-US");
    backend->defaultId = QStringLiteral("en-US"); // as the offline back end answers
    start();
    ASSERT_EQ(replies.list.size(), 1);
    EXPECT_EQ(replies.list[0].result, QJsonObject({{"listening", true}}));
    ASSERT_TRUE(input && input->tap);
    input->tap(QByteArray(2048, '\1'));
    ASSERT_TRUE(english->task);
    // One tap makes one entry in the task's audio; the size counts buffers, not the 2048 bytes.
    EXPECT_EQ(english->task->audio.size(), 1);
    english->task->say(QStringLiteral("hello"), 0.9f, true);
    settle();
    ASSERT_FALSE(notices.isEmpty());
    EXPECT_EQ(notices.last(), QJsonObject({{"event", "dictation"}, {"text", "hello"}, {"final", true}}));
}

TEST_F(RecogniserDictationTest, WithoutAnyModelThePageIsToldRecognitionIsUnavailable)
{
    start();
    ASSERT_EQ(replies.list.size(), 1);
    EXPECT_EQ(replies.list[0].error.value_or(""),
              "El reconocimiento de voz no está disponible. Puedes escribir mientras tanto.");
    EXPECT_EQ(input, nullptr); // the microphone was never opened
}

TEST_F(RecogniserDictationTest, MicrophoneIntoTheRecogniserAndWordsToThePage)
{
    auto spanish = backend->add("es-ES");
    start();
    ASSERT_EQ(replies.list.size(), 1);
    EXPECT_EQ(replies.list[0].result, QJsonObject({{"listening", true}}));
    ASSERT_TRUE(input && input->tap);
    input->tap(QByteArray(2048, '\1'));
    ASSERT_EQ(spanish->task->audio.size(), 1);

    spanish->task->say(QStringLiteral("hola"), 0);
    settle();
    spanish->task->say(std::nullopt, 0); // nothing new heard
    settle();
    spanish->task->say(std::nullopt, 0.9f, true); // the end, without words of its own
    settle();
    // Three calls to say() give two notices: the empty partial result sends nothing, and the empty
    // final one repeats "hola", the last words heard.
    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices[0], QJsonObject({{"event", "dictation"}, {"text", "hola"}, {"final", false}}));
    EXPECT_EQ(notices[1], QJsonObject({{"event", "dictation"}, {"text", "hola"}, {"final", true}}));
    // A final result is enough to end the dictation, without a stop from the page: the microphone
    // stops once and the task is cancelled.
    EXPECT_FALSE(dictation.active());
    EXPECT_EQ(input->stops, 1);
    EXPECT_TRUE(spanish->task->cancelled);
}

TEST_F(RecogniserDictationTest, AFailedRecognitionOrMicrophoneEndsIt)
{
    auto spanish = backend->add("es-ES");
    start();
    spanish->task->say(std::nullopt, 0, false, true);
    settle();
    ASSERT_EQ(notices.size(), 1);
    // The start was already answered, so the failure travels as a final notice that carries an
    // error.
    EXPECT_TRUE(notices[0]["final"].toBool());
    EXPECT_EQ(notices[0]["error"].toString(), "El reconocimiento de voz se interrumpió.");
    EXPECT_FALSE(dictation.active());

    microphoneFails = true;
    // Emptied so that the size below counts the second start alone. That start is accepted only
    // because the failure above left the dictation idle, and its own failure comes as the answer,
    // not as a notice.
    replies.list.clear();
    start();
    ASSERT_EQ(replies.list.size(), 1);
    EXPECT_EQ(replies.list[0].error.value_or(""), "No se pudo abrir el micrófono.");
    EXPECT_TRUE(spanish->task->cancelled);
    EXPECT_FALSE(dictation.active());
}

} // namespace
