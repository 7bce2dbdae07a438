/*
 * Holds the state the island's views share and writes the user's choices back to the settings
 * store. Setters made by PEBBLO_SETTER and PEBBLO_SETTER_THEN go through assign, which refuses
 * other threads, announces the change, swaps the value, runs the side effect and then emits the
 * property's signal. Construction sets defaults first, then feeds stored values through those
 * setters, and ends by matching the task list to the active pills. Task edits copy the list,
 * change the copy and assign it whole, so that tasksDidChange can compare old with new and raise
 * notices.
 */
#include "state/app_state.h"

#include "state/island_notifications.h"
#include "state/keychain_store.h"
#include "state/sound_engine.h"
#include "state/status_line.h"
#include "state/task_panel_dimensions.h"

#include "model/island_geometry.h"
#include "model/pill_catalog.h"
#include "model/text_rules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QDebug>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// These ids have to match the catalogue's: loadIntegrationTasks drops an active id that has no
// definition there.
const QString kClaudePill = QStringLiteral("integration_claude");
const QString kGitHubPill = QStringLiteral("integration_github");
const QString kTasksPill = QStringLiteral("integration_tasks");
const QString kResendPill = QStringLiteral("integration_resend");
const QString kVercelPill = QStringLiteral("integration_vercel");

// A stored 60 s auto-close was the old default; it becomes 15 once. The flag
// is never cleared, so a user who picks 60 later keeps it.
const QString kAutoCloseMigrationKey = QStringLiteral("autoCloseIntervalMigration");

// Entering one of these states raises a notice in tasksDidChange. A state that is not listed falls
// to the default and stays quiet, so a new attention state has to be added here.
bool isAttentionState(BotState state)
{
    switch (state) {
    case BotState::approval:
    case BotState::question:
    case BotState::error:
    case BotState::finished:
    case BotState::ratelimit:
        return true;
    default:
        return false;
    }
}

// Gives the first match or -1. An index is good only until the list is next assigned, so callers
// look it up again in their own copy.
qsizetype indexOfTask(const TaskList &tasks, const QString &id)
{
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        if (tasks[i].id == id)
            return i;
    }
    return -1;
}

int clampedCompanionCount(qint64 count)
{
    // Bounds the value before narrowing it. A stored 4294967297 cast straight to int would
    // typically come out as 1; here it becomes 2147483647 first and CompanionLayout::clamp then
    // brings it into its own range.
    const qint64 bounded = std::clamp<qint64>(count, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max());
    return CompanionLayout::clamp(int(bounded));
}

// A JSON array of texts; nothing when the data is anything else.
std::optional<TextSet> decodeTextSet(const QByteArray &data)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    TextSet out;
    for (const QJsonValue &value : document.array()) {
        // One entry that is not text rejects the whole array: ["a", 1] gives nothing, not a set
        // with a alone. An empty array is valid and gives an empty set, which readSettings takes
        // as a real choice.
        if (!value.isString())
            return std::nullopt;
        out.insert(value.toString());
    }
    return out;
}

std::optional<TextMap> textMap(const QVariantMap &map)
{
    TextMap out;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.value().typeId() != QMetaType::QString)
            return std::nullopt;
        out.insert(it.key(), it.value().toString());
    }
    return out;
}

} // namespace

// ---------------------------------------------------------------------------
// Construction

QString AppState::storedLanguage(const SettingsStore &settings)
{
    // The first entry of the language list the settings window stores.
    const auto list = settings.arrayValue(QStringLiteral("AppleLanguages"));
    // An empty text stands for no stored language. ["es", "en"] gives es, while a list with a
    // single non-text entry anywhere is ignored as a whole.
    if (!list || list->isEmpty())
        return {};
    const bool allText = std::all_of(list->cbegin(), list->cend(), [](const QVariant &v) {
        return v.typeId() == QMetaType::QString;
    });
    return allText ? list->first().toString() : QString();
}

AppState &AppState::shared()
{
    static JsonSettingsStore settings;
    static SettingsDefaults defaults(settings);
    // The statics are built in this order because the state needs both: defaults is built on the
    // store, and it becomes the standard DefaultsStore before the constructor reads settings. The
    // state is held by pointer and not deleted, so its destructor does not run at exit.
    static AppState *state = [] {
        DefaultsStore::setStandard(&defaults);
        Dependencies deps;
        deps.settings = &settings;
        deps.secrets = &KeychainStore::shared();
        return new AppState(std::move(deps));
    }();
    return *state;
}

std::unique_ptr<AppState> AppState::create(Dependencies deps)
{
    // The settings store has to be given. A missing clock, scheduler, sound engine, status line
    // check or seasonal rule is filled in by the constructor, while missing secrets or a missing
    // plan fetcher are tested where they are used.
    return std::unique_ptr<AppState>(new AppState(std::move(deps)));
}

AppState::AppState(Dependencies deps)
    : m_deps(std::move(deps)), m_defaults(*m_deps.settings)
{
    Q_ASSERT(m_deps.settings);
    // The fallbacks come before readSettings, which already calls the status line check and the
    // sound engine.
    if (!m_deps.clock)
        m_deps.clock = &Clock::system();
    if (!m_deps.scheduler)
        m_deps.scheduler = &Scheduler::main();
    if (!m_deps.sound)
        m_deps.sound = &SoundEngine::shared();
    if (!m_deps.statusLineInstalled)
        m_deps.statusLineInstalled = [] { return ::statusLineInstalled(); };
    if (!m_deps.seasonalOutfit)
        m_deps.seasonalOutfit = [](const QDate &date) { return Outfit::seasonal(date); };

    initialiseProperties();
    // A failed save is told on the island once per streak of failures; the
    // store tells it from its writing thread.
    m_deps.settings->setSaveFailureHandler([this](const QString &cause) {
        // The handler runs on the store's writing thread, where assign would refuse the note, so
        // the work is queued to this object's thread. Qt drops a queued call whose receiver has
        // been destroyed.
        QMetaObject::invokeMethod(this, [this, cause] { noteSettingsNotSaved(cause); }, Qt::QueuedConnection);
    });
    readSettings();
}

AppState::~AppState()
{
    // Taken off first, so the store cannot call into a half-destroyed state. The store and the
    // scheduler are still used here and must outlive this object.
    m_deps.settings->setSaveFailureHandler({});
    // Pending expiries must not reach a state that is gone.
    for (const Scheduler::Token token : std::as_const(m_sessionDiffTimers))
        m_deps.scheduler->cancel(token);
}

