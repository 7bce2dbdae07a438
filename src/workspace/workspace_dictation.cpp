/*
 * Runs the page's dictation as a chain of asynchronous steps: speech authorization, microphone
 * permission, then a recognition session with a time limit. Platform callbacks are queued to the
 * main thread through onMain() and carry the generation of their start, so an answer that arrives
 * after a stop is dropped. Replies answer the start request by its id, while notices carry the
 * transcript. The ways to end a session meet in stopDictation(), which clears the shared state.
 */
#include "workspace/workspace_dictation.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

const QString locale = QStringLiteral("es-ES");

// Callbacks of the platform may come on any thread: they only carry their
// values to the main thread, where the object is looked at.
void onMain(QPointer<WorkspaceDictation> self, std::function<void(WorkspaceDictation &)> work)
{
    // Queued even when already on the main thread, so a platform that calls back at once cannot
    // re-enter the method that asked it.
    QMetaObject::invokeMethod(
        qApp,
        [self, work = std::move(work)] {
            if (self)
                work(*self);
        },
        Qt::QueuedConnection);
}

} // namespace

WorkspaceDictation::WorkspaceDictation(std::shared_ptr<SpeechPlatform> platform, Reply reply, Notice notice,
                                       Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_platform(std::move(platform)), m_reply(std::move(reply)), m_notice(std::move(notice)),
      m_scheduler(scheduler)
{
}

WorkspaceDictation::~WorkspaceDictation()
{
    // A start still waiting for permission is answered here, so m_reply must still be callable
    // when this object is destroyed.
    stopDictation(false);
}

void WorkspaceDictation::startDictation(const QString &id)
{
    if (active()) {
        m_reply(id, {}, QStringLiteral("El dictado ya está activo."));
        return;
    }
    // This number marks the start: the permission answers and results below count only while
    // m_generation still equals it.
    const std::uint64_t g = ++m_generation;
    m_pending = true;
    m_pendingId = id;
    QPointer<WorkspaceDictation> self(this);
    m_platform->requestAuthorization([self, id, g](SpeechPlatform::Authorization status) {
        onMain(self, [id, g, status](WorkspaceDictation &d) { d.authorized(id, g, status); });
    });
}

void WorkspaceDictation::authorized(const QString &id, std::uint64_t g, SpeechPlatform::Authorization status)
{
    // Only a stop can have moved the counter, since a second start is refused while this one is
    // pending. That stop has already answered the id, so a reply here would be a second one.
    if (m_generation != g)
        return;
    if (status != SpeechPlatform::Authorization::authorized) {
        m_pending = false;
        m_reply(id, {}, QStringLiteral("Activa Reconocimiento de voz para Pebblo en los ajustes de privacidad."));
        return;
    }
    QPointer<WorkspaceDictation> self(this);
    m_platform->requestMicrophone([self, id, g](bool granted) {
        onMain(self, [id, g, granted](WorkspaceDictation &d) {
            if (d.m_generation != g)
                return;
            // The request is no longer pending, so a later stop does not answer it too; each
            // branch below replies itself.
            d.m_pending = false;
            if (granted)
                d.beginRecognition(id, g);
            else
                d.m_reply(id, {}, QStringLiteral("Activa el micrófono para Pebblo en los ajustes de privacidad."));
        });
    });
}

void WorkspaceDictation::beginRecognition(const QString &id, std::uint64_t generation)
{
    if (m_session) {
        m_reply(id, {}, QStringLiteral("El dictado ya está activo."));
        return;
    }
    const std::optional<SpeechPlatform::Recognizer> recognizer = m_platform->recognizer(locale);
    if (!recognizer || !recognizer->available) {
        m_reply(id, {}, QStringLiteral("El reconocimiento de voz no está disponible. Puedes escribir mientras tanto."));
        return;
    }
    if (!recognizer->onDevice) {
        m_reply(id, {}, QStringLiteral("Descarga el dictado en español en macOS para usar el reconocimiento local."));
        return;
    }
    const auto [rate, channels] = m_platform->inputFormat();
    // Written as a negation so that a rate that is not a number is refused as well.
    if (!(rate > 0) || channels == 0) {
        m_reply(id, {}, QStringLiteral("No hay un micrófono disponible."));
        return;
    }
    m_text.clear();
    QPointer<WorkspaceDictation> self(this);
    QString error;
    m_session = m_platform->start(
        locale,
        [self, generation](std::optional<SpeechPlatform::Result> result, std::optional<QString> failure) {
            onMain(self, [generation, result, failure](WorkspaceDictation &d) { d.onResult(generation, result, failure); });
        },
        &error);
    if (!m_session) {
        // With no session and nothing pending this sends nothing; it moves the generation, so late
        // callbacks of the failed start are ignored.
        stopDictation(false);
        m_reply(id, {}, error);
        return;
    }
    m_timer = m_scheduler.after(timeLimitMs, [self] {
        if (self) {
            // The token has fired, so it is forgotten first and stopDictation() does not try to
            // cancel it.
            self->m_timer.reset();
            self->stopDictation(true);
        }
    });
    m_reply(id, {{QStringLiteral("listening"), true}}, std::nullopt);
}

void WorkspaceDictation::onResult(std::uint64_t generation, std::optional<SpeechPlatform::Result> result,
                                  std::optional<QString> error)
{
    if (!m_session || m_generation != generation)
        return;
    if (result) {
        m_text = result->text;
        // The final text goes out here, so the stop after it is silent and the page does not get
        // two final notices.
        sendNotice(result->isFinal);
        if (result->isFinal)
            stopDictation(false);
    } else if (error) {
        // The error notice is final too and still carries the text recognised so far.
        sendNotice(true, error);
        stopDictation(false);
    }
}

void WorkspaceDictation::stopDictation(bool emitFinal)
{
    // Both are read before the state is cleared below, as they decide what the page is told at the
    // end.
    const bool wasActive = active();
    const bool wasAsking = m_pending;
    ++m_generation;
    m_pending = false;
    if (m_timer) {
        m_scheduler.cancel(*m_timer);
        m_timer.reset();
    }
    // Moving the session out empties m_session before stop() runs, so active() is already false if
    // anything calls back in.
    if (std::unique_ptr<SpeechSession> session = std::move(m_session))
        session->stop();
    if (wasAsking)
        m_reply(std::exchange(m_pendingId, QString()), {{QStringLiteral("listening"), false}}, std::nullopt);
    if (emitFinal && wasActive)
        sendNotice(true);
}

void WorkspaceDictation::sendNotice(bool isFinal, const std::optional<QString> &error)
{
    QJsonObject notice{{QStringLiteral("event"), QStringLiteral("dictation")},
                       {QStringLiteral("text"), m_text},
                       {QStringLiteral("final"), isFinal}};
    if (error)
        notice.insert(QStringLiteral("error"), *error);
    m_notice(notice);
}
