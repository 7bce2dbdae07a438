#pragma once

#include "island/agent_target_opener.h"
#include "island/diff_card_view_model.h"
#include "island/integration_card_model.h"
#include "island/ticker_view_model.h"
#include "model/island_enums.h"
#include "model/text_rules.h"

#include <QObject>

#include <optional>

class AppState;
class NotificationCenter;
class Scheduler;
class SessionActions;

// The overview's focus card: the focused session's header and ticker, the
// diff card and plan detail laid over it, and the corner button.
class OverviewViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasAgent READ hasAgent NOTIFY changed)
    Q_PROPERTY(bool isIntegration READ isIntegration NOTIFY changed)
    Q_PROPERTY(QString agentId READ agentId NOTIFY changed)
    Q_PROPERTY(QString agentName READ agentName NOTIFY changed)
    Q_PROPERTY(QString agentColor READ agentColor NOTIFY changed)
    Q_PROPERTY(QString sourceLabel READ sourceLabel NOTIFY changed)
    Q_PROPERTY(QString stepCounter READ stepCounter NOTIFY changed)
    Q_PROPERTY(bool showingN8nDetail READ showingN8nDetail WRITE setShowingN8nDetail NOTIFY changed)
    Q_PROPERTY(int activeDiffId READ activeDiffId NOTIFY changed) // -1: none
    Q_PROPERTY(bool showsDiffCard READ showsDiffCard NOTIFY changed)
    Q_PROPERTY(bool showsPlanDetail READ showsPlanDetail NOTIFY changed)
    Q_PROPERTY(bool planDetailIsCodex READ planDetailIsCodex NOTIFY changed)
    Q_PROPERTY(bool showsCornerButton READ showsCornerButton NOTIFY changed)
    // Whether the last change of the diff card or the plan detail fades.
    Q_PROPERTY(bool diffAnimated READ diffAnimated NOTIFY changed)
    Q_PROPERTY(bool planAnimated READ planAnimated NOTIFY changed)
    Q_PROPERTY(TickerViewModel *ticker READ ticker CONSTANT)
    Q_PROPERTY(DiffCardViewModel *diffCard READ diffCard CONSTANT)
    // The card of a focused pill task (isIntegration).
    Q_PROPERTY(IntegrationCardModel *card READ card CONSTANT)

public:
    struct Services
    {
        AppState *state = nullptr;                   // AppState::shared() when null
        SessionActions *actions = nullptr;           // SessionActions::shared() when null
        NotificationCenter *notifications = nullptr; // the default centre when null
        Scheduler *scheduler = nullptr;              // Scheduler::main() when null
        IntegrationCardModel::HooksInstalled hooksInstalled; // the agents' files when empty
    };
    explicit OverviewViewModel(Services services, QObject *parent = nullptr);
    explicit OverviewViewModel(QObject *parent = nullptr);

    bool hasAgent() const { return m_agent.has_value(); }
    bool isIntegration() const { return m_agent && m_agent->isIntegration; }
    QString agentId() const { return m_agent ? m_agent->id : QString(); }
    // Hidden characters of the (folder) name shown, as on every card.
    QString agentName() const { return m_agent ? visibleText(m_agent->name) : QString(); }
    QString agentColor() const { return m_agent ? m_agent->color : QString(); }
    QString sourceLabel() const;
    QString stepCounter() const; // "2/5"; empty for one step or none
    bool showingN8nDetail() const;
    void setShowingN8nDetail(bool on);
    int activeDiffId() const { return m_activeDiffId ? int(*m_activeDiffId) : -1; }
    bool showsDiffCard() const { return m_showsDiff; }
    bool showsPlanDetail() const;
    bool planDetailIsCodex() const;
    bool showsCornerButton() const;
    bool diffAnimated() const { return m_diffAnimated; }
    bool planAnimated() const { return m_planAnimated; }
    TickerViewModel *ticker() const { return m_ticker; }
    DiffCardViewModel *diffCard() const { return m_diffCard; }
    IntegrationCardModel *card() const { return m_card; }

    // A diff step or a diff in the integration card was tapped.
    Q_INVOKABLE void diffTap(int diffId);
    Q_INVOKABLE void dismissDiff();
    Q_INVOKABLE void openTarget();
    void toggleDiff();

    static QString sourceLabel(AgentSource source);
    static QString stepCounter(qint64 stepIndex, qsizetype stepCount);

Q_SIGNALS:
    void changed();

private:
    void refresh();
    void focusChanged();
    void viewChanged();
    void modeChanged();

    AppState *m_state;
    SessionActions *m_actions;
    NotificationCenter *m_notifications;
    std::optional<AgentTask> m_agent;
    std::optional<qint64> m_activeDiffId;
    TickerViewModel *m_ticker;
    DiffCardViewModel *m_diffCard;
    IntegrationCardModel *m_card;
    std::uint64_t m_toggleToken = 0;
    std::uint64_t m_activateToken = 0;
    bool m_cardDetailShown = false;
    bool m_diffAnimated = false;
    bool m_showsDiff = false;
    bool m_refreshed = false; // the first refresh always announces
    bool m_planAnimated = true; // the header pill opens it with a fade
};
