/*
 * Turns the agenda into the strings and flags that one ticker card binds to. The agenda's values
 * are not cached: the getters read them anew, and several agenda signals are funnelled into the
 * single changed() that makes QML read again. The card itself remembers its colour and whether it
 * is shown, and the latter keeps tickerAppeared() and tickerDisappeared() paired, even when a
 * shown card is destroyed.
 */
#include "tasks/tasks_ticker_card_model.h"

#include "state/app_state.h"
#include "tasks/task_agenda.h"

#include <QCoreApplication>
#include <QLocale>

namespace {
TaskAgenda *g_agenda = nullptr;
AppState *g_state = nullptr;
} // namespace

// Cards copy these pointers when constructed, so a later call leaves existing cards as they are.
// Nothing here takes ownership: the agenda must outlive its cards, as a card's destructor may
// still call it.
void TasksTickerCardModel::setDefaults(TaskAgenda *agenda, AppState *state)
{
    g_agenda = agenda;
    g_state = state;
}

TasksTickerCardModel::TasksTickerCardModel(QObject *parent)
    : QObject(parent),
      m_agenda(g_agenda ? g_agenda : &TaskAgenda::shared()),
      m_state(g_state ? g_state : &AppState::shared())
{
    // The braced list only compiles while these signals share one signature; one with other
    // arguments needs its own connect().
    for (auto signal : {&TaskAgenda::itemsChanged, &TaskAgenda::linesChanged, &TaskAgenda::tickerIndexChanged,
                        &TaskAgenda::dueTodayCountChanged, &TaskAgenda::announcingChanged,
                        &TaskAgenda::unreadableChanged})
        connect(m_agenda, signal, this, &TasksTickerCardModel::changed);
}

TasksTickerCardModel::~TasksTickerCardModel()
{
    // A card that goes away while shown is no longer a ticker client.
    if (m_visible)
        m_agenda->tickerDisappeared();
}

void TasksTickerCardModel::setTaskColor(const QString &color)
{
    // changed() makes QML re-read every property of the card, so setting the same colour again
    // stays silent.
    if (color == m_taskColor)
        return;
    m_taskColor = color;
    emit changed();
}

QString TasksTickerCardModel::dotColor() const
{
    return m_agenda->announcing() ? QStringLiteral("#F5A524") : m_taskColor;
}

QString TasksTickerCardModel::title() const
{
    return m_agenda->announcing() ? m_agenda->announcingLabel() : QStringLiteral("Tasks");
}

// With the source texts, 3 open and 1 due today give "3 abiertas · 1 hoy", and 3 open with none
// due give "3 abiertas". With 0 open the due count is ignored.
QString TasksTickerCardModel::subtitle(int open, int dueToday)
{
    if (open == 0)
        return QStringLiteral("Tareas");
    // Each table gives the count its language's plural forms.
    QString text = QCoreApplication::translate("Island", "%Ln abiertas", nullptr, open);
    // The two-argument arg() fills both places in one pass, so nothing inside the first text can
    // be taken for a place marker.
    if (dueToday > 0)
        text = QCoreApplication::translate("Island", "%1 · %2 hoy").arg(text, QLocale().toString(dueToday));
    return text;
}

QString TasksTickerCardModel::subtitle() const
{
    return subtitle(m_agenda->itemCount(), m_agenda->dueTodayCount());
}

// The index counts from 0 and the label from 1: index 0 of 3 lines reads "1/3". With no line or a
// single one there is nothing to page through, so the label is empty.
QString TasksTickerCardModel::position() const
{
    const auto n = m_agenda->lines().size();
    if (n <= 1)
        return {};
    return QStringLiteral("%1/%2").arg(m_agenda->tickerIndex() + 1).arg(n);
}

bool TasksTickerCardModel::showsTicker() const
{
    return !m_agenda->lines().isEmpty();
}

QStringList TasksTickerCardModel::lines() const
{
    return m_agenda->lines();
}

int TasksTickerCardModel::tickerIndex() const
{
    return m_agenda->tickerIndex();
}

bool TasksTickerCardModel::unreadable() const
{
    return m_agenda->unreadable();
}

QString TasksTickerCardModel::emptyMessage() const
{
    return m_agenda->unreadable() ? QCoreApplication::translate("Island", "No se puede leer la lista de tareas (state.json).")
                                  : QCoreApplication::translate("Island", "Sin tareas abiertas");
}

// The flag lets one tickerAppeared() through per showing, however often QML calls this. The agenda
// is refreshed before it is told of the new viewer.
void TasksTickerCardModel::appeared()
{
    if (m_visible)
        return;
    m_visible = true;
    m_agenda->refresh();
    m_agenda->tickerAppeared();
}

void TasksTickerCardModel::disappeared()
{
    if (!m_visible)
        return;
    m_visible = false;
    m_agenda->tickerDisappeared();
}

void TasksTickerCardModel::openTasks()
{
    m_agenda->endAnnouncement();
    m_state->setMode(IslandMode::expanded);
    m_state->setView(IslandView::tasks);
}
