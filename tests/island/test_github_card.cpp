// The GitHub pill's decisions: worst CI states, colours, counts, the pulse
// rows, the detail lists with their keyboard selection and item count, the
// activity header and the pages it opens.

#include "island/integration_card_model.h"
#include "session_views_support.h"
#include "support/built_table.h"
#include "support/hostile_names.h"

namespace {

using namespace GitHubCard;

GitHubPR pr(const QString &id, CIState ci, const QString &url = {}, bool draft = false)
{
    GitHubPR p;
    p.id = id;
    p.title = QStringLiteral("Title ") + id;
    p.url = url.isEmpty() ? QStringLiteral("https://github.com/acme/app/pull/") + id : url;
    p.repo = QStringLiteral("acme/app");
    p.number = 42;
    p.isDraft = draft;
    p.ci = ci;
    return p;
}

GitHubRepoCI repo(const QString &name, CIState ci, const QString &url = {})
{
    return {name, url.isEmpty() ? QStringLiteral("https://github.com/") + name : url, QStringLiteral("main"), ci,
            std::nullopt};
}

AgentTask githubPill()
{
    return AgentTask(QStringLiteral("integration_github"), QStringLiteral("GitHub"), QStringLiteral("#F4505E"),
                     BotState::idle, 0, {}, AgentSource::agent, true);
}

// Ties one card to the bench's recorded actions and shared state, so a test can push data into the
// state and read the result from gh without setting the task again. The constructor changes the
// process-wide default locale and the destructor puts the C locale back, so a test that fails an
// ASSERT halfway still leaves the next one a known locale.
struct GitHubBench : SessionBench
{
    // The hook lookup answers false for whatever id it is asked, since nothing here depends on
    // installed hooks.
    IntegrationCardModel card{{&actions, [](const QString &) { return false; }, state.get()}};
    // This refers to an object owned by card, so it has to stay declared after it: members are
    // initialised in order of declaration.
    GitHubCardModel &gh = *card.github();

