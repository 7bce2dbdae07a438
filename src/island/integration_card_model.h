#pragma once

#include "island/calcom_card_model.h"
#include "island/github_card_model.h"
#include "model/agent_task.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <functional>
#include <optional>

class AppState;
class ScreenRecorder;
class SessionActions;

// One button of the card's action row.
struct CardAction
{
    enum class Kind {
        openHost, openVSCode, openCursor, openCodex, chat, n8nRun, pageLink, refresh, settings,
        record, recorderOptions, showVideo
    };
    enum class Look { accent, muted };

    Kind kind = Kind::settings;
    QString title;
    Look look = Look::muted;
    double opacity = 1; // of the accent colour
    bool enabled = true;
    bool operator==(const CardAction &) const = default;
};

// The card the overview draws for a pill task (the coding agents that are
// integrations: Claude Code, Codex, Cursor… and every other pill): which
// layout it takes, its title and status lines and its action row.
class IntegrationCardModel : public QObject
{
    Q_OBJECT
    // "accounts" (the prompt to set up the account), "vercelList",
    // "resend", "stripe", "githubPulse", "githubStats", "calcom" (a
    // service's own content), "n8nDetail", "vercelDetail", "githubDetail"
    // (a detail page, while showingDetail is on), "agent" (title line and
    // ticker), "tasks" and "mail" (the agenda's and the mailboxes' tickers),
    // "generic" (title, status and actions), "unavailable" (a card
    // this version does not draw yet), or empty without a task.
    Q_PROPERTY(QString content READ contentName NOTIFY changed)
    Q_PROPERTY(QString accountsHint READ accountsHint NOTIFY changed)
    // The service content: its header and rows
    // [{dot, name, age, subject, amount, first}] in order.
    Q_PROPERTY(QString headerDot READ headerDot NOTIFY changed)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY changed)
    Q_PROPERTY(QString headerSubtitle READ headerSubtitle NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rowList NOTIFY changed)
    Q_PROPERTY(QString total READ total NOTIFY changed) // Resend's count; empty when unknown
    Q_PROPERTY(QString balance READ balance NOTIFY changed)
    Q_PROPERTY(QString currency READ currency NOTIFY changed)
    Q_PROPERTY(bool animate READ animate NOTIFY changed) // the state's animations switch
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString color READ color NOTIFY changed)
    Q_PROPERTY(QString stepCounter READ stepCounter NOTIFY changed)
    Q_PROPERTY(QString statusDot READ statusDot NOTIFY changed)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY changed)
    // [{title, muted, opacity, chip, color, kind, enabled}] in row order;
    // the n8n run chip has chip set and its tint in color; kind is
    // "recorderOptions" for the button that opens the recorder's options.
    Q_PROPERTY(QVariantList actions READ actionList NOTIFY changed)
    // On: a detail page takes the place of the compact content where the
    // pill has one. Turned off whenever another pill is focused.
    Q_PROPERTY(bool showingDetail READ showingDetail WRITE setShowingDetail NOTIFY changed)
    Q_PROPERTY(GitHubCardModel *github READ github CONSTANT)
    Q_PROPERTY(CalcomCardModel *calcom READ calcom CONSTANT)
    // The n8n run and Vercel deployment detail pages.
    Q_PROPERTY(QString detailName READ detailName NOTIFY changed)
    Q_PROPERTY(QString detailAccent READ detailAccent NOTIFY changed)
    Q_PROPERTY(QString detailStatus READ detailStatus NOTIFY changed)
    Q_PROPERTY(bool hasDetailText READ hasDetailText NOTIFY changed)
    Q_PROPERTY(QString detailText READ detailText NOTIFY changed) // the run's, or the fallback sentence
    Q_PROPERTY(QString commitMessage READ commitMessage NOTIFY changed)
    Q_PROPERTY(QString branch READ branch NOTIFY changed)
    Q_PROPERTY(QString detailAge READ detailAge NOTIFY changed)
    Q_PROPERTY(QString link READ link NOTIFY changed)

