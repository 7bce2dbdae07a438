#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class AppState;
class TaskAgenda;

// What the tasks card of the island shows, from the shared agenda: the dot,
// the title, the summary of open tasks and the ticker position; its taps end
// an announcement and open the island's tasks page.
class TasksTickerCardModel : public QObject
{
    Q_OBJECT
    // The tasks pill's colour ("#RRGGBB").
    Q_PROPERTY(QString taskColor READ taskColor WRITE setTaskColor NOTIFY changed)
    Q_PROPERTY(QString dotColor READ dotColor NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString position READ position NOTIFY changed)
    Q_PROPERTY(bool showsTicker READ showsTicker NOTIFY changed)
    Q_PROPERTY(QStringList lines READ lines NOTIFY changed)
    Q_PROPERTY(int tickerIndex READ tickerIndex NOTIFY changed)
    // The workspace's state file is there but cannot be read: the empty row
    // says so instead of claiming there are no tasks.
    Q_PROPERTY(bool unreadable READ unreadable NOTIFY changed)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY changed)

public:
    explicit TasksTickerCardModel(QObject *parent = nullptr);
    ~TasksTickerCardModel() override;

    // The agenda and state every new card uses (the shared ones when unset).
    static void setDefaults(TaskAgenda *agenda, AppState *state);

    QString taskColor() const { return m_taskColor; }
    void setTaskColor(const QString &color);
    QString dotColor() const;
    QString title() const;
    QString subtitle() const;
    QString position() const;
    bool showsTicker() const;
    QStringList lines() const;
    int tickerIndex() const;
    bool unreadable() const;
    QString emptyMessage() const;

    static QString subtitle(int open, int dueToday);

    Q_INVOKABLE void appeared();
    Q_INVOKABLE void disappeared();
    Q_INVOKABLE void openTasks();

signals:
    void changed();

private:
    TaskAgenda *m_agenda;
    AppState *m_state;
    QString m_taskColor = QStringLiteral("#22C55E");
    bool m_visible = false;
};