    GitHubBench()
    {
        // Numbers and dates as the program writes them in US English.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The token is in place before the pill is set, so the card does not meet its task without
        // a key.
        actions.secrets = {{"github-token", "t"}};
        card.setTask(githubPill());
    }
    // Replaces the whole pulse: a list left out becomes empty and does not keep its former rows.
    // The login "octo" is what the profile test later finds in the opened address.
    void setPulse(QList<GitHubPR> mine, QList<GitHubPR> review = {}, QList<GitHubRepoCI> main = {})
    {
        state->setGithubPulse(GitHubPulse{QStringLiteral("octo"), mine, review, main, time.now()});
    }
    // An index past the rows gives an empty map, so a missing row fails the comparison that
    // follows and does not crash the test.
    QVariantMap pulseRow(int i) const { return gh.pulseRows().value(i).toMap(); }
    // The space after "open" matters: it keeps page openings and leaves out other recorded calls
    // that merely begin with the same letters, such as "openFolder".
    QStringList opened() const { return actions.calls.filter(QRegularExpression("^open ")); }
    ~GitHubBench() { QLocale::setDefault(QLocale::c()); }
};

// The same odd text goes through four routes, the title and repository of a pull request and the
// name and branch of a repository, since each reaches the rows through its own field.
TEST(GitHubCard, PullRequestTitlesRepositoriesAndBranchesShowTheirHiddenCharacters)
{
    for (const HostileName &n : hostileNames()) {
        SCOPED_TRACE(n.what);
        GitHubBench b;
        GitHubPR p = pr("1", CIState::success);
        p.title = n.raw;
        // The text sits after the slash because the rows drop the owner: "acme/" disappears and
        // what remains must be the readable form followed by "#42".
        p.repo = QStringLiteral("acme/") + n.raw;
        GitHubRepoCI r = repo(QStringLiteral("acme/") + n.raw, CIState::failure);
        r.branch = n.raw;
        b.setPulse({p}, {}, {r});
        b.card.openSection("myPRs");
        const QVariantMap row = b.gh.detailRows().value(0).toMap();
        EXPECT_EQ(row.value("title").toString(), n.shown);
        EXPECT_EQ(row.value("repo").toString(), n.shown + QStringLiteral("#42"));
        // In this section a row's title holds the branch, so both expectations below compare with
        // the same shown text.
        b.card.openSection("mainCI");
        const QVariantMap ci = b.gh.detailRows().value(0).toMap();
        EXPECT_EQ(ci.value("repo").toString(), n.shown);
        EXPECT_EQ(ci.value("title").toString(), n.shown);
    }
}

TEST(GitHubCard, WorstStateAndColours)
{
    using C = CIState;
    struct Case
    {
        QList<C> states;
        C worst;
    };
    // From weakest to strongest the order is unknown, success, pending, failure, and the strongest
    // state present wins. Unknown yields even to success: {success, unknown} gives success. An
    // empty list counts as unknown.
    const QList<Case> cases = {
        {{}, C::unknown},
        {{C::unknown, C::unknown}, C::unknown},
        {{C::success, C::unknown}, C::success},
        {{C::success, C::pending}, C::pending},
        {{C::pending, C::failure, C::success}, C::failure},
    };
    // Pull requests and repositories are built from the same states, so the two overloads of
    // worstState cannot drift apart unnoticed.
    for (const Case &c : cases) {
        QList<GitHubPR> prs;
        QList<GitHubRepoCI> repos;
        for (C s : c.states) {
            prs << pr("x", s);
            repos << repo("a/b", s);
        }
        EXPECT_EQ(worstState(prs), c.worst) << c.states.size();
        EXPECT_EQ(worstState(repos), c.worst) << c.states.size();
    }
    EXPECT_EQ(ciColor(C::pending), "#F5A524");
    EXPECT_EQ(ciColor(C::success), "#22C55E");
    EXPECT_EQ(ciColor(C::failure), "#F4505E");
    EXPECT_EQ(ciColor(C::unknown), "#6B7079");
    EXPECT_EQ(ciDot(C::unknown), QString()) << "no visible dot";
    // Levels 1 to 4 have a colour. Zero and the values just outside the range, -1 and 5, give an
    // empty string, which leaves the square without a colour of its own.
    const QList<std::pair<qint64, QString>> levels = {{-1, ""}, {0, ""}, {1, "#0E4429"}, {2, "#006D32"},
                                                      {3, "#26A641"}, {4, "#39D353"}, {5, ""}};
    for (const auto &[level, colour] : levels)
        EXPECT_EQ(contributionColor(level), colour) << level;
}

TEST(GitHubCard, CountsDatesAndTotals)
{
    // From 1000 on the number is divided by a thousand and kept to one decimal: 15678 is 15.678
    // and reads "15.7k". There is no step for millions, so 2000000 reads "2000.0k". Negative
    // numbers pass through as they are.
    const QList<std::pair<qint64, QString>> counts = {{0, "0"},         {-5, "-5"},        {999, "999"},
                                                      {1000, "1.0k"},   {1234, "1.2k"},    {15678, "15.7k"},
                                                      {2000000, "2000.0k"}};
    for (const auto &[n, text] : counts)
        EXPECT_EQ(formatCount(n), text) << n;
    // No bench is built in this test, so the locale that dateLabel and totalLabel read has to be
    // set by hand.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Text is turned into a label if it is a full date with a real month. Month 13, month 00, a
    // missing day and free text come back unchanged, so the header shows something even for odd
    // data.
    const QList<std::pair<QString, QString>> dates = {{"2025-03-07", "Mar 7"}, {"2025-11-30", "Nov 30"},
                                                      {"2025-13-01", "2025-13-01"}, {"2025-03", "2025-03"},
                                                      {"March 7", "March 7"}, {"2025-00-07", "2025-00-07"}};
    for (const auto &[date, label] : dates)
        EXPECT_EQ(dateLabel(date), label) << date.toStdString();
    EXPECT_EQ(totalLabel(1234), "1,234");
    // Month names and digit groups follow the chosen language.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // The order changes with the language as well as the name: day before month here, month before
    // day in English.
    EXPECT_EQ(dateLabel("2025-12-05"), "5 dic");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(totalLabel(1234), "1.234");
    // Undoes the language changes above, as the default locale belongs to the whole process and no
    // bench destructor runs here to do it.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(totalLabel(0), "0");
    {
        // The inner block limits how long the English table lives. Zero has its own sentence, and
        // one and many take different plural forms.
        const BuiltTable english(QStringLiteral("en")); // the counts' plural forms
        ASSERT_TRUE(english.loaded());
        EXPECT_EQ(countText(0), "No contributions");
        EXPECT_EQ(countText(1), "1 contribution");
        EXPECT_EQ(countText(1234), "1,234 contributions");
    }
    // The part after the slash is kept; a name without a slash is returned whole, not emptied.
    EXPECT_EQ(shortRepo("acme/app"), "app");
    EXPECT_EQ(shortRepo("solo"), "solo");
    // A trailing slash on the repository address must not turn into a double slash before
    // "actions".
    EXPECT_EQ(actionsPage("https://github.com/a/b/"), "https://github.com/a/b/actions");
    EXPECT_EQ(actionsPage("https://github.com/a/b"), "https://github.com/a/b/actions");
}

TEST(GitHubCard, OnlyGitHubsOwnHostOpens)
{
    const QList<std::pair<QString, bool>> cases = {
        {"https://github.com/a/b/pull/1", true},
        {" https://github.com/a\n", true},
        {"http://github.com/a", true},
        {"https://GitHub.com/a", false},
        {"https://gist.github.com/a", false},
        {"https://github.com.evil.example/a", false},
        {"https://evil.example/github.com", false},
        {"https://github.com@evil.example/", false},
        {"ftp://github.com/a", false},
        {"javascript:alert(1)", false},
        {"", false},
        {"github.com/a", false},
    };
    for (const auto &[url, opens] : cases)
        EXPECT_EQ(githubPage(url).has_value(), opens) << url.toStdString();
}

TEST(GitHubCard, PulseRowsAndHeader)
{
    using C = CIState;
    struct Case
    {
        QList<C> mine;
        int review;
        QList<C> main;
        // The first two belong to row 0, its icon colour and its value; eyeColor is the icon
        // colour of row 1; the last three are the icon, its colour and the value of row 2.
        QString prIcon, prValue, eyeColor, mainIcon, mainColor, mainValue;
    };
    // Failures are counted, while running builds are merely mentioned. With failure, pending and
    // success among three pull requests the value is "3 · 1 failing"; with pending and success it
    // is "2 · running". An empty list of branches reads "no repos", which differs from "unknown"
    // for branches whose state is not known.
    const QList<Case> cases = {
        {{}, 0, {}, "#6B7079", "0", "#6B7079", "checkmark.seal.fill", "#6B7079", "no repos"},
        {{C::unknown, C::unknown}, 1, {C::unknown}, "#6B7079", "2", "#8AB4F8", "checkmark.seal.fill", "#6B7079",
         "unknown"},
        {{C::failure, C::pending, C::success}, 3, {C::failure, C::failure, C::pending}, "#F4505E", "3 · 1 failing",
         "#8AB4F8", "xmark.octagon.fill", "#F4505E", "2 failing"},
        {{C::pending, C::success}, 0, {C::pending, C::success}, "#F5A524", "2 · running", "#6B7079",
         "checkmark.seal.fill", "#F5A524", "running"},
        {{C::success}, 0, {C::success}, "#22C55E", "1", "#6B7079", "checkmark.seal.fill", "#22C55E", "all green"},
    };
    for (const Case &c : cases) {
        // A new bench for each case keeps the pulse of the former case out of the rows.
        GitHubBench b;
        QList<GitHubPR> mine, review;
        QList<GitHubRepoCI> main;
        for (C s : c.mine)
            mine << pr(QString::number(mine.size()), s);
        // These all fail on purpose: the expected colour of the second row depends on whether
        // anything waits, blue for one or more and grey for none, and not on CI.
        for (int i = 0; i < c.review; ++i)
            review << pr("r" + QString::number(i), C::failure);
        for (C s : c.main)
            main << repo("acme/r" + QString::number(main.size()), s);
        b.setPulse(mine, review, main);
        ASSERT_EQ(b.card.contentName(), "githubPulse");
        // The expected pull request value differs from case to case, so it serves to name the
        // failing one.
        const std::string what = c.prValue.toStdString();
        EXPECT_EQ(b.pulseRow(0).value("label"), "My PRs");
        EXPECT_EQ(b.pulseRow(0).value("iconColor"), c.prIcon) << what;
        EXPECT_EQ(b.pulseRow(0).value("value"), c.prValue) << what;
        EXPECT_EQ(b.pulseRow(1).value("label"), "To review");
        EXPECT_EQ(b.pulseRow(1).value("iconColor"), c.eyeColor) << what;
        EXPECT_EQ(b.pulseRow(1).value("value"), QString::number(c.review)) << what;
        EXPECT_EQ(b.pulseRow(2).value("label"), "Default branch CI");
        EXPECT_EQ(b.pulseRow(2).value("icon"), c.mainIcon) << what;
        EXPECT_EQ(b.pulseRow(2).value("iconColor"), c.mainColor) << what;
        EXPECT_EQ(b.pulseRow(2).value("value"), c.mainValue) << what;
    }

    // The summary moves up as data arrive: "overview" with a bare pulse, "strip" once there is a
    // calendar, "stars" once there are stats. The calendar is still present at the last step, so
    // stars take precedence over the strip.
    GitHubBench b;
    b.setPulse({});
    EXPECT_EQ(b.gh.summaryKind(), "overview");
    GitHubActivity activity;
    // The numbers after the date are the count, the level and the weekday, with Sunday as 0. The
    // strip uses the level: 0, 2 and 4 over two weeks become the three entries expected below, in
    // date order.
    activity.weeks = {{{"2025-03-01", 0, 0, 6}}, {{"2025-03-02", 3, 2, 0}, {"2025-03-03", 9, 4, 1}}};
    b.state->setGithubActivity(activity);
    EXPECT_EQ(b.gh.summaryKind(), "strip");
    EXPECT_EQ(b.gh.strip(), (QStringList{"", "#006D32", "#39D353"})) << "fewer than seven days: that many squares";
    // The first number is the repositories and the second the stars, so "★ 1.2k" comes from 1234.
    b.state->setGithubStats(GitHubStats{12000, 1234});
    EXPECT_EQ(b.gh.summaryKind(), "stars");
    EXPECT_EQ(b.gh.starsText(), "★ 1.2k");
    b.card.openSection("activity");
    EXPECT_EQ(b.card.contentName(), "githubDetail");
    EXPECT_EQ(b.gh.section(), GitHubDetailSection::activity);
}

TEST(GitHubCard, StatsCardBeforeAnyPulse)
{
    GitHubBench b;
    EXPECT_EQ(b.card.contentName(), "generic");
    // Both numbers are equal so that the two rows differ by formatting alone: the stars are
    // shortened and the repositories are not.
    b.state->setGithubStats(GitHubStats{12000, 12000});
    EXPECT_EQ(b.card.contentName(), "githubStats");
    const QVariantList rows = b.gh.statsRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toMap().value("label"), "Total stars");
    EXPECT_EQ(rows[0].toMap().value("value"), "12.0k");
    EXPECT_EQ(rows[1].toMap().value("label"), "Repositories");
    EXPECT_EQ(rows[1].toMap().value("value"), "12000") << "repositories are never shortened";
    // The request for the detail is remembered although it changes nothing yet. When the pulse
    // arrives below, the detail appears without a second request.
    b.card.setShowingDetail(true);
    EXPECT_EQ(b.card.contentName(), "githubStats") << "no detail without a pulse";
    b.setPulse({});
    EXPECT_EQ(b.card.contentName(), "githubDetail");
}

