#pragma once

// The page after a drop: names the file and offers to ask the chat about it
// or to send it by email. Both only switch the island's page. Main thread.

#include <QObject>
#include <QPointer>

#include "state/app_state.h"

class ChooseViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AppState *appState READ appState WRITE setAppState NOTIFY appStateChanged)
    Q_PROPERTY(QString headline READ headline NOTIFY fileChanged)
    Q_PROPERTY(QString question READ question CONSTANT)

public:
    explicit ChooseViewModel(QObject *parent = nullptr);

    AppState *appState() const { return m_state; }
    void setAppState(AppState *state);

    // "file.ready %@" with the file's name ("file" without one).
    QString headline() const;
    static QString headlineFor(const QString &name);
    static QString question();

    Q_INVOKABLE void ask();
    Q_INVOKABLE void sendByEmail();

Q_SIGNALS:
    void appStateChanged();
    void fileChanged();

private:
    QPointer<AppState> m_state;
    QMetaObject::Connection m_connection;
};
