/*
 * Polls five web services and turns their JSON answers into records in the app state. Each poll()
 * reads its key, calls done() at once if there is none, and otherwise sends bearer requests
 * through Poller::send(). Every path has to reach done() once, or the base class starts no further
 * poll. Vercel and Stripe also compare the answer with what they saw before, to tell news from old
 * entries; Resend, Cal.com and Notion simply replace their lists. After a failed request the old
 * lists stay: Vercel and Resend do so silently, the others can also set an error text.
 */
#include "integrations/service_pollers.h"

#include "state/app_state.h"
#include "state/island_notifications.h"
#include "state/sound_engine.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {

// Names both the task that handle() updates and the notice it raises, so the two have to use the
// same id.
const QString kVercelPill = QStringLiteral("integration_vercel");

// A missing field, a null and a value of another type all give an empty string, so callers test
// only for empty.
QString str(const QJsonObject &o, const char *name)
{
    const QJsonValue v = o.value(QLatin1String(name));
    return v.isString() ? v.toString() : QString();
}

// Empty text counts as absent, so that a value_or() fallback also applies to a field sent as "".
std::optional<QString> optStr(const QJsonObject &o, const char *name)
{
    const QJsonValue v = o.value(QLatin1String(name));
    if (!v.isString() || v.toString().isEmpty())
        return std::nullopt;
    return v.toString();
}

// Text that does not parse gives an invalid QDateTime; the record that holds it is still kept.
QDateTime isoTime(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

// The key goes into secretHeaders, apart from the ordinary headers; new requests should take it
// from here and not add it to headers themselves.
HttpRequest bearer(const QUrl &url, const QString &key)
{
    HttpRequest rq;
    rq.url = url;
    rq.timeoutMs = 20000;
    rq.headers.push_back({"Accept", "application/json"});
    rq.secretHeaders.push_back({"Authorization", "Bearer " + key.toUtf8()});
    return rq;
}

} // namespace

// ---- Vercel ---------------------------------------------------------------------

VercelPoller::VercelPoller(Dependencies deps) : Poller(std::move(deps), defaultPeriodMs)
{
    setBaseURL(QStringLiteral("https://api.vercel.com"));
}

// The instance is created at the first call and never deleted, so no destructor reaches for the
// scheduler while the program's statics are torn down. The other shared() functions here work the
// same way.
VercelPoller &VercelPoller::shared()
{
    static VercelPoller *poller = new VercelPoller();
    return *poller;
}

// Does not report errors: an unreadable body gives an empty list, the same as no deployments.
// poll() therefore checks the shape first.
QList<VercelDeployment> VercelPoller::parse(const QByteArray &body)
{
    QList<VercelDeployment> out;
    const QJsonArray list = QJsonDocument::fromJson(body).object().value(QLatin1String("deployments")).toArray();
    for (const QJsonValue &v : list) {
        const QJsonObject o = v.toObject();
        VercelDeployment d;
        d.id = str(o, "uid");
        d.projectName = str(o, "name");
        d.url = str(o, "url");
        d.state = str(o, "state").isEmpty() ? str(o, "readyState") : str(o, "state");
        // This time is in milliseconds, while Stripe's is in seconds. A JSON number arrives as a
        // double, which holds whole numbers up to 2^53 exactly, so nothing is lost here.
        d.createdAt = QDateTime::fromMSecsSinceEpoch(qint64(o.value(QLatin1String("created")).toDouble()), Qt::UTC);
        const QJsonObject meta = o.value(QLatin1String("meta")).toObject();
        d.commitMessage = optStr(meta, "githubCommitMessage");
        d.branch = optStr(meta, "githubCommitRef");
        // handle() recognises news by id alone, so an entry without one cannot be used.
        if (d.id.isEmpty())
            continue;
        // Only finished deployments pass. One that is still building is left out and first
        // appears, ready to be announced, in a poll after it has ended.
        if (d.state == QLatin1String("READY") || d.state == QLatin1String("ERROR")
            || d.state == QLatin1String("CANCELED"))
            out.append(d);
    }
    return out;
}

void VercelPoller::poll(std::function<void()> done)
{
    const auto token = secret(QStringLiteral("vercel-token"));
    if (!token) {
        done();
        return;
    }
    send(bearer(endpoint(QStringLiteral("/v6/deployments?limit=5")), *token),
         [this, done](const HttpResponse &r) {
             // Without this test an error body would parse as an empty list and clear the
             // deployments in the state.
             if (const auto doc = jsonOf(r); doc && doc->object().value(QLatin1String("deployments")).isArray())
                 handle(parse(r.body));
             done();
         });
}

