/*
 * Advances the dash phase and breath angle of an outline and works out its border opacity. A chain
 * of one-shot scheduler calls does the stepping, and m_timer holds the token of the pending call,
 * so it doubles as the running flag. The chain starts when the state's view is upload; it ends
 * when a view or state change finds otherwise, on removed() or in the destructor.
 */
#include "island/upload_view_model.h"

#include "model/island_enums.h"
#include "state/app_state.h"

#include <QCoreApplication>

#include <cmath>

UploadViewModel::UploadViewModel(QObject *parent) : QObject(parent) {}

UploadViewModel::~UploadViewModel()
{
    stopTimer();
}

void UploadViewModel::setAppState(AppState *state)
{
    if (m_state == state)
        return;
    for (const auto &c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_state = state;
    if (m_state) {
        m_connections << connect(m_state, &AppState::fileDragOverChanged, this, [this] {
            emit dragOverChanged();
            emit tick();
        }) << connect(m_state, &AppState::viewChanged, this, &UploadViewModel::viewChanged);
    }
    emit appStateChanged();
    emit dragOverChanged();
    emit tick();
    // Added to the island's views: animate only when this is the page shown.
    if (m_state && m_state->view() == IslandView::upload)
        startTimer();
    else
        stopTimer();
}

bool UploadViewModel::dragOver() const
{
    return m_state && m_state->fileDragOver();
}

double UploadViewModel::borderOpacity() const
{
    if (dragOver())
        return 0.65;
    // The sine is mapped from -1..1 to 0..1 before scaling: angle 0 gives 0.11 + 0.04 * 0.5 =
    // 0.13. At 0.045 per 50 ms tick, a full breath takes about 140 ticks, or 7 seconds.
    return 0.11 + 0.04 * (std::sin(m_breathAngle) * 0.5 + 0.5);
}

QString UploadViewModel::title()
{
    return QCoreApplication::translate("Island", "Drop your files here");
}

void UploadViewModel::removed()
{
    stopTimer();
}

void UploadViewModel::viewChanged()
{
    if (m_state && m_state->view() == IslandView::upload)
        startTimer();
    else
        stopTimer();
}

void UploadViewModel::startTimer()
{
    if (m_timer)
        return;
    schedule();
    emit animatingChanged();
}

void UploadViewModel::schedule()
{
    Scheduler &s = m_scheduler ? *m_scheduler : Scheduler::main();
    QPointer<UploadViewModel> self(this);
    m_timer = s.after(tickMs, [self] {
        if (!self || !self->m_timer)
            return;
        self->m_dashPhase += phaseStep;
        self->m_breathAngle += breathStep;
        // The next call is booked before tick() goes out, so a slot that stops the animation
        // cancels that call; booked afterwards, it would restart what the slot had stopped.
        self->schedule();
        emit self->tick();
    });
}

void UploadViewModel::stopTimer()
{
    if (!m_timer)
        return;
    (m_scheduler ? *m_scheduler : Scheduler::main()).cancel(*m_timer);
    m_timer.reset();
    emit animatingChanged();
}
