// The service contents of the pill card: which content a service pill
// takes, its status, its rows and counts, the page and refresh buttons, the
// accounts prompt; and the card on screen fed by a poller that talks to a
// loopback fake of the service.

#include "integrations/github_poller.h"
#include "integrations/n8n_poller.h"
#include "integrations/service_pollers.h"
#include "island/integration_card_model.h"
#include "island/overview_view_model.h"
#include "platform/http_client.h"
#include "platform/memory_secret_backend.h"
#include "session_views_qml.h"
#include "state/keychain_store.h"
#include "support/fake_github_api.h"
#include "support/fake_http_server.h"
#include "support/hostile_names.h"
#include "support/wait_for.h"

#include <QTemporaryDir>

namespace {

// A service pill at rest: idle, at step 0, without steps. What the card shows beyond the name and
// colour therefore comes from the state, the secrets, or what a test sets on the task afterwards.
AgentTask pill(const QString &id, const QString &name, const QString &color = QStringLiteral("#7C5CFF"))
{
    return AgentTask(id, name, color, BotState::idle, 0, {}, AgentSource::agent, true);
}

// A card without a screen. Its initializer uses actions and state, which exist by then because the
// base is built before this struct's own members. The callback answers false to every id.
struct ServiceBench : SessionBench
{
    IntegrationCardModel card{{&actions, [](const QString &) { return false; }, state.get()}};