void VercelPoller::handle(const QList<VercelDeployment> &deployments)
{
    // The whole list is stored; the project filter below decides only what is announced.
    state().setVercelDeployments(deployments);
    const TextSet &watched = state().vercelProjectFilter();
    // Takes the first match as the newest, relying on the order of the answer. If A was announced
    // last and the list is now C, B, A, only C is announced. An empty filter watches all projects.
    const auto first = std::find_if(deployments.cbegin(), deployments.cend(), [&](const VercelDeployment &d) {
        return watched.isEmpty() || watched.contains(d.projectName);
    });
    // Leaves m_baselined unset, so when no deployment matches yet, the first match in a later poll
    // is recorded without a notice.
    if (first == deployments.cend())
        return;
    // What was already there when the program started is not news.
    if (!std::exchange(m_baselined, true)) {
        m_lastAnnounced = first->id;
        return;
    }
    if (m_lastAnnounced == first->id)
        return;
    m_lastAnnounced = first->id;
    const bool ok = first->isSuccess();
    // Works on a copy that setTasks() writes back. If no task has the pill's id, the list goes
    // back unchanged, and the sound and notice still follow.
    TaskList tasks = state().tasks();
    for (AgentTask &task : tasks) {
        if (task.id == kVercelPill) {
            task.state = ok ? BotState::finished : BotState::error;
            // The second step is the commit message or, when there is none, the status label.
            task.steps = QStringList{first->projectName, first->commitMessage.value_or(first->statusLabel())};
        }
    }
    // The task is updated before the notice and the reveal go out, so whatever reacts to them
    // finds the new result in the state.
    state().setTasks(tasks);
    sound().play(ok ? QStringLiteral("finish") : QStringLiteral("error"));
    state().receiveNotice(kVercelPill);
    center().post(IslandNotification::hookReveal);
}

// ---- Resend ---------------------------------------------------------------------

ResendPoller::ResendPoller(Dependencies deps) : Poller(std::move(deps), defaultPeriodMs)
{
    setBaseURL(QStringLiteral("https://api.resend.com"));
}

ResendPoller &ResendPoller::shared()
{
    static ResendPoller *poller = new ResendPoller();
    return *poller;
}

// Asks for 20 emails although 5 are stored, because the size of the full answer can serve as the
// total below.
void ResendPoller::poll(std::function<void()> done)
{
    const auto key = secret(QStringLiteral("resend-api-key"));
    if (!key) {
        done();
        return;
    }
    send(bearer(endpoint(QStringLiteral("/emails?limit=20")), *key), [this, done](const HttpResponse &r) {
        const auto doc = jsonOf(r);
        const QJsonObject root = doc ? doc->object() : QJsonObject();
        // Covers a failed request and an unexpected body alike: list and total keep their last
        // values.
        if (!root.value(QLatin1String("data")).isArray()) {
            done();
            return;
        }
        const QJsonArray list = root.value(QLatin1String("data")).toArray();
        QList<ResendEmail> emails;
        for (const QJsonValue &v : list) {
            const QJsonObject o = v.toObject();
            ResendEmail e;
            e.id = str(o, "id");
            for (const QJsonValue &to : o.value(QLatin1String("to")).toArray())
                e.to.append(to.toString());
            e.subject = str(o, "subject");
            // A space between date and time is turned into the T of the ISO form before parsing;
            // text that already has the T is unaffected.
            e.createdAt = isoTime(str(o, "created_at").replace(QLatin1Char(' '), QLatin1Char('T')));
            e.lastEvent = str(o, "last_event");
            emails.append(e);
        }
        // Prefers "total", then "count", then the number of emails received. With neither field
        // and 12 emails the total is 12; this last way cannot exceed the 20 asked for.
        std::optional<qint64> total;
        if (root.value(QLatin1String("total")).isDouble())
            total = qint64(root.value(QLatin1String("total")).toDouble());
        else if (root.value(QLatin1String("count")).isDouble())
            total = qint64(root.value(QLatin1String("count")).toDouble());
        else
            total = emails.size();
        state().setResendEmails(emails.mid(0, 5));
        state().setResendTotal(total);
        done();
    });
}

// ---- Stripe ---------------------------------------------------------------------

StripePoller::StripePoller(Dependencies deps) : Poller(std::move(deps), defaultPeriodMs)
{
    setBaseURL(QStringLiteral("https://api.stripe.com"));
}

StripePoller &StripePoller::shared()
{
    static StripePoller *poller = new StripePoller();
    return *poller;
}

