#pragma once

// The demo's chat as the island shows it natively during the demo's chat
// step: the application state's chat history, one entry per message, its
// role and its text as it grows.

#include <QObject>
#include <QPointer>
#include <QVariantList>

#include "state/app_state.h"

class DemoChatViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AppState *appState READ appState WRITE setAppState NOTIFY appStateChanged)
    // Each entry: {"role": "user" or "assistant", "text": the content}.
    Q_PROPERTY(QVariantList messages READ messages NOTIFY messagesChanged)

public:
    explicit DemoChatViewModel(QObject *parent = nullptr);

    AppState *appState() const { return m_state; }
    void setAppState(AppState *state);
    QVariantList messages() const;

Q_SIGNALS:
    void appStateChanged();
    void messagesChanged();

private:
    QPointer<AppState> m_state;
    QMetaObject::Connection m_connection;
};
