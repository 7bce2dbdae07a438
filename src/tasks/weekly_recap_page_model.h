#pragma once

#include "tasks/recap_store.h"

#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

class AppState;
class NotificationCenter;

// The island's weekly recap page: last week's summary, fetched when the page
// appears and whenever the island turns to it, as chips and texts; its share
// button opens the share panel and "OK" collapses the island.
class WeeklyRecapPageModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY summaryChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString weekRange READ weekRange NOTIFY summaryChanged)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY summaryChanged)
    Q_PROPERTY(QString shareTitle READ shareTitle CONSTANT)
    Q_PROPERTY(QString noActivity READ noActivity CONSTANT)
    Q_PROPERTY(QString okTitle READ okTitle CONSTANT)

public:
    using ShareOpener = std::function<void(const WeeklySummary &, bool hideProjects)>;
    struct Services
    {
        RecapStore *store = nullptr;        // RecapStore::shared()
        AppState *state = nullptr;          // AppState::shared()
        NotificationCenter *center = nullptr; // the default centre
        ShareOpener openShare;              // RecapSharePanel::show
    };
    static void setDefaults(Services services);

    explicit WeeklyRecapPageModel(QObject *parent = nullptr);

    bool hasSummary() const { return m_summary.has_value(); }
    const std::optional<WeeklySummary> &summary() const { return m_summary; }
    QString title() const;
    QString weekRange() const;
    QVariantList chips() const;
    QString shareTitle() const;
    QString noActivity() const;
    QString okTitle() const;

    Q_INVOKABLE void appeared();
    Q_INVOKABLE void share();
    Q_INVOKABLE void collapse();

signals:
    void summaryChanged();

private:
    void fetch();

    Services m_services;
    std::optional<WeeklySummary> m_summary;
};