// The card's words are looked up where the tables keep them: Russian here;
// the pull request's repository and number stay as GitHub gives them.
TEST(GitHubCard, TheCardsWordsAreInTheChosenLanguage)
{
    // Declared before the bench so that the table outlives the card that looks words up in it. The
    // bench still sets a US English locale, so the Russian words come from the table and not from
    // the locale.
    const BuiltTable russian(QStringLiteral("ru"));
    ASSERT_TRUE(russian.loaded());
    GitHubBench b;
    // The second pull request is a draft, the one state word in these rows that has to be
    // translated.
    b.setPulse({pr("1", CIState::failure), pr("2", CIState::unknown, {}, true)}, {pr("3", CIState::failure)}, {});
    EXPECT_EQ(b.pulseRow(0).value("label"), QString::fromUtf8("Мои PR"));
    EXPECT_EQ(b.pulseRow(1).value("label"), QString::fromUtf8("На проверку"));
    b.card.openSection("myPRs");
    EXPECT_EQ(b.gh.detailTitle(), QString::fromUtf8("Мои PR"));
    const QVariantList rows = b.gh.detailRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toMap().value("repo"), "app#42");
    EXPECT_EQ(rows[1].toMap().value("draft"), QString::fromUtf8("Черновик"));
}

TEST(GitHubCard, DetailListsRowsAndItemCount)
{
    GitHubBench b;
    // The data cover the edge cases used further down: a draft with unknown CI, a page on a
    // foreign host, a repository address that ends in a slash, and a name without an owner.
    b.setPulse({pr("1", CIState::failure), pr("2", CIState::unknown, {}, true)},
               {pr("3", CIState::failure), pr("4", CIState::success, "https://evil.example/x")},
               {repo("acme/web", CIState::failure, "https://github.com/acme/web/"), repo("solo", CIState::unknown)});
    // A leftover count is planted first, so the 2 below can come only from opening the section and
    // not from a value that was already there.
    b.state->setCardItemCount(7);
    b.card.openSection("myPRs");
    EXPECT_EQ(b.state->cardItemCount(), 2);
    EXPECT_TRUE(b.actions.calls.contains("github 60")) << "a stale pulse is asked for again";
    EXPECT_EQ(b.gh.detailTitle(), "My PRs");
    QVariantList rows = b.gh.detailRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toMap().value("repo"), "app#42");
    EXPECT_EQ(rows[0].toMap().value("dot"), "#F4505E");
    EXPECT_TRUE(rows[0].toMap().value("showDot").toBool());
    EXPECT_EQ(rows[1].toMap().value("dot"), QString());
    EXPECT_EQ(rows[1].toMap().value("draft"), "Draft");
    EXPECT_FALSE(b.gh.fades());

    // The review list: no CI dots; the selection highlights and opens.
    b.card.closeDetail();
    EXPECT_EQ(b.state->cardItemCount(), 0);
    b.card.openSection("toReview");
    // The selection lives in the shared state, and the rows read it back as their "selected" flag.
    b.state->setCardSelection(1);
    rows = b.gh.detailRows();
    EXPECT_FALSE(rows[0].toMap().value("showDot").toBool());
    EXPECT_FALSE(rows[0].toMap().value("selected").toBool());
    EXPECT_TRUE(rows[1].toMap().value("selected").toBool());
    // Five activations follow, and just this one names a row that may open. The final comparison
    // with a one-item list checks the other four as well.
    b.state->setCardSelection(0);
    b.card.activateSelection();
    b.state->setCardSelection(1); // not GitHub's host
    b.card.activateSelection();
    b.state->setCardSelection(2); // past the end
    b.card.activateSelection();
    b.state->setCardSelection(-1);
    b.card.activateSelection();
    // No selection at all is a case of its own, distinct from index 0.
    b.state->setCardSelection(std::nullopt);
    b.card.activateSelection();
    EXPECT_EQ(b.opened(), QStringList{"open https://github.com/acme/app/pull/3"});

    // Default branches: never localised title, state words, actions pages.
    b.actions.calls.clear();
    b.card.closeDetail();
    b.card.openSection("mainCI");
    EXPECT_EQ(b.gh.detailTitle(), "Default branch CI");
    rows = b.gh.detailRows();
    EXPECT_EQ(rows[0].toMap().value("repo"), "web");
    EXPECT_EQ(rows[0].toMap().value("word"), "failing");
    EXPECT_EQ(rows[1].toMap().value("repo"), "solo");
    // An unknown state has no word, so the row stays silent instead of claiming a result.
    EXPECT_EQ(rows[1].toMap().value("word"), QString());
    b.state->setCardSelection(0);
    b.card.activateSelection();
    // Opening by index, as a click would, must lead to the same kind of page as opening through
    // the selection just above.
    b.gh.openRow(1);
    EXPECT_EQ(b.opened(), (QStringList{"open https://github.com/acme/web/actions", "open https://github.com/solo/actions"}));

    // Another pill: the detail is gone and so is the count.
    b.card.setTask(AgentTask(QStringLiteral("integration_vercel"), "Vercel", "#7C5CFF", BotState::idle, 0, {},
                             AgentSource::agent, true));
    // The count is kept in the shared state and would outlive the list if a change of pill did not
    // reset it.
    EXPECT_EQ(b.state->cardItemCount(), 0);
}

