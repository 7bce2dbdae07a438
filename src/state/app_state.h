#pragma once

// The one observable state of the program: what the island shows, the tasks,
// the user's settings, what the pollers fetched, the pending approval and
// question, the plan usage and the music flags. Main thread only.
//
// Assigning a published property, in this order:
//   1. willChange(name) is emitted (also when the value is equal);
//   2. the property's publisher (xxxPublisher()) hands the new value to its
//      sinks, while the property still reads the old value;
//   3. the value is stored;
//   4. the change handler runs (persisting, recolouring, notices), with the
//      old value at hand;
//   5. the Qt NOTIFY signal xxxChanged() is emitted, for QML and for Qt
//      observers that want to read the new value.
// Nothing is compared with the old value. Plain properties have no signals;
// their setters only store and, where the property persists, write it.

#include "state/chat_message.h"
#include "state/integration_records.h"
#include "state/island_display_choice.h"
#include "state/model_lister.h"
#include "state/outfit.h"
#include "state/plan_usage.h"
#include "state/prompt_context.h"
#include "state/published.h"
#include "state/settings_defaults.h"

#include "model/agent_task.h"
#include "model/ask_question.h"
#include "model/chat_provider.h"
#include "model/file_diff.h"
#include "model/island_enums.h"

#include "platform/clock.h"
#include "platform/settings_store.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointF>
#include <QSet>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class KeychainStore;
class SoundEngine;

// The running countdown after which the island collapses.
struct CollapseCountdown
{
    QDateTime start;
    double duration = 0; // seconds
    bool operator==(const CollapseCountdown &) const = default;
};

// The last other application that came to the front.
struct RunningApp
{
    QString bundleId; // desktop-file id or WM_CLASS on Linux
    qint64 pid = 0;
    QString name;
    bool operator==(const RunningApp &) const = default;
};

// The automatic outfit worked out for one local calendar day.
struct SeasonalCache
{
    int dayOfYear = 0; // 1-based
    int year = 0;
    Outfit outfit;
    // The day's bounds in epoch ms: a resolution within them (the canvases
    // ask every frame) needs no calendar.
    std::int64_t fromMs = 0;
    std::int64_t untilMs = 0;
};

// Type names for the property list (moc and the macros below need them
// without commas).
using TaskList = QList<AgentTask>;
using TextMap = QMap<QString, QString>;
using TextSet = QSet<QString>;
using OptionalText = std::optional<QString>;
using OptionalInt = std::optional<qint64>;
using OptionalBotState = std::optional<BotState>;
using OptionalCountdown = std::optional<CollapseCountdown>;
using OptionalPromptContext = std::optional<PromptContext>;
using OptionalDroppedFile = std::optional<DroppedFile>;
using OptionalSearchResult = std::optional<SearchResult>;
using OptionalGitHubStats = std::optional<GitHubStats>;
using OptionalGitHubPulse = std::optional<GitHubPulse>;
using OptionalGitHubActivity = std::optional<GitHubActivity>;
using OptionalApproval = std::optional<ApprovalInfo>;
using OptionalQuestion = std::optional<AskQuestion>;
using OptionalPlanUsage = std::optional<PlanUsage>;
using OptionalCodexPlanUsage = std::optional<CodexPlanUsage>;
using ProviderModelMap = QMap<ChatProvider, QList<ProviderModel>>;
using ProviderErrorMap = QMap<ChatProvider, QString>;
using ProviderSet = QSet<ChatProvider>;
using SessionDiffMap = QHash<QString, QList<FileDiff>>;
using VercelDeploymentList = QList<VercelDeployment>;
using ResendEmailList = QList<ResendEmail>;
using StripePaymentList = QList<StripePayment>;
using CalcomBookingList = QList<CalcomBooking>;
using NotionPageList = QList<NotionPage>;
using N8nRunList = QList<N8nRun>;
using ChatMessageList = QList<ChatMessage>;

