#pragma once

#include "state/integration_records.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <optional>

class AppState;
class SessionActions;

// The CI and contribution rules the GitHub views share.
namespace GitHubCard {
// Failure, then pending, then success; unknown only when nothing is known.
CIState worstState(const QList<GitHubPR> &prs);
CIState worstState(const QList<GitHubRepoCI> &repos);
// "#RRGGBB" of a CI state; ciDot is transparent (empty) for unknown.
QString ciColor(CIState state);
QString ciDot(CIState state);
// Fill of a contribution day; "" stands for the faint white of level 0.
QString contributionColor(qint64 level);
// "999", "1.0k", "2000.0k": no step beyond thousands.
QString formatCount(qint64 n);
// "owner/name" gives "name".
QString shortRepo(const QString &repo);
// The repository's actions page.
QString actionsPage(const QString &repoUrl);
// The address when it is a web address on GitHub's own host exactly.
std::optional<QUrl> githubPage(const QString &text);
// "2025-03-07" gives "Mar 7"; anything else is given back unchanged.
QString dateLabel(const QString &date);
// 1234 gives "1,234" whatever the user's locale.
QString totalLabel(qint64 total);
// "No contributions", "1 contribution", "15 contributions".
QString countText(qint64 count);
// The own pull requests' value: "0", "3 · 1 failing", "2 · running", "4".
QString ownPRsValue(const QList<GitHubPR> &prs);
GitHubDetailSection sectionFromName(const QString &name);
QString sectionName(GitHubDetailSection section);
// Columns of the activity grid that fit in 202 points.
constexpr int activityWeeks = 23;
constexpr int selectableRowsShown = 3;
} // namespace GitHubCard

// The GitHub pill's contents: the pulse card, the statistics card, the
// detail lists with their keyboard selection and the activity calendar.
// The card model tells it which of them is on screen.
class GitHubCardModel : public QObject
{
    Q_OBJECT
    // Pulse card header: "stars", "strip" (only the week's squares) or "overview".
    Q_PROPERTY(QString summaryKind READ summaryKind NOTIFY changed)
    Q_PROPERTY(QString starsText READ starsText NOTIFY changed)
    Q_PROPERTY(QStringList strip READ strip NOTIFY changed) // colours, oldest first
    // [{icon, iconColor, label, value, section}]
    Q_PROPERTY(QVariantList pulseRows READ pulseRows NOTIFY changed)
    // [{icon, color, label, value}]
    Q_PROPERTY(QVariantList statsRows READ statsRows NOTIFY changed)
    Q_PROPERTY(QString section READ sectionText NOTIFY changed)
    Q_PROPERTY(QString detailTitle READ detailTitle NOTIFY changed)
    // [{repo, title, draft, dot, dotShown, showDot, word, selected}]
    Q_PROPERTY(QVariantList detailRows READ detailRows NOTIFY changed)
    Q_PROPERTY(bool fades READ fades NOTIFY changed)
    Q_PROPERTY(bool hasActivity READ hasActivity NOTIFY changed)
    Q_PROPERTY(QString headerRight READ headerRight NOTIFY changed)
    // Columns of seven slots [{color, date, present}], oldest week first.
    Q_PROPERTY(QVariantList weeks READ weeks NOTIFY changed)

public:
    GitHubCardModel(AppState &state, SessionActions &actions, QObject *parent = nullptr);

    QString summaryKind() const;
    QString starsText() const;
    QStringList strip() const;
    QVariantList pulseRows() const;
    QVariantList statsRows() const;
    GitHubDetailSection section() const { return m_section; }
    QString sectionText() const { return GitHubCard::sectionName(m_section); }
    QString detailTitle() const;
    QVariantList detailRows() const;
    bool fades() const { return totalItems() > GitHubCard::selectableRowsShown; }
    bool hasActivity() const;
    QString headerRight() const;
    QVariantList weeks() const;
    qsizetype totalItems() const;
    std::optional<ContributionDay> hoveredDay() const { return m_hovered; }

    void setSection(GitHubDetailSection section);
    // The detail is on screen (true) or has left it (false).
    void setDetailShown(bool shown);
    // The island asked to open the selected item.
    void activateSelection();

    Q_INVOKABLE void openRow(int index);
    Q_INVOKABLE void hoverDay(const QString &date);
    Q_INVOKABLE void leaveDay();
    Q_INVOKABLE void clickDay(const QString &date);
    Q_INVOKABLE void openProfile();

Q_SIGNALS:
    void changed();

private:
    void stateChanged();
    void syncItemCount();
    std::optional<QString> targetOf(qsizetype index) const;
    std::optional<ContributionDay> dayOf(const QString &date) const;
    bool listShown() const { return m_shown && m_section != GitHubDetailSection::activity; }

    AppState &m_state;
    SessionActions &m_actions;
    GitHubDetailSection m_section = GitHubDetailSection::myPRs;
    bool m_shown = false;
    std::optional<ContributionDay> m_hovered;
};
