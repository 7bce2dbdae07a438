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
    disconnect(m_connection);
    m_state = state;
    if (m_state)
        m_connection = connect(m_state, &AppState::droppedFileChanged, this, &ChooseViewModel::fileChanged);
    emit appStateChanged();
    emit fileChanged();
}

QString ChooseViewModel::headlineFor(const QString &name, bool copyFailed)
{
    const char *key = copyFailed ? "file.copyFailed %@" : "file.ready %@";
    QString pattern = QCoreApplication::translate("Island", key);
    // The key is not display text; English is the table's default.
    if (pattern == QLatin1String(key))
        pattern = copyFailed ? QStringLiteral("%@ could not be copied") : QStringLiteral("%@ is ready");
    return pattern.replace(QLatin1String("%@"), name);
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