TEST(GitHubCard, ItemCountFollowsTheListWhileShown)
{
    GitHubBench b;
    b.setPulse({pr("1", CIState::success)});
    b.card.openSection("myPRs");
    EXPECT_EQ(b.state->cardItemCount(), 1);
    b.setPulse({pr("1", CIState::success), pr("2", CIState::success), pr("3", CIState::success),
                pr("4", CIState::success)});
    EXPECT_EQ(b.state->cardItemCount(), 4) << "new rows can be reached";
    EXPECT_TRUE(b.gh.fades()) << "more than three rows fade at the bottom";
    // The selection is left on the last row while the list shrinks to one. It must not slide onto
    // the remaining row, as activating it would then open a page nobody chose.
    b.state->setCardSelection(3);
    b.setPulse({pr("1", CIState::success)});
    EXPECT_EQ(b.state->cardItemCount(), 1) << "gone rows cannot be selected";
    b.card.activateSelection();
    EXPECT_TRUE(b.opened().isEmpty()) << "an index past the list opens nothing";
    b.state->setGithubPulse(std::nullopt);
    EXPECT_EQ(b.card.contentName(), "generic");
    EXPECT_EQ(b.state->cardItemCount(), 0) << "the list left the screen";
    EXPECT_TRUE(b.card.showingDetail()) << "the flag stays on while the data are away";
    // Because the flag survived, new data bring back the detail and its count without opening the
    // section again.
    b.setPulse({pr("1", CIState::success), pr("2", CIState::success)});
    EXPECT_EQ(b.card.contentName(), "githubDetail");
    EXPECT_EQ(b.state->cardItemCount(), 2);
}