    // Titles in the order that trigger() counts them, so one comparison shows a missing, extra or
    // misplaced button.
    QStringList titles() const
    {
        QStringList out;
        for (const CardAction &a : card.actions())
            out << a.title;
        return out;
    }
    // Counted back from the bench's clock and not the machine's, so an age close to a limit, such
    // as 119 s, cannot slip over it while the test runs.
    QDateTime ago(qint64 seconds) const { return time.now().addSecs(-seconds); }
};

TEST(ServiceCards, ContentStatusAndActionsBeforeAnyData)
{
    // One pill with its stored secrets and what the card must give for it. The two contents
    // exclude each other's fields: the accounts prompt has a hint but no dot, label or buttons,
    // while the generic content has a dot and a label but no hint.
    struct Case
    {
        QString id;
        QHash<QString, QString> secrets;
        QString content, dot, label;
        QStringList actions;
        QString hint;
    };
    const QString settings = QStringLiteral("Settings…");
    // Being connected and having a page button are separate things. n8n with a key but no usable
    // address is connected and has no button, while an address with a blank in front and a line
    // break behind still gives one.
    const QList<Case> cases = {
        {"integration_vercel", {}, "generic", "#F4505E", "Key not configured", {"Open Svc", settings}, ""},
        // An empty stored key counts as set.
        {"integration_vercel", {{"vercel-token", ""}}, "generic", "#22C55E", "Connected · loading…", {"Open Svc"}, ""},
        {"integration_resend", {{"resend-api-key", "re_1"}}, "generic", "#22C55E", "Connected · loading…",
         {"Open Svc"}, ""},
        {"integration_stripe", {}, "generic", "#F4505E", "Key not configured", {"Open Svc", settings}, ""},
        {"integration_stripe", {{"stripe-api-key", "sk"}}, "generic", "#22C55E", "Connected · loading…",
         {"Open Svc", "Refresh"}, ""},
        {"integration_calcom", {{"calcom-api-key", "cal"}}, "generic", "#22C55E", "Connected · loading…",
         {"Open Svc", "Refresh"}, ""},
        // n8n's page is the user's own server, and only a web page.
        {"integration_n8n", {{"n8n-api-key", "k"}}, "generic", "#22C55E", "Connected · loading…", {}, ""},
        {"integration_n8n", {{"n8n-api-key", "k"}, {"n8n-url", "file:///etc/passwd"}}, "generic", "#22C55E",
         "Connected · loading…", {}, ""},
        {"integration_n8n", {{"n8n-api-key", "k"}, {"n8n-url", " https://n8n.example.org/\n"}}, "generic",
         "#22C55E", "Connected · loading…", {"Open Svc"}, ""},
        {"ai_google", {{"google-api-key", "g"}}, "generic", "#22C55E", "Key configured · gemini-x", {"Chat with Svc"},
         ""},
        {"ai_google", {}, "generic", "#F4505E", "Key not configured", {settings}, ""},
        {"ai_ollama", {}, "generic", "#F4505E", "Not connected", {settings}, ""},
        // The accounts prompt: GitHub without its token, and always for these.
        {"integration_github", {}, "accounts", "", "", {}, "Accede mediante tu cuenta desde Cuentas."},
        {"integration_github", {{"github-token", "t"}}, "generic", "#22C55E", "Connected · loading…", {"Open Svc"},
         ""},
        {"ai_anthropic", {{"anthropic-api-key", "k"}}, "accounts", "", "", {}, "Accede mediante tu cuenta desde Cuentas."},
        {"integration_notion", {{"notion-api-key", "k"}}, "accounts", "", "", {},
         "Conecta tu espacio y busca páginas desde Cuentas."},
    };
    for (const Case &c : cases) {
        // A new bench for each row, so no secret is carried from one service to the next. The
        // Google model name is set every time, and the row for ai_google with its key is the one
        // that shows it.
        ServiceBench b;
        b.actions.secrets = c.secrets;
        b.state->setGoogleChatModel(QStringLiteral("gemini-x"));
        b.card.setTask(pill(c.id, QStringLiteral("Svc")));
        // Several rows share an id, so the message also names the stored secrets. Their values are
        // not part of it.
        const std::string what = (c.id + " " + c.secrets.keys().join(',')).toStdString();
        EXPECT_EQ(b.card.contentName(), c.content) << what;
        EXPECT_EQ(b.card.statusDot(), c.dot) << what;
        EXPECT_EQ(b.card.statusLabel(), c.content == "accounts" ? QString() : c.label) << what;
        EXPECT_EQ(b.titles(), c.actions) << what;
        EXPECT_EQ(b.card.accountsHint(), c.hint) << what;
        if (c.content == "accounts")
            EXPECT_EQ(b.card.title(), QStringLiteral("Svc")) << what;
    }
}

TEST(ServiceCards, LocalChatServersAndServiceErrors)
{
    ServiceBench b;
    // Ollama has no secret here: the server's address is what makes it connected. An empty model
    // name leaves the label ending in the separator, and a name set later fills it in without the
    // pill being set again.
    b.state->setOllamaServerURL(QStringLiteral("http://127.0.0.1:11434"));
    b.state->setOllamaChatModel(QString());
    b.card.setTask(pill("ai_ollama", "Ollama"));
    EXPECT_EQ(b.card.statusLabel(), QStringLiteral("Connected · ")); // no model chosen yet
    b.state->setOllamaChatModel(QStringLiteral("llama3"));
    EXPECT_EQ(b.card.statusLabel(), QStringLiteral("Connected · llama3"));

    // An error shows in place of the readiness, key or not.
    b.card.setTask(pill("integration_stripe", "Stripe"));
    b.state->setStripeError(QStringLiteral("Clave de Stripe inválida"));
    EXPECT_EQ(b.card.statusDot(), QStringLiteral("#F4505E"));
    EXPECT_EQ(b.card.statusLabel(), QStringLiteral("Clave de Stripe inválida"));
    // Stripe's error is still in the state when the pill changes. Cal.com has to show its own
    // readiness until an error of its own arrives, which then replaces the missing-key text.
    b.card.setTask(pill("integration_calcom", "Cal.com"));
    EXPECT_EQ(b.card.statusLabel(), QStringLiteral("Key not configured"));
    b.state->setCalcomError(QStringLiteral("HTTP 500"));
    EXPECT_EQ(b.card.statusLabel(), QStringLiteral("HTTP 500"));
}

TEST(ServiceCards, VercelRowsLatestFirstAtMostThree)
{
    ServiceBench b;
    b.actions.secrets = {{"vercel-token", "t"}};
    b.card.setTask(pill("integration_vercel", "Vercel"));
    // Connected before the deployments arrive, because the card has to announce them itself; a
    // screen bound to it would otherwise go on showing the loading text. More than one signal is
    // allowed.
    int changes = 0;
    QObject::connect(&b.card, &IntegrationCardModel::changed, [&] { ++changes; });
    // Builds a deployment from the fields a row needs. The age in seconds becomes a creation time
    // on the bench's clock.
    const auto dep = [&](const char *id, const char *state, qint64 age) {
        VercelDeployment d;
        d.id = id;
        d.projectName = QStringLiteral("proj-") + id;
        d.state = state;
        d.createdAt = b.ago(age);
        return d;
    };
    // The card takes the first three in the order given and does not sort them: d and e are 1 s
    // old, younger than a, and are still left out. The list must therefore come with the latest
    // first. Ages are cut to whole units, so 5400 s gives 1h and 90000 s gives 1d.
    b.state->setVercelDeployments({dep("a", "CANCELED", 30), dep("b", "READY", 90 * 60), dep("c", "ERROR", 25 * 3600),
                                   dep("d", "READY", 1), dep("e", "READY", 1)});
    EXPECT_GT(changes, 0) << "new deployments redraw the card";
    EXPECT_EQ(b.card.contentName(), QStringLiteral("vercelList"));
    EXPECT_EQ(b.card.headerTitle(), QStringLiteral("Vercel"));
    EXPECT_EQ(b.card.headerSubtitle(), QStringLiteral("Deployments"));
    const QList<IntegrationCardModel::Row> want = {
        {"#F4505E", "proj-a", "just now", "", "", true},
        {"#22C55E", "proj-b", "1h", "", "", false},
        {"#F4505E", "proj-c", "1d", "", "", false},
    };
    EXPECT_EQ(b.card.rows(), want);
    // An empty list counts as no data, so the card goes back to the generic content instead of
    // showing a list without rows.
    b.state->setVercelDeployments({});
    EXPECT_EQ(b.card.contentName(), QStringLiteral("generic"));
    EXPECT_TRUE(b.card.rows().isEmpty());
}

TEST(ServiceCards, ResendRowsSubjectOnTheFirstAndTheCount)
{
    ServiceBench b;
    // No Resend key is stored in this test. The emails in the state are enough to choose the
    // content.
    b.card.setTask(pill("integration_resend", "Resend"));
    const auto mail = [&](const char *id, QStringList to, const char *event, qint64 age, const char *subject) {
        return ResendEmail{id, to, QString::fromUtf8(subject), b.ago(age), event};
    };
    // Four emails for three rows. The name is the recipient's address up to the @; without a
    // recipient it is a question mark, and an address with no @ is shown whole. 119 s is one whole
    // minute and gives 1m.
    b.state->setResendEmails({mail("1", {"ana@example.org"}, "bounced", 119, "Factura de marzo"),
                              mail("2", {}, "delivered", 7200, "Hola"), mail("3", {"sin-arroba"}, "delivered", 3 * 86400, "x"),
                              mail("4", {"d@x"}, "delivered", 1, "y")});
    EXPECT_EQ(b.card.contentName(), QStringLiteral("resend"));
    const QList<IntegrationCardModel::Row> want = {
        {"#F4505E", "ana", "1m", "Factura de marzo", "", true},
        {"#22C55E", "?", "2h", "", "", false},
        {"#22C55E", "sin-arroba", "3d", "", "", false},
    };
    EXPECT_EQ(b.card.rows(), want);
    EXPECT_EQ(b.card.total(), QString()) << "no count without a total";
    // Zero is a known total and is shown, unlike the unset total above, which leaves the text
    // empty.
    b.state->setResendTotal(0);
    EXPECT_EQ(b.card.total(), QStringLiteral("0"));
    b.state->setResendTotal(12345);
    EXPECT_EQ(b.card.total(), QStringLiteral("12345")) << "no grouping";
}

TEST(ServiceCards, StripeBalanceInTheCurrencysDecimals)
{
    // The default locale holds for the whole process and decides how amounts are written, so it is
    // fixed here and not left to the machine's settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case
    {
        // In the currency's smallest unit. The currency decides the decimals: 995 usd is divided
        // by 100 and gives 9.95, 1000 jpy is not divided at all, and 1234 kwd is divided by 1000
        // and gives 1.234.
        qint64 balance;
        QString currency, shown, code;
    };
    const QList<Case> cases = {
        {995, "usd", "9.95", "USD"},
        {0, "eur", "0.00", "EUR"},
        {-50, "eur", "-0.50", "EUR"},
        {1000, "jpy", "1,000", "JPY"},  // no minor unit
        {1234, "kwd", "1.234", "KWD"},  // three decimals
    };
    for (const Case &c : cases) {
        ServiceBench b;
        b.card.setTask(pill("integration_stripe", "Stripe"));
        b.state->setStripeCurrency(c.currency);
        b.state->setStripeDisplayBalance(c.balance);
        // The flag says that data is in, not the amount: the row with balance 0 must show 0.00 and
        // not the loading text.
        b.state->setStripeLoaded(true);
        EXPECT_EQ(b.card.contentName(), QStringLiteral("stripe"));
        EXPECT_EQ(b.card.balance(), c.shown) << c.balance;
        EXPECT_EQ(b.card.currency(), c.code);
    }
    // The decimal mark and digit groups of the chosen language.
    {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        ServiceBench b;
        b.card.setTask(pill("integration_stripe", "Stripe"));
        b.state->setStripeCurrency("eur");
        b.state->setStripeDisplayBalance(-1234567);
        b.state->setStripeLoaded(true);
        EXPECT_EQ(b.card.balance(), QStringLiteral("-12.345,67"));
        // No new data comes with the new locale, yet the next read has the English marks. So the
        // text is made when it is read; a stored one would still be Spanish.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(b.card.balance(), QStringLiteral("-12,345.67"));
        // The rest of the test runs in the C locale, which writes the payments' amounts with a
        // decimal point.
        QLocale::setDefault(QLocale::c());
    }
    ServiceBench b;
    b.card.setTask(pill("integration_stripe", "Stripe"));
    b.state->setStripeLoaded(true);
    EXPECT_EQ(b.card.currency(), QStringLiteral("EUR")) << "the state's first currency";
    // A payment without a description is called Payment, while an empty description stays empty.
    // The failed one has a plus sign too, so the red dot is what tells it apart. An amount of 5
    // gets its leading zeros: +0.05.
    b.state->setStripePayments({{"p1", 995, "eur", std::nullopt, b.ago(30), "failed"},
                                {"p2", 5, "eur", QString(), b.ago(119), "succeeded"}});
    const QList<IntegrationCardModel::Row> want = {
        {"#F4505E", "Payment", "just now", "", "+9.95", false},
        {"#22C55E", "", "1m", "", "+0.05", false},
    };
    EXPECT_EQ(b.card.rows(), want);
}

TEST(ServiceCards, ButtonsOpenPagesPollAndLeadToTheAccounts)
{
    ServiceBench b;
    b.actions.secrets = {{"stripe-api-key", "sk"}};
    b.card.setTask(pill("integration_stripe", "Stripe"));
    b.card.trigger(0);
    b.card.trigger(1);
    // The filter keeps the page and poll calls, so other recorded calls do not disturb the
    // comparison. Their order still counts: button 0 is the page, button 1 the refresh.
    EXPECT_EQ(b.actions.calls.filter(QRegularExpression("^(open|poll)")),
              (QStringList{"open https://dashboard.stripe.com/payments", "poll integration_stripe"}));
    b.actions.calls.clear();
    // The button's target depends on the pill: GitHub leads to the integrations part of the
    // settings, Anthropic to the chat part.
    b.card.setTask(pill("integration_github", "GitHub"));
    b.card.openAccounts();
    EXPECT_EQ(b.actions.calls.filter("post"), QStringList{"post " + IslandNotification::openFullSettings + " integrations"});
    b.actions.calls.clear();
    b.card.setTask(pill("ai_anthropic", "Anthropic"));
    b.card.openAccounts();
    EXPECT_EQ(b.actions.calls.filter("post"), QStringList{"post " + IslandNotification::openFullSettings + " chat"});
}

TEST(ServiceCards, ChatAndTheN8nRunChip)
{
    ServiceBench b;
    b.state->setOllamaServerURL(QStringLiteral("http://127.0.0.1:11434"));
    b.card.setTask(pill("ai_ollama", "Ollama"));
    ASSERT_EQ(b.titles(), QStringList{"Chat with Ollama"});
    // One press has three effects: it chooses the provider, turns the view to the prompt and plays
    // a sound. Without the first, the prompt could open on another provider.
    b.card.trigger(0);
    EXPECT_EQ(b.state->chatProvider(), ChatProvider::ollama);
    EXPECT_EQ(b.state->view(), IslandView::prompt);
    EXPECT_TRUE(b.actions.calls.contains("sound pop"));

    // The chip takes the page link's place while a finished run has steps.
    struct Case
    {
        BotState state;
        QStringList steps;
        QStringList titles;
        QString color;
        QString label; // once a run is in, nothing is loading
    };
    // The chip's title is the first step, which holds the workflow's name; the failed run's second
    // step, its error, is not in the title. A run still working, or one without steps, does not
    // count as a last run, so the link and the loading label stay.
    const QList<Case> cases = {
        {BotState::finished, {"Sync CRM"}, {"Sync CRM"}, "#22C55E", "Connected · last run succeeded"},
        {BotState::error, {"Sync CRM", "timeout"}, {"Sync CRM"}, "#F4505E", "Connected · last run failed"},
        {BotState::working, {"Sync CRM"}, {"Open n8n"}, "", "Connected · loading…"},
        {BotState::finished, {}, {"Open n8n"}, "", "Connected · loading…"},
    };
    for (const Case &c : cases) {
        ServiceBench n;
        n.actions.secrets = {{"n8n-api-key", "k"}, {"n8n-url", "https://n8n.example.org"}};
        AgentTask t = pill("integration_n8n", "n8n");
        t.state = c.state;
        t.steps = c.steps;
        n.card.setTask(t);
        EXPECT_EQ(n.titles(), c.titles) << c.steps.join(',').toStdString();
        EXPECT_EQ(n.card.statusLabel(), c.label) << c.steps.join(',').toStdString();
        // An empty colour marks the plain link. value(0) gives an empty variant when there is no
        // button, so a missing chip fails the comparison and does not stop the program.
        EXPECT_EQ(n.card.actionList().value(0).toMap().value("color"), c.color);
        // Button 0 opens the run's detail when it is the chip, and leaves the content as it was
        // when it is the page link.
        n.card.trigger(0);
        EXPECT_EQ(n.card.contentName(), c.color.isEmpty() ? "generic" : "n8nDetail");
    }
}

TEST(ServiceCards, N8nRunDetail)
{
    struct Case
    {
        BotState state;
        QStringList steps;
        QString accent, status, text;
        bool hasText;
    };
    // Steps are read by position: the first is the name, the second the text, and a third is
    // ignored. A missing second step gives a sentence that fits the outcome, with hasText false.
    // One that is present but empty gives an empty text, with hasText true.
    const QList<Case> cases = {
        {BotState::finished, {"Sync CRM"}, "#22C55E", "Success", "Completed successfully.", false},
        {BotState::error, {"Sync CRM"}, "#F4505E", "Failed", "No error details available.", false},
        {BotState::error, {"Sync CRM", "HTTP 500 from node \"Fetch\"", "extra"}, "#F4505E", "Failed",
         "HTTP 500 from node \"Fetch\"", true},
        {BotState::finished, {"Sync CRM", ""}, "#22C55E", "Success", "", true},
    };
    for (const Case &c : cases) {
        ServiceBench b;
        AgentTask t = pill("integration_n8n", "n8n");
        t.state = c.state;
        t.steps = c.steps;
        b.card.setTask(t);
        b.card.setShowingDetail(true);
        ASSERT_EQ(b.card.contentName(), "n8nDetail");
        EXPECT_EQ(b.card.detailName(), "Sync CRM");
        EXPECT_EQ(b.card.detailAccent(), c.accent);
        EXPECT_EQ(b.card.detailStatus(), c.status);
        EXPECT_EQ(b.card.hasDetailText(), c.hasText);
        EXPECT_EQ(b.card.detailText(), c.text);
    }
    // The flag stays on while the run is away; the page comes back with it.
    ServiceBench b;
    AgentTask t = pill("integration_n8n", "n8n");
    t.state = BotState::error;
    t.steps = {"Sync"};
    b.card.setTask(t);
    b.card.setShowingDetail(true);
    // An idle pill has no run to show, so the generic content takes over while the detail is still
    // asked for.
    t.state = BotState::idle;
    b.card.setTask(t);
    EXPECT_EQ(b.card.contentName(), "generic");
    t.state = BotState::finished;
    b.card.setTask(t);
    EXPECT_EQ(b.card.contentName(), "n8nDetail");
    // Closing ends the request itself: the run is still finished and has its step, yet the detail
    // is gone.
    b.card.closeDetail();
    EXPECT_EQ(b.card.contentName(), "generic");
}

TEST(ServiceCards, VercelDeploymentDetail)
{
    struct Case
    {
        QString state;
        // Both can be missing from a deployment, and then read as empty strings.
        std::optional<QString> commit, branch;
        QString url;
        qint64 age;
        QString accent, status, ageText, opened;
    };
    // The address is stored without a scheme. For opening, blanks and line ends around it are cut
    // off and https is put in front; an address with blanks inside, or an empty one, opens
    // nothing. Ages are cut to whole units, so 59 * 60 s is still 59m.
    const QList<Case> cases = {
        {"READY", QString("fix: login"), QString("main"), "app-x.vercel.app", 20, "#22C55E", "Ready", "just now",
         "https://app-x.vercel.app"},
        {"ERROR", std::nullopt, QString("feat/x"), " app-y.vercel.app/\n", 59 * 60, "#F4505E", "Error", "59m ago",
         "https://app-y.vercel.app/"},
        {"CANCELED", std::nullopt, std::nullopt, "bad host/with space", 3 * 86400, "#F4505E", "Canceled", "3d ago", ""},
        {"READY", std::nullopt, std::nullopt, "", 3 * 3600, "#22C55E", "Ready", "3h ago", ""},
    };
    for (const Case &c : cases) {
        ServiceBench b;
        b.card.setTask(pill("integration_vercel", "Vercel"));
        // In the last two rows d1 is 259200 s and 10800 s old, older than d2 with its 9999 s. The
        // detail must be d1's all the same: the first in the list counts as the latest, whatever
        // its time says.
        b.state->setVercelDeployments({{"d1", "web", c.url, c.state, b.ago(c.age), c.commit, c.branch},
                                       {"d2", "old", "old.vercel.app", "READY", b.ago(9999), std::nullopt, std::nullopt}});
        EXPECT_EQ(b.card.contentName(), "vercelList");
        b.card.openDetail();
        ASSERT_EQ(b.card.contentName(), "vercelDetail");
        EXPECT_EQ(b.card.detailName(), "web") << "the latest deployment";
        EXPECT_EQ(b.card.detailAccent(), c.accent);
        EXPECT_EQ(b.card.detailStatus(), c.status);
        EXPECT_EQ(b.card.commitMessage(), c.commit.value_or(QString()));
        EXPECT_EQ(b.card.branch(), c.branch.value_or(QString()));
        EXPECT_EQ(b.card.detailAge(), c.ageText);
        // Shown as stored, a line break in it made visible.
        EXPECT_EQ(b.card.link(), QString(c.url).replace("\n", "\u27E8U+000A\u27E9"));
        b.card.openDeployment();
        // Where nothing can be opened, the press must leave no open call at all, not one with an
        // empty address.
        EXPECT_EQ(b.actions.calls.filter(QRegularExpression("^open ")),
                  c.opened.isEmpty() ? QStringList() : QStringList{"open " + c.opened})
            << c.url.toStdString();
        b.card.closeDetail();
        EXPECT_EQ(b.card.contentName(), "vercelList");
    }
}

TEST(ServiceCards, NamesAndTextsFromTheServicesShowTheirHiddenCharacters)
{
    for (const HostileName &n : hostileNames()) {
        SCOPED_TRACE(n.what);
        ServiceBench b;
        b.card.setTask(pill("integration_vercel", "Vercel"));
        // The raw text is project name, address and branch at once, so one deployment tries the
        // row and three fields of the detail.
        b.state->setVercelDeployments({{"d1", n.raw, n.raw, "READY", b.ago(20), std::nullopt, n.raw}});
        ASSERT_EQ(b.card.rows().size(), 1);
        EXPECT_EQ(b.card.rows().first().name, n.shown);
        b.card.openDetail();
        EXPECT_EQ(b.card.detailName(), n.shown);
        EXPECT_EQ(b.card.branch(), n.shown);
        EXPECT_EQ(b.card.link(), n.shown);

        b.card.setTask(pill("integration_resend", "Resend"));
        // The row shows the part before the @, so the raw text is put there, and the result must
        // be the marked text without the domain. The subject takes the same text on its own.
        b.state->setResendEmails({ResendEmail{"1", {n.raw + "@example.org"}, n.raw, b.ago(60), "delivered"}});
        ASSERT_EQ(b.card.rows().size(), 1);
        EXPECT_EQ(b.card.rows().first().name, n.shown);
        EXPECT_EQ(b.card.rows().first().subject, n.shown);

        b.card.setTask(pill("integration_stripe", "Stripe"));
        b.state->setStripeLoaded(true);
        b.state->setStripePayments({{"p1", 995, "eur", n.raw, b.ago(30), "succeeded"}});
        ASSERT_EQ(b.card.rows().size(), 1);
        EXPECT_EQ(b.card.rows().first().name, n.shown);
        // The loaded flag is taken back so that the card leaves the balance and shows a status,
        // which is where the error's text appears.
        b.state->setStripeLoaded(false);
        b.state->setStripeError(n.raw);
        EXPECT_EQ(b.card.statusLabel(), n.shown);

        b.state->setOllamaServerURL(QStringLiteral("http://127.0.0.1:11434"));
        b.state->setOllamaChatModel(n.raw);
        b.card.setTask(pill("ai_ollama", "Ollama"));
        EXPECT_EQ(b.card.statusLabel(), QStringLiteral("Connected · ") + n.shown);

        // The detail opened for Vercel above is closed first, so that the n8n pill is read with
        // its chip before its own detail is opened.
        b.card.closeDetail();
        b.actions.secrets = {{"n8n-api-key", "k"}, {"n8n-url", "https://n8n.example.org"}};
        AgentTask run = pill("integration_n8n", "n8n");
        run.state = BotState::error;
        // An error text has several lines by nature. Its line break and tab stay, while the
        // override and the lone carriage return are spelled out.
        run.steps = {n.raw, QStringLiteral("node \u202Eetad failed\n\tat step 2\r")};
        b.card.setTask(run);
        EXPECT_EQ(b.titles().value(0), n.shown);
        b.card.setShowingDetail(true);
        EXPECT_EQ(b.card.detailName(), n.shown);
        // The run's text keeps its lines and indents; the rest is made visible.
        EXPECT_EQ(b.card.detailText(), QStringLiteral("node \u27E8U+202E\u27E9etad failed\n\tat step 2\u27E8U+000D\u27E9"));
    }
    // A commit message keeps its line breaks too.
    ServiceBench b;
    b.card.setTask(pill("integration_vercel", "Vercel"));
    // The blank line between subject and body has to survive. In a one-line field such as the
    // address, the same character would be spelled out.
    b.state->setVercelDeployments({{"d1", "web", "web.vercel.app", "READY", b.ago(20),
                                    QStringLiteral("fix: \u202Enigol\n\nbody\x1b[2J"), std::nullopt}});
    b.card.openDetail();
    EXPECT_EQ(b.card.commitMessage(), QStringLiteral("fix: \u27E8U+202E\u27E9nigol\n\nbody\u27E8U+001B\u27E9[2J"));
}

// ---- On screen --------------------------------------------------------------

struct ServiceScreen : SessionViewHost
{
    // The subfolder that picture() writes to. A test that wants another one sets it before its
    // first picture.
    QString folder = QStringLiteral("integrations");
    // Saves the window under artifacts/integrations and checks that no text
    // of the card is cut off or runs over another.
    void picture(const QString &name)
    {
        // Bindings and layout have to finish before both the grab and the measuring, or the
        // picture and the rectangles would come from a half-changed card.
        settle();
        const QImage image = view->grabWindow();
        const QString dir = QStringLiteral(PEBBLO_BINARY_DIR) + QStringLiteral("/artifacts/") + folder;
        // Saving an image does not create missing folders, so the path is made first.
        QDir().mkpath(dir);
        image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
        QList<QQuickItem *> texts;
        collectTexts(root(), texts);
        const QRectF window(0, 0, view->width(), view->height());
        for (int i = 0; i < texts.size(); ++i) {
            const QRectF r = rect(texts[i]);
            // Text sizes are fractional, so half a pixel is taken off each side before the test: a
            // text that runs 0.4 past the edge passes, one that runs a whole pixel past it fails.
            EXPECT_TRUE(window.contains(r.adjusted(0.5, 0.5, -0.5, -0.5))) << name.toStdString() << ": " << texts[i]->property("text").toString().toStdString()
                                            << " leaves the card (" << r.x() << "," << r.y() << " " << r.width() << "×" << r.height()
                << ")";
            const bool elides = texts[i]->property("elide").toInt() != Qt::ElideNone;
            // Text that elides or wraps may be narrower than its implicit width; 0 is the wrap
            // mode for no wrapping. For other text a smaller width means that the end does not
            // fit. The half pixel allows for rounding: 40 wide with an implicit width of 40.3
            // passes.
            if (!elides && texts[i]->property("wrapMode").toInt() == 0)
                EXPECT_GE(texts[i]->width() + 0.5, texts[i]->property("implicitWidth").toReal())
                    << name.toStdString() << ": " << texts[i]->property("text").toString().toStdString() << " is cut";
            // Starting at i + 1 compares each pair once and no text with itself. Rectangles that
            // merely share an edge do not count as intersecting.
            for (int j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(r.intersects(rect(texts[j])))
                    << name.toStdString() << ": " << texts[i]->property("text").toString().toStdString() << " overlaps "
                    << texts[j]->property("text").toString().toStdString() << " (" << texts[j]->objectName().toStdString()
                    << " at " << rect(texts[j]).x() << "," << rect(texts[j]).y() << ")";
        }
    }
    // Scene coordinates make texts under different parents comparable with one another and with
    // the window.
    static QRectF rect(QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }
    static void collectTexts(QQuickItem *item, QList<QQuickItem *> &out)
    {
        // The return comes before the children are visited, so everything below a hidden or fully
        // transparent item is left out along with it.
        if (!shown(item) || item->opacity() == 0)
            return;
        // The class is asked for by name because QQuickText is declared in a private Qt header.
        // Empty texts draw nothing, and counting them could report overlaps that nobody sees.
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
            out << item;
        for (QQuickItem *child : item->childItems())
            collectTexts(child, out);
    }
    // The list is replaced by this one task, so a pill shown earlier is gone and the items found
    // by name belong to the new card.
    void focus(const AgentTask &task)
    {
        state->setTasks({task});
        state->setFocusId(task.id);
        settle();
    }
    QString text(const QString &name) const
    {
        const auto items = findAll(name);
        // Exactly one shown item is expected. With none or several, the result is a note such as
        // <balance shown 0 times>, which equals no expected text; the failure then names the
        // cause, and no missing item is read.
        return items.size() == 1 ? items.first()->property("text").toString()
                                 : QStringLiteral("<%1 shown %2 times>").arg(name).arg(items.size());
    }
};

TEST(ServiceCards, EachCardOnScreenWithRealisticData)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // amounts in US English
    ServiceScreen s;
    // GitHub has no token in this list, which is what brings up the accounts prompt at the end of
    // the test.
    s.actions.secrets = {{"vercel-token", "t"}, {"resend-api-key", "r"}, {"stripe-api-key", "s"}};
    const QDateTime now = s.time.now();
    // All three services get their data before the view is loaded, and focus() then picks the card
    // to show. Long names in Greek, Cyrillic and accented Latin try the widths that picture()
    // measures.
    s.state->setVercelDeployments(
        {{"d1", "πίνακας-ελέγχου-παραγωγής-διεπαφή-χρήστη-νέα-έκδοση", "x.vercel.app", "ERROR", now.addSecs(-40),
          QStringLiteral("fix"), QStringLiteral("main")},
         {"d2", "marketing-site", "m.vercel.app", "READY", now.addSecs(-5400), std::nullopt, std::nullopt},
         {"d3", "api", "a.vercel.app", "CANCELED", now.addSecs(-90000), std::nullopt, std::nullopt}});
    s.state->setResendEmails({{"e1", {"ana@example.org"}, "Ваш заказ №4512 отправлен сегодня утром, проверьте почту",
                               now.addSecs(-120), "delivered"},
                              {"e2", {"алексей.петров-очень-длинное-имя-получателя@example.org"}, "x",
                               now.addSecs(-7200), "bounced"},
                              {"e3", {"ops@example.org"}, "y", now.addSecs(-3 * 86400), "delivered"}});
    s.state->setResendTotal(1234);
    s.state->setStripeCurrency(QStringLiteral("eur"));
    // In cents, so the screen must show 12,849.50.
    s.state->setStripeDisplayBalance(1284950);
    s.state->setStripePayments(
        {{"p1", 4900, "eur", QStringLiteral("Suscripción anual — Estudio de Diseño Gráfico Ñandú y Asociados"),
          now.addSecs(-30), "succeeded"},
         {"p2", 1250, "eur", std::nullopt, now.addSecs(-4000), "failed"},
         {"p3", 129900, "eur", QStringLiteral("Renovación"), now.addSecs(-3 * 86400), "succeeded"}});
    s.state->setStripeLoaded(true);
    s.focus(pill("integration_vercel", "Vercel"));
    ASSERT_NE(s.load("OverviewView"), nullptr);
    EXPECT_EQ(s.text("serviceTitle"), QStringLiteral("Vercel"));
    EXPECT_EQ(s.findAll("rowName").size(), 3);
    s.picture("vercel_list");