// A published property: Q_PROPERTY, getter, setter, publisher, NOTIFY signal.
#define PEBBLO_PUBLISHED(Type, name, Name)                                                  \
    Q_PROPERTY(Type name READ name WRITE set##Name NOTIFY name##Changed)                    \
public:                                                                                     \
    const Type &name() const { return m_##name.value(); }                                   \
    void set##Name(Type value);                                                             \
    Published<Type> &name##Publisher() { return m_##name; }                                 \
    Q_SIGNAL void name##Changed();                                                          \
                                                                                            \
private:                                                                                    \
    Published<Type> m_##name;

// A plain property: getter and setter, no announcement.
#define PEBBLO_PLAIN(Type, name, Name)                                                      \
public:                                                                                     \
    const Type &name() const { return m_##name; }                                           \
    void set##Name(Type value);                                                             \
                                                                                            \
private:                                                                                    \
    Type m_##name{};

class AppState : public QObject
{
    Q_OBJECT

public:
    struct Dependencies
    {
        SettingsStore *settings = nullptr; // required
        Clock *clock = nullptr;            // Clock::system() when null
        Scheduler *scheduler = nullptr;    // Scheduler::main() when null
        KeychainStore *secrets = nullptr;  // for the chat's model listing
        SoundEngine *sound = nullptr;      // SoundEngine::shared() when null
        // The Claude status-line check; the real file check when empty.
        std::function<bool()> statusLineInstalled;
        // One Codex plan reading; none arrives when empty.
        CodexPlanFetcher codexPlanFetcher;
        // The seasonal outfit of a local date; Outfit::seasonal when empty.
        std::function<Outfit(const QDate &)> seasonalOutfit;
    };

    static constexpr const char *defaultClaudeModel = "claude-sonnet-4-6";
    // Notices for one id are accepted only when more than this has passed.
    static constexpr qint64 noticeIntervalMs = 2000;
    static constexpr int maxSessionDiffs = 50;
    static constexpr qint64 sessionDiffLifetimeMs = 3600 * 1000;
    static constexpr qint64 codexFreshnessMs = 60 * 1000;

    // The program's state, on the program's settings, clocks and secrets;
    // built on first use (main thread).
    static AppState &shared();
    // The language chosen in General → Language as the settings keep it
    // (empty for the system's); readable before the program's state is made.
    static QString storedLanguage(const SettingsStore &settings);
    // A state of its own, for tests and benchmarks.
    static std::unique_ptr<AppState> create(Dependencies deps);
    ~AppState() override;

    // ---- Island and presence ------------------------------------------------
    PEBBLO_PUBLISHED(IslandMode, mode, Mode)
    PEBBLO_PUBLISHED(bool, workspaceBig, WorkspaceBig)
    PEBBLO_PUBLISHED(IslandView, view, View)
    PEBBLO_PUBLISHED(QSizeF, taskPanelSize, TaskPanelSize)
    // Persisted clamped to 1...8 under "companionCount"; the property keeps the
    // value as assigned.
    PEBBLO_PUBLISHED(qint64, companionCount, CompanionCount)

    // ---- Tasks, focus and notices ---------------------------------------------
    PEBBLO_PUBLISHED(TaskList, tasks, Tasks)
    PEBBLO_PUBLISHED(qint64, incomingNotice, IncomingNotice)
    PEBBLO_PUBLISHED(OptionalText, focusId, FocusId)
    PEBBLO_PUBLISHED(OptionalBotState, stateOverride, StateOverride)

    // ---- Island geometry and interaction --------------------------------------
    // Published as well, so that views bound to them redraw when the island
    // moves to another screen.
    PEBBLO_PUBLISHED(double, notchWidth, NotchWidth)
    PEBBLO_PUBLISHED(double, notchHeight, NotchHeight)
    PEBBLO_PLAIN(bool, hasNotch, HasNotch)
    PEBBLO_PLAIN(std::optional<RunningApp>, lastExternalApp, LastExternalApp)
    PEBBLO_PUBLISHED(bool, isDraggingBot, IsDraggingBot)
    PEBBLO_PUBLISHED(bool, nubboOnDesktop, NubboOnDesktop)
    PEBBLO_PLAIN(QPointF, mousePosition, MousePosition)
    // The pointer is where the program cannot see it (another program's
    // native Wayland window): mousePosition is stale and the eyes look ahead.
    PEBBLO_PLAIN(bool, pointerAway, PointerAway)
    PEBBLO_PLAIN(QDateTime, lastMouseMove, LastMouseMove)
    PEBBLO_PLAIN(QDateTime, lastActivity, LastActivity)
    PEBBLO_PLAIN(bool, isPresent, IsPresent)
    PEBBLO_PLAIN(bool, isPinned, IsPinned)
    // Persisted under "islandOffsetX" (width) and "islandOffsetY" (height).
    PEBBLO_PUBLISHED(QSizeF, islandOffset, IslandOffset)
    PEBBLO_PUBLISHED(OptionalCountdown, collapseCountdown, CollapseCountdown)
    PEBBLO_PUBLISHED(OptionalInt, cardSelection, CardSelection)
    PEBBLO_PUBLISHED(qint64, cardItemCount, CardItemCount)
    PEBBLO_PUBLISHED(double, uploadProgress, UploadProgress)
    PEBBLO_PLAIN(std::optional<QDateTime>, uploadStartTime, UploadStartTime)
    PEBBLO_PLAIN(double, uploadDuration, UploadDuration)
    PEBBLO_PUBLISHED(bool, fileDragOver, FileDragOver)

    // ---- Appearance and sound ---------------------------------------------------
    PEBBLO_PUBLISHED(bool, soundEnabled, SoundEnabled)
    PEBBLO_PUBLISHED(bool, animationsEnabled, AnimationsEnabled)
    PEBBLO_PUBLISHED(bool, recapEnabled, RecapEnabled)
    PEBBLO_PUBLISHED(bool, recapHideProjects, RecapHideProjects)

    // ---- Outfits and pill colours -----------------------------------------------
    PEBBLO_PUBLISHED(Outfit, nubboOutfitSelection, NubboOutfitSelection)
    PEBBLO_PUBLISHED(TextMap, pillColors, PillColors)
    PEBBLO_PLAIN(std::optional<Outfit>, wardrobePreviewOutfit, WardrobePreviewOutfit)
    PEBBLO_PUBLISHED(TextMap, pillOutfits, PillOutfits)

    // ---- Chat -----------------------------------------------------------------------
    PEBBLO_PUBLISHED(QString, claudeModel, ClaudeModel)
    PEBBLO_PUBLISHED(ChatProvider, chatProvider, ChatProvider)
    PEBBLO_PUBLISHED(QString, googleChatModel, GoogleChatModel)
    PEBBLO_PUBLISHED(QString, openAIChatModel, OpenAIChatModel)
    PEBBLO_PUBLISHED(QString, ollamaChatModel, OllamaChatModel)
    PEBBLO_PUBLISHED(QString, lmstudioChatModel, LmstudioChatModel)
    PEBBLO_PUBLISHED(QString, ollamaServerURL, OllamaServerURL)
    PEBBLO_PUBLISHED(QString, lmstudioServerURL, LmstudioServerURL)
    PEBBLO_PUBLISHED(QString, mainPillId, MainPillId)
    PEBBLO_PUBLISHED(ProviderModelMap, fetchedProviderModels, FetchedProviderModels)
    PEBBLO_PUBLISHED(ProviderErrorMap, providerModelFetchError, ProviderModelFetchError)
    PEBBLO_PUBLISHED(ProviderSet, loadingProviderModels, LoadingProviderModels)
    PEBBLO_PUBLISHED(double, soundVolume, SoundVolume)
    PEBBLO_PUBLISHED(QString, appLanguage, AppLanguage)

    // ---- Island content inputs ----------------------------------------------------
    PEBBLO_PUBLISHED(OptionalPromptContext, promptContext, PromptContext)
    PEBBLO_PUBLISHED(OptionalDroppedFile, droppedFile, DroppedFile)
    PEBBLO_PUBLISHED(OptionalText, noteMessage, NoteMessage)

    // ---- Behaviour and hot key ----------------------------------------------------
    PEBBLO_PUBLISHED(bool, openOnHover, OpenOnHover)
    PEBBLO_PUBLISHED(double, autoCloseInterval, AutoCloseInterval)
    PEBBLO_PLAIN(double, absenceInterval, AbsenceInterval)             // "absenceInterval"
    PEBBLO_PLAIN(double, greetThresholdSeconds, GreetThresholdSeconds) // "greetThreshold"
    PEBBLO_PUBLISHED(bool, hotkeyEnabled, HotkeyEnabled)
    PEBBLO_PLAIN(quint64, hotkeyFlags, HotkeyFlags) // AppKit modifier bits
    PEBBLO_PLAIN(quint16, hotkeyCode, HotkeyCode)   // macOS virtual key code
    PEBBLO_PUBLISHED(IslandDisplayChoice, islandDisplay, IslandDisplay)

    // ---- Integrations -------------------------------------------------------------
    PEBBLO_PUBLISHED(TextSet, vercelProjectFilter, VercelProjectFilter)
    PEBBLO_PUBLISHED(TextSet, n8nWorkflowFilter, N8nWorkflowFilter)
    PEBBLO_PUBLISHED(TextSet, activeIntegrations, ActiveIntegrations)
    PEBBLO_PUBLISHED(OptionalSearchResult, searchResult, SearchResult)
    PEBBLO_PUBLISHED(VercelDeploymentList, vercelDeployments, VercelDeployments)
    PEBBLO_PUBLISHED(ResendEmailList, resendEmails, ResendEmails)
    PEBBLO_PUBLISHED(OptionalInt, resendTotal, ResendTotal)
    PEBBLO_PUBLISHED(OptionalGitHubStats, githubStats, GithubStats)
    PEBBLO_PUBLISHED(OptionalGitHubPulse, githubPulse, GithubPulse)
    PEBBLO_PUBLISHED(OptionalGitHubActivity, githubActivity, GithubActivity)
    // Whether the GitHub poller last found a token (stored or the CLI's).
    PEBBLO_PUBLISHED(bool, githubSignedIn, GithubSignedIn)
    PEBBLO_PUBLISHED(StripePaymentList, stripePayments, StripePayments)
    PEBBLO_PUBLISHED(qint64, stripeBalance, StripeBalance)
    PEBBLO_PUBLISHED(qint64, stripeDisplayBalance, StripeDisplayBalance)
    PEBBLO_PUBLISHED(QString, stripeCurrency, StripeCurrency)
    PEBBLO_PUBLISHED(bool, stripeLoaded, StripeLoaded)
    PEBBLO_PUBLISHED(OptionalText, stripeError, StripeError)
    PEBBLO_PUBLISHED(CalcomBookingList, calcomBookings, CalcomBookings)
    PEBBLO_PUBLISHED(bool, calcomLoaded, CalcomLoaded)
    PEBBLO_PUBLISHED(OptionalText, calcomError, CalcomError)
    PEBBLO_PUBLISHED(NotionPageList, notionPages, NotionPages)
    PEBBLO_PUBLISHED(bool, notionLoaded, NotionLoaded)
    PEBBLO_PUBLISHED(OptionalText, notionError, NotionError)
    PEBBLO_PUBLISHED(N8nRunList, n8nRuns, N8nRuns)
    PEBBLO_PUBLISHED(ChatMessageList, chatHistory, ChatHistory)

    // ---- Approvals, questions and session diffs -----------------------------------
    PEBBLO_PUBLISHED(OptionalApproval, pendingApproval, PendingApproval)
    // Every assignment also sets QuestionLayout's height (none for none).
    PEBBLO_PUBLISHED(OptionalQuestion, pendingQuestion, PendingQuestion)
    // By session key, oldest first. Published so that the diff card redraws
    // on its own; change it through appendSessionDiff / clearSessionDiffs.
    PEBBLO_PUBLISHED(SessionDiffMap, sessionDiffs, SessionDiffs)

    // ---- Plan usage and music -----------------------------------------------------
    PEBBLO_PUBLISHED(bool, musicPlaying, MusicPlaying)
    PEBBLO_PUBLISHED(bool, musicAutomationDenied, MusicAutomationDenied)
    // A reading is stored under "claudePlanUsage"; none stores nothing.
    PEBBLO_PUBLISHED(OptionalPlanUsage, claudePlanUsage, ClaudePlanUsage)
    PEBBLO_PUBLISHED(bool, showPlanInNotch, ShowPlanInNotch)
    PEBBLO_PUBLISHED(OptionalPlanUsage, demoPlanUsageOverride, DemoPlanUsageOverride)
    PEBBLO_PUBLISHED(bool, planRelayInstalled, PlanRelayInstalled)
    PEBBLO_PUBLISHED(bool, showingPlanDetail, ShowingPlanDetail)
    PEBBLO_PUBLISHED(bool, showCodexPlanInNotch, ShowCodexPlanInNotch)
    PEBBLO_PUBLISHED(OptionalCodexPlanUsage, codexPlanUsage, CodexPlanUsage)
    PEBBLO_PUBLISHED(bool, planDetailIsCodex, PlanDetailIsCodex)

public:
    // The time on the state's clock (the virtual clock in tests).
    QDateTime now() const { return m_deps.clock->now(); }
    // ---- Task operations --------------------------------------------------------------
    // The focused task, else the first task; none without tasks.
    std::optional<AgentTask> focusTask() const;
    // The override, else the focused task's state, else idle.
    BotState effectiveState() const;
    void addTask(const AgentTask &task);
    void removeTask(const QString &id);
    void updateTask(const QString &id, BotState state);
    void setFocus(const QString &id);
    void setPillBadge(PillBadge badge, const QString &id);
    void receiveNotice(const QString &id);
    // The island's note that the settings could not be saved, and why.
    void noteSettingsNotSaved(const QString &cause);
    void syncMode();
    void syncView();

    // ---- Pill catalogue state ---------------------------------------------------------
    void loadIntegrationTasks();
    void ensureIntegration(const QString &id);
    void toggleIntegration(const QString &id);
    void handleGitHubEvents(const QList<GitHubEvent> &events);

    // ---- Chat models ------------------------------------------------------------------
    // Lists the provider's models once (nothing while a listing runs or once
    // a list is there); errors go to providerModelFetchError.
    void fetchModelsIfNeeded(ChatProvider provider);
    // The model chosen for the provider, and choosing one.
    QString selectedModel(ChatProvider provider) const;
    void setSelectedModel(ChatProvider provider, const QString &model);
    // The chat library's lister; listing does nothing without one.
    void setModelLister(ModelLister *lister) { m_modelLister = lister; }
    ModelLister *modelLister() const { return m_modelLister; }

    // ---- Outfits and pill colours -----------------------------------------------------
    void setPillColor(const QString &pillId, const std::optional<QString> &color);
    Outfit outfitSelection(const QString &pillId) const;
    void setOutfitSelection(const Outfit &outfit, const QString &pillId);
    Outfit wardrobeSelection(const QString &pillId) const;
    // The mascot's own outfit; the automatic one is worked out once per local day.
    Outfit resolvedOutfit();
    Outfit resolvedOutfit(const QString &pillId);
    static Outfit costumeOutfit(const NubboCostume &costume);

    // ---- Session diffs ------------------------------------------------------------------
    // Stores a copy under the session with the next id and returns that id.
    qint64 appendSessionDiff(const FileDiff &diff, const QString &sessionKey);
    void clearSessionDiffs(const QString &sessionKey);

    // ---- Plan usage -----------------------------------------------------------------------
    void refreshCodexPlanUsage();
    void refreshPlanRelayState();
    // Installs the program's Codex reader (the hook server's gauge).
    void setCodexPlanFetcher(CodexPlanFetcher fetcher);

    KeychainStore *secrets() const { return m_deps.secrets; }
    SettingsStore &settings() const { return *m_deps.settings; }

    // The question card on screen measured the island height its content
    // needs: QuestionLayout's height follows it while a question is
    // pending, and questionLayoutChanged tells the island.
    void setMeasuredQuestionHeight(double height);

Q_SIGNALS:
    // Before every assignment of a published property, equal values included.
    void willChange(const QByteArray &property);
    void questionLayoutChanged();
    // Not a published property: the canvases whose eyes follow the pointer
    // wake on it instead of looking at it on a clock.
    void mousePositionChanged();

private:
    explicit AppState(Dependencies deps);
    void initialiseProperties(); // phase 1: defaults and seven keys, silently
    void readSettings();         // phase 2: the ordered reads

    template <typename T, typename After>
    void assign(const QByteArray &name, Published<T> &property, T value,
                void (AppState::*changed)(), After &&after);

    void tasksDidChange(const TaskList &old);
    void recolourTasks();
    void sortTasksByCatalog();
    AgentTask pillTask(const QString &pillId) const;
    void resetSessionDiffTimer(const QString &sessionKey);
    void writeTextSet(const QString &key, const TextSet &set);

    Dependencies m_deps;
    ModelLister *m_modelLister = nullptr;
    SettingsDefaults m_defaults;
    QHash<QString, QDateTime> m_noticeTimes;
    std::optional<SeasonalCache> m_seasonalCache;
    QHash<QString, Scheduler::Token> m_sessionDiffTimers;
    qint64 m_nextDiffId = 0;
    // Codex readings: each fetch gets the next number; a reading is taken
    // only when no later fetch has delivered one already.
    quint64 m_codexFetchesStarted = 0;
    quint64 m_codexHeldFetch = 0;
};
