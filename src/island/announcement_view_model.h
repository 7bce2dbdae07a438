#pragma once

#include "island/integration_card_model.h"
#include "island/ticker_view_model.h"

#include <QObject>

class AppState;
class Scheduler;
class SessionActions;

// The page of an announced item: the focused task's integration card, with
// a detail flag of its own. Taps on a diff in it do nothing.
class AnnouncementViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasTask READ hasTask NOTIFY changed)
    Q_PROPERTY(IntegrationCardModel *card READ card CONSTANT)
    Q_PROPERTY(TickerViewModel *ticker READ ticker CONSTANT)

public:
    AnnouncementViewModel(AppState *state, SessionActions *actions, Scheduler *scheduler, QObject *parent = nullptr);

    bool hasTask() const { return m_hasTask; }
    IntegrationCardModel *card() const { return m_card; }
    TickerViewModel *ticker() const { return m_ticker; }

Q_SIGNALS:
    void changed();

private:
    void refresh();

    AppState *m_state;
    TickerViewModel *m_ticker;
    IntegrationCardModel *m_card;
    bool m_hasTask = false;
};
