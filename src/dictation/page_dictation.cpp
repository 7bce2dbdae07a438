/*
 * Drives the engine for a web page and turns its signals into replies and notices. A start is
 * pending until the engine records or refuses, then listening until a stop, the time limit or the
 * recogniser's own end; after a stop that wants final words it is also finishing until finish()
 * answers. A generation number, raised when listening begins and when it is stopped, makes timers
 * and answers of an earlier dictation do nothing.
 */
#include "dictation/page_dictation.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QPointer>

PageDictation::PageDictation(DictationEngine &engine, Reply reply, Notice notice, Scheduler &scheduler,
                             QObject *parent)
    : QObject(parent), m_engine(engine), m_reply(std::move(reply)), m_notice(std::move(notice)),
      m_scheduler(scheduler)
{
    m_menu.setDictation(&m_engine);
    connect(&m_engine, &DictationEngine::isRecordingChanged, this, &PageDictation::recordingChanged);
    connect(&m_engine, &DictationEngine::startRefused, this, &PageDictation::refused);
    connect(&m_engine, &DictationEngine::transcriptChanged, this, [this] {
        if (m_listening && !m_finishing)
            sendNotice(m_engine.transcript(), false);
    });
}

PageDictation::~PageDictation()
{
    // Disconnecting before stop() keeps the engine's last signals from sending notices through an
    // object being torn down.
    cancelTimer();
    disconnect(&m_engine, nullptr, this, nullptr);
    if (m_listening)
        m_engine.stop();
}

void PageDictation::startDictation(const QString &id)
{
    if (active() || m_engine.isRecording()) {
        m_reply(id, {}, QStringLiteral("El dictado ya está activo."));
        return;
    }
    // Set before start(), so a signal sent from inside that call already finds the request and its
    // id.
    m_pending = true;
    m_pendingId = id;
    m_engine.start(QString());
}

void PageDictation::recordingChanged()
{
    if (m_engine.isRecording()) {
        if (!m_pending) {
            // The page stopped while the engine was still starting.
            m_engine.stop();
            return;
        }
        m_pending = false;
        m_listening = true;
        m_finishing = false;
        const quint64 g = ++m_generation;
        m_timer = m_scheduler.after(timeLimitMs, [this, g] {
            // This token is spent; clearing it keeps stopDictation() from cancelling it again.
            m_timer.reset();
            if (g == m_generation)
                stopDictation(true);
        });
        m_reply(std::exchange(m_pendingId, QString()), {{QStringLiteral("listening"), true}}, std::nullopt);
        return;
    }
    // The recogniser ended by itself: its words are the final ones.
    if (m_listening && !m_finishing) {
        m_listening = false;
        cancelTimer();
        sendNotice(m_engine.transcript(), true);
    }
}

void PageDictation::refused(const QString &reason)
{
    if (!m_pending)
        return;
    m_pending = false;
    const QString error = reason == QLatin1String("permission")
                              ? QStringLiteral("Activa el micrófono para Pebblo en los ajustes de privacidad.")
                          : reason == QLatin1String("microphone")
                              ? QStringLiteral("No hay un micrófono disponible.")
                              : QStringLiteral("El reconocimiento de voz no está disponible. Puedes escribir mientras tanto.");
    m_reply(std::exchange(m_pendingId, QString()), {}, error);
}

void PageDictation::stopDictation(bool emitFinal)
{
    // The engine is still starting here and is not stopped: recordingChanged() stops it if it
    // begins to record with no request pending.
    if (m_pending) {
        m_pending = false;
        m_reply(std::exchange(m_pendingId, QString()), {{QStringLiteral("listening"), false}}, std::nullopt);
        return;
    }
    if (!m_listening || m_finishing)
        return;
    cancelTimer();
    const quint64 g = ++m_generation;
    if (!emitFinal) {
        // Cleared first, or a signal from stop() would make recordingChanged() send a final notice
        // for a dropped dictation.
        m_listening = false;
        m_engine.stop();
        return;
    }
    // m_listening stays true meanwhile, so startDictation() refuses a new start, and live words
    // and a second stop are ignored until the answer comes.
    m_finishing = true;
    // The engine may answer after this object is gone.
    QPointer<PageDictation> self(this);
    m_engine.finish([self, g](const QString &text) {
        if (!self || self->m_generation != g)
            return;
        self->m_listening = false;
        self->m_finishing = false;
        self->sendNotice(text, true);
    });
}

QJsonObject PageDictation::languageMenu() const
{
    QJsonArray unavailable;
    for (const QString &label : m_menu.unavailableLabels())
        unavailable.append(label);
    return QJsonObject{
        {QStringLiteral("title"), QCoreApplication::translate("Island", "Dictation language")},
        {QStringLiteral("otherTitle"), QCoreApplication::translate("Island", "Other languages")},
        {QStringLiteral("quick"), QJsonArray::fromVariantList(m_menu.quickEntries())},
        {QStringLiteral("others"), QJsonArray::fromVariantList(m_menu.otherEntries())},
        {QStringLiteral("unavailable"), unavailable},
    };
}

bool PageDictation::chooseLanguage(const QString &value)
{
    // choose() passes values on unchecked, so the test is here. It takes the whole automatic list,
    // also languages beyond the three the menu shows.
    if (value != QLatin1String(DictationEngine::automatic) && !m_engine.allLanguages().contains(value) &&
        !m_engine.automaticLocales().contains(value))
        return false;
    m_menu.choose(value);
    return true;
}

void PageDictation::sendNotice(const QString &text, bool isFinal, const std::optional<QString> &error)
{
    QJsonObject notice{{QStringLiteral("event"), QStringLiteral("dictation")},
                       {QStringLiteral("text"), text},
                       {QStringLiteral("final"), isFinal}};
    if (error)
        notice.insert(QStringLiteral("error"), *error);
    m_notice(notice);
}

void PageDictation::cancelTimer()
{
    // Emptying m_timer while taking the token lets this be called any number of times.
    if (m_timer)
        m_scheduler.cancel(*std::exchange(m_timer, std::nullopt));
}
