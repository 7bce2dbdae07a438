#pragma once

// Turns the microphone into text for the chat composer: up to three
// recognisers of different languages hear the same audio, one leads and its
// words show live, and finish() keeps the best. One dictation at a time;
// every caller of finish() gets an answer. Main thread.

#include "dictation/audio_input.h"
#include "dictation/speech_backend.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Scheduler;
class SettingsStore;

class DictationEngine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)
    Q_PROPERTY(QString transcript READ transcript NOTIFY transcriptChanged)
    Q_PROPERTY(QString prefix READ prefix NOTIFY prefixChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)

public:
    static constexpr const char *automatic = "auto";
    static constexpr const char *languageKey = "dictationLanguage";
    static constexpr const char *lastHeardKey = "dictationLastLocale";
    static constexpr int maxCandidates = 3;
    static constexpr int finishWaitMs = 1200;
    static constexpr float leadMargin = 0.15f;

    struct Dependencies
    {
        SpeechBackend *backend = nullptr; // required
        AudioInput *audio = nullptr;      // required
        SettingsStore *settings = nullptr; // required
        Scheduler *scheduler = nullptr;   // Scheduler::main() when null
        // Speech and microphone permission; Linux asks nobody, so the default
        // answers yes on the next turn of the event loop.
        std::function<void(std::function<void(bool)>)> authorize;
        // The user's preferred languages (LANGUAGE, then LC_ALL/LC_MESSAGES/LANG).
        std::function<QStringList()> preferredLanguages;
        // The languages of the enabled keyboard layouts (the X server's).
        std::function<QStringList()> keyboardLanguages;
        // The system's preferred languages (QLocale::system().uiLanguages()).
        std::function<QStringList()> systemLanguages;
        // The current region code ("MX"); QLocale::system()'s when empty.
        std::function<QString()> currentRegion;
    };

    explicit DictationEngine(Dependencies deps, QObject *parent = nullptr);
    ~DictationEngine() override;

    bool isRecording() const { return m_recording; }
    QString transcript() const { return m_transcript; }
    QString prefix() const { return m_prefix; }
    QString text() const { return m_prefix + m_transcript; }
    QString language() const { return m_language; }
    void setLanguage(const QString &language);

    // Does nothing while a dictation records or is starting.
    Q_INVOKABLE void start(const QString &from);
    // Answers text(): at once when idle, else when the dictation has ended
    // (every caller, at most 1.2 s after the first).
    void finish(std::function<void(const QString &)> done);
    // For QML: the answer comes as finished(text).
    Q_INVOKABLE void finishAsync();
    Q_INVOKABLE void stop();

    QStringList automaticLocales() const;
    QStringList allLanguages() const;
    static QString name(const QString &id);
    static std::optional<QString> match(const QString &tag, const QStringList &supported, const QString &currentRegion);
    static QStringList environmentLanguages();

    // The user's languages (preferred, keyboard, system) that no installed
    // model can recognise, one per language.
    QStringList unavailableLanguages() const;

    int candidateCount() const { return int(m_candidates.size()); }
    QStringList candidateLocales() const;

Q_SIGNALS:
    void isRecordingChanged();
    void transcriptChanged();
    void prefixChanged();
    void textChanged();
    void languageChanged();
    void finished(const QString &text);
    // start() stays idle: "permission", "recognizer" or "microphone".
    void startRefused(const QString &reason);

private:
    struct Candidate
    {
        QString locale;
        std::shared_ptr<Recognizer> recognizer;
        std::shared_ptr<RecognitionTask> task;
        QString words;
        float confidence = 0;
        bool finished = false;
    };

    void begin(const QString &from);
    void makeCandidates(const QStringList &locales);
    void update(quint64 generation, int index, const RecognitionReport &report);
    int bestCandidate() const;
    void stopEngine();
    void tearDown();
    void resumeFinishing();
    void completeFinish();
    void setTranscript(const QString &t);
    void setPrefix(const QString &p);
    void setRecording(bool on);
    bool allFinished() const;
    QString region() const;

    Dependencies m_deps;
    bool m_recording = false;
    bool m_starting = false;
    bool m_finishing = false;
    bool m_waiting = false;
    bool m_tapInstalled = false;
    QString m_transcript;
    QString m_prefix;
    QString m_language;
    std::vector<Candidate> m_candidates;
    int m_lead = 0;
    quint64 m_generation = 0;
    std::optional<quint64> m_waitToken;
    std::vector<std::function<void(const QString &)>> m_waiters;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
