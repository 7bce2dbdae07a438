/*
 * Fills the application state with sample integration data and builds the sample weekly summary
 * and plan usage. Times are worked out from one reading of the clock per call, or from the time
 * the caller passes, so that the samples look recent whenever the demo runs. injectIntegrationData
 * writes through the state's setters, then makes sure the GitHub pill is there and starts the list
 * of task ids added by the demo, which runOneDemoCycle later extends. The other two methods only
 * return values and leave the state alone.
 */
#include "demo/demo_engine.h"

#include "model/pill_catalog.h"
#include "platform/clock.h"

// The made-up project "my-app" that every sample belongs to.
namespace {

// The link is built from the number alone, while the id is free text: id "my-app/auth#42" with
// number 42 links to ".../my-app/pull/42". Callers keep the two numbers equal.
GitHubPR pullRequest(const QString &id, const QString &title, qint64 number, CIState ci, ReviewState review)
{
    GitHubPR pr;
    pr.id = id;
    pr.title = title;
    pr.repo = QStringLiteral("my-app");
    pr.number = number;
    pr.url = QStringLiteral("https://github.com/demo-user/my-app/pull/%1").arg(number);
    pr.ci = ci;
    pr.review = review;
    return pr;
}

// These contacts are shared by the sample emails and the sample bookings, so that the same people
// turn up in both.
const QString kFirstPerson = QStringLiteral("Ana García");
const QString kFirstEmail = QStringLiteral("ana.garcia@example.com");
const QString kSecondPerson = QStringLiteral("Tom Becker");
const QString kSecondEmail = QStringLiteral("tom.becker@example.com");

// The date is taken in local time, because near midnight the UTC date can be a different day.
// Stepping by calendar day and then setting the hour keeps the wall-clock time right across a
// daylight-saving change, which adding 24 hours would not.
QDateTime tomorrowAt(const QDateTime &now, int hour, int minute)
{
    const QDate tomorrow = now.toLocalTime().date().addDays(1);
    return QDateTime(tomorrow, QTime(hour, minute, 0), Qt::LocalTime);
}

} // namespace

