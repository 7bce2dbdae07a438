#pragma once

// The web workspace's "Dictar" button on the dictation engine: a start is
// answered once the microphone runs, the growing words go to the page as
// "dictation" notices, and a stop lets the engine finish, so the last notice
// carries its final words. The button's language menu is read and chosen
// here too. One dictation at a time, at most 90 seconds. Main thread.

#include "dictation/dictation_engine.h"
#include "dictation/dictation_language_menu.h"

#include "platform/clock.h"

#include <QJsonObject>
#include <QObject>

#include <functional>
#include <optional>

class PageDictation : public QObject
{
    Q_OBJECT
public:
    static constexpr std::int64_t timeLimitMs = 90 * 1000;

    using Reply = std::function<void(const QString &id, const QJsonObject &result, const std::optional<QString> &error)>;
    using Notice = std::function<void(const QJsonObject &notice)>;

    PageDictation(DictationEngine &engine, Reply reply, Notice notice, Scheduler &scheduler = Scheduler::main(),
                  QObject *parent = nullptr);
    ~PageDictation() override;

    DictationEngine &engine() { return m_engine; }
    bool active() const { return m_pending || m_listening; }

    void startDictation(const QString &id);
    // With `emitFinal` the engine finishes and the page gets its final words;
    // without, the dictation is dropped. A start still waiting is answered
    // {"listening": false}.
    void stopDictation(bool emitFinal = true);

    // The microphone button's menu, built anew: {title, otherTitle,
    // quick: [{value, label, checked}], others: [...], unavailable: [text]}.
    QJsonObject languageMenu() const;
    // Sets the engine's language when `value` is "auto" or a language of the
    // menu; false for anything else.
    bool chooseLanguage(const QString &value);

private:
    void recordingChanged();
    void refused(const QString &reason);
    void sendNotice(const QString &text, bool isFinal, const std::optional<QString> &error = std::nullopt);
    void cancelTimer();

    DictationEngine &m_engine;
    DictationLanguageMenu m_menu;
    Reply m_reply;
    Notice m_notice;
    Scheduler &m_scheduler;
    std::optional<Scheduler::Token> m_timer;
    bool m_pending = false;
    bool m_listening = false;
    bool m_finishing = false;
    QString m_pendingId;
    quint64 m_generation = 0;
};
