/*
 * Turns the GitHub records held in AppState into the strings, colours and row maps that views bind
 * to, and passes refresh and open requests on to SessionActions. The getters cache nothing: each
 * reads AppState afresh, and one signal, changed, tells views to read them again. The model itself
 * keeps just the chosen section, whether the detail is shown, and the day under the pointer. While
 * a list is shown, its length is mirrored into AppState as the card item count, and the selection
 * comes back from there as an index into that list. Rows, counts and link targets must therefore
 * use the same list in the same order.
 */
#include "island/github_card_model.h"

#include "integrations/safe_web_url.h"
#include "island/session_actions.h"
#include "model/text_rules.h"
#include "state/app_state.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <climits>

namespace {

// Must stay in lower case: githubPage compares it with the parsed host and also with the host as
// typed.
const QString kGitHubHost = QStringLiteral("github.com");
const QString kMiddleDot = QStringLiteral(" \u00B7 ");
// Colour of an unknown CI state and of icons that carry no state.
const QString kGrey = QStringLiteral("#6B7079");

// Works on any list whose items have a ci member, so pull requests and repositories share one
// ranking. A failure ends the loop at once; pending and success have to wait for the end, since a
// later item may still outrank them. Success, pending gives pending; success, unknown gives
// success; an empty list gives unknown.
template<typename List>
CIState worstOf(const List &list)
{
    bool pending = false, success = false;
    for (const auto &item : list) {
        if (item.ci == CIState::failure)
            return CIState::failure;
        pending |= item.ci == CIState::pending;
        success |= item.ci == CIState::success;
    }
    return pending ? CIState::pending : success ? CIState::success : CIState::unknown;
}

template<typename List>
qsizetype countOf(const List &list, CIState state)
{
    return std::count_if(list.begin(), list.end(), [state](const auto &item) { return item.ci == state; });
}

} // namespace