    s.focus(pill("integration_resend", "Resend", "#22C55E"));
    EXPECT_EQ(s.text("serviceTotal"), QStringLiteral("1234"));
    // Three emails are listed, but the subject belongs to the first row alone.
    EXPECT_EQ(s.findAll("rowSubject").size(), 1);
    s.picture("resend");

    s.focus(pill("integration_stripe", "Stripe", "#0570DE"));
    EXPECT_EQ(s.text("balance"), QStringLiteral("12,849.50"));
    EXPECT_EQ(s.text("currency"), QStringLiteral("EUR"));
    EXPECT_EQ(s.findAll("rowAmount").size(), 3);
    s.picture("stripe");

    // An error in place of the data, and an empty payment list.
    s.state->setStripeLoaded(false);
    s.state->setStripeError(QStringLiteral("Stripe rechazó la clave (401)"));
    s.settle();
    EXPECT_EQ(s.text("statusLabel"), QStringLiteral("Stripe rechazó la clave (401)"));
    s.picture("stripe_error");
    // Now the data is back without the error, but with no payments: the balance card has to hold
    // without a single amount row.
    s.state->setStripeError(std::nullopt);
    s.state->setStripePayments({});
    s.state->setStripeLoaded(true);
    s.settle();
    EXPECT_TRUE(s.findAll("rowAmount").isEmpty());
    s.picture("stripe_empty");

