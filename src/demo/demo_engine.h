#pragma once

// The demo mode: a self-running demonstration in the island. Starting it
// keeps a copy of what it will overwrite, pauses the integration pollers,
// fills the island with sample data and plays a scripted agent session in a
// loop; stopping it puts the copy back, keeps real agent activity that came
// in meanwhile and resumes the pollers. Main thread only.

#include "state/app_state.h"
#include "tasks/recap_store.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

// moc cannot read the coroutine headers.
#ifndef Q_MOC_RUN
#include "demo/demo_task.h"

#include <coroutine>
#endif

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Clock;
class NotificationCenter;
class Scheduler;
class SoundEngine;

struct DemoEngineDependencies
{
    AppState *state = nullptr;
    Scheduler *scheduler = nullptr;
    Clock *clock = nullptr;
    SoundEngine *sound = nullptr;
    NotificationCenter *center = nullptr;
    RecapStore *recap = nullptr;
    // What the hook server holds for real agents; false when empty.
    std::function<bool()> hasRealPendingApproval;
    std::function<bool()> hasRealPendingQuestion;
    // Asks GitHub for a fresh pulse once the demo ends; nothing when empty.
    std::function<void()> triggerPulseNow;
};

class DemoEngine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isActive READ isActive NOTIFY isActiveChanged)
    Q_PROPERTY(bool chatShowing READ chatShowing NOTIFY chatShowingChanged)

public:
    using Dependencies = DemoEngineDependencies;

    // Seconds the demo waits for the user at its approval and question.
    static constexpr double answerTimeoutSeconds = 8;
    // The reply the demo's chat streams, word by word.
    static const QString &chatReply();
    static const QStringList &rotatingIntegrationIds();

    // The program's engine, on the program's state, hook server and pollers.
    static DemoEngine &shared();
    explicit DemoEngine(Dependencies deps, QObject *parent = nullptr);
    ~DemoEngine() override;

    bool isActive() const { return m_isActive; }
    // The demo's chat step runs: the island's prompt page shows the demo's
    // chat, not the workspace's.
    bool chatShowing() const { return m_chatShowing; }
    // Read by the pollers before every poll.
    static bool isPollerPaused();

    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void toggle() { m_isActive ? stop() : start(); }

    // The island's answers to the demo's own approval and question, handed
    // on by the hook server while the demo runs.
    void handleApprovalDecision(const QString &decision);
    void handleQuestionAnswered(const QJsonObject &answers);

    // Run state, for the program's views and for tests.
    int generation() const { return m_generation; }
    int demoCycleIndex() const { return m_demoCycleIndex; }
    const QStringList &demoInjectedTaskIds() const { return m_demoInjectedTaskIds; }
    const QHash<QString, QList<qint64>> &demoDiffIds() const { return m_demoDiffIds; }
    const QString &lastApprovalDecision() const { return m_lastApprovalDecision; }
    const std::optional<QString> &lastQuestionAnswer() const { return m_lastQuestionAnswer; }
    // The sample week of the weekly recap, for the week before `now`.
    static WeeklySummary demoWeeklySummary(const QDateTime &now);

signals:
    void isActiveChanged();
    void chatShowingChanged();

private:
    // The copy of the state that start() takes and stop() puts back.
    struct Snapshot
    {
        TaskList tasks;
        OptionalText focusId;
        ChatMessageList chatHistory;
        OptionalBotState stateOverride;
        bool isPinned = false;
        OptionalText noteMessage;
        VercelDeploymentList vercelDeployments;
        ResendEmailList resendEmails;
        OptionalInt resendTotal;
        OptionalGitHubPulse githubPulse;
        OptionalGitHubActivity githubActivity;
        OptionalGitHubStats githubStats;
        StripePaymentList stripePayments;
        qint64 stripeBalance = 0;
        qint64 stripeDisplayBalance = 0;
        QString stripeCurrency;
        bool stripeLoaded = false;
        OptionalText stripeError;
        CalcomBookingList calcomBookings;
        bool calcomLoaded = false;
        OptionalText calcomError;
        N8nRunList n8nRuns;
        NotionPageList notionPages;
        bool notionLoaded = false;
        OptionalText notionError;
        IslandMode mode = IslandMode::hidden;
        IslandView view = IslandView::overview;
    };

    // One suspended wait of the script; resumed once, by whoever takes it
    // out of its field first.
    struct Wait
    {
        std::coroutine_handle<> handle;
        QString result; // the approval's decision
    };
    class WaitAwaiter;
    class SleepAwaiter;

    Snapshot takeSnapshot() const;
    void injectIntegrationData();
    PlanUsage demoPlanUsage() const;

    DemoTask<> runDemoLoop(int gen);
    DemoTask<> runOneDemoCycle(int gen);
    // Interactions of the script.
    DemoTask<> waitUntilVisible();
    DemoTask<> sleep(double seconds);
    void trackDemoDiff(qint64 id, const QString &pillId);
    void playSound(const QString &name);
    DemoTask<QString> waitForApprovalOrTimeout(double seconds);
    DemoTask<> waitForQuestionOrTimeout(double seconds);
    DemoTask<> streamChatResponse(const QString &prompt, int gen);

    bool running(int gen) const { return m_isActive && m_generation == gen; }
    // What the hook server holds for real agents.
    bool realApprovalHeld() const { return m_deps.hasRealPendingApproval && m_deps.hasRealPendingApproval(); }
    bool realQuestionHeld() const { return m_deps.hasRealPendingQuestion && m_deps.hasRealPendingQuestion(); }
    // The card of a real agent's request, which the demo's own pages never
    // take the island away from; none when no real request is held.
    std::optional<IslandView> realRequestView() const;
    bool cancelled(int gen) const { return gen <= m_cancelledThrough; }
    void setActive(bool on);
    void setChatShowing(bool on);
    void resumeLater(std::coroutine_handle<> handle);
    // Takes the wait out of its field and resumes it; nothing when empty.
    void finish(Wait *&field, const QString &result = QString());
    void modeChanged();
    void expand(IslandView view);
    void collapse();
    void updateTask(const QString &id, const std::function<void(AgentTask &)> &change);
    void removeTasks(const QString &id);
    void removeDemoDiffs(const QString &pillId, const QList<qint64> &ids);
    void pruneFinishedRoots();

    Dependencies m_deps;
    bool m_isActive = false;
    bool m_chatShowing = false;
    std::vector<DemoTask<>> m_roots; // the loop task, and stopped ones still unwinding
    QMetaObject::Connection m_modeConnection;
    Wait *m_visibilityWait = nullptr;
    Wait *m_approvalWait = nullptr;
    Wait *m_questionWait = nullptr;
    // The sleep in progress, ended at once when the demo stops.
    std::optional<std::pair<quint64, std::coroutine_handle<>>> m_sleep;
    int m_generation = 0;
    int m_cancelledThrough = 0; // runs up to this generation are cancelled
    QStringList m_demoInjectedTaskIds;
    QSet<QString> m_realTaskIdsAtStart;
    int m_demoCycleIndex = 0;
    QHash<QString, QList<qint64>> m_demoDiffIds;
    QString m_lastApprovalDecision = QStringLiteral("allow");
    std::optional<QString> m_lastQuestionAnswer;
    std::optional<Snapshot> m_snapshot;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