namespace GitHubCard {

CIState worstState(const QList<GitHubPR> &prs)
{
    return worstOf(prs);
}

CIState worstState(const QList<GitHubRepoCI> &repos)
{
    return worstOf(repos);
}

QString ciColor(CIState state)
{
    switch (state) {
    case CIState::pending: return QStringLiteral("#F5A524");
    case CIState::success: return QStringLiteral("#22C55E");
    case CIState::failure: return QStringLiteral("#F4505E");
    case CIState::unknown: break;
    }
    return kGrey;
}

// Differs from ciColor in one case: unknown gives an empty string here and grey there.
QString ciDot(CIState state)
{
    return state == CIState::unknown ? QString() : ciColor(state);
}

// Levels outside 1 to 4, negative ones included, give the empty string.
QString contributionColor(qint64 level)
{
    switch (level) {
    case 1: return QStringLiteral("#0E4429");
    case 2: return QStringLiteral("#006D32");
    case 3: return QStringLiteral("#26A641");
    case 4: return QStringLiteral("#39D353");
    default: return QString();
    }
}

// The decimal point is a full stop in every locale, because asprintf ignores the locale. The one
// decimal is rounded: 1234 gives "1.2k" and 1960 gives "2.0k". Negative numbers take the plain
// branch.
QString formatCount(qint64 n)
{
    if (n < 1000)
        return QString::number(n);
    return QString::asprintf("%.1fk", double(n) / 1000.0);
}

// Cuts at the last slash, so "a/b/c" gives "c". A name without a slash is returned whole, and one
// that ends in a slash gives an empty string.
QString shortRepo(const QString &repo)
{
    const qsizetype slash = repo.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? repo : repo.mid(slash + 1);
}

// Accepts the address with or without a closing slash: "o/n" and "o/n/" both give "o/n/actions".
QString actionsPage(const QString &repoUrl)
{
    return repoUrl + (repoUrl.endsWith(QLatin1Char('/')) ? QStringLiteral("actions") : QStringLiteral("/actions"));
}

// Gate that openRow and openProfile pass their addresses through before openUrl. It checks the
// host twice, first as QUrl parsed it and then as cut out of the text by hand.
std::optional<QUrl> githubPage(const QString &text)
{
    const auto url = safeWebURL(text);
    if (!url || url->host() != kGitHubHost)
        return std::nullopt;
    // Exactly GitHub's host as written: the parsed host is already lower
    // case, so "GitHub.com" is caught on the text itself.
    const QString trimmed = text.trimmed();
    const qsizetype start = trimmed.indexOf(QLatin1String("://"));
    if (start < 0)
        return std::nullopt;
    QString authority = trimmed.mid(start + 3);
    const qsizetype end = authority.indexOf(QRegularExpression(QStringLiteral("[/?#]")));
    if (end >= 0)
        authority.truncate(end);
    // Without an "@" lastIndexOf gives -1, so mid(0) keeps the whole authority.
    authority = authority.mid(authority.lastIndexOf(QLatin1Char('@')) + 1);
    const qsizetype colon = authority.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        authority.truncate(colon);
    if (authority != kGitHubHost)
        return std::nullopt;
    return url;
}

// Splits on hyphens and reads the second and third parts as month and day; the year is dropped
// without being checked. "2025-13-07" comes back as it is, since month 13 is out of range.
QString dateLabel(const QString &date)
{
    const QStringList parts = date.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return date;
    bool monthOk = false, dayOk = false;
    const int month = parts[1].toInt(&monthOk);
    const qint64 day = parts[2].toLongLong(&dayOk);
    if (!monthOk || !dayOk || month < 1 || month > 12)
        return date;
    return monthDayText(month, int(day));
}

QString totalLabel(qint64 total)
{
    const QString text = QLocale().toString(total);
    return text.isEmpty() ? QString::number(total) : text;
}

// Zero has its own text. Otherwise %Ln is replaced by the number, and the loaded translation picks
// the singular or plural form from it.
QString countText(qint64 count)
{
    if (count == 0)
        return QCoreApplication::translate("Island", "No contributions");
    // translate takes an int, so a larger count is held at INT_MAX instead of wrapping round,
    // possibly to a negative number.
    const int n = count > INT_MAX ? INT_MAX : int(count);
    return QCoreApplication::translate("Island", "%Ln contributions", nullptr, n);
}

// A failure outranks a running check, and the number of running ones is not shown: three pull
// requests with one failing and one pending give "3 · 1 failing".
QString ownPRsValue(const QList<GitHubPR> &prs)
{
    const qsizetype n = prs.size();
    if (n == 0)
        return QStringLiteral("0");
    if (const qsizetype failing = countOf(prs, CIState::failure))
        return QString::number(n) + kMiddleDot + QString::number(failing) + QStringLiteral(" failing");
    if (countOf(prs, CIState::pending))
        return QString::number(n) + QStringLiteral(" \u00B7 running");
    return QString::number(n);
}

// Inverse of sectionName for the four sections, so both must change together when a section is
// added. Any other name, an empty one included, falls back to myPRs.
GitHubDetailSection sectionFromName(const QString &name)
{
    if (name == QLatin1String("toReview"))
        return GitHubDetailSection::toReview;
    if (name == QLatin1String("mainCI"))
        return GitHubDetailSection::mainCI;
    if (name == QLatin1String("activity"))
        return GitHubDetailSection::activity;
    return GitHubDetailSection::myPRs;
}

QString sectionName(GitHubDetailSection section)
{
    switch (section) {
    case GitHubDetailSection::myPRs: return QStringLiteral("myPRs");
    case GitHubDetailSection::toReview: return QStringLiteral("toReview");
    case GitHubDetailSection::mainCI: return QStringLiteral("mainCI");
    case GitHubDetailSection::activity: return QStringLiteral("activity");
    }
    return QString();
}

} // namespace GitHubCard

using namespace GitHubCard;

