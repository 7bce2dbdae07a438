#pragma once

// The drop page's card: its marching, breathing dashed outline and its green
// look while a file is dragged over the island. The 20 Hz animation runs
// only while the page is "upload" and the card is built; its phase survives
// a stop and a restart. Main thread.

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

#include "platform/clock.h"

#include "state/app_state.h"

class UploadViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AppState *appState READ appState WRITE setAppState NOTIFY appStateChanged)
    Q_PROPERTY(bool dragOver READ dragOver NOTIFY dragOverChanged)
    Q_PROPERTY(double dashPhase READ dashPhase NOTIFY tick)
    Q_PROPERTY(double breathAngle READ breathAngle NOTIFY tick)
    Q_PROPERTY(double borderOpacity READ borderOpacity NOTIFY tick)
    Q_PROPERTY(bool animating READ animating NOTIFY animatingChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QStringList kinds READ kinds CONSTANT)

public:
    static constexpr int tickMs = 50;
    static constexpr double phaseStep = 1;
    static constexpr double breathStep = 0.045;

    explicit UploadViewModel(QObject *parent = nullptr);
    ~UploadViewModel() override;

    AppState *appState() const { return m_state; }
    // Giving the state is the card being added to the island's views.
    void setAppState(AppState *state);
    void setScheduler(Scheduler *scheduler) { m_scheduler = scheduler; }

    bool dragOver() const;
    double dashPhase() const { return m_dashPhase; }
    double breathAngle() const { return m_breathAngle; }
    // 0.65 while dragging, else 0.11 to 0.15 with the breath.
    double borderOpacity() const;
    bool animating() const { return m_timer.has_value(); }
    static QString title();
    static QStringList kinds() { return {QStringLiteral("PDF"), QCoreApplication::translate("Island", "Images"), QCoreApplication::translate("Island", "Code"), QCoreApplication::translate("Island", "Docs")}; }

    // The card leaving the island's views.
    Q_INVOKABLE void removed();

Q_SIGNALS:
    void appStateChanged();
    void dragOverChanged();
    void tick();
    void animatingChanged();

private:
    void startTimer();
    void stopTimer();
    void schedule();
    void viewChanged();

    QPointer<AppState> m_state;
    Scheduler *m_scheduler = nullptr;
    std::optional<Scheduler::Token> m_timer;
    double m_dashPhase = 0;
    double m_breathAngle = 0;
    QList<QMetaObject::Connection> m_connections;
};
