#pragma once

// The upload page's card: a bar filled by the time since the drop, eased
// out, with the file's name and a percentage, and a finished form with a
// check mark. The view asks for a new frame on every display frame while the
// page is shown. Main thread.

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <optional>

#include "state/app_state.h"
class Clock;

struct UploadFrame
{
    double fraction = 0;  // eased, 0 to 1
    double fillWidth = 0; // points of the 526-point track
    int percent = 0;
    bool tipGlow = false;
    bool finished = false;
};

class UploadingViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AppState *appState READ appState WRITE setAppState NOTIFY appStateChanged)
    Q_PROPERTY(double fillWidth READ fillWidth NOTIFY frameChanged)
    Q_PROPERTY(double fraction READ fraction NOTIFY frameChanged)
    Q_PROPERTY(bool tipGlow READ tipGlow NOTIFY frameChanged)
    Q_PROPERTY(bool finished READ finished NOTIFY frameChanged)
    Q_PROPERTY(QString percentText READ percentText NOTIFY frameChanged)
    Q_PROPERTY(QString runningText READ runningText NOTIFY fileChanged)
    Q_PROPERTY(QString finishedText READ finishedText NOTIFY fileChanged)

public:
    static constexpr double barLeft = 26;
    static constexpr double barWidth = 526;
    static constexpr double barTop = 58;

    explicit UploadingViewModel(QObject *parent = nullptr);

    AppState *appState() const { return m_state; }
    void setAppState(AppState *state);
    void setClock(Clock *clock) { m_clock = clock; }

    static UploadFrame frameAt(const QDateTime &now, const std::optional<QDateTime> &start, double duration,
                               double progress);

    double fillWidth() const { return m_frame.fillWidth; }
    double fraction() const { return m_frame.fraction; }
    bool tipGlow() const { return m_frame.tipGlow; }
    bool finished() const { return m_frame.finished; }
    QString percentText() const;
    QString runningText() const;
    QString finishedText() const;

    // One display frame: reads the clock and the state.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void appStateChanged();
    void frameChanged();
    void fileChanged();

private:
    QString fileName(const char *fallback) const;

    QPointer<AppState> m_state;
    Clock *m_clock = nullptr;
    UploadFrame m_frame;
    QList<QMetaObject::Connection> m_connections;
};