    s.focus(pill("integration_github", "GitHub", "#F5F6F8"));
    EXPECT_EQ(s.text("accountsHint"), QStringLiteral("Accede mediante tu cuenta desde Cuentas."));
    s.picture("github_accounts");
    s.click("accountsButton");
    EXPECT_TRUE(s.actions.calls.contains("post " + IslandNotification::openFullSettings + " integrations"));
}

TEST(ServiceCards, AStripeAnswerFromTheServiceReachesTheCard)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // amounts in US English
    ServiceScreen s;
    // The key is needed in two places: the card asks the recorded actions about it, while the
    // poller reads it from the keychain. With one of them missing, either the card would call the
    // key not configured or the poller would have none to send.
    s.actions.secrets = {{"stripe-api-key", "sk_test"}};
    auto backend = std::make_unique<MemorySecretBackend>();
    backend->setItem(QStringLiteral("stripe-api-key"), QStringLiteral("sk_test"));
    KeychainStore keychain(std::move(backend));
    HttpClient http;
    http.setLogFile(QString());
    FakeHttpServer server;
    // The two paths the test needs have an answer and everything else gets 404, so a request to a
    // wrong path shows up as missing data on the card.
    server.setHandler([](const FakeHttpRequest &rq) {
        if (rq.path == "/v1/balance")
            return FakeHttpReply::json(R"({"available":[{"amount":250000,"currency":"jpy"}],"pending":[]})");
        if (rq.path == "/v1/charges")
            return FakeHttpReply::json(
                R"({"data":[{"id":"ch_1","amount":3000,"currency":"jpy","description":"Café","created":1,"status":"succeeded"}]})");
        return FakeHttpReply::json("{}", 404);
    });
    Poller::Dependencies deps;
    deps.state = s.state.get();
    deps.secrets = &keychain;
    deps.http = &http;
    // Scheduler and clock are the bench's virtual time, so the poller's own timetable does not run
    // on while the test waits in real time for the network.
    deps.scheduler = &s.time;
    deps.clock = &s.time;
    deps.sound = &s.sound;
    deps.center = &s.center;
    deps.startOffsetMs = [] { return qint64(1000); };
    StripePoller poller(deps);
    poller.setBaseURL(server.base());

