/*
 * Feeds the focused task to the ticker and the card whenever the tasks or the focus change. Both
 * get the task before changed() is sent, and that signal reports only a task appearing or going
 * away.
 */
#include "island/announcement_view_model.h"

#include "state/app_state.h"

AnnouncementViewModel::AnnouncementViewModel(AppState *state, SessionActions *actions, Scheduler *scheduler,
                                             QObject *parent)
    : QObject(parent),
      m_state(state ? state : &AppState::shared()),
      m_ticker(new TickerViewModel(scheduler, this)),
      m_card(new IntegrationCardModel({actions, {}, m_state}, this))
{
    connect(m_state, &AppState::tasksChanged, this, &AnnouncementViewModel::refresh);
    connect(m_state, &AppState::focusIdChanged, this, &AnnouncementViewModel::refresh);
    // Fills both children before the ticker starts.
    refresh();
    m_ticker->appear();
}

void AnnouncementViewModel::refresh()
{
    const std::optional<AgentTask> task = m_state->focusTask();
    m_ticker->setTask(task);
    m_card->setTask(task);
    if (m_hasTask != task.has_value()) {
        m_hasTask = task.has_value();
        emit changed();
    }
}