void StripePoller::poll(std::function<void()> done)
{
    const auto key = secret(QStringLiteral("stripe-api-key"));
    if (!key) {
        done();
        return;
    }
    // Both answers are stored together once the second one is in.
    struct Round
    {
        std::optional<std::pair<qint64, QString>> balance;
        std::optional<QList<StripePayment>> payments;
        std::optional<QString> error;
        int left = 2;
    };
    // Shared by both callbacks, which may run in either order; the last one to let go frees it.
    auto round = std::make_shared<Round>();
    auto finishOne = [this, round, done] {
        if (--round->left > 0)
            return;
        // The error is shown only if both requests failed. If one succeeded, its part is stored
        // and the other's error is dropped.
        if (round->error && !round->balance && !round->payments)
            state().setStripeError(round->error);
        else
            store(round->balance, round->payments);
        done();
    };
    send(bearer(endpoint(QStringLiteral("/v1/balance")), *key), [round, finishOne](const HttpResponse &r) {
        const auto doc = jsonOf(r);
        const QJsonArray available = doc ? doc->object().value(QLatin1String("available")).toArray() : QJsonArray();
        if (!available.isEmpty()) {
            // Only the first entry is used, so a balance held in further currencies is not shown.
            const QJsonObject first = available.first().toObject();
            round->balance = std::pair(qint64(first.value(QLatin1String("amount")).toDouble()),
                                       first.value(QLatin1String("currency")).toString());
        } else {
            // Assigned without a test, while the charges callback sets its error only if none is
            // there. When both fail, the balance error wins whichever answer comes first.
            round->error = failureText(QStringLiteral("Stripe"), r);
        }
        finishOne();
    });
    send(bearer(endpoint(QStringLiteral("/v1/charges?limit=3")), *key), [round, finishOne](const HttpResponse &r) {
        const auto doc = jsonOf(r);
        const QJsonValue data = doc ? doc->object().value(QLatin1String("data")) : QJsonValue();
        if (data.isArray()) {
            QList<StripePayment> list;
            for (const QJsonValue &v : data.toArray()) {
                const QJsonObject o = v.toObject();
                StripePayment p;
                p.id = str(o, "id");
                p.amount = qint64(o.value(QLatin1String("amount")).toDouble());
                p.currency = str(o, "currency");
                p.description = optStr(o, "description");
                p.createdAt = QDateTime::fromSecsSinceEpoch(qint64(o.value(QLatin1String("created")).toDouble()), Qt::UTC);
                p.status = str(o, "status");
                list.append(p);
            }
            round->payments = list.mid(0, 3);
        } else if (!round->error) {
            round->error = failureText(QStringLiteral("Stripe"), r);
        }
        finishOne();
    });
}

// Takes either part alone; an empty one leaves its values in the state untouched.
void StripePoller::store(std::optional<std::pair<qint64, QString>> balance,
                         std::optional<QList<StripePayment>> payments)
{
    AppState &s = state();
    if (balance) {
        s.setStripeBalance(balance->first);
        if (!balance->second.isEmpty())
            s.setStripeCurrency(balance->second);
        // A displayed 0 counts as not yet set and takes the balance at once. Otherwise the display
        // follows by the timer below: with 5000 shown, a new payment and a balance of 7000, it
        // stays at 5000 until displayDelayMs has passed.
        if (s.stripeDisplayBalance() == 0)
            s.setStripeDisplayBalance(balance->first);
    }
    bool newPayment = false;
    if (payments) {
        // The first list received is stored as it is, without a sound, since its payments may be
        // old.
        if (!std::exchange(m_listStored, true)) {
            s.setStripePayments(*payments);
        } else {
            // Merges by id. With P1, P2, P3 stored and P5, P4, P1 received, the reverse walk skips
            // P1, then prepends P4 and P5; cut to three, the list is P5, P4, P1.
            QList<StripePayment> list = s.stripePayments();
            QSet<QString> known;
            for (const auto &p : list)
                known.insert(p.id);
            // Oldest of the new ones first, so that the newest ends on top.
            for (auto it = payments->crbegin(); it != payments->crend(); ++it) {
                if (!known.contains(it->id)) {
                    list.prepend(*it);
                    newPayment = true;
                }
            }
            if (newPayment)
                s.setStripePayments(list.mid(0, 3));
        }
    }
    if (balance || payments) {
        s.setStripeLoaded(true);
        s.setStripeError(std::nullopt);
    }
    if (newPayment) {
        sound().play(QStringLiteral("finish"));
        // The timer is not cancelled with the poller, so it captures no this, only a QPointer that
        // turns null if the state is deleted. The balance is read when the timer fires, so a newer
        // one is picked up.
        QPointer<AppState> target(&s);
        scheduler().after(displayDelayMs, [target] {
            if (target)
                target->setStripeDisplayBalance(target->stripeBalance());
        });
    }
}

// ---- Cal.com --------------------------------------------------------------------

CalcomPoller::CalcomPoller(Dependencies deps) : Poller(std::move(deps), defaultPeriodMs)
{
    setBaseURL(QStringLiteral("https://api.cal.com"));
}