    s.focus(pill("integration_stripe", "Stripe", "#0570DE"));
    ASSERT_NE(s.load("OverviewView"), nullptr);
    EXPECT_EQ(s.text("statusLabel"), QStringLiteral("Connected · loading…"));
    // The press is recorded by the bench's actions and sends no request itself, so the poller is
    // called by hand below.
    s.click("cardAction1"); // Refresh
    EXPECT_TRUE(s.actions.calls.contains("poll integration_stripe"));
    poller.pollNow(); // what the program's Refresh runs
    // The requests are real ones over the loopback, so this waits in real time, for 10 s at most.
    // The poll must have ended and no request may still be running before the state is read.
    ASSERT_TRUE(waitFor([&] { return !poller.isPolling() && http.running() == 0; }, 10000));
    s.settle();
    // Yen has no smaller unit, so the amount is shown whole; with two decimals it would read
    // 2,500.00. The payment of 3000 follows the same rule.
    EXPECT_EQ(s.text("balance"), QStringLiteral("250,000"));
    EXPECT_EQ(s.text("currency"), QStringLiteral("JPY"));
    EXPECT_EQ(s.text("rowAmount"), QStringLiteral("+3,000"));
    EXPECT_EQ(s.text("rowName"), QStringLiteral("Café"));
    s.picture("stripe_from_service");
}

