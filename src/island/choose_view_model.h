#pragma once

// The page after a drop: names the file and offers to ask the chat about it
// or to send it by email. Both only switch the island's page. When the copy
// into the inbox failed it says so, with the reason, and offers neither.
// Main thread.

#include <QObject>
#include <QPointer>

#include "state/app_state.h"

class ChooseViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AppState *appState READ appState WRITE setAppState NOTIFY appStateChanged)
    Q_PROPERTY(QString headline READ headline NOTIFY fileChanged)
    Q_PROPERTY(QString question READ question NOTIFY fileChanged)
    Q_PROPERTY(bool copyFailed READ copyFailed NOTIFY fileChanged)

public:
    explicit ChooseViewModel(QObject *parent = nullptr);

    AppState *appState() const { return m_state; }
    void setAppState(AppState *state);

    // "%1 is ready" with the file's name ("file" without one), or
    // "%1 could not be copied" when its copy failed.
    QString headline() const;
    static QString headlineFor(const QString &name, bool copyFailed = false);
    // The question, or why the copy failed.
    QString question() const;
    bool copyFailed() const;

    Q_INVOKABLE void ask();
    Q_INVOKABLE void sendByEmail();

Q_SIGNALS:
    void appStateChanged();
    void fileChanged();

private:
    QPointer<AppState> m_state;
    QMetaObject::Connection m_connection;
};
