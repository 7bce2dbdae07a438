/*
 * Exposes the chat history as role and text maps, rebuilt in full on each read, and passes on the
 * state's change signal so that views read it again.
 */
#include "island/demo_chat_view_model.h"

DemoChatViewModel::DemoChatViewModel(QObject *parent) : QObject(parent) {}

void DemoChatViewModel::setAppState(AppState *state)
{
    if (m_state == state)
        return;
    disconnect(m_connection);
    m_state = state;
    if (m_state)
        m_connection = connect(m_state, &AppState::chatHistoryChanged, this, &DemoChatViewModel::messagesChanged);
    emit appStateChanged();
    emit messagesChanged();
}

QVariantList DemoChatViewModel::messages() const
{
    QVariantList out;
    // The QPointer clears itself when the state is destroyed; the list is then empty.
    if (!m_state)
        return out;
    for (const ChatMessage &m : m_state->chatHistory())
        out.append(QVariantMap{
            {QStringLiteral("role"), m.role == ChatRole::user ? QStringLiteral("user") : QStringLiteral("assistant")},
            {QStringLiteral("text"), m.content}});
    return out;
}