// Signed in with the GitHub CLI only: no stored token, a `gh` on PATH that
// prints one. The card is set up by that token, as the poller is, before any
// answer comes, and then shows what the service sent.
TEST(ServiceCards, TheGitHubCLIsTokenSetsUpTheCardAsItDoesThePoller)
{
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    {
        QFile gh(bin.filePath(QStringLiteral("gh")));
        ASSERT_TRUE(gh.open(QIODevice::WriteOnly));
        // The script adds its arguments as a line to a file named asked in its own folder, then
        // prints a token. The file shows later how often it was run and with which words.
        gh.write("#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/asked\"\necho gho_from_cli\n");
        // Closed before it is ever run: the script has to be on disk in full, and Linux refuses to
        // execute a file that is still open for writing.
        gh.close();
        gh.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    // The folder goes in front, so this gh is found before an installed one, while dirname, which
    // the script needs, is still found in the rest. The old value is kept to be put back at the
    // end.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);

    ServiceScreen s;
    s.folder = QStringLiteral("island");
    KeychainStore keychain(std::make_unique<MemorySecretBackend>()); // nothing stored
    HttpClient http;
    http.setLogFile(QString());
    FakeHttpServer server;
    // The handler reads this through a reference. Setting it to true turns the failing service
    // into a working one while the server, the poller and its kept token stay the same.
    bool answering = false;
    server.setHandler([&](const FakeHttpRequest &rq) {
        return answering ? FakeGitHub::handler("gho_from_cli")(rq) : FakeHttpReply::json("{}", 502);
    });
    Poller::Dependencies deps;
    deps.state = s.state.get();
    deps.secrets = &keychain;
    deps.http = &http;
    deps.scheduler = &s.time;
    deps.clock = &s.time;
    deps.sound = &s.sound;
    deps.center = &s.center;
    deps.startOffsetMs = [] { return qint64(1000); };
    GithubPoller poller(deps);
    poller.setBaseURL(server.base());
    s.state->setActiveIntegrations({QStringLiteral("integration_github")});

    s.focus(pill("integration_github", "GitHub", "#F4505E"));
    ASSERT_NE(s.load("OverviewView"), nullptr);
    EXPECT_EQ(s.text("accountsHint"), QStringLiteral("Accede mediante tu cuenta desde Cuentas."))
        << "no token known yet";

    // The service fails: the token is there all the same.
    poller.pollNow();
    ASSERT_TRUE(waitFor([&] { return !poller.isPolling() && http.running() == 0; }, 15000));
    s.settle();
    // The service has answered with nothing but a 502, so being signed in rests on the token that
    // gh printed and not on any data.
    EXPECT_TRUE(s.state->githubSignedIn());
    EXPECT_TRUE(s.findAll("accountsHint").isEmpty()) << "the CLI's token sets GitHub up";
    EXPECT_EQ(s.text("statusLabel"), QStringLiteral("Connected · loading…"));
    // The size is asserted because first() on an empty list is not allowed. One poll has made one
    // request, and that request carries the CLI's token.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().headers.value("authorization"), "Bearer gho_from_cli");

    answering = true;
    poller.pollNow();
    ASSERT_TRUE(waitFor([&] { return !poller.isPolling() && http.running() == 0; }, 15000));
    s.settle();
    // The same poller, still holding its token, now gets an answer, and the card moves from the
    // loading status to its three rows.
    ASSERT_TRUE(s.state->githubPulse());
    EXPECT_EQ(s.state->githubPulse()->login, FakeGitHub::login);
    EXPECT_EQ(s.findAll("githubRowValue").size(), 3);
    s.picture("github_from_cli");

    // The detail's lists, the calendar and the totals, all from the fake.
    s.click("githubRow0");
    EXPECT_EQ(s.text("detailTitle"), QStringLiteral("My PRs"));
    EXPECT_EQ(s.findAll("itemTitle").size(), 3);
    s.picture("github_from_cli_my_prs");
    s.click("detailBack");
    s.click("githubRow1");
    EXPECT_EQ(s.text("itemTitle"), QStringLiteral("Review me"));
    s.picture("github_from_cli_to_review");
    s.click("detailBack");
    poller.refreshActivityIfStale(0);
    s.time.advance(0);
    // This fetch is not started by pollNow, so the wait looks for the activity itself in the
    // state, besides idle HTTP.
    ASSERT_TRUE(waitFor([&] { return s.state->githubActivity().has_value() && http.running() == 0; }, 15000));
    s.settle();
    s.click("githubSummary");
    // The day count below takes weeks as starting on Sunday. Qt numbers Monday 1 and Sunday 7, so
    // % 7 + 1 gives 1 on a Sunday and 7 on a Saturday; on a Wednesday the sum is 22 * 7 + 4 = 158.
    // It uses the machine's real date, not the bench's clock.
    EXPECT_EQ(s.text("detailTitle"), QStringLiteral("Activity"));
    // 23 weeks, the last one up to the fake's today.
    EXPECT_EQ(s.findAll("activityDay").size(), 22 * 7 + QDate::currentDate().dayOfWeek() % 7 + 1);
    s.picture("github_from_cli_activity");
    s.click("detailBack");
    QFile asked(bin.filePath(QStringLiteral("asked")));
    ASSERT_TRUE(asked.open(QIODevice::ReadOnly));
    // Two polls and the activity have needed the token by now, and the file still holds a single
    // line.
    EXPECT_EQ(asked.readAll(), "auth token\n") << "asked once: the CLI's token is kept for ten minutes";

    // Signed out of the CLI: no token, and the prompt comes back once the
    // kept token has run out and the data is gone.
    QFile::remove(bin.filePath(QStringLiteral("gh")));
    // One second past the lifetime: the kept token no longer counts, and the poller has to look
    // for gh again after the script is gone.
    s.time.advance(GithubPoller::cliTokenLifetimeMs + 1000);
    poller.pollNow();
    ASSERT_TRUE(waitFor([&] { return !poller.isPolling() && http.running() == 0; }, 15000));
    EXPECT_FALSE(s.state->githubSignedIn());
    // The poll has ended the sign-in, but the earlier answer's data is cleared by hand here. With
    // data left, the card would have something to show in place of the prompt.
    s.state->setGithubPulse(std::nullopt);
    s.state->setGithubStats(std::nullopt);
    s.settle();
    EXPECT_EQ(s.text("accountsHint"), QStringLiteral("Accede mediante tu cuenta desde Cuentas."));
    qputenv("PATH", path);
}

// ---- The repository and calendar cards on screen ----------------------------

GitHubPR screenPR(const QString &id, const QString &repo, const QString &title, CIState ci, bool draft = false)
{
    // The id is used three times: as the id, at the end of the address and, turned into an
    // integer, as the number. It has to consist of digits, since toLongLong() gives 0 for anything
    // else.
    return {id, title, QStringLiteral("https://github.com/") + repo + QStringLiteral("/pull/") + id, repo, id.toLongLong(),
            draft, ci, ReviewState::unknown, std::nullopt};
}

// Makes 30 weeks of activity by a fixed rule, so pictures and counts are the same on every run.
// That is more than the page shows, which lets a test see where the list is cut.
GitHubActivity screenActivity(const QDateTime &now)
{
    GitHubActivity a;
    a.total = 1834;
    a.fetchedAt = now;
    for (int w = 0; w < 30; ++w) {
        QList<ContributionDay> week;
        // Week 0 starts at day 3 and has four days, as when a year does not begin with a full
        // week. The other 29 weeks have seven.
        for (int d = (w == 0 ? 3 : 0); d < 7; ++d) {
            const QDate date = QDate(2025, 6, 1).addDays(w * 7 + d);
            // Every fifth day has no contributions, and the other counts lie between 0 and 8. The
            // level is 0 for a count of 0 and otherwise 1 to 4. Week 1, day 1 is day 8 of the run:
            // 8 % 5 is 3, so the count is 2 and the level 1 + 2 % 4 = 3.
            const qint64 count = (w * 7 + d) % 5 == 0 ? 0 : (w + d) % 9;
            week.append({date.toString(Qt::ISODate), count, count == 0 ? 0 : 1 + (w + d) % 4, d});
        }
        a.weeks.append(week);
    }
    return a;
}

// A run that the n8n service reports after the first look reaches the card
// on screen: its chip, and a status that no longer says it is loading.
TEST(ServiceCards, AnN8nRunFromTheServiceReachesTheCard)
{
    ServiceScreen s;
    FakeHttpServer server;
    // n8n runs on a server of the user's own, so its address is stored like the key, here for the
    // card and below for the poller. That is how the poller finds the fake; no setBaseURL is
    // called in this test.
    s.actions.secrets = {{"n8n-api-key", "n8n_test"}, {"n8n-url", server.base()}};
    auto backend = std::make_unique<MemorySecretBackend>();
    backend->setItem(QStringLiteral("n8n-api-key"), QStringLiteral("n8n_test"));
    backend->setItem(QStringLiteral("n8n-url"), server.base());
    KeychainStore keychain(std::move(backend));
    HttpClient http;
    http.setLogFile(QString());
    // The handler reads this by reference at every request, so changing it between two polls acts
    // like a new run on the server.
    QByteArray executions = R"({"data":[]})";
    QByteArray key;
    server.setHandler([&](const FakeHttpRequest &rq) {
        if (rq.path != "/api/v1/executions")
            return FakeHttpReply::json("{}", 404);
        key = rq.headers.value("x-n8n-api-key");
        return FakeHttpReply::json(executions);
    });
    Poller::Dependencies deps;
    deps.state = s.state.get();
    deps.secrets = &keychain;
    deps.http = &http;
    deps.scheduler = &s.time;
    deps.clock = &s.time;
    deps.sound = &s.sound;
    deps.center = &s.center;
    deps.startOffsetMs = [] { return qint64(1000); };
    N8nPoller poller(deps);
    // Returns the result of the wait and leaves the ASSERT to the caller: a gtest ASSERT returns
    // from its function without a value, which does not compile in a lambda that returns bool.
    const auto poll = [&] {
        poller.pollNow();
        return waitFor([&] { return !poller.isPolling() && http.running() == 0; }, 10000);
    };

    s.focus(pill("integration_n8n", "n8n", "#EA4B71"));
    ASSERT_NE(s.load("OverviewView"), nullptr);
    ASSERT_TRUE(poll()); // the first look: what ran before is not news
    s.settle();
    EXPECT_EQ(key, QByteArray("n8n_test"));
    EXPECT_EQ(s.text("statusLabel"), QStringLiteral("Connected · loading…"));

    // This run was not in the first answer, so it counts as new. Its workflow name is what the
    // chip and the detail must both show.
    executions = R"({"data":[{"id":"41","finished":true,"status":"success","workflowId":"7",
        "workflowData":{"name":"Sync CRM"},"stoppedAt":"2026-01-09T11:59:00.000Z",
        "data":{"resultData":{"lastNodeExecuted":"HubSpot","runData":{"HubSpot":[{"data":{"main":[[{},{}]]}}]}}}}]})";
    ASSERT_TRUE(poll());
    s.settle();
    EXPECT_EQ(s.text("statusLabel"), QStringLiteral("Connected · last run succeeded"));
    EXPECT_EQ(s.text("chipName"), QStringLiteral("Sync CRM"));
    s.picture("n8n_run_from_service");
    s.click("n8nChip");
    EXPECT_EQ(s.text("detailName"), QStringLiteral("Sync CRM"));
}

