/*
 * Turns the state's dropped file into a headline and a question, and the two answers into page
 * switches. The file is not cached: the getters read the state afresh, and its droppedFileChanged
 * is passed on as fileChanged so that bindings read again.
 */
#include "island/choose_view_model.h"

#include "model/island_enums.h"
#include "model/text_rules.h"
#include "state/app_state.h"

#include <QCoreApplication>

ChooseViewModel::ChooseViewModel(QObject *parent) : QObject(parent) {}

void ChooseViewModel::setAppState(AppState *state)
{
    if (m_state == state)
        return;
    // Without this a replaced state that lives on would still trigger fileChanged here.
    disconnect(m_connection);
    m_state = state;
    if (m_state)
        m_connection = connect(m_state, &AppState::droppedFileChanged, this, &ChooseViewModel::fileChanged);
    emit appStateChanged();
    emit fileChanged();
}

QString ChooseViewModel::headlineFor(const QString &name, bool copyFailed)
{
    return (copyFailed ? QCoreApplication::translate("Island", "%1 could not be copied")
                       : QCoreApplication::translate("Island", "%1 is ready"))
        .arg(name);
}

QString ChooseViewModel::headline() const
{
    return headlineFor(m_state && m_state->droppedFile() ? visibleText(m_state->droppedFile()->name) : QStringLiteral("file"),
                       copyFailed());
}

bool ChooseViewModel::copyFailed() const
{
    return m_state && m_state->droppedFile() && !m_state->droppedFile()->copyFailure.isEmpty();
}

QString ChooseViewModel::question() const
{
    // A true copyFailed() implies a state and a dropped file, so both can be dereferenced without
    // another check.
    if (copyFailed())
        return visibleText(m_state->droppedFile()->copyFailure);
    return QCoreApplication::translate("Island", "What do you want to do with it?");
}

void ChooseViewModel::ask()
{
    if (m_state && !copyFailed())
        m_state->setView(IslandView::prompt);
}

void ChooseViewModel::sendByEmail()
{
    if (m_state && !copyFailed())
        m_state->setView(IslandView::mail);
}
