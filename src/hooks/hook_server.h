#pragma once

#include "hooks/hook_request.h"
#include "model/agent_task.h"
#include "model/ask_question.h"
#include "model/file_diff.h"
#include "model/island_enums.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QVariant>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class AppState;
class Clock;
class FdWatcher;
class NotificationCenter;
class QObject;
class Scheduler;
class SoundEngine;

// What the hook server reports to the weekly recap and the demo mode. The
// base does nothing (no recap, no demo); the program hands in the real
// ones, tests a recording double.
class HookCollaborators
{
public:
    virtual ~HookCollaborators() = default;
    virtual void recapUserPromptSubmit(const QString &sessionId, const QString &pillId,
                                       const QString &project);
    virtual void recapPreToolUse(const QString &sessionId, const QString &tool);
    virtual void recapRecordFileDiff(const QString &sessionId, const QString &path, qint64 added,
                                     qint64 removed);
    virtual void recapStop(const QString &sessionId);
    virtual void recapSessionEnd(const QString &sessionId);
    virtual void recapRecordDecision(const QString &pillId, const QString &decision);
    virtual void recapRecordQuestionAnswered(const QString &sessionId);
    virtual bool demoIsActive() const;
    virtual void demoHandleApprovalDecision(const QString &decision);
    virtual void demoHandleQuestionAnswered(const QJsonObject &answers);
};

struct HookServerConfig
{
    QString supportDir;             // empty: defaultSupportDir()
    int receiveTimeoutMs = 5000;    // per receive on a connection
    Scheduler *scheduler = nullptr; // main-thread delays; Scheduler::main() when null
    Clock *clock = nullptr;         // plan-usage readings; Clock::system() when null
    std::function<void()> installHookScript; // writes the relay files, if set
    AppState *state = nullptr;               // AppState::shared() when null
    SoundEngine *sound = nullptr;            // SoundEngine::shared() when null
    NotificationCenter *notifications = nullptr; // the default centre when null
    HookCollaborators *collaborators = nullptr;  // does nothing when null
    // Called on the main thread with each request that passed the
    // transport (and the held descriptor for held kinds, else -1).
    // Only for tests and tools that watch the wire; the server itself
    // applies the request right after.
    std::function<void(const HookRequest &, int fd)> onRequest;
};

// The door through which coding agents reach the application: a Unix stream
// socket "bl.sock" in the support folder, one JSON request line per
// connection and at most one reply line. Connections are read on threads of
// their own; every request is applied on the main thread.
class HookServer
{
public:
    using Config = HookServerConfig;

    static constexpr qint64 maxPayload = 1048576;
    static constexpr int receiveTimeoutSeconds = 5;
    static constexpr int maxConnections = 32;
    // Requests read but not yet applied on the main thread: their bytes
    // (each counted with an overhead) and the held ones among them.
    static constexpr qint64 maxQueuedBytes = 16 * 1024 * 1024;
    static constexpr qint64 queuedRequestOverhead = 4096;
    static constexpr int maxQueuedHeldRequests = 64;
    // The longest the main thread runs queued requests before it lets the
    // event loop take its turn.
    static constexpr int mainSliceMs = 8;

    static HookServer &shared();
    explicit HookServer(Config config = Config());
    ~HookServer();
    HookServer(const HookServer &) = delete;
    HookServer &operator=(const HookServer &) = delete;

    static QString defaultSupportDir(); // $XDG_DATA_HOME/Brimlet
    QString supportDir() const { return m_supportDir; }
    QString socketPath() const;
    QString hookScriptPath() const;

    // Prepares the support folder, installs the relay files and starts the
    // server thread; returns at once. A second call does nothing.
    void start();
    // Stops accepting, waits for the connection threads and writers, and
    // closes held connections. Also run by the destructor.
    void stop();
    // True once the socket is bound and being served.
    bool isListening() const { return m_listening.load(); }
    // Blocks (up to timeoutMs) until the server thread has either started
    // listening or given up; returns isListening().
    bool waitUntilReady(int timeoutMs = 5000);

    int connectionCount() const;
    // The recap and demo mode, once the program has them (main thread).
    void setCollaborators(HookCollaborators *collaborators) { m_config.collaborators = collaborators; }

    static void sendLine(int fd, const QString &text);
    static void blLog(const QString &message);

    // ---- Answers from the island's cards (main thread) ----------------------
    void sendApprovalDecision(const QString &decision);
    void sendQuestionAnswers(const QJsonObject &answers);
    void sendQuestionAsk();
    void releaseQuestionFD();
    bool hasRealPendingApproval() const { return pendingApprovalFD >= 0; }
    bool hasRealPendingQuestion() const { return pendingQuestionFD >= 0; }
    std::optional<QString> activeSessionId() const { return m_activeSessionId; }
    QString claudeHostName() const;

    // ---- Request handlers (main thread), entered from the transport ----------
    void processEvent(const QString &name, const QJsonObject &payload);
    void processStatusLine(const QJsonObject &payload);
    // From here on the descriptor belongs to the handler.
    void processPermissionRequest(int fd, const QJsonObject &payload);
    void processQuestionRequest(int fd, const AskQuestion &parsed, const QJsonObject &payload);