CalcomPoller &CalcomPoller::shared()
{
    static CalcomPoller *poller = new CalcomPoller();
    return *poller;
}

void CalcomPoller::poll(std::function<void()> done)
{
    const auto key = secret(QStringLiteral("calcom-api-key"));
    if (!key) {
        done();
        return;
    }
    HttpRequest rq = bearer(endpoint(QStringLiteral("/v2/bookings?status=upcoming&take=50")), *key);
    // Selects the version of the API whose field names are read below; change the two together.
    rq.headers.push_back({"cal-api-version", "2024-08-13"});
    send(rq, [this, done](const HttpResponse &r) {
        const auto doc = jsonOf(r);
        const QJsonValue data = doc ? doc->object().value(QLatin1String("data")) : QJsonValue();
        if (!data.isArray()) {
            // Bookings and the loaded flag stay as they were, so earlier bookings remain in the
            // state beside the error.
            state().setCalcomError(failureText(QStringLiteral("Cal.com"), r));
            done();
            return;
        }
        QList<CalcomBooking> bookings;
        for (const QJsonValue &v : data.toArray()) {
            const QJsonObject o = v.toObject();
            CalcomBooking b;
            b.id = qint64(o.value(QLatin1String("id")).toDouble());
            b.title = str(o, "title");
            b.startTime = isoTime(str(o, "start"));
            b.endTime = isoTime(str(o, "end"));
            b.status = str(o, "status");
            // Only the first attendee is kept. On an empty array first() gives an undefined value,
            // which becomes an empty object, so name and email stay unset.
            const QJsonObject attendee = o.value(QLatin1String("attendees")).toArray().first().toObject();
            b.attendeeName = optStr(attendee, "name");
            b.attendeeEmail = optStr(attendee, "email");
            // The notes come from the booking's own description, not from the attendee.
            b.attendeeNotes = optStr(o, "description");
            bookings.append(b);
        }
        state().setCalcomBookings(bookings);
        state().setCalcomLoaded(true);
        state().setCalcomError(std::nullopt);
        done();
    });
}

// ---- Notion ---------------------------------------------------------------------

NotionPoller::NotionPoller(Dependencies deps) : Poller(std::move(deps), defaultPeriodMs)
{
    setBaseURL(QStringLiteral("https://api.notion.com"));
}

NotionPoller &NotionPoller::shared()
{
    static NotionPoller *poller = new NotionPoller();
    return *poller;
}

void NotionPoller::poll(std::function<void()> done)
{
    const auto key = secret(QStringLiteral("notion-api-key"));
    if (!key) {
        done();
        return;
    }
    HttpRequest rq = bearer(endpoint(QStringLiteral("/v1/search")), *key);
    rq.method = "POST";
    rq.headers.push_back({"Notion-Version", "2022-06-28"});
    rq.headers.push_back({"Content-Type", "application/json"});
    // Asks for pages only, the last edited first, at most 10. The list is stored in the order
    // received, so this sort decides the order in the state.
    rq.body = R"({"filter":{"property":"object","value":"page"},)"
              R"("sort":{"direction":"descending","timestamp":"last_edited_time"},"page_size":10})";
    send(rq, [this, done](const HttpResponse &r) {
        const auto doc = jsonOf(r);
        const QJsonValue results = doc ? doc->object().value(QLatin1String("results")) : QJsonValue();
        if (!results.isArray()) {
            state().setNotionError(failureText(QStringLiteral("Notion"), r));
            done();
            return;
        }
        QList<NotionPage> pages;
        for (const QJsonValue &v : results.toArray()) {
            const QJsonObject o = v.toObject();
            NotionPage p;
            p.id = str(o, "id");
            p.url = str(o, "url");
            p.lastEditedAt = isoTime(str(o, "last_edited_time"));
            // Icons of another type, such as an image, leave the emoji unset.
            const QJsonObject icon = o.value(QLatin1String("icon")).toObject();
            if (str(icon, "type") == QLatin1String("emoji"))
                p.emoji = optStr(icon, "emoji");
            // The title is the one property of type "title", in pieces.
            const QJsonObject props = o.value(QLatin1String("properties")).toObject();
            // The property's name can differ between pages, so it is found by its type. Its pieces
            // are joined without a separator: "Road" and "map" give "Roadmap". A page with no
            // title text keeps an empty title.
            for (const QJsonValue &prop : props) {
                const QJsonObject po = prop.toObject();
                if (str(po, "type") != QLatin1String("title"))
                    continue;
                for (const QJsonValue &piece : po.value(QLatin1String("title")).toArray())
                    p.title += str(piece.toObject(), "plain_text");
            }
            pages.append(p);
        }
        state().setNotionPages(pages);
        state().setNotionLoaded(true);
        state().setNotionError(std::nullopt);
        done();
    });
}
