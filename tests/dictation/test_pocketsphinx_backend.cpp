// The offline recogniser with Debian's US English model, heard through our
// speech layer, and the whole dictation from a microphone that plays a
// recorded sentence.

#include "dictation/audio_input.h"
#include "dictation/dictation_engine.h"
#include "dictation/pocketsphinx_backend.h"

#include "platform/audio_capture.h"
#include "platform/memory_settings_store.h"

#include "dictation/word_errors.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <mutex>

namespace {

// The PCM of a 16 kHz mono 16-bit WAV file.
QByteArray wavSamples(const QString &name)
{
    // A file that cannot be opened, has no RIFF start or has no complete data header gives an
    // empty array, which callers can check with isEmpty().
    QFile f(QStringLiteral(PEBBLO_FIXTURES "/dictation/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = f.readAll();
    // The first "data" tag marks the sample chunk. Its four letters and the 32-bit length after
    // them make the 8 bytes skipped below.
    const qsizetype data = all.indexOf("data");
    if (!all.startsWith("RIFF") || data < 0 || data + 8 > all.size())
        return {};
    return all.mid(data + 8);
}

// Reports come in through the recogniser's callback while the test waits, so the list is read and
// written only under the lock.
struct Heard
{
    std::mutex lock;
    QList<RecognitionReport> reports;
    // A failed report ends the wait as well, so an error is returned at once and does not run into
    // the timeout. It takes the lock itself: a caller already holding it would deadlock.
    bool final()
    {
        std::lock_guard l(lock);
        return !reports.isEmpty() && (reports.last().final || reports.last().failed);
    }
};

// Plays one whole utterance through a new recogniser and returns its last report, or a default one
// if there was no recogniser or no report.
RecognitionReport recognise(SpeechBackend &backend, const QByteArray &pcm, int *partials = nullptr)
{
    auto recognizer = backend.create(QStringLiteral("en-US"));
    EXPECT_TRUE(recognizer && recognizer->isAvailable());
    if (!recognizer)
        return {};
    // Declared before task, so it is destroyed after it and the callback's reference stays valid
    // for as long as the task exists.
    Heard heard;
    auto task = recognizer->recognize([&](const RecognitionReport &r) {
        std::lock_guard l(heard.lock);
        heard.reports << r;
    });
    // Two bytes per 16-bit sample. The last slice may be shorter, as mid() stops at the end of the
    // data.
    const int slice = AudioInput::sliceFrames * 2;
    for (qsizetype at = 0; at < pcm.size(); at += slice)
        task->append(pcm.mid(at, slice));
    task->endAudio();
    EXPECT_TRUE(waitFor([&] { return heard.final(); }, 60000));
    task->cancel();
    std::lock_guard l(heard.lock);
    // The last report is the final or failed one, so it is not counted: four reports give 3
    // partials, and no report at all gives -1.
    if (partials)
        *partials = int(heard.reports.size()) - 1;
    return heard.reports.isEmpty() ? RecognitionReport{} : heard.reports.last();
}

TEST(PocketsphinxBackend, OffersUsEnglishFromTheDebianModel)
{
    PocketsphinxBackend backend;
    ASSERT_TRUE(PocketsphinxBackend::debianEnglishModel()) << "pocketsphinx-en-us is not installed";
    EXPECT_TRUE(backend.supportedLocales().contains("en-US"));
    // A locale without a model gives a null recogniser, not one that fails later.
    EXPECT_EQ(backend.create("fr-FR"), nullptr);
    ASSERT_TRUE(backend.defaultRecognizer());
    EXPECT_EQ(backend.defaultRecognizer()->locale(), "en-US");
}

TEST(PocketsphinxBackend, HearsTheWordsOfARecordedSentence)
{
    const QByteArray pcm = wavSamples("call_me_tomorrow.wav");
    ASSERT_FALSE(pcm.isEmpty());
    PocketsphinxBackend backend;
    int partials = 0;
    const RecognitionReport last = recognise(backend, pcm, &partials);
    ASSERT_TRUE(last.final);
    ASSERT_TRUE(last.words);
    const QString words = *last.words;
    // Splitting on spaces compares whole words, so "tomorrows" would not pass for "tomorrow".
    // Other words of the sentence may be misheard without failing the test.
    for (const char *w : {"please", "tomorrow"})
        EXPECT_TRUE(words.split(' ').contains(w)) << words.toStdString();
    EXPECT_GT(last.confidence, 0.0f);
    EXPECT_LE(last.confidence, 1.0f);
    EXPECT_GT(partials, 0) << "no words while the audio was still coming";

    // The decoder is kept and takes the next utterance.
    const RecognitionReport again = recognise(backend, wavSamples("one_to_five.wav"));
    ASSERT_TRUE(again.words);
    for (const char *w : {"three", "four", "five"})
        EXPECT_TRUE(again.words->split(' ').contains(w)) << again.words->toStdString();
}

// What espeak-ng says at 16 kHz mono 16-bit, with half a second of digital
// silence on each side (a synthetic or muted source gives exact zeros).
QByteArray spoken(const QString &text)
{
    // The output of speak is piped straight into convert, and the link has to be set before either
    // process starts. ffmpeg writes bare samples with no header, so the result needs no
    // wavSamples().
    QProcess speak, convert;
    speak.setStandardOutputProcess(&convert);
    speak.start(QStringLiteral("espeak-ng"), {"-v", "en-us", "-s", "130", "--stdout", text});
    convert.start(QStringLiteral("ffmpeg"),
                  {"-nostdin", "-v", "quiet", "-i", "-", "-ac", "1", "-ar", "16000", "-f", "s16le", "-"});
    if (!speak.waitForFinished(60000) || !convert.waitForFinished(60000) || convert.exitCode() != 0)
        return {};
    // sampleRate counts bytes here: 16000 bytes are 8000 samples of 16 bits, which is half a
    // second.
    const QByteArray quiet(AudioInput::sampleRate, '\0');
    return quiet + convert.readAllStandardOutput() + quiet;
}

// Digital silence around and between the words used to throw the decoder's
// normalisation off (four words in five wrong); now most words are right.
TEST(PocketsphinxBackend, HearsSentencesAmidDigitalSilence)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("espeak-ng").isEmpty());
    ASSERT_FALSE(QStandardPaths::findExecutable("ffmpeg").isEmpty());
    PocketsphinxBackend backend;
    // Summed over all sentences, so a single badly heard one does not decide the result. With 65
    // words said the limit is 2925, so 29 errors pass (2900) and 30 do not (3000).
    int errors = 0, said = 0;
    QStringList heard;
    for (const QString &s : {"please send the report tomorrow at three", "open the file and read the first line",
                             "the meeting starts at nine in the morning", "can you check the build on the main branch",
                             "write a short note to the team about the release", "call me when the tests are done",
                             "the new version fixes two bugs", "move the window to the left side of the screen"}) {
        const QByteArray pcm = spoken(s);
        // The two stretches of silence alone are 2 * 16000 bytes, so only a larger result holds
        // any speech. The empty array of a failed conversion stops here too.
        ASSERT_GT(pcm.size(), 2 * AudioInput::sampleRate) << s.toStdString();
        const RecognitionReport r = recognise(backend, pcm);
        ASSERT_TRUE(r.final);
        // No words at all count as an empty text, which makes each word said one deletion.
        heard << r.words.value_or(QString());
        errors += wordErrors(s, heard.last());
        said += int(s.count(' ')) + 1;
    }
    // 22 errors in 65 words when written; 51 before.
    EXPECT_LE(errors * 100, 45 * said) << errors << " errors in " << said << " words: "
                                       << heard.join(" | ").toStdString();
}

TEST(PocketsphinxBackend, SilenceGivesNoWordsAndAMissingModelFails)
{
    PocketsphinxBackend backend;
    const RecognitionReport quiet = recognise(backend, QByteArray(AudioInput::sampleRate * 2, '\0'));
    EXPECT_TRUE(quiet.final);
    EXPECT_TRUE(!quiet.words || quiet.words->isEmpty());

    // A model whose files exist but are empty. recognise() still expects an available recogniser
    // from it, so the fault has to show up as a failed report once audio is sent.
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("am");
    QFile(dir.filePath("x.dict")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("x.lm.bin")).open(QIODevice::WriteOnly);
    QHash<QString, SpeechModel> models;
    models.insert("en-US", SpeechModel{dir.filePath("am"), dir.filePath("x.dict"), dir.filePath("x.lm.bin")});
    PocketsphinxBackend broken(models);
    const RecognitionReport failed = recognise(broken, wavSamples("one_to_five.wav"));
    EXPECT_TRUE(failed.failed);
}

TEST(PocketsphinxBackend, DictatesFromTheMicrophoneIntoTheComposerText)
{
    auto capture = std::make_unique<FakeAudioCapture>();
    capture->pcm = wavSamples("call_me_tomorrow.wav");
    capture->pieces = {3000, 17, 640}; // not whole slices: the input re-slices
    // Without samples the engine would hear nothing and the wait for "tomorrow" would last its
    // full minute.
    ASSERT_FALSE(capture->pcm.isEmpty());
    PocketsphinxBackend backend;
    MicrophoneInput microphone(std::move(capture));
    MemorySettingsStore settings;
    // The engine gets plain pointers, so the backend, microphone and settings are declared before
    // it and outlive it.
    DictationEngine::Dependencies d;
    d.backend = &backend;
    d.audio = &microphone;
    d.settings = &settings;
    // German is preferred but has no model here, so the candidates checked below must hold only
    // en-US.
    d.preferredLanguages = [] { return QStringList{"de-DE", "en-US"}; };
    d.keyboardLanguages = [] { return QStringList{}; };
    d.systemLanguages = [] { return QStringList{}; };
    DictationEngine engine(d);
    engine.start("Note:");
    ASSERT_TRUE(waitFor([&] { return engine.isRecording(); }));
    EXPECT_EQ(engine.candidateLocales(), QStringList{"en-US"});
    // Live words while the decoder catches up; the whole sentence is in once
    // the last word shows.
    EXPECT_TRUE(waitFor([&] { return engine.transcript().contains("tomorrow"); }, 60000));
    QString text;
    bool answered = false;
    // The text comes through a callback that may run after finish() returns, hence the flag and
    // the wait.
    engine.finish([&](const QString &t) { text = t; answered = true; });
    ASSERT_TRUE(waitFor([&] { return answered; }, 5000));
    EXPECT_TRUE(text.startsWith("Note: ")) << text.toStdString();
    EXPECT_TRUE(text.split(QChar(0x20)).contains("please")) << text.toStdString();
    EXPECT_FALSE(engine.isRecording());
}

} // namespace