void AppState::initialiseProperties()
{
    // Values read from the store here are set without a setter, so they are not written back; the
    // ones that readSettings passes through setters are stored again.
    SettingsStore &s = *m_deps.settings;
    const QDateTime start = now();

    m_mode.initialise(IslandMode::hidden);
    m_workspaceBig.initialise(false);
    m_view.initialise(IslandView::overview);
    m_taskPanelSize.initialise(TaskPanelDimensions::persisted(s));
    m_companionCount.initialise(
        clampedCompanionCount(s.intValue(QStringLiteral("companionCount")).value_or(1)));
    m_tasks.initialise({});
    m_incomingNotice.initialise(0);
    m_focusId.initialise(std::nullopt);
    m_stateOverride.initialise(std::nullopt);
    m_notchWidth.initialise(IslandConst::notchWidth);
    m_notchHeight.initialise(IslandConst::notchHeight);
    m_hasNotch = true;
    m_isDraggingBot.initialise(false);
    m_nubboOnDesktop.initialise(false);
    m_mousePosition = QPointF(0, 0);
    m_lastMouseMove = start;
    m_lastActivity = start;
    m_isPresent = true;
    m_isPinned = false;
    {
        const double x = s.numberValue(QStringLiteral("islandOffsetX")).value_or(0);
        const double y = s.numberValue(QStringLiteral("islandOffsetY")).value_or(0);
        m_islandOffset.initialise(QSizeF(x, y));
    }
    m_collapseCountdown.initialise(std::nullopt);
    m_cardSelection.initialise(std::nullopt);
    m_cardItemCount.initialise(0);
    m_uploadProgress.initialise(0);
    m_uploadDuration = 2.4;
    m_fileDragOver.initialise(false);
    m_soundEnabled.initialise(true);
    m_animationsEnabled.initialise(
        s.boolValue(QStringLiteral("animationsEnabled")).value_or(true));
    m_recapEnabled.initialise(s.boolValue(QStringLiteral("recapEnabled")).value_or(true));
    m_recapHideProjects.initialise(
        s.boolValue(QStringLiteral("recapHideProjects")).value_or(false));
    m_nubboOutfitSelection.initialise(Outfit::automatic());
    m_pillColors.initialise({});
    {
        TextMap outfits;
        if (const auto map = s.mapValue(QStringLiteral("pillOutfits")))
            outfits = textMap(*map).value_or(TextMap());
        m_pillOutfits.initialise(outfits);
    }
    m_claudeModel.initialise(QString::fromLatin1(defaultClaudeModel));
    m_chatProvider.initialise(ChatProvider::anthropic);
    m_googleChatModel.initialise(defaultModel(ChatProvider::google));
    m_openAIChatModel.initialise(defaultModel(ChatProvider::openai));
    m_ollamaChatModel.initialise(defaultModel(ChatProvider::ollama));
    m_lmstudioChatModel.initialise(defaultModel(ChatProvider::lmstudio));
    m_mainPillId.initialise(PillCatalog::defaultMainPillId());
    m_soundVolume.initialise(0.12);
    m_appLanguage.initialise(storedLanguage(s));
    m_openOnHover.initialise(false);
    m_autoCloseInterval.initialise(15);
    m_absenceInterval = 180;
    m_greetThresholdSeconds = 120;
    m_hotkeyEnabled.initialise(false);
    m_hotkeyFlags = 0x100000 | 0x20000; // command + shift
    m_hotkeyCode = 45;                  // N
    m_islandDisplay.initialise(IslandDisplayChoice::notch());
    m_activeIntegrations.initialise(
        TextSet{kResendPill, QStringLiteral("integration_n8n"), kVercelPill, kGitHubPill});
    m_stripeBalance.initialise(0);
    m_stripeDisplayBalance.initialise(0);
    m_stripeCurrency.initialise(QStringLiteral("eur"));
}

void AppState::readSettings()
{
    SettingsStore &s = *m_deps.settings;

    // Here and below a missing key leaves the default from initialiseProperties in place. The
    // order matters at the end: loadIntegrationTasks needs the pill colours, the active set and
    // the main pill read before it runs.
    if (const auto v = s.boolValue(QStringLiteral("soundEnabled")))
        setSoundEnabled(*v);
    if (const auto v = s.numberValue(QStringLiteral("soundVolume")))
        setSoundVolume(*v);
    setNubboOutfitSelection(Outfit::stored(s));
    setPillColors(PillColors::stored(m_defaults));
    // Blanks of every kind (no-break and other Unicode spaces too) make no
    // model name.
    if (const auto v = s.textValue(QStringLiteral("claudeModel")); v && !trimmedBlanks(*v).isEmpty())
        setClaudeModel(*v);
    if (const auto v = s.textValue(QStringLiteral("chatProvider"))) {
        if (const auto provider = fromRawValue<ChatProvider>(*v))
            setChatProvider(*provider);
    }
    // A stored empty text counts as missing, so it cannot wipe out a default model name.
    const auto nonEmptyText = [&s](const char *key) -> std::optional<QString> {
        auto v = s.textValue(QLatin1String(key));
        if (v && v->isEmpty())
            return std::nullopt;
        return v;
    };
    if (const auto v = nonEmptyText("googleChatModel"))
        setGoogleChatModel(*v);
    if (const auto v = nonEmptyText("openAIChatModel"))
        setOpenAIChatModel(*v);
    if (const auto v = nonEmptyText("ollamaChatModel"))
        setOllamaChatModel(*v);
    if (const auto v = nonEmptyText("lmstudioChatModel"))
        setLmstudioChatModel(*v);
    if (const auto v = nonEmptyText("ollamaServerURL"))
        setOllamaServerURL(*v);
    if (const auto v = nonEmptyText("lmstudioServerURL"))
        setLmstudioServerURL(*v);
    if (const auto v = s.boolValue(QStringLiteral("openOnHover")))
        setOpenOnHover(*v);
    {
        const auto stored = s.numberValue(QStringLiteral("autoCloseInterval"));
        const bool migrated = s.boolValue(kAutoCloseMigrationKey).value_or(false);
        // Without the flag 60 turns into 15 and 30 stays 30; with it 60 stays 60. The flag is set
        // even when no interval is stored, so a 60 picked after the first start survives the next
        // one.
        if (stored)
            setAutoCloseInterval(!migrated && *stored == 60 ? 15.0 : *stored);
        if (!migrated)
            s.setBool(kAutoCloseMigrationKey, true);
    }
    if (const auto v = s.numberValue(QStringLiteral("absenceInterval")))
        m_absenceInterval = *v;
    if (const auto v = s.numberValue(QStringLiteral("greetThreshold")))
        m_greetThresholdSeconds = *v;
    if (const auto v = s.boolValue(QStringLiteral("hotkeyEnabled")))
        setHotkeyEnabled(*v);
    // Values the fields cannot hold keep the default shortcut.
    if (const auto v = s.intValue(QStringLiteral("hotkeyFlags")); v && *v >= 0)
        m_hotkeyFlags = quint64(*v);
    if (const auto v = s.intValue(QStringLiteral("hotkeyCode")); v && *v >= 0 && *v <= 0xFFFF)
        m_hotkeyCode = quint16(*v);
    if (const auto v = s.textValue(QStringLiteral("islandDisplay")))
        setIslandDisplay(IslandDisplayChoice::fromStorageValue(*v));
    if (const auto data = s.dataValue(QStringLiteral("vercelProjectFilter"))) {
        // Data that does not decode leaves the set as it was, while a stored [] replaces it with
        // an empty one.
        if (const auto set = decodeTextSet(*data))
            setVercelProjectFilter(*set);
    }
    if (const auto data = s.dataValue(QStringLiteral("n8nWorkflowFilter"))) {
        if (const auto set = decodeTextSet(*data))
            setN8nWorkflowFilter(*set);
    }
    if (const auto data = s.dataValue(QStringLiteral("activeIntegrations"))) {
        if (const auto set = decodeTextSet(*data))
            setActiveIntegrations(*set);
    }
    if (const auto v = s.textValue(QStringLiteral("mainPill")); v && !v->isEmpty()) {
        // A stored id is taken only if the catalogue still has it as a workspace pill that is not
        // marked as coming soon. loadIntegrationTasks checks the result once more with
        // canBeMainPill.
        const auto definition = PillCatalog::definition(*v);
        if (definition && definition->category == PillCategory::workspace
            && !definition->comingSoon)
            setMainPillId(*v);
    }
    if (const auto data = s.dataValue(QStringLiteral("claudePlanUsage"))) {
        if (const auto usage = PlanUsage::decode(*data))
            setClaudePlanUsage(*usage);
    }
    if (const auto v = s.boolValue(QStringLiteral("showPlanInNotch")))
        setShowPlanInNotch(*v);
    if (const auto v = s.boolValue(QStringLiteral("showCodexPlanInNotch")))
        setShowCodexPlanInNotch(*v);
    setPlanRelayInstalled(m_deps.statusLineInstalled());
    // The volume setter above runs only if a volume is stored. Without this call the sound engine
    // would not hear of the default 0.12 on a first start.
    m_deps.sound->setVolume(float(soundVolume()));
    loadIntegrationTasks();
}