// Both references are kept for the model's lifetime, so state and actions must outlive it. New
// data goes through stateChanged because it can alter the length of the list; a moved selection
// can't, so it is forwarded straight to changed.
GitHubCardModel::GitHubCardModel(AppState &state, SessionActions &actions, QObject *parent)
    : QObject(parent), m_state(state), m_actions(actions)
{
    connect(&m_state, &AppState::githubPulseChanged, this, &GitHubCardModel::stateChanged);
    connect(&m_state, &AppState::githubStatsChanged, this, &GitHubCardModel::stateChanged);
    connect(&m_state, &AppState::githubActivityChanged, this, &GitHubCardModel::stateChanged);
    connect(&m_state, &AppState::cardSelectionChanged, this, &GitHubCardModel::changed);
}

// The count is brought up to date before the signal, so a view that reacts to changed finds
// AppState's count in line with the rows it reads.
void GitHubCardModel::stateChanged()
{
    syncItemCount();
    emit changed();
}

// Stars win over the strip when both records are present. Each answer names data that exists:
// "stars" means starsText has a value, "strip" means the activity record is there.
QString GitHubCardModel::summaryKind() const
{
    if (m_state.githubStats())
        return QStringLiteral("stars");
    if (m_state.githubActivity())
        return QStringLiteral("strip");
    return QStringLiteral("overview");
}

QString GitHubCardModel::starsText() const
{
    const auto stats = m_state.githubStats();
    if (!stats)
        return QString();
    return QCoreApplication::translate("Island", "★ %1").arg(formatCount(stats->totalStars));
}

// A day of level 0 still adds an entry, an empty string, so the later squares keep their places.
QStringList GitHubCardModel::strip() const
{
    QStringList out;
    if (const auto activity = m_state.githubActivity())
        for (const ContributionDay &day : activity->lastDays(7))
            out << contributionColor(day.level);
    return out;
}

// Gives three rows in a fixed order, or none at all before a pulse has arrived. Each row carries
// its section in the spelling that sectionFromName reads.
QVariantList GitHubCardModel::pulseRows() const
{
    const auto pulse = m_state.githubPulse();
    if (!pulse)
        return {};
    const auto row = [](const QString &icon, const QString &color, const QString &label, const QString &value,
                        GitHubDetailSection section) {
        return QVariantMap{{QStringLiteral("icon"), icon},         {QStringLiteral("iconColor"), color},
                           {QStringLiteral("label"), label},       {QStringLiteral("value"), value},
                           {QStringLiteral("section"), sectionName(section)}};
    };
    const CIState main = worstState(pulse->mainCI);
    QString mainIcon = QStringLiteral("checkmark.seal.fill");
    QString mainValue;
    switch (main) {
    case CIState::pending: mainValue = QStringLiteral("running"); break;
    case CIState::success: mainValue = QCoreApplication::translate("Island", "all green"); break;
    case CIState::failure:
        mainIcon = QStringLiteral("xmark.octagon.fill");
        mainValue = QString::number(countOf(pulse->mainCI, CIState::failure)) + QStringLiteral(" failing");
        break;
    // worstState gives unknown both for an empty list and for repositories without a known result,
    // so emptiness is tested to tell "no repos" from "unknown".
    case CIState::unknown:
        mainValue = pulse->mainCI.isEmpty() ? QCoreApplication::translate("Island", "no repos") : QStringLiteral("unknown");
        break;
    }
    // Without pull requests of one's own the first icon turns grey, because the worst state of an
    // empty list is unknown.
    return {
        row(QStringLiteral("arrow.triangle.pull"), ciColor(worstState(pulse->myPRs)), QCoreApplication::translate("Island", "My PRs"),
            ownPRsValue(pulse->myPRs), GitHubDetailSection::myPRs),
        row(QStringLiteral("eye"), pulse->toReview.isEmpty() ? kGrey : QStringLiteral("#8AB4F8"), QCoreApplication::translate("Island", "To review"),
            QString::number(pulse->toReview.size()), GitHubDetailSection::toReview),
        // Never looked up in the string tables.
        row(mainIcon, ciColor(main), QCoreApplication::translate("Island", "Default branch CI"), mainValue, GitHubDetailSection::mainCI),
    };
}