    // ---- Pure helpers, also used by the views and the tests -------------------
    // "agent_..." tag rules: 1-24 of a-z, 0-9, "-", and not "claude".
    static std::optional<QString> validateAgent(const QString &tag);
    static QString aliasProjectName(const QString &name);
    static QString localizedStep(const QString &tool, const QJsonObject &input);
    static QString bashVerb(const QString &command);
    static QString oneLine(const QString &text, qsizetype limit = 60);
    static std::optional<FileDiff> buildFileDiff(const QString &tool, const QJsonObject &input);
    static QString approvalInputKey(const QJsonObject &input);

    // The task a session's first event creates on its pill: the Claude,
    // Cursor and Codex pills are integration pills (drawn by the pill
    // card); every other agent is a plain session.
    static AgentTask newSessionTask(const QString &pillId, const QString &name);

    // Waits of the held requests, in milliseconds.
    static constexpr qint64 approvalWaitMs = 115000;
    static constexpr qint64 shortApprovalWaitMs = 110000; // Copilot and Muse
    static constexpr qint64 questionWaitMs = 120000;
    static constexpr qint64 noteCollapseMs = 3000;
    static constexpr qint64 stopFollowUpMs = 5200;

private:
    struct Shared;
    struct PillRoute
    {
        QString pillId;
        bool external = false;
        std::optional<QString> hostApp;
    };

    void serverThread();
    void watchRelayFiles();
    void relisten();
    void connectionThread(int fd);
    void handleClient(int fd);
    // The receive time-out of a connection; also the most a background
    // reply writer waits for a relay to take its line.
    int replyTimeoutMs() const;
    void dispatchOnMain(HookRequest request, int fd, const AskQuestion *question);

    AppState &state() const;
    HookCollaborators &collaborators() const;
    void playSound(const QString &name) const;
    void post(const QString &name, const QVariant &object = QVariant()) const;
    Scheduler &scheduler() const;
    // Runs work later unless the server is gone by then.
    void later(qint64 ms, std::function<void()> work);

    // Session tasks
    static std::optional<PillRoute> pillRoute(const QJsonObject &payload);
    int taskIndex(const QString &id) const;
    void upsertExternalAgent(const QString &id, const QString &name);
    void upsertWorkspaceTask(const QString &id, const QString &projectName, const QString &cwd,
                             const std::optional<QString> &hostApp, const QString &bundleId);
    // Outside text is appended as a plain step; only the server's own diff
    // steps keep their marker.
    void appendStep(const QString &id, const QString &step, bool diffStep = false);
    void setPillBadge(const QString &id, PillBadge badge);
    void clearPillBadge(const QString &id);
    void clearFinalLine(const QString &id);
    void setFinalLine(const QString &id, const QString &line);
    void expandIfNeeded(IslandView view);
    // A session's key: its id, or the pill and folder when it has none.
    static QString sessionKeyOf(const QString &session, const QString &pillId, const QString &cwd);
    // Puts the pill on that session: the lines of the session it showed are
    // kept aside and the session's own come back, so that a card names the
    // session whose steps and error it shows.
    void showSession(const QString &pillId, const QString &sessionKey);
    void forgetSession(const QString &pillId, const QString &sessionKey);

    // Held connections
    void answerAndClose(int fd, const QByteArray &line);
    void answerAndRelease(std::unique_ptr<FdWatcher> watcher, const QByteArray &line);
    void dismissApprovalCard(const QString &note);
    void dismissQuestionCard(const QString &note);
    void cancelApprovalFDSource();
    void cancelQuestionFDSource();
    void restoreFocus(std::optional<QString> &remembered, const QString &cardPillId);
    void setFocusAnimated(const QString &id);
    void showOverviewOrEmpty();

    QString m_supportDir;
    Config m_config;
    std::shared_ptr<Shared> m_shared;
    std::thread m_serverThread;
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_listening{false};
    // Lambdas that outlive a call hold this weakly and do nothing once the
    // server is gone.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);

    // Held approval: the descriptor, its watcher, and the request's token.
    // Time-outs and watchers compare the token, never the descriptor number,
    // which the kernel hands out again once closed.
    int pendingApprovalFD = -1;
    std::unique_ptr<FdWatcher> approvalFDSource;
    std::uint64_t m_approvalToken = 0;
    int pendingQuestionFD = -1;
    std::unique_ptr<FdWatcher> questionFDSource;
    std::uint64_t m_questionToken = 0;
    std::uint64_t m_nextToken = 0;
    QString questionPillId;
    QString questionSessionId;
    std::optional<QString> focusBeforeQuestion;
    std::optional<QString> m_activeSessionId;
    std::optional<QString> focusBeforeApproval;

    // What each session of a shared pill showed while another one was on it.
    struct SessionLines
    {
        QString name;
        std::optional<QString> sessionCwd;
        std::optional<QString> sessionBundleId;
        std::optional<QString> hostApp;
        QStringList steps;
        qint64 stepIndex = 0;
        std::optional<QString> finalLine;
        quint64 lastUse = 0;
    };
    static constexpr int maxKeptSessions = 32;
    QHash<QString, QHash<QString, SessionLines>> m_sessionLines; // pill → key → lines
    quint64 m_sessionUse = 0;
};
