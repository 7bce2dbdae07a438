#pragma once

// n8n: the executions of the user's instance through its public API
// ("n8n-url" + /api/v1/executions, header X-N8N-API-KEY), once a minute.
// Executions that finished before the first poll are not announced; each
// new one becomes a run on the card, the pill's steps and state, a sound and
// a notice, unless the watch filter leaves its workflow out.

#include "integrations/poller.h"

#include "state/integration_records.h"

#include <QHash>
#include <QSet>

class N8nPoller : public Poller
{
public:
    static constexpr int keptRuns = 20;

    explicit N8nPoller(Dependencies deps = {});
    static N8nPoller &shared();

protected:
    void poll(std::function<void()> done) override;

private:
    struct Execution
    {
        qint64 id = 0;
        QString workflowId;
        QString workflowName;
        bool success = false;
        QDateTime stoppedAt;
        std::optional<QString> detail;
    };
    static std::optional<QList<Execution>> parse(const QByteArray &body);
    void announce(QList<Execution> fresh);
    void withWorkflowNames(const QUrl &base, const QString &key, std::function<void()> next);

    QSet<qint64> m_seen;
    bool m_baselined = false;
    QHash<QString, QString> m_workflowNames;
};