// Stars are shortened by formatCount while the repository count is written out in full: 1234 of
// each gives "1.2k" and "1234".
QVariantList GitHubCardModel::statsRows() const
{
    const auto stats = m_state.githubStats();
    if (!stats)
        return {};
    const auto row = [](const QString &icon, const QString &color, const QString &label, const QString &value) {
        return QVariantMap{{QStringLiteral("icon"), icon},
                           {QStringLiteral("color"), color},
                           {QStringLiteral("label"), label},
                           {QStringLiteral("value"), value}};
    };
    return {row(QStringLiteral("star.fill"), QStringLiteral("#F5A524"), QCoreApplication::translate("Island", "Total stars"),
                formatCount(stats->totalStars)),
            row(QStringLiteral("square.stack.fill"), kGrey, QCoreApplication::translate("Island", "Repositories"),
                QString::number(stats->totalRepos))};
}

QString GitHubCardModel::detailTitle() const
{
    switch (m_section) {
    case GitHubDetailSection::myPRs: return QCoreApplication::translate("Island", "My PRs");
    case GitHubDetailSection::toReview: return QCoreApplication::translate("Island", "To review");
    case GitHubDetailSection::mainCI: return QCoreApplication::translate("Island", "Default branch CI");
    case GitHubDetailSection::activity: return QCoreApplication::translate("Island", "Activity");
    }
    return QString();
}

// Length of the list in the current section, whether or not it is shown; 0 without a pulse and for
// the activity calendar, which has no rows. It must match the number of rows detailRows builds,
// since the keyboard selection is bounded by it.
qsizetype GitHubCardModel::totalItems() const
{
    const auto pulse = m_state.githubPulse();
    if (!pulse)
        return 0;
    switch (m_section) {
    case GitHubDetailSection::myPRs: return pulse->myPRs.size();
    case GitHubDetailSection::toReview: return pulse->toReview.size();
    case GitHubDetailSection::mainCI: return pulse->mainCI.size();
    case GitHubDetailSection::activity: break;
    }
    return 0;
}

// Builds one map per item with the same keys for repositories and pull requests, so one delegate
// can show both. A row's position is its identity: the selection is compared with it, and targetOf
// looks the address up by it.
QVariantList GitHubCardModel::detailRows() const
{
    QVariantList out;
    const auto pulse = m_state.githubPulse();
    if (!pulse || m_section == GitHubDetailSection::activity)
        return out;
    const auto selection = m_state.cardSelection();
    const auto selected = [&](qsizetype i) { return selection && *selection == i; };
    if (m_section == GitHubDetailSection::mainCI) {
        for (qsizetype i = 0; i < pulse->mainCI.size(); ++i) {
            const GitHubRepoCI &r = pulse->mainCI[i];
            // Stays empty for an unknown state, which has no dot colour either.
            QString word;
            switch (r.ci) {
            case CIState::pending: word = QStringLiteral("running"); break;
            case CIState::success: word = QStringLiteral("passing"); break;
            case CIState::failure: word = QStringLiteral("failing"); break;
            case CIState::unknown: break;
            }
            out.append(QVariantMap{{QStringLiteral("repo"), visibleText(shortRepo(r.repo))},
                                   {QStringLiteral("title"), visibleText(r.branch)},
                                   {QStringLiteral("draft"), QString()},
                                   {QStringLiteral("dot"), ciDot(r.ci)},
                                   {QStringLiteral("showDot"), true},
                                   {QStringLiteral("word"), word},
                                   {QStringLiteral("selected"), selected(i)}});
        }
        return out;
    }
    // Refers into the local pulse, which has to stay alive until the loop is done.
    const QList<GitHubPR> &prs = m_section == GitHubDetailSection::myPRs ? pulse->myPRs : pulse->toReview;
    for (qsizetype i = 0; i < prs.size(); ++i) {
        const GitHubPR &pr = prs[i];
        // Both values go into one arg call, which fills the two places in a single pass; chained
        // calls would also replace a "%2" that happened to be in the repository name. The dot's
        // colour is filled in for both lists, but showDot turns it on for one's own pull requests
        // alone.
        out.append(QVariantMap{
            {QStringLiteral("repo"), QCoreApplication::translate("Island", "%1#%2").arg(visibleText(shortRepo(pr.repo)), QString::number(pr.number))},
            {QStringLiteral("title"), visibleText(pr.title)},
            {QStringLiteral("draft"), pr.isDraft ? QCoreApplication::translate("Island", "Draft") : QString()},
            {QStringLiteral("dot"), ciDot(pr.ci)},
            {QStringLiteral("showDot"), m_section == GitHubDetailSection::myPRs},
            {QStringLiteral("word"), QString()},
            {QStringLiteral("selected"), selected(i)}});
    }
    return out;
}

