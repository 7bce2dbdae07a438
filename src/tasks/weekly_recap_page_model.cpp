/*
 * Holds one snapshot of the weekly summary and derives the page's date range and chips from it.
 * fetch() replaces the snapshot when the page appears and when the view changes to the recap, then
 * summaryChanged() makes QML read again. Without a summary the range and chips are empty and
 * share() does nothing. The fixed texts come from WeeklyRecapText and do not depend on the
 * summary.
 */
#include "tasks/weekly_recap_page_model.h"

#include "state/app_state.h"
#include "state/island_notifications.h"
#include "tasks/recap_share_panel.h"
#include "tasks/weekly_recap_text.h"

#include <QVariantMap>

namespace {
WeeklyRecapPageModel::Services g_defaults;
} // namespace

void WeeklyRecapPageModel::setDefaults(Services services)
{
    g_defaults = std::move(services);
}

// Copies the defaults, then fills each service still unset with the shared one, so setDefaults()
// may replace just some of them and does not affect pages that already exist.
WeeklyRecapPageModel::WeeklyRecapPageModel(QObject *parent) : QObject(parent), m_services(g_defaults)
{
    if (!m_services.store)
        m_services.store = &RecapStore::shared();
    if (!m_services.state)
        m_services.state = &AppState::shared();
    if (!m_services.center)
        m_services.center = &NotificationCenter::defaultCenter();
    if (!m_services.openShare)
        m_services.openShare = [](const WeeklySummary &s, bool hide) { RecapSharePanel::show(s, hide); };
    // Passing this as the context ends the connection with the page, so the lambda cannot run on a
    // destroyed model.
    connect(m_services.state, &AppState::viewChanged, this, [this] {
        if (m_services.state->view() == IslandView::recap)
            fetch();
    });
}

void WeeklyRecapPageModel::appeared()
{
    fetch();
}

void WeeklyRecapPageModel::fetch()
{
    m_summary = m_services.store->weeklySummary();
    emit summaryChanged();
}

QString WeeklyRecapPageModel::title() const
{
    return WeeklyRecapText::localized(QStringLiteral("recap.title"));
}

QString WeeklyRecapPageModel::weekRange() const
{
    return m_summary ? WeeklyRecapText::weekRangeLabel(*m_summary) : QString();
}

QVariantList WeeklyRecapPageModel::chips() const
{
    QVariantList out;
    if (!m_summary)
        return out;
    for (const auto &chip : WeeklyRecapText::chips(*m_summary))
        out.append(QVariantMap{{QStringLiteral("value"), chip.value}, {QStringLiteral("label"), chip.label}});
    return out;
}

QString WeeklyRecapPageModel::shareTitle() const
{
    return WeeklyRecapText::localized(QStringLiteral("recap.share-image"));
}

QString WeeklyRecapPageModel::noActivity() const
{
    return WeeklyRecapText::localized(QStringLiteral("recap.no-activity"));
}

// "OK" has no entry in the English table, so without a translation the key itself is the button's
// text.
QString WeeklyRecapPageModel::okTitle() const
{
    return WeeklyRecapText::localized(QStringLiteral("OK"));
}

void WeeklyRecapPageModel::share()
{
    if (!m_summary)
        return;
    // The setting as it is at the press; an open panel keeps its own.
    m_services.openShare(*m_summary, m_services.state->recapHideProjects());
}

void WeeklyRecapPageModel::collapse()
{
    m_services.center->post(IslandNotification::islandCollapse);
}