TEST(ServiceCards, GitHubCardsAndDetailOnScreen)
{
    ServiceScreen s;
    s.folder = QStringLiteral("island");
    s.actions.secrets = {{"github-token", "t"}};
    const QDateTime now = s.time.now();
    // The four own pull requests cover the CI states failure, pending, success and unknown, with
    // one draft among them. The three branches add a long name, an address that ends in a slash
    // and a repository without an owner.
    const GitHubPulse pulse{
        QStringLiteral("octo"),
        {screenPR("4512", "acme/διεπαφή-χρήστη-ιστοσελίδας", "Διόρθωση της οθόνης σύνδεσης και τελικός έλεγχος πριν από την έκδοση",
                  CIState::failure),
         screenPR("88", "acme/api", "Add rate limiting", CIState::pending, true),
         screenPR("7", "acme/docs", "Typo", CIState::success), screenPR("9", "acme/cli", "Release 2.0", CIState::unknown)},
        {screenPR("301", "other/engine", "تحسين أداء محرك البحث وإصلاح أخطاء الفهرسة", CIState::failure)},
        {{"acme/web", "https://github.com/acme/web", "main", CIState::failure, std::nullopt},
         {"acme/very-long-repository-name-for-testing", "https://github.com/acme/x/", "release/2026-01-long-branch-name",
          CIState::success, std::nullopt},
         {"solo", "https://github.com/solo", "trunk", CIState::unknown, std::nullopt}},
        now};

    // Statistics only, before the first pulse.
    s.state->setGithubStats(GitHubStats{48, 15678});
    s.focus(pill("integration_github", "GitHub", "#F4505E"));
    ASSERT_NE(s.load("OverviewView"), nullptr);
    // Before the pulse, two numbers are known, repositories and stars, and the card shows these
    // instead of waiting for the rest.
    EXPECT_EQ(s.findAll("statValue").size(), 2);
    s.picture("github_stats");

    s.state->setGithubPulse(pulse);
    s.state->setGithubActivity(screenActivity(now));
    s.settle();
    // Stars are shortened to one decimal of a thousand: 15678 gives 15.7k.
    EXPECT_EQ(s.text("githubStars"), QStringLiteral("★ 15.7k"));
    EXPECT_EQ(s.findAll("stripDay").size(), 7);
    EXPECT_EQ(s.findAll("githubRowValue").size(), 3);
    s.picture("github_pulse");

    // A row opens its section; the keyboard selection highlights a row.
    s.click("githubRow0");
    ASSERT_EQ(s.text("detailTitle"), QStringLiteral("My PRs"));
    // An open list leaves its number of rows in the state for the keyboard. Going back must set it
    // to 0 again, or rows that are no longer shown could still be selected.
    EXPECT_EQ(s.state->cardItemCount(), 4);
    // Index 1 is the second pull request, the one in acme/api. The notification posted below opens
    // its page, so selection and opening work without a click.
    s.state->setCardSelection(1);
    s.settle();
    EXPECT_EQ(s.findAll("selection").size(), 1);
    EXPECT_EQ(s.findAll("ciDot").size(), 3) << "no dot for an unknown CI state";
    s.picture("github_my_prs");
    s.center.post(IslandNotification::islandActivateCardSelection);
    EXPECT_TRUE(s.actions.calls.contains("open https://github.com/acme/api/pull/88"));
    QTest::keyClick(s.view.get(), Qt::Key_Escape);
    s.settle();
    EXPECT_EQ(s.findAll("githubPulse").size(), 1) << "Escape goes back";
    EXPECT_EQ(s.state->cardItemCount(), 0);

    s.click("githubRow1");
    EXPECT_EQ(s.text("detailTitle"), QStringLiteral("To review"));
    // The pull request in this list has a failed CI in the data, but the list of reviews shows no
    // dot for it.
    EXPECT_TRUE(s.findAll("ciDot").isEmpty());
    s.picture("github_to_review");
    s.click("detailBack");
    s.click("githubRow2");
    EXPECT_EQ(s.findAll("itemTail").size(), 2) << "state words, none for unknown";
    s.picture("github_main_ci");
    s.click("githubItem0");
    // A branch row leads to the repository's actions page and not to the address stored with it.
    EXPECT_TRUE(s.actions.calls.contains("open https://github.com/acme/web/actions"));
    s.click("detailBack");

    s.click("githubSummary");
    EXPECT_EQ(s.text("detailTitle"), QStringLiteral("Activity"));
    EXPECT_EQ(s.text("headerRight"), QStringLiteral("1,834 past year · 48 repos"));
    // Of the 30 weeks in the state the last 23 are shown. The short first week is among the seven
    // left out, so the shown ones are all full and give 161 days.
    EXPECT_EQ(s.findAll("activityDay").size(), 23 * 7);
    // value() gives null when there are fewer days than that, and the ASSERT then stops the test
    // before the pointer is used. The mouse goes 3 pixels into the cell, clear of its edge.
    QQuickItem *day = s.findAll("activityDay").value(10);
    ASSERT_NE(day, nullptr);
    QTest::mouseMove(s.view.get(), day->mapToScene(QPointF(3, 3)).toPoint());
    s.settle();
    EXPECT_TRUE(s.text("headerRight").contains(QStringLiteral(" · "))) << s.text("headerRight").toStdString();
    EXPECT_FALSE(s.text("headerRight").contains(QStringLiteral("past year")));
    s.picture("github_activity_hover");
    // The pointer leaves the days first, so the header is clicked while no day is hovered.
    QTest::mouseMove(s.view.get(), QPoint(20, 20));
    s.settle();
    s.click("headerRight");
    EXPECT_TRUE(s.actions.calls.contains("open https://github.com/octo"));
    // Losing the activity does not close the page: it stays open and says that it is loading, and
    // the back button still works.
    s.state->setGithubActivity(std::nullopt);
    s.settle();
    EXPECT_EQ(s.text("activityLoading"), QStringLiteral("Loading…"));
    s.picture("github_activity_loading");
    s.click("detailBack");

    // An empty list.
    s.state->setGithubPulse(GitHubPulse{QStringLiteral("octo"), {}, {}, {}, now});
    s.state->setGithubStats(std::nullopt);
    s.settle();
    // Empty lists are still a pulse. The overview with its rows stays, a row can be opened, and
    // the list behind it says that it is empty and leaves 0 rows to select.
    EXPECT_EQ(s.findAll("githubOverview").size(), 1);
    s.picture("github_pulse_empty");
    s.click("githubRow0");
    EXPECT_EQ(s.text("emptyList"), QStringLiteral("Nothing here"));
    EXPECT_EQ(s.state->cardItemCount(), 0);
    s.picture("github_empty_list");
}

// Cal.com's bookings from a loopback fake: the calendar, the day and the
// booking's detail.
TEST(ServiceCards, CalcomBookingsFromTheServiceOnScreen)
{
    ServiceScreen s;
    s.folder = QStringLiteral("island");
    s.actions.secrets = {{"calcom-api-key", "cal_test"}};
    // The calendar shows half a month at a time, so the clock is put into the first half before
    // the card is shown; otherwise the 14 days expected below would depend on when the test runs.
    s.time.setNow(QDateTime(QDate(2026, 1, 9), QTime(12, 0)));
    auto backend = std::make_unique<MemorySecretBackend>();
    backend->setItem(QStringLiteral("calcom-api-key"), QStringLiteral("cal_test"));
    KeychainStore keychain(std::move(backend));
    HttpClient http;
    http.setLogFile(QString());
    FakeHttpServer server;
    // Takes a local hour and writes it in UTC, as the service would send it. The screen turns it
    // back, so the booking reads 10:00 in whatever time zone the test runs.
    const auto at = [](int day, int h) {
        return QDateTime(QDate(2026, 1, day), QTime(h, 0)).toUTC().toString(Qt::ISODate);
    };
    const QByteArray body = QStringLiteral(R"({"status":"success","data":[
        {"id":1,"title":"Llamada de arranque","start":"%1","end":"%2","status":"accepted",
         "attendees":[{"name":"Marta Ruiz","email":"marta@example.org"}],"description":"Traer el plan."},
        {"id":2,"title":"Revisión semanal","start":"%3","end":"%4","status":"accepted","attendees":[]}]})")
                                 .arg(at(12, 10), at(12, 11), at(12, 16), at(12, 17))
                                 .toUtf8();
    // The bookings are given out for the right path and key and nothing else, so a loaded calendar
    // also shows that the poller sent the stored key.
    server.setHandler([&](const FakeHttpRequest &rq) {
        if (rq.path != "/v2/bookings" || rq.headers.value("authorization") != "Bearer cal_test")
            return FakeHttpReply::json("{}", 401);
        return FakeHttpReply::json(body);
    });
    Poller::Dependencies deps;
    deps.state = s.state.get();
    deps.secrets = &keychain;
    deps.http = &http;
    deps.scheduler = &s.time;
    deps.clock = &s.time;
    deps.sound = &s.sound;
    deps.center = &s.center;
    CalcomPoller poller(deps);
    poller.setBaseURL(server.base());

    s.focus(pill("integration_calcom", "Cal.com", "#C9956A"));
    ASSERT_NE(s.load("OverviewView"), nullptr);
    poller.pollNow();
    ASSERT_TRUE(waitFor([&] { return !poller.isPolling() && http.running() == 0; }, 10000));
    s.settle();
    // If this fails, the message is the error the poller left in the state.
    ASSERT_TRUE(s.state->calcomLoaded()) << s.state->calcomError().value_or(QString()).toStdString();
    EXPECT_EQ(s.findAll("dayNumber").size(), 14);
    s.picture("calcom_from_service");
    s.click("day2026-01-12");
    // The change from calendar to day is a cross-fade in real time, which the virtual clock does
    // not move. Without the wait, texts of the old card could still be counted or pictured.
    QTest::qWait(250);
    // Rows are numbered from 0, so finding this one means that both of the day's bookings are
    // listed.
    EXPECT_EQ(s.findAll("bookingRow1").size(), 1);
    s.picture("calcom_from_service_day");
    s.click("bookingRow0");
    QTest::qWait(250);
    EXPECT_EQ(s.text("bookingStart"), QStringLiteral("10:00"));
    s.picture("calcom_from_service_booking");
}

