#pragma once

#include <QColor>
#include <QObject>
#include <QThreadPool>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>

#include "state/app_state.h"
#include "settings/workspace_service.h"
#include "state/shortcut_action.h"

#include <set>
class DesktopShortcutBinder;
class HookInstaller;
class LoginItem;
class HttpClient;
class KeychainStore;
class ModelLister;
class SettingsStore;
class SoundEngine;
class Scheduler;

// A property that the window owns while it is open: every write redraws.
#define PEBBLO_VIEW_STATE(Type, name, Name)                                                 \
    Q_PROPERTY(Type name READ name WRITE set##Name NOTIFY changed)                          \
public:                                                                                     \
    const Type &name() const { return m_##name; }                                           \
    void set##Name(const Type &value)                                                       \
    {                                                                                       \
        m_##name = value;                                                                   \
        Q_EMIT changed();                                                                   \
    }                                                                                       \
                                                                                            \
private:                                                                                    \
    Type m_##name{};

struct SettingsViewDependencies
{
    AppState *state = nullptr;            // AppState::shared() when null
    KeychainStore *secrets = nullptr;     // the state's secret store when null
    HookInstaller *installer = nullptr;   // HookInstaller::shared() when null
    SoundEngine *sound = nullptr;         // SoundEngine::shared() when null
    LoginItem *loginItem = nullptr;         // the XDG autostart entry when null
    std::function<bool()> reduceMotion;     // false when empty
    // What the composition root supplies; each does nothing when empty.
    std::function<void(ShortcutAction)> reregisterHotKey;
    std::function<std::set<ShortcutAction>()> hotKeyConflicts;
    // The desktop's own key bindings for the shortcuts (GNOME, sway under
    // Wayland), offered in the shortcuts pane; none when null.
    DesktopShortcutBinder *desktopBindings = nullptr;
    // The connected screens as (uuid, name), in the system's order.
    std::function<QList<std::pair<QString, QString>>()> screens;
    std::function<void()> resetSidebarSize;
    std::function<void()> clearRecapHistory;
    // After the pane stored or removed the GitHub token: GitHub asked anew.
    std::function<void()> githubTokenChanged;
    // Asks the program to quit through its one quit path.
    std::function<void()> quit;
    // The program relaunched by "Restart Pebblo"; this executable when empty.
    QString executablePath;
    HttpClient *http = nullptr;           // HttpClient::shared() when null
    ModelLister *models = nullptr;        // the state's model lister when null
    QString vercelApi = QStringLiteral("https://api.vercel.com");
    // The demo mode (its "isActive" property and "toggle()"); none: the
    // general pane's demo button is off.
    QObject *demo = nullptr;
    // The workspace server of the account panes; none: it is not running.
    WorkspaceService workspaceService;
    // Opens a web page in the desktop's browser; QDesktopServices when empty.
    std::function<bool(const QUrl &)> openUrl;
    Scheduler *scheduler = nullptr; // Scheduler::main() when null
    // Shows the workspace's accounts page in the island; none: no workspace.
    std::function<void()> openAccounts;
    // The music pill's player: its "playerName" names the pill's row and its
    // playerChanged() redraws the rows. None: the catalogue's name.
    QObject *musicPlayer = nullptr;
};

// Everything the settings window's panes remember while it is open: the
// agents pane's previews and review directions, keys and addresses, and the
// general, pills and shortcuts panes' state. One object per window; its
// start values are read once, in declaration order, when it is made.
class SettingsView : public QObject
{
    Q_OBJECT

    Q_PROPERTY(bool reduceMotion READ reduceMotion CONSTANT)
    Q_PROPERTY(AppState *state READ state CONSTANT)
    PEBBLO_VIEW_STATE(QString, apiKey, ApiKey)
    PEBBLO_VIEW_STATE(QVariantList, fetchedModels, FetchedModels)
    PEBBLO_VIEW_STATE(QString, modelChoice, ModelChoice)
    PEBBLO_VIEW_STATE(QString, customModel, CustomModel)
    PEBBLO_VIEW_STATE(bool, launchAtStartup, LaunchAtStartup)
    PEBBLO_VIEW_STATE(QString, statusMessage, StatusMessage)
    PEBBLO_VIEW_STATE(bool, showDiff, ShowDiff)
    PEBBLO_VIEW_STATE(QString, pendingHookJSON, PendingHookJSON)
    PEBBLO_VIEW_STATE(bool, hookNeedsUpdate, HookNeedsUpdate)
    PEBBLO_VIEW_STATE(bool, showStatusLineDiff, ShowStatusLineDiff)
    PEBBLO_VIEW_STATE(QString, pendingStatusLineJSON, PendingStatusLineJSON)
    PEBBLO_VIEW_STATE(bool, statusLinePendingInstall, StatusLinePendingInstall)
    PEBBLO_VIEW_STATE(bool, planTogglePending, PlanTogglePending)
    PEBBLO_VIEW_STATE(bool, geminiHooksInstalled, GeminiHooksInstalled)
    PEBBLO_VIEW_STATE(bool, showGeminiDiff, ShowGeminiDiff)
    PEBBLO_VIEW_STATE(QString, pendingGeminiJSON, PendingGeminiJSON)
    PEBBLO_VIEW_STATE(bool, geminiPendingInstall, GeminiPendingInstall)
    PEBBLO_VIEW_STATE(bool, agyHooksInstalled, AgyHooksInstalled)
    PEBBLO_VIEW_STATE(bool, showAgyDiff, ShowAgyDiff)
    PEBBLO_VIEW_STATE(QString, pendingAgyJSON, PendingAgyJSON)
    PEBBLO_VIEW_STATE(bool, agyPendingInstall, AgyPendingInstall)
    PEBBLO_VIEW_STATE(bool, codexHooksInstalled, CodexHooksInstalled)
    PEBBLO_VIEW_STATE(bool, showCodexDiff, ShowCodexDiff)
    PEBBLO_VIEW_STATE(QString, pendingCodexJSON, PendingCodexJSON)
    PEBBLO_VIEW_STATE(bool, codexPendingInstall, CodexPendingInstall)
    PEBBLO_VIEW_STATE(bool, codexHooksTrusted, CodexHooksTrusted)
    PEBBLO_VIEW_STATE(bool, codexTrustBusy, CodexTrustBusy)
    Q_PROPERTY(QString codexTrustText READ codexTrustText NOTIFY changed)
    PEBBLO_VIEW_STATE(bool, copilotHooksInstalled, CopilotHooksInstalled)
    PEBBLO_VIEW_STATE(bool, showCopilotDiff, ShowCopilotDiff)
    PEBBLO_VIEW_STATE(QString, pendingCopilotJSON, PendingCopilotJSON)
    PEBBLO_VIEW_STATE(bool, copilotPendingInstall, CopilotPendingInstall)
    PEBBLO_VIEW_STATE(bool, museHooksInstalled, MuseHooksInstalled)
    PEBBLO_VIEW_STATE(bool, showMuseDiff, ShowMuseDiff)
    PEBBLO_VIEW_STATE(QString, pendingMuseJSON, PendingMuseJSON)
    PEBBLO_VIEW_STATE(bool, musePendingInstall, MusePendingInstall)
    PEBBLO_VIEW_STATE(bool, openCodePluginInstalled, OpenCodePluginInstalled)
    PEBBLO_VIEW_STATE(bool, showOpenCodeDiff, ShowOpenCodeDiff)
    PEBBLO_VIEW_STATE(QString, pendingOpenCodeContent, PendingOpenCodeContent)
    PEBBLO_VIEW_STATE(bool, openCodePendingInstall, OpenCodePendingInstall)
    PEBBLO_VIEW_STATE(bool, ampPluginInstalled, AmpPluginInstalled)
    PEBBLO_VIEW_STATE(bool, showAmpDiff, ShowAmpDiff)
    PEBBLO_VIEW_STATE(QString, pendingAmpContent, PendingAmpContent)
    PEBBLO_VIEW_STATE(bool, ampPendingInstall, AmpPendingInstall)
    PEBBLO_VIEW_STATE(bool, hermesPluginInstalled, HermesPluginInstalled)
    PEBBLO_VIEW_STATE(bool, showHermesPluginDiff, ShowHermesPluginDiff)
    PEBBLO_VIEW_STATE(QString, pendingHermesPluginContent, PendingHermesPluginContent)
    PEBBLO_VIEW_STATE(bool, hermesPluginPendingInstall, HermesPluginPendingInstall)
    PEBBLO_VIEW_STATE(bool, showHermesConfigDiff, ShowHermesConfigDiff)
    PEBBLO_VIEW_STATE(QString, pendingHermesConfigContent, PendingHermesConfigContent)
    Q_PROPERTY(bool hermesApprovalsEnabled READ hermesApprovalsEnabled WRITE setHermesApprovalsEnabled NOTIFY changed)
    PEBBLO_VIEW_STATE(bool, hermesSupportsApprovals, HermesSupportsApprovals)
    PEBBLO_VIEW_STATE(QString, googleKey, GoogleKey)
    PEBBLO_VIEW_STATE(QString, openAIKey, OpenAIKey)
    PEBBLO_VIEW_STATE(QString, ollamaURL, OllamaURL)
    PEBBLO_VIEW_STATE(QString, lmstudioURL, LmstudioURL)
    PEBBLO_VIEW_STATE(bool, connectingOllama, ConnectingOllama)
    PEBBLO_VIEW_STATE(bool, connectingLMStudio, ConnectingLMStudio)
    PEBBLO_VIEW_STATE(QString, resendKey, ResendKey)
    PEBBLO_VIEW_STATE(QString, resendFrom, ResendFrom)
    PEBBLO_VIEW_STATE(QString, n8nUrl, N8nUrl)
    PEBBLO_VIEW_STATE(QString, n8nKey, N8nKey)
    PEBBLO_VIEW_STATE(QString, vercelToken, VercelToken)
    PEBBLO_VIEW_STATE(QString, githubToken, GithubToken)
    // What the token was when last read or saved: the account link may
    // write it meanwhile, and an untouched field must not undo that.
    QString m_githubTokenSaved;
    PEBBLO_VIEW_STATE(QString, stripeKey, StripeKey)
    PEBBLO_VIEW_STATE(QString, calcomKey, CalcomKey)
    PEBBLO_VIEW_STATE(QString, notionKey, NotionKey)
    PEBBLO_VIEW_STATE(QString, slackToken, SlackToken)
    PEBBLO_VIEW_STATE(QString, clickupKey, ClickupKey)
    PEBBLO_VIEW_STATE(QString, dropboxToken, DropboxToken)
    PEBBLO_VIEW_STATE(QString, holdedKey, HoldedKey)
    PEBBLO_VIEW_STATE(QString, hubspotKey, HubspotKey)
    PEBBLO_VIEW_STATE(QString, calendlyKey, CalendlyKey)
    PEBBLO_VIEW_STATE(QString, figmaToken, FigmaToken)
    PEBBLO_VIEW_STATE(QString, airtableKey, AirtableKey)
    PEBBLO_VIEW_STATE(QString, onePasswordToken, OnePasswordToken)
    PEBBLO_VIEW_STATE(QString, docusignKey, DocusignKey)
    PEBBLO_VIEW_STATE(qulonglong, hotkeyFlags, HotkeyFlags)
    PEBBLO_VIEW_STATE(quint16, hotkeyCode, HotkeyCode)
    PEBBLO_VIEW_STATE(QStringList, vercelProjects, VercelProjects)
    PEBBLO_VIEW_STATE(bool, loadingVercel, LoadingVercel)
    PEBBLO_VIEW_STATE(QStringList, n8nWorkflows, N8nWorkflows)
    PEBBLO_VIEW_STATE(bool, loadingN8n, LoadingN8n)
    PEBBLO_VIEW_STATE(QVariantList, connectedScreens, ConnectedScreens)
    Q_PROPERTY(QString selectedSection READ selectedSection WRITE setSelectedSection NOTIFY sectionChanged)
    PEBBLO_VIEW_STATE(QVariant, colorPalettePill, ColorPalettePill)
    Q_PROPERTY(bool terminalCardsEnabled READ terminalCardsEnabled WRITE setTerminalCardsEnabled NOTIFY changed)
    PEBBLO_VIEW_STATE(int, customSoundCount, CustomSoundCount)
    PEBBLO_VIEW_STATE(QVariantList, ollamaModels, OllamaModels)
    PEBBLO_VIEW_STATE(QVariantList, lmstudioModels, LmstudioModels)
    Q_PROPERTY(bool keyringAvailable READ keyringAvailable CONSTANT)
    Q_PROPERTY(QObject *demo READ demo CONSTANT)
    Q_PROPERTY(bool canOpenAccounts READ canOpenAccounts CONSTANT)
    Q_PROPERTY(QString ollamaChatModel READ ollamaChatModel NOTIFY changed)
    Q_PROPERTY(QString lmstudioChatModel READ lmstudioChatModel NOTIFY changed)
    Q_PROPERTY(QStringList n8nFilter READ n8nFilter NOTIFY changed)
    Q_PROPERTY(QStringList vercelFilter READ vercelFilter NOTIFY changed)
    // The pickers' names as shown, in the lists' order.
    Q_PROPERTY(QStringList n8nWorkflowLabels READ n8nWorkflowLabels NOTIFY changed)
    Q_PROPERTY(QStringList vercelProjectLabels READ vercelProjectLabels NOTIFY changed)

    Q_PROPERTY(QVariantList displayModels READ displayModels NOTIFY changed)
    Q_PROPERTY(QString sectionTitle READ sectionTitle NOTIFY sectionChanged)
    Q_PROPERTY(bool planToggleOn READ planToggleOn NOTIFY changed)
    Q_PROPERTY(bool planRelayInstalled READ planRelayInstalled NOTIFY changed)
    Q_PROPERTY(bool showCodexPlanInNotch READ showCodexPlanInNotch WRITE setShowCodexPlanInNotch NOTIFY changed)
    Q_PROPERTY(QString hookScriptPath READ hookScriptPath CONSTANT)
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)
    Q_PROPERTY(double absenceMinutes READ absenceMinutes WRITE setAbsenceMinutes NOTIFY changed)
    Q_PROPERTY(QVariantList displayOptions READ displayOptions NOTIFY changed)
    Q_PROPERTY(int displayIndex READ displayIndex NOTIFY changed)
    Q_PROPERTY(QString positionText READ positionText NOTIFY changed)
    Q_PROPERTY(bool islandMoved READ islandMoved NOTIFY changed)
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY changed)
    Q_PROPERTY(QString soundPercentText READ soundPercentText NOTIFY changed)
    Q_PROPERTY(QString pillCounterText READ pillCounterText NOTIFY changed)
    Q_PROPERTY(bool pillLimitReached READ pillLimitReached NOTIFY changed)
    Q_PROPERTY(QVariantList mainPillOptions READ mainPillOptions CONSTANT)
    Q_PROPERTY(QStringList paletteColors READ paletteColors CONSTANT)

public:
    using Dependencies = SettingsViewDependencies;

    struct ModelEntry
    {
        QString id;
        QString label;
    };
    static const QList<ModelEntry> &fallbackModels();
    static constexpr const char *customModelTag = "__custom__";

    struct Section
    {
        QString id;
        QString title;
        QString icon;
        QString color;
    };
    // The sidebar's seven sections, in order.
    static const QList<Section> &sectionList();

    explicit SettingsView(Dependencies deps = {}, QObject *parent = nullptr);
    ~SettingsView() override;

    AppState *state() const { return m_deps.state; }
    bool reduceMotion() const { return m_reduceMotion; }

    bool hermesApprovalsEnabled() const;
    void setHermesApprovalsEnabled(bool value);
    QString selectedSection() const;
    void setSelectedSection(const QString &value);
    bool terminalCardsEnabled() const;
    void setTerminalCardsEnabled(bool value);

    QVariantList displayModels() const;
    QString sectionTitle() const;
    QVariantList sections() const;
    QString hookScriptPath() const;
    QString appVersion() const;

    // The sidebar: choosing a row stores it and empties the status line;
    // an empty choice changes nothing.
    Q_INVOKABLE void chooseSection(const QString &id);
    // The localised text of a key, the key itself when untranslated.
    Q_INVOKABLE static QString text(const QString &key);
    // A keyed text with a count ("%n" in it), in the plural form the table's
    // language gives that count.
    static QString countText(const QString &key, qint64 count);
    // The panes that talk to the workspace server, owned by `owner` (the
    // pane's item), so that they go with it.
    Q_INVOKABLE QObject *newAccountPane(QObject *owner);
    Q_INVOKABLE QObject *newClaudeGooglePane(QObject *owner);
    Q_INVOKABLE QObject *newRequestsPane(QObject *owner);

    // ---- Claude Code hooks -------------------------------------------------
    Q_INVOKABLE void installHooks();
    Q_INVOKABLE void confirmInstall();
    Q_INVOKABLE void uninstallHooks();
    Q_INVOKABLE void cancelHooksReview();

    // ---- Hook-file rows ------------------------------------------------------
    Q_INVOKABLE void triggerGeminiPreview(bool install);
    Q_INVOKABLE void confirmGeminiOp();
    Q_INVOKABLE void cancelGeminiReview();
    Q_INVOKABLE void triggerAgyPreview(bool install);
    Q_INVOKABLE void confirmAgyOp();
    Q_INVOKABLE void cancelAgyReview();
    Q_INVOKABLE void triggerCodexPreview(bool install);
    Q_INVOKABLE void confirmCodexOp();
    Q_INVOKABLE void cancelCodexReview();
    // Whether Codex will run the installed hooks, in the row's words.
    QString codexTrustText() const;
    // Asks Codex (off the main thread) for the installed hooks' fingerprints
    // and records them as trusted; the answer lands in the status line.
    Q_INVOKABLE void trustCodexHooks();
    // Reads again whether Codex trusts the hooks (the user may have trusted
    // them in Codex meanwhile); the agents pane asks when it comes on screen.
    Q_INVOKABLE void refreshCodexTrust();
    Q_INVOKABLE void triggerCopilotPreview(bool install);
    Q_INVOKABLE void confirmCopilotOp();
    Q_INVOKABLE void cancelCopilotReview();
    Q_INVOKABLE void triggerMusePreview(bool install);
    Q_INVOKABLE void confirmMuseOp();
    Q_INVOKABLE void cancelMuseReview();

    // ---- Plugin rows ---------------------------------------------------------
    Q_INVOKABLE void triggerOpenCodePreview(bool install);
    Q_INVOKABLE void confirmOpenCodeOp();
    Q_INVOKABLE void cancelOpenCodeReview();
    Q_INVOKABLE void triggerAmpPreview(bool install);
    Q_INVOKABLE void confirmAmpOp();
    Q_INVOKABLE void cancelAmpReview();
    Q_INVOKABLE void triggerHermesPluginPreview(bool install);
    Q_INVOKABLE void confirmHermesPluginOp();
    Q_INVOKABLE void cancelHermesPluginReview();

    // ---- Hermes approvals ----------------------------------------------------
    // The switch: stores the flag at once, then proposes the configuration.
    Q_INVOKABLE void changeHermesApprovals(bool enabled);
    Q_INVOKABLE void triggerHermesConfigPreview();
    Q_INVOKABLE void confirmHermesConfigOp();
    Q_INVOKABLE void cancelHermesConfigReview();
    // The agents pane came on screen: asks Hermes (off the main thread)
    // whether it carries approvals. Also run when the plugin flag changes.
    Q_INVOKABLE void checkHermesSupport();

    // ---- Plan usage ------------------------------------------------------------
    bool planToggleOn() const;
    Q_INVOKABLE void setPlanToggle(bool on);
    bool planRelayInstalled() const;
    bool showCodexPlanInNotch() const;
    void setShowCodexPlanInNotch(bool on);
    Q_INVOKABLE void installStatusLine();
    Q_INVOKABLE void uninstallStatusLine();
    Q_INVOKABLE void confirmStatusLine();
    Q_INVOKABLE void cancelStatusLineReview();
    // The window came on screen.
    Q_INVOKABLE void windowShown();

    // ---- Sounds ------------------------------------------------------------------
    Q_INVOKABLE void revealSoundsFolder();
    Q_INVOKABLE void reloadSounds();

    // ---- What the other panes show ---------------------------------------------------
    // A "#RRGGBB" text as an opaque colour: "#" trimmed at both ends, the rest
    // read as a hexadecimal number (0, so black, when it is not one).
    Q_INVOKABLE static QColor badgeColor(const QString &hex);
    // The Material Icons glyph standing for a system symbol name; empty when unknown.
    Q_INVOKABLE static QString glyph(const QString &symbol);
    // Catalogue pills by category: {id, name, category, color, active, main,
    // subtitle, custom, blocked, note}.
    Q_INVOKABLE QVariantList pillRows() const;
    Q_INVOKABLE void togglePill(const QString &id);
    // The integrations' stored keys: {label, stored}; values never leave C++.
    Q_INVOKABLE QVariantList integrationKeyRows() const;

    // ---- General pane -------------------------------------------------------------
    double absenceMinutes() const;
    void setAbsenceMinutes(double minutes);
    // The behaviour fields, read in the user's locale; text that is not a
    // number leaves the setting as it is.
    Q_INVOKABLE void setCloseAfterText(const QString &text);
    Q_INVOKABLE void setHideAfterText(const QString &text);
    Q_INVOKABLE static QString numberText(double value);
    QString soundPercentText() const;
    // "0 %" .. "100 %": the volume over its 0.2 range, the fraction dropped.
    static QString soundPercent(double volume);
    // {label, value, separator}: the three fixed choices, a divider, the
    // connected screens and the stored screen when it is not connected.
    QVariantList displayOptions() const;
    int displayIndex() const;
    Q_INVOKABLE void chooseDisplay(int index);
    Q_INVOKABLE void refreshConnectedScreens();
    QString positionText() const;
    bool islandMoved() const;
    Q_INVOKABLE void resetIslandPosition();
    Q_INVOKABLE void resetTaskPanelSize();
    // The island shortcut's switch and recorder.
    Q_INVOKABLE void setIslandHotkeyEnabled(bool enabled);
    Q_INVOKABLE void recordIslandHotkey(qulonglong flags, int code);
    // A key press seen by a recorder: {accepted, flags, code}. Accepted only
    // with Command (Super), Option (Alt), Control or Shift held on a key that
    // is not itself a modifier; only those four bits are kept.
    Q_INVOKABLE static QVariantMap recordKey(int qtKey, int qtModifiers, quint32 nativeScanCode);
    // What a recorder shows for a combination.
    Q_INVOKABLE static QString recorderLabel(qulonglong flags, int code);
    // Linux names: "Ctrl+Alt+" and the key as this keyboard labels it.
    static QString modifierNames(qulonglong flags);
    static QString keyName(int code);
    Q_INVOKABLE void toggleStartup(bool enabled);
    Q_INVOKABLE void clearRecapHistory();
    QVariantList languages() const;
    int languageIndex() const;
    Q_INVOKABLE void chooseLanguage(const QString &code);
    // Quits and starts this program again once the old process is gone.
    Q_INVOKABLE void restartApp();
    // The shell command that waits for a process and then runs "$1".
    static QStringList relaunchArguments(qint64 pid, const QString &executable);

    // ---- Active pills pane -----------------------------------------------------
    QString pillCounterText() const;
    bool pillLimitReached() const;
    QVariantList mainPillOptions() const;
    Q_INVOKABLE void chooseMainPill(const QString &id);
    QStringList paletteColors() const;
    // An empty colour goes back to the catalogue's.
    Q_INVOKABLE void pickPillColor(const QString &id, const QString &color);
    // The palette swatch to ring for a colour text, -1 for none.
    Q_INVOKABLE static int paletteIndex(const QString &current);
    // Why a pill cannot work yet, empty when nothing stands in its way.
    QString readinessNote(const QString &pillId) const;

    // ---- Shortcuts pane --------------------------------------------------------
    // A fresh pane model, owned by the caller (QML takes it).
    Q_INVOKABLE QObject *makeShortcutsPane();
    // ---- Chat: local model servers and provider keys -------------------------------
    // "ollama" or "lmstudio": checks the server at the typed address (the
    // default one when empty) and, when it lists models, adopts the address.
    Q_INVOKABLE void connectLocal(const QString &provider);
    // The model the chat uses with that local server.
    Q_INVOKABLE void chooseLocalModel(const QString &provider, const QString &id);
    QString ollamaChatModel() const;
    QString lmstudioChatModel() const;
    Q_INVOKABLE void applyCustomModel(const QString &model);
    // The Anthropic, Google and OpenAI keys of the chat pane into the keyring.
    Q_INVOKABLE void saveChatKeys();

    // ---- Integrations --------------------------------------------------------------
    // Whether the keyring can take new items (read once, when the view is made).
    bool keyringAvailable() const { return m_keyringAvailable; }
    QObject *demo() const { return m_deps.demo; }
    bool canOpenAccounts() const { return bool(m_deps.openAccounts); }
    Q_INVOKABLE void openAccounts()
    {
        if (m_deps.openAccounts)
            m_deps.openAccounts();
    }
    // Every typed credential into the keyring; an empty field removes its item.
    Q_INVOKABLE void saveIntegrations();
    Q_INVOKABLE void loadN8nWorkflows();
    Q_INVOKABLE void loadVercelProjects();
    // The watch filters of the two pickers ("n8n" or "vercel"); empty = all.
    QStringList n8nFilter() const;
    QStringList vercelFilter() const;
    // The listed names with hidden characters shown; the names themselves
    // are what the filters store and compare.
    QStringList n8nWorkflowLabels() const;
    QStringList vercelProjectLabels() const;
    Q_INVOKABLE bool isWatched(const QString &kind, const QString &name) const;
    Q_INVOKABLE void setWatched(const QString &kind, const QString &name, bool watched);
    Q_INVOKABLE void clearWatched(const QString &kind);
    // The item names of the keys the integrations pane saves, in save order.
    static const QStringList &integrationItems();

Q_SIGNALS:
    void changed();
    // The chosen section (its own signal, so that a pane's redraws never
    // reload the pane).
    void sectionChanged();
    // The background check's answer has been assigned.
    void hermesSupportChecked();
    // The trust request has ended, recorded or refused.
    void codexTrustFinished();

private:
    struct Row;
    void preview(const Row &row, bool install);
    void confirm(const Row &row);
    void cancel(const Row &row);
    const Row &row(int index) const;
    void setFailure(const QString &description);
    void reportPreviewError(const std::exception &error);
    // Stores or removes each (item, value); the names whose write failed.
    QStringList saveKeys(const QList<QPair<QString, QString>> &items);
    void reportSaved(const QStringList &failed, const QString &doneKey);
    void fetchN8nWorkflows(QStringList urls, QString apiKey, int idx);
    QString *integrationField(const QString &item);

    Dependencies m_deps;
    SettingsStore *m_settings = nullptr;
    std::unique_ptr<LoginItem> m_ownLoginItem;
    bool m_reduceMotion = false;
    quint64 m_hermesCheckGeneration = 0;
    bool m_keyringAvailable = false;
    // The Hermes checks run here; the view waits for them when it goes, so
    // that none outlives the installer it asks.
    QThreadPool m_checks;

};