// Switching while the detail is shown is played as leaving the old section and entering the new
// one. The leave must come before m_section changes: setDetailShown looks at the section to decide
// whether to clear the item count, so going from a list to the calendar the other way round would
// leave the old count in place. While hidden, both calls return early and changed is emitted once.
void GitHubCardModel::setSection(GitHubDetailSection section)
{
    if (m_section == section)
        return;
    const bool wasShown = m_shown;
    setDetailShown(false);
    m_section = section;
    emit changed();
    setDetailShown(wasShown);
}

// Entering a list asks for fresh data and publishes its length; leaving it sets the length to 0.
// The calendar never publishes a length, so leaving it has nothing to clear.
void GitHubCardModel::setDetailShown(bool shown)
{
    if (m_shown == shown)
        return;
    // Set before the calls below, so that data arriving during a refresh request already finds
    // listShown() true and has its length synced.
    m_shown = shown;
    if (shown && m_section == GitHubDetailSection::activity) {
        m_hovered.reset(); // a new visit starts on the year's summary
        m_actions.refreshGithubActivityIfStale(300);
    } else if (shown) {
        m_actions.refreshGithubIfStale(60);
        m_state.setCardItemCount(totalItems());
    } else if (m_section != GitHubDetailSection::activity) {
        m_state.setCardItemCount(0);
    }
    emit changed();
}

void GitHubCardModel::syncItemCount()
{
    // The count follows the list while it is shown, so that the keyboard
    // can reach rows that arrive and never lands past the end.
    if (listShown() && m_state.cardItemCount() != totalItems())
        m_state.setCardItemCount(totalItems());
}

// Address behind a row, or nothing when the index is negative, past the end, or the section has no
// rows. The bounds are checked against the current pulse, which may have become shorter since the
// view drew its rows. Repositories lead to their actions page, pull requests to their own.
std::optional<QString> GitHubCardModel::targetOf(qsizetype index) const
{
    const auto pulse = m_state.githubPulse();
    if (!pulse || index < 0)
        return std::nullopt;
    switch (m_section) {
    case GitHubDetailSection::myPRs:
        return index < pulse->myPRs.size() ? std::optional(pulse->myPRs[index].url) : std::nullopt;
    case GitHubDetailSection::toReview:
        return index < pulse->toReview.size() ? std::optional(pulse->toReview[index].url) : std::nullopt;
    case GitHubDetailSection::mainCI:
        return index < pulse->mainCI.size() ? std::optional(actionsPage(pulse->mainCI[index].url)) : std::nullopt;
    case GitHubDetailSection::activity: break;
    }
    return std::nullopt;
}

// Does nothing when the row is gone or githubPage turns its address down. A repository with an
// empty address is one such case: it becomes "/actions", which has no "://".
void GitHubCardModel::openRow(int index)
{
    if (const auto target = targetOf(index))
        if (const auto url = githubPage(*target))
            m_actions.openUrl(*url);
}