// ---------------------------------------------------------------------------
// Assignment

template <typename T, typename After>
void AppState::assign(const QByteArray &name, Published<T> &property, T value,
                      void (AppState::*changed)(), After &&after)
{
    // Hook-server threads and fetches must hand their work to the main thread;
    // a change from any other thread would race the views, so it is refused.
    if (QThread::currentThread() != thread()) {
        // An off-thread change is dropped, not queued: the caller gets no result, just this line
        // in the log.
        qWarning().noquote() << "AppState:" << name << "was changed off the main thread; the change is ignored";
        return;
    }
    Q_EMIT willChange(name);
    property.publish(value);
    // after runs with the new value already in place, so side effects can read it from the getter
    // and compare it with old. They finish before the changed signal: setPillColors stores and
    // recolours first, so tasksChanged can precede pillColorsChanged.
    const T old = property.exchange(std::move(value));
    after(old);
    // Equal values are not filtered out: assigning the same value again still stores and notifies.
    Q_EMIT(this->*changed)();
}

#define PEBBLO_SETTER(Type, name, Name)                                                     \
    void AppState::set##Name(Type value)                                                    \
    {                                                                                       \
        assign(QByteArrayLiteral(#name), m_##name, std::move(value), &AppState::name##Changed, \
               [](const Type &) {});                                                        \
    }

// The side effect is variadic because its statements contain commas, which the preprocessor would
// take for further arguments. It can use old, the value before the change; Q_UNUSED quiets the
// setters that do not.
#define PEBBLO_SETTER_THEN(Type, name, Name, ...)                                           \
    void AppState::set##Name(Type value)                                                    \
    {                                                                                       \
        assign(QByteArrayLiteral(#name), m_##name, std::move(value), &AppState::name##Changed, \
               [this](const Type &old) {                                                    \
                   Q_UNUSED(old);                                                           \
                   __VA_ARGS__;                                                             \
               });                                                                          \
    }

// No thread check, no comparison and no signal: a change made this way goes unnoticed unless the
// extra statements emit or store something.
#define PEBBLO_PLAIN_SETTER(Type, name, Name, ...)                                          \
    void AppState::set##Name(Type value)                                                    \
    {                                                                                       \
        m_##name = std::move(value);                                                        \
        __VA_ARGS__;                                                                        \
    }

// The side effects read the getter, which gives the new value by then. The keys written here have
// to match the ones read at the start; some differ from their property, such as mainPillId, stored
// as mainPill, and greetThresholdSeconds, stored as greetThreshold.
PEBBLO_SETTER(IslandMode, mode, Mode)
PEBBLO_SETTER(bool, workspaceBig, WorkspaceBig)
PEBBLO_SETTER(IslandView, view, View)
PEBBLO_SETTER(QSizeF, taskPanelSize, TaskPanelSize)
PEBBLO_SETTER_THEN(qint64, companionCount, CompanionCount,
                   settings().setInt(QStringLiteral("companionCount"),
                                     clampedCompanionCount(companionCount())))
PEBBLO_SETTER_THEN(TaskList, tasks, Tasks, tasksDidChange(old))
PEBBLO_SETTER(qint64, incomingNotice, IncomingNotice)
PEBBLO_SETTER(OptionalText, focusId, FocusId)
PEBBLO_SETTER(OptionalBotState, stateOverride, StateOverride)
PEBBLO_SETTER(double, notchWidth, NotchWidth)
PEBBLO_SETTER(double, notchHeight, NotchHeight)
PEBBLO_PLAIN_SETTER(bool, hasNotch, HasNotch)
PEBBLO_PLAIN_SETTER(std::optional<RunningApp>, lastExternalApp, LastExternalApp)
PEBBLO_SETTER(bool, isDraggingBot, IsDraggingBot)
PEBBLO_SETTER(bool, nubboOnDesktop, NubboOnDesktop)
PEBBLO_PLAIN_SETTER(QPointF, mousePosition, MousePosition, emit mousePositionChanged())
void AppState::setPointerAway(bool value)
{
    // Shares a signal with mousePosition, so a repeated value is dropped to spare the listeners a
    // needless update.
    if (m_pointerAway == value)
        return;
    m_pointerAway = value;
    // The eyes read it with the pointer's place.
    emit mousePositionChanged();
}
// These change without a signal, so a reader has to ask at the moment it decides, as syncMode does
// with isPresent.
PEBBLO_PLAIN_SETTER(QDateTime, lastMouseMove, LastMouseMove)
PEBBLO_PLAIN_SETTER(QDateTime, lastActivity, LastActivity)
PEBBLO_PLAIN_SETTER(bool, isPresent, IsPresent)
PEBBLO_PLAIN_SETTER(bool, isPinned, IsPinned)
PEBBLO_SETTER_THEN(QSizeF, islandOffset, IslandOffset,
                   settings().setDouble(QStringLiteral("islandOffsetX"), islandOffset().width());
                   settings().setDouble(QStringLiteral("islandOffsetY"), islandOffset().height()))
PEBBLO_SETTER(OptionalCountdown, collapseCountdown, CollapseCountdown)
PEBBLO_SETTER(OptionalInt, cardSelection, CardSelection)
PEBBLO_SETTER(qint64, cardItemCount, CardItemCount)
PEBBLO_SETTER(double, uploadProgress, UploadProgress)
PEBBLO_PLAIN_SETTER(std::optional<QDateTime>, uploadStartTime, UploadStartTime)
PEBBLO_PLAIN_SETTER(double, uploadDuration, UploadDuration)
PEBBLO_SETTER(bool, fileDragOver, FileDragOver)

PEBBLO_SETTER_THEN(bool, soundEnabled, SoundEnabled,
                   settings().setBool(QStringLiteral("soundEnabled"), soundEnabled()))
PEBBLO_SETTER_THEN(bool, animationsEnabled, AnimationsEnabled,
                   settings().setBool(QStringLiteral("animationsEnabled"), animationsEnabled()))
PEBBLO_SETTER_THEN(bool, recapEnabled, RecapEnabled,
                   settings().setBool(QStringLiteral("recapEnabled"), recapEnabled()))
PEBBLO_SETTER_THEN(bool, recapHideProjects, RecapHideProjects,
                   settings().setBool(QStringLiteral("recapHideProjects"), recapHideProjects()))

PEBBLO_SETTER_THEN(Outfit, nubboOutfitSelection, NubboOutfitSelection,
                   Outfit::setStored(settings(), nubboOutfitSelection()))
PEBBLO_SETTER_THEN(TextMap, pillColors, PillColors,
                   PillColors::setStored(pillColors(), m_defaults);
                   recolourTasks())
PEBBLO_PLAIN_SETTER(std::optional<Outfit>, wardrobePreviewOutfit, WardrobePreviewOutfit)
PEBBLO_SETTER_THEN(TextMap, pillOutfits, PillOutfits, {
    QVariantMap map;
    for (auto it = pillOutfits().cbegin(); it != pillOutfits().cend(); ++it)
        map.insert(it.key(), it.value());
    settings().setMap(QStringLiteral("pillOutfits"), map);
})

PEBBLO_SETTER_THEN(QString, claudeModel, ClaudeModel,
                   settings().setText(QStringLiteral("claudeModel"), claudeModel()))
PEBBLO_SETTER_THEN(ChatProvider, chatProvider, ChatProvider,
                   settings().setText(QStringLiteral("chatProvider"), rawValue(chatProvider())))
PEBBLO_SETTER_THEN(QString, googleChatModel, GoogleChatModel,
                   settings().setText(QStringLiteral("googleChatModel"), googleChatModel()))
PEBBLO_SETTER_THEN(QString, openAIChatModel, OpenAIChatModel,
                   settings().setText(QStringLiteral("openAIChatModel"), openAIChatModel()))
PEBBLO_SETTER_THEN(QString, ollamaChatModel, OllamaChatModel,
                   settings().setText(QStringLiteral("ollamaChatModel"), ollamaChatModel()))
PEBBLO_SETTER_THEN(QString, lmstudioChatModel, LmstudioChatModel,
                   settings().setText(QStringLiteral("lmstudioChatModel"), lmstudioChatModel()))
PEBBLO_SETTER_THEN(QString, ollamaServerURL, OllamaServerURL,
                   settings().setText(QStringLiteral("ollamaServerURL"), ollamaServerURL()))
PEBBLO_SETTER_THEN(QString, lmstudioServerURL, LmstudioServerURL,
                   settings().setText(QStringLiteral("lmstudioServerURL"), lmstudioServerURL()))
PEBBLO_SETTER_THEN(QString, mainPillId, MainPillId,
                   settings().setText(QStringLiteral("mainPill"), mainPillId()))
PEBBLO_SETTER(ProviderModelMap, fetchedProviderModels, FetchedProviderModels)
PEBBLO_SETTER(ProviderErrorMap, providerModelFetchError, ProviderModelFetchError)
PEBBLO_SETTER(ProviderSet, loadingProviderModels, LoadingProviderModels)
PEBBLO_SETTER_THEN(double, soundVolume, SoundVolume,
                   settings().setDouble(QStringLiteral("soundVolume"), soundVolume());
                   m_deps.sound->setVolume(float(soundVolume())))
PEBBLO_SETTER(QString, appLanguage, AppLanguage)

PEBBLO_SETTER(OptionalPromptContext, promptContext, PromptContext)
PEBBLO_SETTER(OptionalDroppedFile, droppedFile, DroppedFile)
PEBBLO_SETTER(OptionalText, noteMessage, NoteMessage)

PEBBLO_SETTER_THEN(bool, openOnHover, OpenOnHover,
                   settings().setBool(QStringLiteral("openOnHover"), openOnHover()))
PEBBLO_SETTER_THEN(double, autoCloseInterval, AutoCloseInterval,
                   settings().setDouble(QStringLiteral("autoCloseInterval"), autoCloseInterval()))
PEBBLO_PLAIN_SETTER(double, absenceInterval, AbsenceInterval,
                    settings().setDouble(QStringLiteral("absenceInterval"), m_absenceInterval))
PEBBLO_PLAIN_SETTER(double, greetThresholdSeconds, GreetThresholdSeconds,
                    settings().setDouble(QStringLiteral("greetThreshold"),
                                         m_greetThresholdSeconds))
PEBBLO_SETTER_THEN(bool, hotkeyEnabled, HotkeyEnabled,
                   settings().setBool(QStringLiteral("hotkeyEnabled"), hotkeyEnabled()))
PEBBLO_PLAIN_SETTER(quint64, hotkeyFlags, HotkeyFlags,
                    settings().setInt(QStringLiteral("hotkeyFlags"), qint64(m_hotkeyFlags)))
PEBBLO_PLAIN_SETTER(quint16, hotkeyCode, HotkeyCode,
                    settings().setInt(QStringLiteral("hotkeyCode"), qint64(m_hotkeyCode)))
PEBBLO_SETTER_THEN(IslandDisplayChoice, islandDisplay, IslandDisplay,
                   settings().setText(QStringLiteral("islandDisplay"),
                                      islandDisplay().storageValue()))

PEBBLO_SETTER_THEN(TextSet, vercelProjectFilter, VercelProjectFilter,
                   writeTextSet(QStringLiteral("vercelProjectFilter"), vercelProjectFilter()))
PEBBLO_SETTER_THEN(TextSet, n8nWorkflowFilter, N8nWorkflowFilter,
                   writeTextSet(QStringLiteral("n8nWorkflowFilter"), n8nWorkflowFilter()))
PEBBLO_SETTER_THEN(TextSet, activeIntegrations, ActiveIntegrations, {
    writeTextSet(QStringLiteral("activeIntegrations"), activeIntegrations());
    if (old.contains(kGitHubPill) && !activeIntegrations().contains(kGitHubPill)) {
        // Needs the old set, because this is for the moment the pill leaves: its fetched pulse and
        // activity are dropped, so they are not shown again if the pill is switched back on.
        setGithubPulse(std::nullopt);
        setGithubActivity(std::nullopt);
    }
})
PEBBLO_SETTER(OptionalSearchResult, searchResult, SearchResult)
PEBBLO_SETTER(VercelDeploymentList, vercelDeployments, VercelDeployments)
PEBBLO_SETTER(ResendEmailList, resendEmails, ResendEmails)
PEBBLO_SETTER(OptionalInt, resendTotal, ResendTotal)
PEBBLO_SETTER(OptionalGitHubStats, githubStats, GithubStats)
PEBBLO_SETTER(OptionalGitHubPulse, githubPulse, GithubPulse)
PEBBLO_SETTER(OptionalGitHubActivity, githubActivity, GithubActivity)
PEBBLO_SETTER(bool, githubSignedIn, GithubSignedIn)
PEBBLO_SETTER(StripePaymentList, stripePayments, StripePayments)
PEBBLO_SETTER(qint64, stripeBalance, StripeBalance)
PEBBLO_SETTER(qint64, stripeDisplayBalance, StripeDisplayBalance)
PEBBLO_SETTER(QString, stripeCurrency, StripeCurrency)
PEBBLO_SETTER(bool, stripeLoaded, StripeLoaded)
PEBBLO_SETTER(OptionalText, stripeError, StripeError)
PEBBLO_SETTER(CalcomBookingList, calcomBookings, CalcomBookings)
PEBBLO_SETTER(bool, calcomLoaded, CalcomLoaded)
PEBBLO_SETTER(OptionalText, calcomError, CalcomError)
PEBBLO_SETTER(NotionPageList, notionPages, NotionPages)
PEBBLO_SETTER(bool, notionLoaded, NotionLoaded)
PEBBLO_SETTER(OptionalText, notionError, NotionError)
PEBBLO_SETTER(N8nRunList, n8nRuns, N8nRuns)
PEBBLO_SETTER(ChatMessageList, chatHistory, ChatHistory)

PEBBLO_SETTER(OptionalApproval, pendingApproval, PendingApproval)
PEBBLO_SETTER_THEN(OptionalQuestion, pendingQuestion, PendingQuestion,
                   QuestionLayout::height =
                       pendingQuestion() ? std::optional<double>(
                                               pendingQuestion()->estimatedIslandHeight())
                                         : std::nullopt)
PEBBLO_SETTER(SessionDiffMap, sessionDiffs, SessionDiffs)

PEBBLO_SETTER(bool, musicPlaying, MusicPlaying)
PEBBLO_SETTER(bool, musicAutomationDenied, MusicAutomationDenied)
PEBBLO_SETTER_THEN(OptionalPlanUsage, claudePlanUsage, ClaudePlanUsage,
                   if (claudePlanUsage()) settings().setData(QStringLiteral("claudePlanUsage"),
                                                             claudePlanUsage()->encoded()))
PEBBLO_SETTER_THEN(bool, showPlanInNotch, ShowPlanInNotch,
                   settings().setBool(QStringLiteral("showPlanInNotch"), showPlanInNotch()))
PEBBLO_SETTER(OptionalPlanUsage, demoPlanUsageOverride, DemoPlanUsageOverride)
PEBBLO_SETTER(bool, planRelayInstalled, PlanRelayInstalled)
PEBBLO_SETTER(bool, showingPlanDetail, ShowingPlanDetail)
PEBBLO_SETTER_THEN(bool, showCodexPlanInNotch, ShowCodexPlanInNotch,
                   settings().setBool(QStringLiteral("showCodexPlanInNotch"),
                                      showCodexPlanInNotch()))
// Whatever is assigned counts as newer than every fetch started so far.
PEBBLO_SETTER_THEN(OptionalCodexPlanUsage, codexPlanUsage, CodexPlanUsage,
                   m_codexHeldFetch = m_codexFetchesStarted)
PEBBLO_SETTER(bool, planDetailIsCodex, PlanDetailIsCodex)

void AppState::writeTextSet(const QString &key, const TextSet &set)
{
    // In one order: a set's own differs from one program to the next.
    QStringList texts(set.cbegin(), set.cend());
    texts.sort();
    QJsonArray array;
    for (const QString &text : std::as_const(texts))
        array.append(text);
    settings().setData(key, QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// ---------------------------------------------------------------------------
// Tasks, focus and notices

void AppState::tasksDidChange(const TaskList &old)
{
    // Copy: a notice may reach observers that change the list.
    const TaskList current = tasks();
    for (const AgentTask &task : current) {
        // Tasks are matched by id, not by place, so sorting the list raises nothing.
        const qsizetype before = indexOfTask(old, task.id);
        if (before < 0)
            continue; // a task that enters already in an attention state gives nothing
        const AgentTask &previous = old[before];
        // The else keeps it to one notice per task and change. Going from error to question
        // counts, since the state differs and the new one wants attention; a badge that is taken
        // away does not.
        if (task.state != previous.state && isAttentionState(task.state))
            receiveNotice(task.id);
        else if (task.pillBadge && task.pillBadge != previous.pillBadge)
            receiveNotice(task.id);
    }
}

void AppState::noteSettingsNotSaved(const QString &cause)
{
    // The text is set before the view is asked for, so the note view finds it. An expanded island
    // switches at once; otherwise the request to expand goes through the notification centre with
    // the view to show.
    setNoteMessage(QStringLiteral("No se han podido guardar los ajustes: %1.").arg(cause));
    if (mode() == IslandMode::expanded)
        setView(IslandView::note);
    else
        NotificationCenter::defaultCenter().post(IslandNotification::hookExpand, QVariant::fromValue(IslandView::note));
}

void AppState::receiveNotice(const QString &id)
{
    const QDateTime current = now();
    const auto last = m_noticeTimes.constFind(id);
    // The time is kept per task and a dropped notice does not renew it, so a task that keeps
    // changing still gets through once the interval is over.
    if (last != m_noticeTimes.cend() && last->msecsTo(current) <= noticeIntervalMs)
        return;
    m_noticeTimes.insert(id, current);
    // A counter rather than a flag, so that two notices in a row are two different values.
    setIncomingNotice(incomingNotice() + 1);
}

std::optional<AgentTask> AppState::focusTask() const
{
    const TaskList &list = tasks();
    // A focus id whose task has left the list is not an error: it falls through to the first task.
    if (focusId()) {
        const qsizetype i = indexOfTask(list, *focusId());
        if (i >= 0)
            return list[i];
    }
    if (list.isEmpty())
        return std::nullopt;
    return list.first();
}

BotState AppState::effectiveState() const
{
    if (stateOverride())
        return *stateOverride();
    if (const auto task = focusTask())
        return task->state;
    return BotState::idle;
}

void AppState::addTask(const AgentTask &task)
{
    // A second task with a known id is ignored, not merged; updateTask changes the state of one
    // that exists.
    if (indexOfTask(tasks(), task.id) >= 0)
        return;
    TaskList list = tasks();
    list.append(task);
    setTasks(std::move(list));
    if (!focusId())
        setFocusId(task.id);
    syncMode();
    syncView();
}

void AppState::removeTask(const QString &id)
{
    const auto definition = PillCatalog::definition(id);
    // The main pill and the active pills are fixtures: removing one ends its session but leaves
    // the pill in the list, idle. A plain session id goes on to the real removal below.
    const bool stays = id == mainPillId() || (definition && activeIntegrations().contains(id));
    if (stays) {
        // Each field is its own assignment, as observers of the list expect.
        const auto change = [this, &id](const auto &edit) {
            // Looks the task up again for each field, since observers of the previous assignment
            // may have changed the list.
            TaskList list = tasks();
            const qsizetype i = indexOfTask(list, id);
            if (i < 0)
                return false;
            edit(list[i]);
            setTasks(std::move(list));
            return true;
        };
        if (!change([](AgentTask &t) { t.state = BotState::idle; }))
            return;
        // The steps were the session's: the pill no longer shows it.
        change([](AgentTask &t) {
            t.steps.clear();
            t.sessionKey.reset();
        });
        change([](AgentTask &t) { t.stepIndex = 0; });
        change([](AgentTask &t) { t.pillBadge.reset(); });
        if (definition)
            change([&definition](AgentTask &t) { t.name = definition->name; });
        return;
    }
    TaskList list = tasks();
    list.removeIf([&id](const AgentTask &t) { return t.id == id; });
    setTasks(std::move(list));
    // Focus must not stay on an id that is gone; it passes to the main pill.
    if (focusId() == id)
        setFocusId(mainPillId());
    syncMode();
    syncView();
}

void AppState::updateTask(const QString &id, BotState state)
{
    TaskList list = tasks();
    const qsizetype i = indexOfTask(list, id);
    if (i < 0)
        return;
    // Assigning the list, not the element, is what lets tasksDidChange see the new state and raise
    // a notice for it.
    list[i].state = state;
    setTasks(std::move(list));
}

void AppState::setFocus(const QString &id)
{
    if (indexOfTask(tasks(), id) < 0)
        return;
    setFocusId(id);
    // The list is read and searched a second time because observers of the focus change may have
    // altered it. Focusing a task counts as having seen its badge, so the badge goes.
    TaskList list = tasks();
    const qsizetype i = indexOfTask(list, id);
    if (i < 0)
        return;
    list[i].pillBadge.reset();
    setTasks(std::move(list));
}

void AppState::setPillBadge(PillBadge badge, const QString &id)
{
    TaskList list = tasks();
    const qsizetype i = indexOfTask(list, id);
    if (i < 0)
        return;
    // A badge that differs from the old one raises a notice by way of setTasks; the same badge
    // again does not.
    list[i].pillBadge = badge;
    setTasks(std::move(list));
}

void AppState::setMeasuredQuestionHeight(double height)
{
    if (!pendingQuestion() || !std::isfinite(height) || height <= 0)
        return;
    // Replaces the estimate that setPendingQuestion put there with the measured height. 600 is cut
    // to 560; a later 575 is cut to 560 too, differs by less than half a point from the value held
    // and so causes no new layout.
    const double h = std::clamp(height, 160.0, 560.0);
    if (QuestionLayout::height && std::abs(*QuestionLayout::height - h) < 0.5)
        return;
    QuestionLayout::height = h;
    emit questionLayoutChanged();
}

void AppState::syncMode()
{
    // Moves only between hidden and compact; an expanded island is left alone. With tasks in the
    // list, a hidden island comes out only while isPresent is true.
    if (tasks().isEmpty() && mode() == IslandMode::compact) {
        setMode(IslandMode::hidden);
        return;
    }
    if (!tasks().isEmpty() && mode() == IslandMode::hidden && isPresent())
        setMode(IslandMode::compact);
}

void AppState::syncView()
{
    if (mode() != IslandMode::expanded)
        return;
    // Swaps the overview and the empty view as the list fills or empties. Another view, such as a
    // note, stays open.
    if (view() == IslandView::empty && !tasks().isEmpty()) {
        setView(IslandView::overview);
        return;
    }
    if (view() == IslandView::overview && tasks().isEmpty())
        setView(IslandView::empty);
}

// ---------------------------------------------------------------------------
// Pill catalogue state

AgentTask AppState::pillTask(const QString &pillId) const
{
    const auto definition = PillCatalog::definition(pillId);
    // Q_ASSERT is compiled out of release builds, so callers must pass an id that the catalogue
    // knows. They do it by iterating the catalogue or by checking the definition first.
    Q_ASSERT(definition);
    AgentTask task(pillId, definition->name,
                   PillColors::color(pillId, definition->defaultColor, pillColors()),
                   BotState::idle, QStringList(), definition->source);
    task.isIntegration = true;
    return task;
}

void AppState::loadIntegrationTasks()
{
    SettingsStore &s = settings();
    const auto flag = [&s](const char *key) {
        return s.boolValue(QLatin1String(key)).value_or(false);
    };

    // Each migration runs once and sets its flag afterwards. From the default set of resend, n8n,
    // vercel and github this one makes n8n, github, tasks, gmail and google.
    if (!flag("googleTasksPillsMigration")) {
        TextSet active = activeIntegrations();
        active.remove(kVercelPill);
        active.remove(kResendPill);
        active.insert(kTasksPill);
        active.insert(QStringLiteral("integration_gmail"));
        active.insert(QStringLiteral("integration_google"));
        setActiveIntegrations(active);
        if (focusId() == kVercelPill || focusId() == kResendPill)
            setFocusId(kTasksPill);
        s.setBool(QStringLiteral("googleTasksPillsMigration"), true);
    }
    if (!flag("tasksPillMigration")) {
        TextSet active = activeIntegrations();
        active.remove(kResendPill);
        active.insert(kTasksPill);
        setActiveIntegrations(active);
        // On a first start nothing has focus yet, so the tasks pill gets it here and the fallback
        // to the main pill further down does not apply.
        if (focusId() == kResendPill || !focusId())
            setFocusId(kTasksPill);
        s.setBool(QStringLiteral("tasksPillMigration"), true);
    }
    if (!flag("recorderPillMigration")) {
        // Takes a place only if one is free. The flag is set even when there was none, so the pill
        // is not pushed in later after the user frees a place.
        if (activeIntegrations().size() < PillCatalog::maximumActivePills) {
            TextSet active = activeIntegrations();
            active.insert(QStringLiteral("integration_record"));
            setActiveIntegrations(active);
        }
        s.setBool(QStringLiteral("recorderPillMigration"), true);
    }

    {
        TextSet active = activeIntegrations();
        active.removeIf([](const QString &id) { return !PillCatalog::definition(id); });
        setActiveIntegrations(active);
    }
    {
        // Settled before the next step, which takes the main pill out of the active set. In the
        // other order a replaced main pill could stay in both.
        if (!PillCatalog::canBeMainPill(mainPillId()))
            setMainPillId(PillCatalog::defaultMainPillId());
    }
    {
        TextSet active = activeIntegrations();
        active.remove(mainPillId());
        setActiveIntegrations(active);
    }

    TaskList list = tasks();
    bool changed = false;
    // Brings the list in line with the wanted pills: missing ones are added, unwanted ones
    // removed, the rest kept with their state. Tasks whose id is not in the catalogue, the
    // sessions, are not touched. A second run adds nothing, which is why ensureIntegration can
    // call this again.
    for (const PillDefinition &pill : PillCatalog::available()) {
        const bool wanted = pill.id == mainPillId() || activeIntegrations().contains(pill.id);
        const bool present = indexOfTask(list, pill.id) >= 0;
        if (wanted && !present) {
            list.append(pillTask(pill.id));
            changed = true;
        } else if (!wanted && present) {
            list.removeIf([&pill](const AgentTask &t) { return t.id == pill.id; });
            changed = true;
        }
    }
    if (changed)
        setTasks(std::move(list));
    sortTasksByCatalog();
    if (!focusId())
        setFocusId(mainPillId());
    syncMode();
}

void AppState::sortTasksByCatalog()
{
    QHash<QString, int> position;
    const auto &pills = PillCatalog::available();
    for (int i = 0; i < pills.size(); ++i)
        position.insert(pills[i].id, i); // a later duplicate wins

    TaskList catalogue;
    TaskList sessions;
    // Ids outside the available catalogue are taken as sessions and keep their own order.
    for (const AgentTask &task : tasks())
        (position.contains(task.id) ? catalogue : sessions).append(task);
    std::stable_sort(catalogue.begin(), catalogue.end(),
                     [&position](const AgentTask &a, const AgentTask &b) {
                         return position.value(a.id) < position.value(b.id);
                     });

    TaskList sorted;
    sorted.reserve(tasks().size());
    // Sessions go right behind the Claude pill, or first when it is not there. With the catalogue
    // order a, claude, b the list s1, b, claude, s2, a becomes a, claude, s1, s2, b.
    const qsizetype claude = indexOfTask(catalogue, kClaudePill);
    if (claude >= 0) {
        sorted.append(catalogue.mid(0, claude + 1));
        sorted.append(sessions);
        sorted.append(catalogue.mid(claude + 1));
    } else {
        sorted.append(sessions);
        sorted.append(catalogue);
    }
    setTasks(std::move(sorted));
}

void AppState::ensureIntegration(const QString &id)
{
    if (indexOfTask(tasks(), id) >= 0 || id == mainPillId() || !PillCatalog::definition(id))
        return;
    // A full set is left as it is: no other pill is pushed out to make room.
    if (activeIntegrations().size() >= PillCatalog::maximumActivePills)
        return;
    TextSet active = activeIntegrations();
    active.insert(id);
    setActiveIntegrations(active);
    loadIntegrationTasks();
}

void AppState::toggleIntegration(const QString &id)
{
    if (id == mainPillId() || !PillCatalog::definition(id))
        return;
    if (activeIntegrations().contains(id)) {
        TextSet active = activeIntegrations();
        active.remove(id);
        // The set goes first; for the GitHub pill this already clears its pulse and activity.
        // Focus moves on last, when the task is gone from the list.
        setActiveIntegrations(active);
        TaskList list = tasks();
        list.removeIf([&id](const AgentTask &t) { return t.id == id; });
        setTasks(std::move(list));
        if (focusId() == id)
            setFocusId(mainPillId());
    } else {
        if (activeIntegrations().size() >= PillCatalog::maximumActivePills)
            return;
        TextSet active = activeIntegrations();
        active.insert(id);
        setActiveIntegrations(active);
        if (indexOfTask(tasks(), id) < 0) {
            TaskList list = tasks();
            list.append(pillTask(id));
            setTasks(std::move(list));
            sortTasksByCatalog();
        }
    }
    syncMode();
}

void AppState::handleGitHubEvents(const QList<GitHubEvent> &events)
{
    if (events.isEmpty())
        return;
    // Counts one notice for the whole batch. The new badge set below would raise another through
    // setTasks, but it falls inside the interval of this one and is dropped.
    receiveNotice(kGitHubPill);

    struct Outcome
    {
        int priority;
        PillBadge badge;
        const char *sound;
    };
    const auto outcome = [](const GitHubEvent &event) -> Outcome {
        switch (event.kind) {
        case GitHubEvent::Kind::ciFailed:
        case GitHubEvent::Kind::mainFailed:
            return {3, PillBadge::error, "error"};
        case GitHubEvent::Kind::reviewRequested:
            return {2, PillBadge::finished, "question"};
        case GitHubEvent::Kind::ciPassed:
            break;
        }
        return {1, PillBadge::finished, "finish"};
    };
    // One badge and one sound stand for the batch. ciPassed, reviewRequested and mainFailed rank
    // 1, 2 and 3, so together they give the error badge and the error sound.
    Outcome kept = outcome(events.first());
    for (qsizetype i = 1; i < events.size(); ++i) {
        const Outcome next = outcome(events[i]);
        // Strictly greater, so the earlier of two equal events is kept.
        if (next.priority > kept.priority)
            kept = next;
    }
    // The pill in focus gets no badge, as it is already being looked at; the sound plays either
    // way.
    if (focusId() != kGitHubPill)
        setPillBadge(kept.badge, kGitHubPill);
    m_deps.sound->play(QLatin1String(kept.sound));
}

// ---------------------------------------------------------------------------
// Outfits and pill colours

void AppState::recolourTasks()
{
    TaskList list = tasks();
    bool changed = false;
    for (AgentTask &task : list) {
        const auto definition = PillCatalog::definition(task.id);
        if (!definition)
            continue;
        const QString color = PillColors::color(task.id, definition->defaultColor, pillColors());
        if (task.color != color) {
            task.color = color;
            changed = true;
        }
    }
    // Assigned once and only after a real difference, so a choice that changes no colour sends no
    // list change.
    if (changed)
        setTasks(std::move(list));
}

void AppState::setPillColor(const QString &pillId, const std::optional<QString> &color)
{
    const auto definition = PillCatalog::definition(pillId);
    if (!definition)
        return;
    setPillColors(PillColors::picking(color, pillId, definition->defaultColor, pillColors()));
}

Outfit AppState::outfitSelection(const QString &pillId) const
{
    // This choice belongs to the main role and not to an id: when mainPillId changes, the new main
    // pill takes it over.
    if (pillId == mainPillId())
        return nubboOutfitSelection();
    // No entry gives none here, whereas wardrobeSelection reads the same absence as automatic.
    const auto entry = pillOutfits().constFind(pillId);
    if (entry == pillOutfits().cend())
        return Outfit::none();
    return Outfit::fromRawValue(*entry).value_or(Outfit::none());
}

void AppState::setOutfitSelection(const Outfit &outfit, const QString &pillId)
{
    if (pillId == mainPillId()) {
        setNubboOutfitSelection(outfit);
        return;
    }
    TextMap map = pillOutfits();
    map.insert(pillId, outfit.rawValue());
    setPillOutfits(map);
}

Outfit AppState::costumeOutfit(const NubboCostume &costume)
{
    // Costumes share the raw-value form of outfits with a prefix, so an id of x is looked up as
    // costume.x. One that does not parse gives none.
    return Outfit::fromRawValue(QStringLiteral("costume.") + costume.id).value_or(Outfit::none());
}

Outfit AppState::wardrobeSelection(const QString &pillId) const
{
    const bool isMain = pillId == mainPillId();
    // A pill with no choice of its own is automatic.
    const Outfit selection = !isMain && !pillOutfits().contains(pillId)
        ? Outfit::automatic()
        : outfitSelection(pillId).modernized();
    // Automatic means the default costume for an ordinary pill. For the main pill it is handed
    // back unresolved.
    if (!isMain && selection.isAutomatic())
        return costumeOutfit(NubboCostume::defaultFor(pillId));
    return selection;
}

Outfit AppState::resolvedOutfit()
{
    if (wardrobePreviewOutfit())
        return *wardrobePreviewOutfit();
    // An old accessory choice reads as auto, and auto follows the seasons.
    if (!nubboOutfitSelection().modernized().isAutomatic())
        return nubboOutfitSelection().modernized();
    const std::int64_t nowMs = m_deps.clock->epochMs();
    // The quick path: inside the cached local day two comparisons of milliseconds replace the date
    // arithmetic.
    if (m_seasonalCache && nowMs >= m_seasonalCache->fromMs && nowMs < m_seasonalCache->untilMs)
        return m_seasonalCache->outfit;
    const QDate today = now().toLocalTime().date();
    const int dayOfYear = today.isValid() ? today.dayOfYear() : 0;
    const int year = today.year();
    std::int64_t fromMs = 0, untilMs = 0;
    // The window runs from the start of the local day up to but not including the next. Taking the
    // start of the next day instead of adding 24 hours keeps it right on days of 23 or 25 hours.
    // An invalid date leaves 0 to 0, which no time falls into.
    if (today.isValid()) {
        fromMs = today.startOfDay().toMSecsSinceEpoch();
        untilMs = today.addDays(1).startOfDay().toMSecsSinceEpoch();
    }
    // Same date but outside the window, as after a change of time zone: the outfit still holds and
    // the window alone is renewed.
    if (m_seasonalCache && m_seasonalCache->dayOfYear == dayOfYear
        && m_seasonalCache->year == year) {
        m_seasonalCache->fromMs = fromMs;
        m_seasonalCache->untilMs = untilMs;
        return m_seasonalCache->outfit;
    }
    Outfit outfit = m_deps.seasonalOutfit(today);
    if (outfit.isNone())
        outfit = costumeOutfit(NubboCostume::defaultFor(mainPillId()));
    m_seasonalCache = SeasonalCache{dayOfYear, year, outfit, fromMs, untilMs};
    return outfit;
}

Outfit AppState::resolvedOutfit(const QString &pillId)
{
    // The preview is for the pill in focus, or the main pill when nothing has focus.
    const QString target = focusId().value_or(mainPillId());
    if (pillId == target && wardrobePreviewOutfit())
        return *wardrobePreviewOutfit();
    // With a preview on, the call without an id would return the preview for a main pill that is
    // not in focus, hence the second condition.
    if (pillId == mainPillId() && !wardrobePreviewOutfit())
        return resolvedOutfit();
    return wardrobeSelection(pillId);
}

// ---------------------------------------------------------------------------
// Session diffs

qint64 AppState::appendSessionDiff(const FileDiff &diff, const QString &sessionKey)
{
    const qint64 id = m_nextDiffId++;
    FileDiff copy = diff;
    // The id given here replaces the one in the argument and is returned to the caller; counting
    // up keeps ids apart across sessions.
    copy.id = id;
    SessionDiffMap map = sessionDiffs();
    QList<FileDiff> &list = map[sessionKey];
    list.append(std::move(copy));
    while (list.size() > maxSessionDiffs)
        list.removeFirst();
    setSessionDiffs(std::move(map));
    resetSessionDiffTimer(sessionKey);
    return id;
}

void AppState::clearSessionDiffs(const QString &sessionKey)
{
    // Serves both a direct call and the expiry timer, so the token is cancelled and forgotten
    // before the diffs go.
    if (const auto timer = m_sessionDiffTimers.constFind(sessionKey);
        timer != m_sessionDiffTimers.cend()) {
        m_deps.scheduler->cancel(*timer);
        m_sessionDiffTimers.erase(timer);
    }
    if (sessionDiffs().contains(sessionKey)) {
        SessionDiffMap map = sessionDiffs();
        map.remove(sessionKey);
        setSessionDiffs(std::move(map));
    }
}

void AppState::resetSessionDiffTimer(const QString &sessionKey)
{
    // A new diff restarts the time for the whole session, so its diffs go together after a quiet
    // spell of sessionDiffLifetimeMs. insert replaces the old token.
    if (const auto timer = m_sessionDiffTimers.constFind(sessionKey);
        timer != m_sessionDiffTimers.cend())
        m_deps.scheduler->cancel(*timer);
    // The destructor cancels every pending token, so `this` is alive here.
    const Scheduler::Token token = m_deps.scheduler->after(
        sessionDiffLifetimeMs, [this, sessionKey] { clearSessionDiffs(sessionKey); });
    m_sessionDiffTimers.insert(sessionKey, token);
}

// ---------------------------------------------------------------------------
// Plan usage

void AppState::refreshCodexPlanUsage()
{
    if (const auto &held = codexPlanUsage();
        held && held->updatedAt.msecsTo(now()) < codexFreshnessMs)
        return;
    if (!m_deps.codexPlanFetcher)
        return;
    // Fetches are numbered as they start, since answers can arrive in another order. If 2 answers
    // first, 1 is no longer greater than the held 2 and is dropped.
    const quint64 fetch = ++m_codexFetchesStarted;
    // The answer may come after this state is gone, and the QPointer then reads null. It has to
    // come on the main thread, as assign refuses the reading elsewhere.
    QPointer<AppState> self(this);
    m_deps.codexPlanFetcher([self, fetch](std::optional<CodexPlanUsage> reading) {
        // A reading from a fetch older than the one already held would put
        // an older value over a newer one.
        if (!self || !reading || fetch <= self->m_codexHeldFetch)
            return;
        self->setCodexPlanUsage(std::move(reading));
        // setCodexPlanUsage marks the reading as newer than every fetch started, so the mark is
        // set back to this fetch's own number. If 1 answers while 2 is under way, the setter
        // leaves 2 and this line puts 1, so that 2 can still replace it.
        self->m_codexHeldFetch = fetch;
    });
}

void AppState::refreshPlanRelayState()
{
    setPlanRelayInstalled(m_deps.statusLineInstalled());
}

void AppState::setCodexPlanFetcher(CodexPlanFetcher fetcher)
{
    m_deps.codexPlanFetcher = std::move(fetcher);
}

// ---------------------------------------------------------------------------
// Chat models

QString AppState::selectedModel(ChatProvider provider) const
{
    // No default case, so a compiler that checks switches over enums can point out a provider that
    // was added but not handled.
    switch (provider) {
    case ChatProvider::anthropic: return claudeModel();
    case ChatProvider::google: return googleChatModel();
    case ChatProvider::openai: return openAIChatModel();
    case ChatProvider::ollama: return ollamaChatModel();
    case ChatProvider::lmstudio: return lmstudioChatModel();
    }
    return {};
}

void AppState::setSelectedModel(ChatProvider provider, const QString &model)
{
    switch (provider) {
    case ChatProvider::anthropic: setClaudeModel(model); return;
    case ChatProvider::google: setGoogleChatModel(model); return;
    case ChatProvider::openai: setOpenAIChatModel(model); return;
    case ChatProvider::ollama: setOllamaChatModel(model); return;
    case ChatProvider::lmstudio: setLmstudioChatModel(model); return;
    }
}

void AppState::fetchModelsIfNeeded(ChatProvider provider)
{
    // A request under way or a list already fetched makes this a no-op. A failure records neither,
    // so the next call tries again.
    if (!m_modelLister || loadingProviderModels().contains(provider)
        || fetchedProviderModels().contains(provider))
        return;
    const auto setError = [this, provider](const QString &text) {
        ProviderErrorMap errors = providerModelFetchError();
        errors.insert(provider, text);
        setProviderModelFetchError(errors);
    };
    const bool local = isLocal(provider);
    QString address;
    QString key;
    if (local) {
        // An address that normalises to nothing counts as not connected and is reported without a
        // request.
        address = m_modelLister->normaliseURL(provider == ChatProvider::ollama ? ollamaServerURL()
                                                                               : lmstudioServerURL());
        if (address.isEmpty()) {
            setError(QStringLiteral("Connect %1 in Settings → Chat first.").arg(displayName(provider)));
            return;
        }
    } else {
        // No secrets store, no entry and an empty key end up the same, as the message about a
        // missing key.
        key = m_deps.secrets ? m_deps.secrets->get(keychainKey(provider)).value_or(QString())
                             : QString();
        if (key.isEmpty()) {
            setError(QStringLiteral("No API key — add it in Settings."));
            return;
        }
    }
    // The mark is set before the lister is called, because done takes it away; set afterwards, it
    // would stay for good if the answer came at once.
    ProviderSet loading = loadingProviderModels();
    loading.insert(provider);
    setLoadingProviderModels(loading);
    ProviderErrorMap errors = providerModelFetchError();
    errors.remove(provider);
    setProviderModelFetchError(errors);

    QPointer<AppState> self(this);
    auto done = [self, provider, local, address](ModelListing models) {
        if (!self)
            return;
        // Comes before the checks below, so a failure lifts the loading mark too.
        ProviderSet loading = self->loadingProviderModels();
        loading.remove(provider);
        self->setLoadingProviderModels(loading);
        const auto fail = [&](const QString &text) {
            ProviderErrorMap errors = self->providerModelFetchError();
            errors.insert(provider, text);
            self->setProviderModelFetchError(errors);
        };
        // The failures go from exact to general: the lister's own text, then a local server that
        // gave no list, then an empty list or a keyed provider that gave none.
        if (!models && !models.problem.isEmpty()) {
            fail(models.problem);
            return;
        }
        if (local && !models) {
            fail(QStringLiteral("Cannot reach ") + address + QStringLiteral(". Is the server running?"));
            return;
        }
        if (!models || models->isEmpty()) {
            fail(local ? QStringLiteral("No models yet. Download one in %1 first.").arg(displayName(provider))
                       : QStringLiteral("Failed to load models. Check your API key."));
            return;
        }
        ProviderModelMap fetched = self->fetchedProviderModels();
        fetched.insert(provider, *models);
        self->setFetchedProviderModels(fetched);
        const QString selected = self->selectedModel(provider);
        const bool listed = std::any_of(models->cbegin(), models->cend(),
                                        [&](const ProviderModel &m) { return m.first == selected; });
        // Keeps the selection among the listed models: with b and c listed, a selected a changes
        // to b and is stored. first() relies on the check for an empty list above.
        if (!listed)
            self->setSelectedModel(provider, models->first().first);
    };
    if (local)
        m_modelLister->listLocal(provider, address, std::move(done));
    else
        m_modelLister->listKeyed(provider, key, std::move(done));
}