TEST(GitHubCard, ActivityHeaderHoverAndProfile)
{
    // Declared ahead of the bench so that the plural forms stay available for as long as the card
    // may ask for them.
    const BuiltTable english(QStringLiteral("en")); // the counts' plural forms
    ASSERT_TRUE(english.loaded());
    GitHubBench b;
    b.setPulse({});
    GitHubActivity activity;
    activity.total = 1234;
    // A first week from Wednesday, then 30 full weeks: 23 are shown.
    activity.weeks.append({{"2025-03-05", 0, 0, 3}, {"2025-03-06", 0, 0, 4}, {"2025-03-07", 1, 1, 5}});
    // The generated dates run from "2025-04-0" to "2025-04-209". They serve as distinct labels,
    // not as real dates, and must not be used where a label such as "Mar 7" is expected.
    for (int w = 0; w < 30; ++w) {
        QList<ContributionDay> week;
        for (int d = 0; d < 7; ++d)
            week.append({QStringLiteral("2025-04-%1").arg(w * 7 + d), 15, 3, d});
        activity.weeks.append(week);
    }
    b.card.openSection("activity");
    EXPECT_TRUE(b.actions.calls.contains("githubActivity 300"));
    EXPECT_EQ(b.state->cardItemCount(), 0) << "the calendar is not a list";
    EXPECT_EQ(b.gh.headerRight(), QString()) << "nothing before the calendar";
    b.state->setGithubActivity(activity);
    EXPECT_EQ(b.gh.weeks().size(), 23);
    EXPECT_EQ(b.gh.headerRight(), "1,234 past year");
    // The repository count is an optional tail: the header is complete without stats and grows
    // when they arrive.
    b.state->setGithubStats(GitHubStats{12, 0});
    EXPECT_EQ(b.gh.headerRight(), "1,234 past year · 12 repos");

    // Ten weeks fit within the 23 that are shown, so the incomplete first week stays in view and
    // its empty slots can be checked.
    GitHubActivity short10 = activity;
    short10.weeks = activity.weeks.mid(0, 10);
    b.state->setGithubActivity(short10);
    const QVariantList weeks = b.gh.weeks();
    ASSERT_EQ(weeks.size(), 10);
    const QVariantList first = weeks[0].toList();
    // A column has seven slots whatever the week holds, and a day is placed by its weekday. The
    // 5th of March has weekday 3, so slots 0 to 2 are empty and the 7th lands in slot 5.
    ASSERT_EQ(first.size(), 7);
    for (int d = 0; d < 3; ++d)
        EXPECT_FALSE(first[d].toMap().value("present").toBool()) << "slot " << d << " stays empty";
    EXPECT_EQ(first[5].toMap().value("date"), "2025-03-07");
    EXPECT_EQ(first[5].toMap().value("color"), "#0E4429");

    // A chosen day replaces the totals in the header. Hovering sets it, a click on the same day
    // toggles it, and leaving clears it, after which the totals return.
    b.gh.hoverDay("2025-03-07");
    EXPECT_EQ(b.gh.headerRight(), "Mar 7 · 1 contribution");
    b.gh.clickDay("2025-03-07");
    EXPECT_EQ(b.gh.headerRight(), "1,234 past year · 12 repos") << "a click on the hovered day clears it";
    b.gh.clickDay("2025-03-07");
    EXPECT_EQ(b.gh.headerRight(), "Mar 7 · 1 contribution");
    b.gh.leaveDay();
    EXPECT_EQ(b.gh.headerRight(), "1,234 past year · 12 repos");
    b.gh.hoverDay("2025-03-05");
    EXPECT_EQ(b.gh.headerRight(), "Mar 5 · No contributions");

    b.gh.openProfile();
    b.state->setGithubPulse(GitHubPulse{QString(), {}, {}, {}, b.time.now()});
    b.gh.openProfile();
    // This login holds a space, slashes and an @. Three calls to openProfile give two openings,
    // and none of this text appears in either address.
    b.state->setGithubPulse(GitHubPulse{QStringLiteral("x y/../@evil.example"), {}, {}, {}, b.time.now()});
    b.gh.openProfile();
    EXPECT_EQ(b.opened(), (QStringList{"open https://github.com/octo", "open https://github.com/"}));
}

} // namespace
