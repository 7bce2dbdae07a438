#pragma once

// The Claude or Codex plan card as QML draws it: the reading of the shared
// state, the card's own clock (advanced every 30 seconds) and the texts,
// colours and bar widths of its rows.

#include "state/plan_usage.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantList>

#include <optional>

class AppState;
class Clock;

class PlanCardModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *appState READ appStateObject WRITE setAppStateObject NOTIFY changed)
    Q_PROPERTY(bool codex READ codex WRITE setCodex NOTIFY changed)
    Q_PROPERTY(QString dotColor READ dotColor NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    // Each row: label, hasWindow, percent, fillWidth, color, reset.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool showResets READ codex NOTIFY changed)
    Q_PROPERTY(QString resetsLabel READ resetsLabel CONSTANT)
    Q_PROPERTY(QString resetsText READ resetsText NOTIFY changed)

public:
    static constexpr int tickMs = 30000;

    explicit PlanCardModel(QObject *parent = nullptr);

    QObject *appStateObject() const;
    void setAppStateObject(QObject *state);
    void setAppState(AppState *state);
    bool codex() const { return m_codex; }
    void setCodex(bool on);
    // Readings given directly (tests, previews); they take the place of the state's.
    void setClaudeUsage(std::optional<PlanUsage> usage);
    void setCodexUsage(std::optional<CodexPlanUsage> usage);
    // The card's clock starts at `clock.now()` and moves only by tick().
    void setClock(const Clock *clock);
    QDateTime now() const { return m_now; }
    void tick();

    QString dotColor() const;
    QString title() const;
    QString subtitle() const;
    QVariantList rows() const;
    QString resetsLabel() const;
    QString resetsText() const;

signals:
    void changed();

private:
    std::optional<PlanUsage> claude() const;
    std::optional<CodexPlanUsage> codexUsage() const;
    static QVariantMap row(const QString &label, const std::optional<PlanWindow> &window, const QDateTime &now,
                           bool weekly);

    QPointer<AppState> m_state;
    const Clock *m_clock = nullptr;
    bool m_codex = false;
    std::optional<std::optional<PlanUsage>> m_claudeGiven;
    std::optional<std::optional<CodexPlanUsage>> m_codexGiven;
    QDateTime m_now;
    QTimer m_timer;
    std::vector<QMetaObject::Connection> m_connections;
};
