#pragma once

#include "platform/clock.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// One running recognition: the microphone feeding an on-device recogniser.
class SpeechSession
{
public:
    virtual ~SpeechSession() = default;
    // Stops the microphone, ends the audio and cancels the recognition.
    virtual void stop() = 0;
};

// The desktop's speech recognition and microphone. Callbacks may come on
// any thread.
class SpeechPlatform
{
public:
    enum class Authorization { authorized, denied };
    struct Recognizer
    {
        bool available = false;
        bool onDevice = false;
    };
    struct Result
    {
        QString text;
        bool isFinal = false;
    };
    // A result, or an error text with no result.
    using ResultHandler = std::function<void(std::optional<Result> result, std::optional<QString> error)>;

    virtual ~SpeechPlatform() = default;
    virtual void requestAuthorization(std::function<void(Authorization)> done) = 0;
    virtual void requestMicrophone(std::function<void(bool granted)> done) = 0;
    // The recogniser for a locale; nothing when there is none.
    virtual std::optional<Recognizer> recognizer(const QString &locale) = 0;
    // The microphone's format: sample rate and channel count (0 when there is no input).
    virtual std::pair<double, int> inputFormat() = 0;
    // Starts the microphone into a recognition with partial results on the
    // device; nothing, with the reason in `error`, when the engine fails.
    virtual std::unique_ptr<SpeechSession> start(const QString &locale, ResultHandler handler, QString *error) = 0;
};

// The page's voice input: one dictation at a time, on "es-ES", sending the
// growing transcript as "dictation" notices until the recogniser ends, the
// page stops it, 90 seconds pass or the workspace hides. Every start and
// stop moves a generation counter, so that answers of an earlier one change
// nothing. Main thread.
class WorkspaceDictation : public QObject
{
    Q_OBJECT
public:
    static constexpr std::int64_t timeLimitMs = 90 * 1000;

    using Reply = std::function<void(const QString &id, const QJsonObject &result, const std::optional<QString> &error)>;
    using Notice = std::function<void(const QJsonObject &notice)>;

    WorkspaceDictation(std::shared_ptr<SpeechPlatform> platform, Reply reply, Notice notice,
                       Scheduler &scheduler = Scheduler::main(), QObject *parent = nullptr);
    ~WorkspaceDictation() override;

    bool active() const { return m_session || m_pending; }
    bool listening() const { return bool(m_session); }
    QString text() const { return m_text; }

    void startDictation(const QString &id);
    // Ends any dictation; with `emitFinal` and one active, the page gets the
    // final notice. A start still waiting for permissions is answered
    // {"listening": false}, so that no request of the page stays open.
    void stopDictation(bool emitFinal = true);

private:
    void beginRecognition(const QString &id, std::uint64_t generation);
    void onResult(std::uint64_t generation, std::optional<SpeechPlatform::Result> result, std::optional<QString> error);
    void sendNotice(bool isFinal, const std::optional<QString> &error = std::nullopt);
    void authorized(const QString &id, std::uint64_t generation, SpeechPlatform::Authorization status);

    std::shared_ptr<SpeechPlatform> m_platform;
    Reply m_reply;
    Notice m_notice;
    Scheduler &m_scheduler;
    std::unique_ptr<SpeechSession> m_session;
    std::optional<Scheduler::Token> m_timer;
    QString m_text;
    std::uint64_t m_generation = 0;
    bool m_pending = false;
    QString m_pendingId; // the start request waiting for permissions
};