public:
    // tasks: the agenda's card of the tasks pill; mail: the Gmail pill's.
    enum class Content {
        none, accounts, vercelList, resend, stripe, agent, generic, unavailable, tasks, mail,
        n8nDetail, vercelDetail, githubDetail, githubPulse, githubStats, calcom
    };

    // One row of a service's list.
    struct Row
    {
        QString dot;
        QString name;
        QString age;
        QString subject; // shown only on the first row
        QString amount;  // Stripe's "+12.34"
        bool first = false;
        bool operator==(const Row &) const = default;
    };

    // Whether the agent's hook relay or plugin is installed, by pill id.
    using HooksInstalled = std::function<bool(const QString &pillId)>;

    struct Services
    {
        SessionActions *actions = nullptr; // SessionActions::shared() when null
        HooksInstalled hooksInstalled;     // the agents' configuration files when empty
        AppState *state = nullptr;         // AppState::shared() when null
        ScreenRecorder *recorder = nullptr; // ScreenRecorder::shared() when null, made on the recorder pill
    };
    explicit IntegrationCardModel(Services services, QObject *parent = nullptr);

    void setTask(const std::optional<AgentTask> &task);

    Content content() const;
    QString contentName() const;
    QString title() const;
    QString subtitle() const;
    QString color() const { return m_task ? m_task->color : QString(); }
    QString stepCounter() const;
    QString statusDot() const;
    QString statusLabel() const;
    QList<CardAction> actions() const;
    QVariantList actionList() const;
    bool isConfigured() const;
    std::optional<QUrl> openURL() const;
    QString accountsHint() const;
    QString headerDot() const;
    QString headerTitle() const;
    QString headerSubtitle() const;
    QList<Row> rows() const;
    QVariantList rowList() const;
    QString total() const;
    QString balance() const;
    QString currency() const;
    bool animate() const;
    bool showingDetail() const { return m_showingDetail; }
    void setShowingDetail(bool on);
    GitHubCardModel *github() const { return m_github; }
    CalcomCardModel *calcom() const { return m_calcom; }
    QString detailName() const;
    QString detailAccent() const;
    QString detailStatus() const;
    bool hasDetailText() const;
    QString detailText() const;
    QString commitMessage() const;
    QString branch() const;
    QString detailAge() const;
    QString link() const;
    // The address the deployment link opens; none when it is no web address.
    std::optional<QUrl> deploymentURL() const;

    Q_INVOKABLE void trigger(int index);
    // The pulse card's rows and summary: that section, in detail.
    Q_INVOKABLE void openSection(const QString &section);
    // The Vercel list's detail button.
    Q_INVOKABLE void openDetail();
    // The detail pages' back buttons and Escape.
    Q_INVOKABLE void closeDetail();
    Q_INVOKABLE void openDeployment();
    // The island asked to open the selected item of the card.
    void activateSelection();
    // The accounts prompt's button.
    Q_INVOKABLE void openAccounts();

    // The coding agents whose readiness is their installed hooks.
    static bool isHookAgentPill(const QString &pillId);
    // A pill of the workspace or agent category that is busy or has steps.
    static bool agentSessionActive(const AgentTask &task);
    // The settings section "Settings…" opens for a pill.
    static QString settingsSection(const QString &pillId);
    static bool hooksInstalledOnDisk(const QString &pillId);
    // The chat pills that talk to a server of the user's own.
    static bool isLocalChatPill(const QString &pillId);
    // Pills whose prompt leads to the accounts whatever is stored.
    static bool alwaysAccounts(const QString &pillId);

Q_SIGNALS:
    void changed();

private:
    void refresh();
    void contentChanged();
    bool n8nHasActivity() const;
    bool readConfigured() const;
    std::optional<QString> serviceError() const; // Stripe's or Cal.com's last error
    std::optional<QString> secretFor(const QString &pillId) const;
    void openVSCode();
    std::optional<QString> installedEditor() const;
    ScreenRecorder &recorder() const;

    SessionActions &m_actions;
    mutable ScreenRecorder *m_recorder = nullptr;
    bool m_recorderWatched = false;
    HooksInstalled m_hooksInstalled;
    AppState &m_state;
    std::optional<AgentTask> m_task;
    bool m_configured = false;
    bool m_showingDetail = false;
    Content m_lastContent = Content::none;
    GitHubCardModel *m_github;
    CalcomCardModel *m_calcom;
};
