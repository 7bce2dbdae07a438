/*
 * Asks an n8n server for its latest executions and announces those that have ended since the last
 * look. Answers are parsed into ended runs, m_seen filters out the ids already handled, and the
 * first good answer only fills that set. Workflow names that are missing are fetched before
 * anything is announced. Each announcement then updates the run list and the pill's task, plays a
 * sound and sends a notice.
 */
#include "integrations/n8n_poller.h"

#include "state/app_state.h"
#include "state/sound_engine.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <climits>

namespace {

const QString kN8nPill = QStringLiteral("integration_n8n");

HttpRequest n8nRequest(const QUrl &url, const QString &key)
{
    HttpRequest rq;
    rq.url = url;
    rq.timeoutMs = 20000;
    rq.headers.push_back({"Accept", "application/json"});
    rq.secretHeaders.push_back({"X-N8N-API-KEY", key.toUtf8()});
    return rq;
}

// Appends to the base as text so that a server living under a path keeps it: "/n8n/" and
// "/api/v1/workflows" give "/n8n/api/v1/workflows". Resolving the second as a URL would replace
// the first.
QUrl under(const QUrl &base, const QString &pathAndQuery)
{
    QString root = base.toString();
    while (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return QUrl(root + pathAndQuery);
}

// A one-line account of a successful run: how many items its last node gave.
std::optional<QString> outputSummary(const QJsonObject &resultData)
{
    const QString last = resultData.value(QLatin1String("lastNodeExecuted")).toString();
    if (last.isEmpty())
        return std::nullopt;
    const QJsonArray runs = resultData.value(QLatin1String("runData")).toObject().value(last).toArray();
    const QJsonArray main = runs.last().toObject().value(QLatin1String("data")).toObject()
                                .value(QLatin1String("main")).toArray();
    // "main" holds one array of items for each output of the node, and the first output is the one
    // counted. A node without any output gives 0.
    const qsizetype items = main.isEmpty() ? 0 : main.first().toArray().size();
    // The node's name as n8n sent it; the count in the language's plural form.
    const int count = items > INT_MAX ? INT_MAX : int(items);
    // translate fills in the count and leaves %1 in place, so the node's name is put in
    // afterwards.
    return QCoreApplication::translate("Island", "%1 · %Ln items", nullptr, count).arg(last);
}

} // namespace

N8nPoller::N8nPoller(Dependencies deps) : Poller(std::move(deps), defaultPeriodMs) {}

N8nPoller &N8nPoller::shared()
{
    static N8nPoller *poller = new N8nPoller();
    return *poller;
}

// None means the answer was not a list of executions; an empty list is a good answer from a server
// with nothing to show, and poll treats the two differently.
std::optional<QList<N8nPoller::Execution>> N8nPoller::parse(const QByteArray &body)
{
    const QJsonValue data = QJsonDocument::fromJson(body).object().value(QLatin1String("data"));
    if (!data.isArray())
        return std::nullopt;
    QList<Execution> out;
    for (const QJsonValue &v : data.toArray()) {
        const QJsonObject o = v.toObject();
        const QString status = o.value(QLatin1String("status")).toString();
        const bool finished = o.value(QLatin1String("finished")).toBool();
        const bool failed = status == QLatin1String("error") || status == QLatin1String("crashed")
                            || status == QLatin1String("failed");
        // A failed status is enough even when "finished" is false. Runs skipped here never reach
        // m_seen, so they are still announced once they have ended.
        if (!failed && !(finished || status == QLatin1String("success")))
            continue; // still running or waiting
        Execution e;
        const QJsonValue id = o.value(QLatin1String("id"));
        // Ids are accepted as text or as a number, so "42" and 42 both become 42.
        e.id = id.isString() ? id.toString().toLongLong() : qint64(id.toDouble());
        const QJsonValue wf = o.value(QLatin1String("workflowId"));
        e.workflowId = wf.isString() ? wf.toString() : QString::number(qint64(wf.toDouble()));
        e.workflowName = o.value(QLatin1String("workflowData")).toObject().value(QLatin1String("name")).toString();
        e.success = !failed;
        e.stoppedAt = QDateTime::fromString(o.value(QLatin1String("stoppedAt")).toString(), Qt::ISODateWithMs);
        const QJsonObject resultData = o.value(QLatin1String("data")).toObject()
                                           .value(QLatin1String("resultData")).toObject();
        if (failed) {
            const QString message = resultData.value(QLatin1String("error")).toObject()
                                        .value(QLatin1String("message")).toString();
            if (!message.isEmpty())
                e.detail = message;
        } else {
            e.detail = outputSummary(resultData);
        }
        out.append(e);
    }
    return out;
}

void N8nPoller::poll(std::function<void()> done)
{
    const auto address = secret(QStringLiteral("n8n-url"));
    const auto key = secret(QStringLiteral("n8n-api-key"));
    // An address without an explicit http or https scheme is not used: the
    // key would otherwise go in clear or to something that is not a server.
    const auto base = address ? HttpClient::checkedUrl(*address) : std::nullopt;
    if (!base || !key) {
        done();
        return;
    }
    const QUrl url = under(*base, QStringLiteral("/api/v1/executions?limit=20&includeData=true"));
    HttpRequest rq = n8nRequest(url, *key);
    // includeData brings the node data needed for the summary and the error text, which can make
    // answers large; this bounds what is accepted.
    rq.maxBodyBytes = 8 * 1024 * 1024;
    send(rq, [this, done, base = *base, key = *key](const HttpResponse &r) {
        const auto executions = r.isSuccess() ? parse(r.body) : std::nullopt;
        if (!executions) {
            done();
            return;
        }
        QList<Execution> fresh;
        for (const Execution &e : *executions) {
            if (!m_seen.contains(e.id))
                fresh.append(e);
            // Marking the id inside the loop also drops a second copy of it within the same
            // answer.
            m_seen.insert(e.id);
        }
        // Older ids than any the service still lists cannot come back.
        if (m_seen.size() > 1000 && !executions->isEmpty()) {
            const qint64 oldest = std::min_element(executions->cbegin(), executions->cend(),
                                                   [](const Execution &a, const Execution &b) { return a.id < b.id; })->id;
            // If the lowest id still listed is 5001, everything below 5001 goes and the listed
            // ones stay known.
            m_seen.removeIf([oldest](qint64 id) { return id < oldest; });
        }
        // The first good answer is the baseline: its runs are remembered but not announced, or
        // each program start would replay old ones. A failed request does not use up this step.
        if (!std::exchange(m_baselined, true)) {
            done();
            return;
        }
        // Names are asked for only when a fresh run has none and its workflow is not remembered,
        // so most looks with nothing new cost one request.
        const bool needNames = std::any_of(fresh.cbegin(), fresh.cend(), [this](const Execution &e) {
            return e.workflowName.isEmpty() && !m_workflowNames.contains(e.workflowId);
        });
        if (!needNames) {
            announce(fresh);
            done();
            return;
        }
        withWorkflowNames(base, key, [this, fresh, done] {
            announce(fresh);
            done();
        });
    });
}

// Calls next even when the request fails; announce then shows the workflow's id in place of its
// name.
void N8nPoller::withWorkflowNames(const QUrl &base, const QString &key, std::function<void()> next)
{
    send(n8nRequest(under(base, QStringLiteral("/api/v1/workflows?limit=250")), key),
         [this, next](const HttpResponse &r) {
             if (const auto doc = jsonOf(r)) {
                 for (const QJsonValue &v : doc->object().value(QLatin1String("data")).toArray()) {
                     const QJsonObject o = v.toObject();
                     const QJsonValue id = o.value(QLatin1String("id"));
                     // The key is formed the same way as workflowId in parse, so a 7 sent here
                     // matches a "7" sent there.
                     m_workflowNames.insert(id.isString() ? id.toString() : QString::number(qint64(id.toDouble())),
                                            o.value(QLatin1String("name")).toString());
                 }
             }
             next();
         });
}

void N8nPoller::announce(QList<Execution> fresh)
{
    // Sorted upwards because each run is put at the front: 9, 7, 8 are announced as 7, 8, 9 and
    // the list then reads 9, 8, 7.
    std::sort(fresh.begin(), fresh.end(), [](const Execution &a, const Execution &b) { return a.id < b.id; });
    const TextSet &watched = state().n8nWorkflowFilter();
    for (Execution &e : fresh) {
        if (e.workflowName.isEmpty())
            e.workflowName = m_workflowNames.value(e.workflowId, e.workflowId);
        // An empty filter lets everything through. The test comes after the name has been filled
        // in, since the filter holds names.
        if (!watched.isEmpty() && !watched.contains(e.workflowName))
            continue;
        QList<N8nRun> runs = state().n8nRuns();
        runs.prepend(N8nRun{e.workflowName, e.detail, e.success, e.stoppedAt});
        state().setN8nRuns(runs.mid(0, keptRuns));
        // The tasks are read again for each run, so every pass builds on the last and the pill
        // ends up showing the newest run. Without a matching task, the sound and the notice still
        // go out.
        TaskList tasks = state().tasks();
        for (AgentTask &task : tasks) {
            if (task.id != kN8nPill)
                continue;
            task.steps = e.detail ? QStringList{e.workflowName, *e.detail} : QStringList{e.workflowName};
            task.state = e.success ? BotState::finished : BotState::error;
        }
        state().setTasks(tasks);
        sound().play(e.success ? QStringLiteral("finish") : QStringLiteral("error"));
        state().receiveNotice(kN8nPill);
    }
}
