/*
 * Turns the speech backend's recogniser and a microphone into one dictation session. start() opens
 * the recognition task first and the microphone second, so that the first samples already have
 * somewhere to go. Samples flow from the input into the task, and reports flow from the task
 * through a filter to the caller's handler. The returned session owns both ends and closes them
 * when stopped or destroyed.
 */
#include "workspace/recogniser_speech_platform.h"

#include <mutex>

namespace {

class RecogniserSession : public SpeechSession
{
public:
    RecogniserSession(std::unique_ptr<AudioInput> input, std::shared_ptr<RecognitionTask> task)
        : m_input(std::move(input)), m_task(std::move(task))
    {
    }
    ~RecogniserSession() override { stop(); }
    // The input stops before the task is told that the audio has ended, so no samples should
    // follow endAudio. Both pointers are then emptied, which makes a second call, such as the
    // destructor's, do nothing.
    void stop() override
    {
        if (m_input)
            m_input->stop();
        m_input.reset();
        if (m_task) {
            m_task->endAudio();
            m_task->cancel();
        }
        m_task.reset();
    }

private:
    std::unique_ptr<AudioInput> m_input;
    std::shared_ptr<RecognitionTask> m_task;
};

} // namespace

RecogniserSpeechPlatform::RecogniserSpeechPlatform(std::shared_ptr<SpeechBackend> backend, MakeInput makeInput)
    : m_backend(std::move(backend)), m_makeInput(std::move(makeInput))
{
}

// Falls back to the default recogniser when the locale has none or its own is unavailable. The
// fallback is not tested here: it may be null or unavailable, so callers check for null and
// recognizer() reports its availability.
std::shared_ptr<::Recognizer> RecogniserSpeechPlatform::recogniserFor(const QString &locale) const
{
    if (!m_backend)
        return nullptr;
    std::shared_ptr<::Recognizer> r = m_backend->create(locale);
    return r && r->isAvailable() ? r : m_backend->defaultRecognizer();
}

std::optional<SpeechPlatform::Recognizer> RecogniserSpeechPlatform::recognizer(const QString &locale)
{
    const std::shared_ptr<::Recognizer> r = recogniserFor(locale);
    if (!r)
        return std::nullopt;
    return Recognizer{r->isAvailable(), r->supportsOnDevice()};
}

// `error` must point to a string, as the failure paths write to it without a null check.
std::unique_ptr<SpeechSession> RecogniserSpeechPlatform::start(const QString &locale, ResultHandler handler,
                                                               QString *error)
{
    const std::shared_ptr<::Recognizer> recogniser = recogniserFor(locale);
    std::unique_ptr<AudioInput> input = m_makeInput ? m_makeInput() : nullptr;
    if (!recogniser || !input) {
        *error = QStringLiteral("No hay un micrófono disponible.");
        return nullptr;
    }
    // A final report without words keeps the words heard last.
    auto last = std::make_shared<std::pair<std::mutex, QString>>();
    std::shared_ptr<RecognitionTask> task = recogniser->recognize([handler, last](const RecognitionReport &report) {
        if (report.failed) {
            handler(std::nullopt, QStringLiteral("El reconocimiento de voz se interrumpió."));
            return;
        }
        // The lock covers only the remembered words and is released before the handler runs, so a
        // slow or re-entrant handler does not hold it.
        QString words;
        {
            std::lock_guard lock(last->first);
            if (report.words)
                last->second = *report.words;
            words = last->second;
        }
        // After a partial "hola", a final report without words still delivers "hola" as final. A
        // report that has no words and is not final is dropped.
        if (report.words || report.final)
            handler(Result{words, report.final}, std::nullopt);
    });
    if (!task) {
        *error = QStringLiteral("El reconocimiento de voz no está disponible.");
        return nullptr;
    }
    // The microphone callback holds the task weakly: once the session lets go of it, late samples
    // are dropped instead of keeping it alive.
    std::weak_ptr<RecognitionTask> weak = task;
    if (!input->start([weak](const QByteArray &pcm) {
            if (auto t = weak.lock())
                t->append(pcm);
        })) {
        // No session exists yet to end the task, so it is cancelled here.
        task->cancel();
        *error = QStringLiteral("No se pudo abrir el micrófono.");
        return nullptr;
    }
    return std::make_unique<RecogniserSession>(std::move(input), std::move(task));
}