TEST(ServiceCards, CalcomVercelAndN8nOnScreen)
{
    ServiceScreen s;
    s.folder = QStringLiteral("island");
    s.actions.secrets = {{"calcom-api-key", "k"}, {"vercel-token", "t"}, {"n8n-api-key", "k"}};
    s.time.setNow(QDateTime(QDate(2026, 1, 9), QTime(12, 0)));
    const auto at = [](int day, int h, int m) { return QDateTime(QDate(2026, 1, day), QTime(h, m)); };
    // Long values in title, name, address and note at once, to try the widths of the booking's
    // detail.
    CalcomBooking full{11, QStringLiteral("Entrevista con el equipo de diseño — segunda ronda, con presentación"),
                       at(20, 15, 0), at(20, 16, 0), QStringLiteral("accepted"),
                       QStringLiteral("Александра Константиновна Веселовская-Рождественская"),
                       QStringLiteral("alexandra.konstantinovna.veselovskaya@very-long-company-domain.example.org"),
                       QStringLiteral("Please bring the quarterly report and the updated roadmap; we will also review "
                                      "the hiring plan and the budget for the second half of the year.")};
    // The 15:00 booking comes first in this list, ahead of those at 9:00 and 11:30. On its day it
    // must be bookingRow2, so the rows go by start time and not by the order given. The last two
    // bookings lie on other days.
    s.state->setCalcomBookings({full,
                                {12, QStringLiteral("Standup"), at(20, 9, 0), at(20, 9, 15), "accepted", {}, {}, {}},
                                {13, QStringLiteral("1:1 con Lucía"), at(20, 11, 30), at(20, 12, 0), "accepted", {}, {}, {}},
                                {14, QStringLiteral("Demo"), at(9, 17, 0), at(9, 17, 30), "accepted", {}, {}, {}},
                                {15, QStringLiteral("Retro"), at(30, 10, 0), at(30, 11, 0), "accepted", {}, {}, {}}});
    s.state->setCalcomLoaded(true);
    s.focus(pill("integration_calcom", "Cal.com", "#C9956A"));
    ASSERT_NE(s.load("OverviewView"), nullptr);
    EXPECT_EQ(s.findAll("dayNumber").size(), 14);
    s.picture("calcom_calendar");
    s.click("calendarForward");
    EXPECT_EQ(s.findAll("dayNumber").size(), 17) << "15 to 31";
    // Together with the 17 days these make 21 places, three weeks of seven.
    EXPECT_EQ(s.findAll("emptySlot").size(), 4);
    s.picture("calcom_calendar_second_half");
    s.click("day2026-01-20");
    s.settle(); // the cross-fade
    QTest::qWait(250);
    EXPECT_EQ(s.findAll("bookingRow0").size(), 1);
    s.picture("calcom_day");
    s.click("bookingRow2");
    QTest::qWait(250);
    EXPECT_EQ(s.text("bookingStart"), QStringLiteral("15:00"));
    EXPECT_EQ(s.findAll("detailRowText").size(), 3);
    s.picture("calcom_booking");
    QTest::keyClick(s.view.get(), Qt::Key_Escape);
    QTest::qWait(250);
    EXPECT_EQ(s.findAll("bookingRow0").size(), 1) << "Escape goes back to the day";
    s.click("dayBack");
    QTest::qWait(250);
    // This day has no booking. It can be opened all the same and says so, instead of showing an
    // empty card.
    s.click("day2026-01-22");
    QTest::qWait(250);
    EXPECT_EQ(s.text("noCalls"), QStringLiteral("No calls scheduled"));
    s.picture("calcom_day_empty");
    // As with Stripe, the loaded flag goes off so that the error takes the place of the data.
    s.state->setCalcomLoaded(false);
    s.state->setCalcomError(QStringLiteral("Cal.com: clave rechazada (401)"));
    s.settle();
    EXPECT_EQ(s.text("statusLabel"), QStringLiteral("Cal.com: clave rechazada (401)"));
    s.picture("calcom_error");

    // The latest Vercel deployment in detail.
    const QDateTime now = s.time.now();
    // The commit message has three lines, the first too long for the card, and the name, branch
    // and address are long too, so the detail is tried with every field filled.
    s.state->setVercelDeployments({{"d1", "панель-управления-продакшн-интерфейс-новая-версия",
                                    "panel-upravleniya-git-feature-very-long-branch-name-acme.vercel.app", "ERROR",
                                    now.addSecs(-3 * 3600),
                                    QStringLiteral("fix(auth): refresh the session token before it expires so that "
                                                   "long-running dashboards keep working overnight\nsecond line\nthird"),
                                    QStringLiteral("feature/very-long-branch-name")},
                                   {"d2", "site", "site.vercel.app", "READY", now.addSecs(-9000), {}, {}}});
    s.focus(pill("integration_vercel", "Vercel"));
    s.click("deploymentDetailButton");
    EXPECT_EQ(s.text("statusCapsule"), QStringLiteral("Error"));
    EXPECT_EQ(s.text("detailAge"), QStringLiteral("3h ago"));
    s.picture("vercel_detail");
    s.click("deploymentLink");
    // However the link is drawn on the card, the press has to open the whole address.
    EXPECT_TRUE(s.actions.calls.contains(
        "open https://panel-upravleniya-git-feature-very-long-branch-name-acme.vercel.app"));
    s.click("detailBack");
    EXPECT_EQ(s.findAll("deploymentDetailButton").size(), 1);

    // The last n8n run: the chip, then its detail.
    AgentTask run = pill("integration_n8n", "n8n", "#EA4B71");
    // The first step is the name on the chip, the second an error text of several lines for the
    // detail.
    run.state = BotState::error;
    run.steps = {QStringLiteral("Sincronizar pedidos de Shopify con la hoja de cálculo de contabilidad"),
                 QStringLiteral("NodeApiError: The service was not able to process your request\n"
                                "  at Fetch orders (HTTP Request)\n  status: 503\n  retry-after: 120\n"
                                "  body: {\"message\":\"upstream unavailable\"}\n  attempt 3 of 3")};
    s.focus(run);
    EXPECT_EQ(s.findAll("n8nChip").size(), 1);
    s.picture("n8n_chip");
    s.click("n8nChip");
    EXPECT_EQ(s.text("statusCapsule"), QStringLiteral("Failed"));
    EXPECT_EQ(s.findAll("detailText").size(), 1);
    // The error text scrolls inside a box that is at most 88 high, so a long one does not make the
    // card grow.
    EXPECT_LE(s.find("detailScroll")->height(), 88);
    s.picture("n8n_detail");
    s.click("detailBack");
    EXPECT_EQ(s.findAll("n8nChip").size(), 1);
}

TEST(ServiceCards, AGitHubAnswerFromTheServiceReachesTheCard)
{
    ServiceScreen s;
    s.folder = QStringLiteral("island");
    s.actions.secrets = {{"github-token", "ghp_test"}};
    auto backend = std::make_unique<MemorySecretBackend>();
    backend->setItem(QStringLiteral("github-token"), QStringLiteral("ghp_test"));
    KeychainStore keychain(std::move(backend));
    HttpClient http;
    http.setLogFile(QString());
    FakeHttpServer server;
    // Filled in by the handler, so the header can be checked once the poll is over.
    QByteArray auth;
    server.setHandler([&auth](const FakeHttpRequest &rq) {
        if (rq.path != "/graphql")
            return FakeHttpReply::json("{}", 404);
        auth = rq.headers.value("authorization");
        // One pull request with a failed CI and one main branch with a passing one, so the two
        // rows must come out differently: 1 · 1 failing against all green. The search, which has
        // no results, leaves the review list empty.
        return FakeHttpReply::json(R"({"data":{"viewer":{"login":"octo",
            "pullRequests":{"nodes":[{"id":"PR_1","title":"Fix the login","url":"https://github.com/acme/web/pull/12",
              "number":12,"isDraft":false,"repository":{"nameWithOwner":"acme/web"},
              "commits":{"nodes":[{"commit":{"statusCheckRollup":{"state":"FAILURE"}}}]}}]},
            "repositories":{"nodes":[{"nameWithOwner":"acme/web","url":"https://github.com/acme/web",
              "defaultBranchRef":{"name":"main","target":{"oid":"abc","statusCheckRollup":{"state":"SUCCESS"}}}}]}},
          "search":{"nodes":[]}}})");
    });
    Poller::Dependencies deps;
    deps.state = s.state.get();
    deps.secrets = &keychain;
    deps.http = &http;
    deps.scheduler = &s.time;
    deps.clock = &s.time;
    deps.sound = &s.sound;
    deps.center = &s.center;
    deps.startOffsetMs = [] { return qint64(1000); };
    // The second argument answers at once with no value, so the token in the keychain is the one
    // left to use; the header check below confirms that it was sent.
    GithubPoller poller(deps, [](auto done) { done(std::nullopt); });
    poller.setBaseURL(server.base());
    s.state->setActiveIntegrations({QStringLiteral("integration_github")});

    s.focus(pill("integration_github", "GitHub", "#F4505E"));
    ASSERT_NE(s.load("OverviewView"), nullptr);
    EXPECT_EQ(s.text("statusLabel"), QStringLiteral("Connected · loading…"));
    poller.pollNow();
    ASSERT_TRUE(waitFor([&] { return !poller.isPolling() && http.running() == 0; }, 10000));
    s.settle();
    EXPECT_EQ(auth, QByteArray("Bearer ghp_test"));
    const auto values = s.findAll("githubRowValue");
    // The size is asserted before values[2] is read, as an index past the end is not allowed.
    ASSERT_EQ(values.size(), 3);
    EXPECT_EQ(values[0]->property("text").toString(), QStringLiteral("1 · 1 failing"));
    EXPECT_EQ(values[2]->property("text").toString(), QStringLiteral("all green"));
    s.picture("github_from_service");
    s.click("githubRow0");
    EXPECT_EQ(s.text("itemTitle"), QStringLiteral("Fix the login"));
    // The owner is left out to save room: acme/web with number 12 gives web#12.
    EXPECT_EQ(s.text("itemRepo"), QStringLiteral("web#12"));
    // Opens the pull request by the keyboard's way, selection and then notification, to show that
    // items from a real answer carry their address along.
    s.state->setCardSelection(0);
    s.center.post(IslandNotification::islandActivateCardSelection);
    EXPECT_TRUE(s.actions.calls.contains("open https://github.com/acme/web/pull/12"));
}

} // namespace