void DemoEngine::injectIntegrationData()
{
    AppState &s = *m_deps.state;
    // Read once, so that the ages of all samples are measured from the same moment.
    const QDateTime now = m_deps.clock->now();

    s.setGithubStats(GitHubStats{34, 127});
    GitHubPulse pulse;
    pulse.login = QStringLiteral("demo-user");
    pulse.myPRs = {pullRequest(QStringLiteral("my-app/auth#42"), QStringLiteral("feat: OAuth2 PKCE flow"), 42,
                               CIState::success, ReviewState::approved),
                   pullRequest(QStringLiteral("my-app/api#38"), QStringLiteral("fix: rate limit headers"), 38,
                               CIState::pending, ReviewState::pending)};
    pulse.toReview = {pullRequest(QStringLiteral("my-app/ui#21"), QStringLiteral("refactor: design system tokens"),
                                  21, CIState::success, ReviewState::pending)};
    GitHubRepoCI ci;
    ci.repo = QStringLiteral("my-app");
    ci.url = QStringLiteral("https://github.com/demo-user/my-app/actions");
    ci.branch = QStringLiteral("main");
    ci.ci = CIState::success;
    pulse.mainCI = {ci};
    pulse.fetchedAt = now;
    s.setGithubPulse(pulse);
    // Clears what an earlier fetch may have left, as the samples include no activity.
    s.setGithubActivity(std::nullopt);

    s.setStripeCurrency(QStringLiteral("eur"));
    // Both balances get the same figure, so that they agree from the start.
    s.setStripeBalance(124750);
    s.setStripeDisplayBalance(124750);
    // The loaded flag and the emptied error go together; Cal.com and Notion get the same pair
    // below.
    s.setStripeLoaded(true);
    s.setStripeError(std::nullopt);
    // Ages are given as positive seconds and subtracted: 3600 becomes one hour before now. The id
    // arrives as a plain char pointer, which QStringLiteral cannot take, hence fromLatin1;
    // descriptions come as QString because some hold a dash outside Latin-1.
    const auto payment = [&now](const char *id, qint64 amount, const QString &description, qint64 agoSeconds) {
        return StripePayment{QString::fromLatin1(id), amount, QStringLiteral("eur"), description,
                             now.addSecs(-agoSeconds), QStringLiteral("succeeded")};
    };
    s.setStripePayments({payment("py_demo1", 4900, QStringLiteral("Pro plan — monthly"), 3600),
                         payment("py_demo2", 9900, QStringLiteral("Pro plan — annual"), 7200),
                         payment("py_demo3", 2900, QStringLiteral("Starter plan"), 14400)});

    // Newest first, like the payments above: half an hour old, then one day old.
    s.setVercelDeployments({VercelDeployment{QStringLiteral("dpl_demo1"), QStringLiteral("my-app"),
                                             QStringLiteral("my-app-7f3k2c9.vercel.app"), QStringLiteral("READY"),
                                             now.addSecs(-1800), QStringLiteral("feat: auth refactor"),
                                             QStringLiteral("main")},
                            VercelDeployment{QStringLiteral("dpl_demo2"), QStringLiteral("my-app"),
                                             QStringLiteral("my-app-q81m4xd.vercel.app"), QStringLiteral("READY"),
                                             now.addSecs(-86400), QStringLiteral("fix: mobile nav"),
                                             QStringLiteral("main")}});

    // The total is a figure of its own and is not counted from the two emails listed next.
    s.setResendTotal(1284);
    s.setResendEmails({ResendEmail{QStringLiteral("re_demo1"), {kFirstEmail}, QStringLiteral("Welcome to my-app"),
                                   now.addSecs(-600), QStringLiteral("delivered")},
                       ResendEmail{QStringLiteral("re_demo2"), {kSecondEmail}, QStringLiteral("Your weekly digest"),
                                   now.addSecs(-3600), QStringLiteral("opened")}});

    // Tomorrow's times lie ahead of now at whatever hour the demo starts. The calls run from 10:00
    // to 11:00 and from 14:30 to 15:00, so they do not overlap.
    const QDateTime firstStart = tomorrowAt(now, 10, 0);
    const QDateTime secondStart = tomorrowAt(now, 14, 30);
    s.setCalcomBookings({CalcomBooking{1001, QStringLiteral("Product demo call"), firstStart, firstStart.addSecs(3600),
                                       QStringLiteral("ACCEPTED"), kFirstPerson, kFirstEmail,
                                       QStringLiteral("Interested in the Pro plan")},
                         CalcomBooking{1002, QStringLiteral("Onboarding call"), secondStart,
                                       secondStart.addSecs(1800), QStringLiteral("ACCEPTED"), kSecondPerson,
                                       kSecondEmail, std::nullopt}});
    s.setCalcomLoaded(true);
    // An error from before the demo would sit on top of the samples.
    s.setCalcomError(std::nullopt);

    // The result text speaks of three payments, as many as the Stripe samples hold; change both
    // together. The workflow's name also appears in the n8n pill of runOneDemoCycle.
    s.setN8nRuns({N8nRun{QStringLiteral("Notify on new Stripe payment"), QStringLiteral("3 payments processed"), true,
                         now.addSecs(-300)}});

    s.setNotionPages({NotionPage{QStringLiteral("notion_demo1"), QStringLiteral("Product Roadmap Q4"),
                                 QStringLiteral("\U0001F5FA\uFE0F"), now.addSecs(-1800),
                                 QStringLiteral("https://www.notion.so/demo-workspace/Product-Roadmap-Q4")},
                      NotionPage{QStringLiteral("notion_demo2"), QStringLiteral("Auth Refactor Notes"),
                                 QStringLiteral("\U0001F510"), now.addSecs(-7200),
                                 QStringLiteral("https://www.notion.so/demo-workspace/Auth-Refactor-Notes")}});
    s.setNotionLoaded(true);
    s.setNotionError(std::nullopt);

    QStringList added;
    // A GitHub pill that is already there is kept, so that the list does not end up with two of
    // the same id.
    const bool hasGithub = std::any_of(s.tasks().cbegin(), s.tasks().cend(),
                                       [](const AgentTask &t) { return t.id == QLatin1String("integration_github"); });
    if (!hasGithub) {
        // If the catalog has no such entry, the loop ends without adding a pill and the id list
        // stays empty.
        for (const PillDefinition &def : PillCatalog::available()) {
            if (def.id != QLatin1String("integration_github"))
                continue;
            AgentTask pill(def.id, def.name, def.color(), BotState::idle, {}, def.source);
            pill.isIntegration = true;
            s.setTasks(s.tasks() + TaskList{pill});
            added.append(def.id);
            break;
        }
    }
    // Replaces the list instead of extending it. A pill that was there before is left out, so the
    // list names only what this call added.
    m_demoInjectedTaskIds = added;
    s.syncMode();
}

WeeklySummary DemoEngine::demoWeeklySummary(const QDateTime &now)
{
    // ISO weeks start on Monday; the sample is the last complete week.
    const QDate today = now.toLocalTime().date();
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday. On a Thursday this steps back 1 - 4 = -3
    // days, on a Sunday -6, and on a Monday it stays on the same day.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    WeeklySummary w;
    // Seven days before this week's Monday, at local midnight.
    w.weekStart = QDateTime(monday, QTime(0, 0), Qt::LocalTime).addDays(-7);
    // Six days on is the Sunday at 00:00, the start of the week's last day and not its end.
    w.weekEnd = w.weekStart.addDays(6);
    // The figures have to fit together: 840 minutes over 23 sessions is about 37 minutes each,
    // which leaves room for a longest session of 94.
    w.totalMinutes = 840;
    w.sessionCount = 23;
    w.filesChanged = 187;
    w.linesAdded = 3412;
    w.linesRemoved = 891;
    w.commandsRun = 142;
    w.questionsAnswered = 31;
    w.permissionsAllowed = 58;
    w.permissionsDenied = 4;
    w.topAgent = QStringLiteral("Claude Code");
    w.topProject = QStringLiteral("my-app");
    w.busiestDay = QStringLiteral("Wednesday");
    w.longestSessionMinutes = 94;
    return w;
}

PlanUsage DemoEngine::demoPlanUsage() const
{
    const QDateTime now = m_deps.clock->now();
    PlanUsage usage;
    // Each time lies ahead by less than the length its field is named for: 14400 s is 4 of 5
    // hours, and 259200 s is 3 of 7 days.
    usage.fiveHour = PlanWindow{42.0, now.addSecs(14400)};
    usage.sevenDay = PlanWindow{37.0, now.addSecs(259200)};
    usage.updatedAt = now;
    return usage;
}