void GitHubCardModel::activateSelection()
{
    if (!listShown())
        return;
    // The selection is wider than int, so it is clamped before the cast. 4294967296 would
    // otherwise become 0 and open the first row; clamped, it is past the end and targetOf gives
    // nothing. Negative values end at -1, which targetOf rejects too.
    if (const auto selection = m_state.cardSelection())
        openRow(int(std::clamp<qint64>(*selection, -1, std::numeric_limits<int>::max())));
}

bool GitHubCardModel::hasActivity() const
{
    return m_state.githubActivity().has_value();
}

// A held day takes the place of the yearly summary, as in "Mar 7 · 15 contributions". Otherwise a
// total of 950 with 12 repositories gives "950 past year · 12 repos", and the last part is left
// out until the statistics are there.
QString GitHubCardModel::headerRight() const
{
    if (m_hovered)
        return dateLabel(m_hovered->date) + kMiddleDot + countText(m_hovered->count);
    const auto activity = m_state.githubActivity();
    if (!activity)
        return QString();
    const QString total = totalLabel(activity->total);
    const auto stats = m_state.githubStats();
    if (!stats)
        return total + QStringLiteral(" past year");
    return total + QStringLiteral(" past year") + kMiddleDot + QString::number(stats->totalRepos)
           + QStringLiteral(" repos");
}

// Each week becomes seven slots, looked up by weekday and not by position, so a partial week keeps
// its days in the right rows. A week that holds just weekdays 3 to 6 gives three absent slots,
// then four present ones.
QVariantList GitHubCardModel::weeks() const
{
    QVariantList columns;
    const auto activity = m_state.githubActivity();
    if (!activity)
        return columns;
    for (const QList<ContributionDay> &week : activity->lastWeeks(activityWeeks)) {
        QVariantList cells;
        for (qint64 d = 0; d < 7; ++d) {
            const auto day = std::find_if(week.begin(), week.end(),
                                          [d](const ContributionDay &c) { return c.weekday == d; });
            if (day == week.end())
                cells.append(QVariantMap{{QStringLiteral("present"), false}});
            else
                cells.append(QVariantMap{{QStringLiteral("present"), true},
                                         {QStringLiteral("color"), contributionColor(day->level)},
                                         {QStringLiteral("date"), day->date}});
        }
        // The QVariant wrapper keeps the week as one nested element. Appending the list itself
        // would pick QList's overload for lists and pour its seven cells into columns.
        columns.append(QVariant(cells));
    }
    return columns;
}

// Searches every week of the record, not just the ones weeks() returns, and gives a copy, so a
// held day doesn't depend on the record staying alive.
std::optional<ContributionDay> GitHubCardModel::dayOf(const QString &date) const
{
    if (const auto activity = m_state.githubActivity())
        for (const auto &week : activity->weeks)
            for (const ContributionDay &day : week)
                if (day.date == date)
                    return day;
    return std::nullopt;
}

// A date that isn't in the record clears the held day, which brings the yearly summary back.
void GitHubCardModel::hoverDay(const QString &date)
{
    m_hovered = dayOf(date);
    emit changed();
}

void GitHubCardModel::leaveDay()
{
    m_hovered.reset();
    emit changed();
}

// Toggles: the date already held is let go, another one replaces it.
void GitHubCardModel::clickDay(const QString &date)
{
    if (m_hovered && m_hovered->date == date)
        m_hovered.reset();
    else
        m_hovered = dayOf(date);
    emit changed();
}

// The login is placed after the slash, so it can't alter the host that githubPage checks. Without
// a pulse it is empty and the address is that of the site's root.
void GitHubCardModel::openProfile()
{
    const auto pulse = m_state.githubPulse();
    const QString login = pulse ? pulse->login : QString();
    if (const auto url = githubPage(QStringLiteral("https://") + kGitHubHost + QLatin1Char('/') + login))
        m_actions.openUrl(*url);
}
