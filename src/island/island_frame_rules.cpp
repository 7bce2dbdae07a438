/*
 * Turns the island's mode, page and data into what the views draw: lists, flags, numbers, colours
 * and strings. Apart from IslandContainerGeometry the classes hold no state, so a view can ask
 * again whenever an input changes. The geometry object keeps its size and radii between events;
 * each event method stores new values where the event matters and returns the animation to move to
 * them with. There, none covers both a jump without animation and an event that changed nothing.
 * For the page switch, isSolo is the base rule: present applies it to both pages, and presentHosts
 * filters the page enumeration through present.
 */
#include "island/island_frame_rules.h"

#include "island/bot_position.h"

#include "island/island_size.h"
#include "model/island_geometry.h"
#include "model/text_rules.h"

#include <QCoreApplication>
#include <QUrl>

#include <algorithm>
#include <cmath>

// ---- Header -------------------------------------------------------------------

QList<HeaderTab> IslandHeaderRules::tabs(IslandView current)
{
    // An empty caption means the tab shows its icon alone, so only sessions and tasks carry text
    // here.
    QList<HeaderTab> list = {
        {QStringLiteral("house.fill"), IslandView::overview, {}},
        {QStringLiteral("bubble.left.fill"), IslandView::sessions, QCoreApplication::translate("Island", "Sesiones")},
        {QStringLiteral("checklist"), IslandView::tasks, QCoreApplication::translate("Island", "Tasks")},
    };
    // These three pages are the same set as IslandViewSwitch::isSolo; a page made solo there needs
    // adding here too, or it would still offer the upload tab.
    if (current != IslandView::tasks && current != IslandView::sessions && current != IslandView::prompt)
        list.append({QStringLiteral("plus"), IslandView::upload, {}});
    return list;
}

bool IslandHeaderRules::isTabOn(IslandView tabView, IslandView current)
{
    // The empty page has no tab of its own, so without this case no tab would be lit while it
    // shows.
    if (tabView == IslandView::overview)
        return current == IslandView::overview || current == IslandView::empty;
    return current == tabView;
}

// Needs all three at once: the overview page, the user's setting and the installed relay. The
// Codex pill has no relay condition.
bool IslandHeaderRules::claudePillPresent(IslandView current, bool showPlanInNotch, bool planRelayInstalled)
{
    return current == IslandView::overview && showPlanInNotch && planRelayInstalled;
}

bool IslandHeaderRules::codexPillPresent(IslandView current, bool showCodexPlanInNotch)
{
    return current == IslandView::overview && showCodexPlanInNotch;
}

// Asks the two pill rules instead of repeating their conditions, so the result that feeds spacing
// cannot drift from the pills really shown.
bool IslandHeaderRules::bothPlans(IslandView current, bool showPlanInNotch, bool planRelayInstalled,
                                  bool showCodexPlanInNotch)
{
    return claudePillPresent(current, showPlanInNotch, planRelayInstalled)
        && codexPillPresent(current, showCodexPlanInNotch);
}

IslandHeaderRules::Spacing IslandHeaderRules::spacing(bool bothPlans)
{
    // Values go in field order: tools, trailing, buttons. Two pills take more of the row, so each
    // gap shrinks, for example trailing from 16 to 8.
    if (bothPlans)
        return {5, 8, 10};
    return {8, 16, 14};
}

bool IslandHeaderRules::headerHidden(IslandView current)
{
    return current == IslandView::confused || current == IslandView::announcement;
}

// Differs from headerHidden on the confused page: the header is hidden there but still takes
// clicks.
bool IslandHeaderRules::headerTakesClicks(IslandView current)
{
    return current != IslandView::announcement;
}

// ---- View switch ----------------------------------------------------------------

bool IslandViewSwitch::isSolo(IslandView v)
{
    return v == IslandView::prompt || v == IslandView::tasks || v == IslandView::sessions;
}

// A solo page shares the stack with no other page. With overview current, mail is present as well
// but tasks is not; with tasks current, only tasks is present.
bool IslandViewSwitch::present(IslandView v, IslandView current)
{
    return v == current || (!isSolo(v) && !isSolo(current));
}

bool IslandViewSwitch::scrolls(IslandView v)
{
    // The question card scrolls its answers itself, below a question and
    // above a Send that stay in view.
    return v == IslandView::mail;
}

// Several hosts can be present at once, but only the current one may fill. The others get false
// even when their page is in the list below.
bool IslandViewSwitch::fills(IslandView v, IslandView current)
{
    if (v != current)
        return false;
    switch (v) {
    case IslandView::mail:
    case IslandView::question:
    case IslandView::prompt:
    case IslandView::tasks:
    case IslandView::sessions:
        return true;
    default:
        return false;
    }
}

QString IslandViewSwitch::pageFor(IslandView v)
{
    // No default case, so a compiler that checks enum switches can point out a page added without
    // a name. The return after the switch serves values outside the enumeration.
    switch (v) {
    case IslandView::overview: return QStringLiteral("OverviewView");
    case IslandView::empty: return QStringLiteral("EmptyStateView");
    case IslandView::approval: return QStringLiteral("ApprovalView");
    case IslandView::question: return QStringLiteral("QuestionView");
    case IslandView::error: return QStringLiteral("ErrorView");
    case IslandView::finished: return QStringLiteral("FinishedView");
    case IslandView::confused: return QStringLiteral("ConfusedView");
    case IslandView::upload: return QStringLiteral("UploadView");
    case IslandView::uploading: return QStringLiteral("UploadingView");
    case IslandView::choose: return QStringLiteral("ChooseView");
    case IslandView::mail: return QStringLiteral("MailView");
    case IslandView::prompt: return QStringLiteral("PebbloWorkspaceView");
    case IslandView::searching: return QStringLiteral("SearchingView");
    case IslandView::result: return QStringLiteral("ResultView");
    case IslandView::note: return QStringLiteral("NoteView");
    case IslandView::settings: return QStringLiteral("SettingsIslandView");
    case IslandView::greeting: return {};
    case IslandView::wardrobe: return QStringLiteral("WardrobeView");
    case IslandView::recap: return QStringLiteral("WeeklyRecapCardView");
    // Tasks shares its view with overview, and sessions shares its view with prompt, so a view
    // name does not identify the page. Compare the IslandView value instead.
    case IslandView::tasks: return QStringLiteral("OverviewView");
    case IslandView::sessions: return QStringLiteral("PebbloWorkspaceView");
    case IslandView::announcement: return QStringLiteral("AnnouncementView");
    }
    return {};
}

QString IslandViewSwitch::unavailableText(IslandView v)
{
    switch (v) {
    case IslandView::mail:
        return QCoreApplication::translate("Island", "Sending mail from the island is not available yet.");
    case IslandView::prompt:
        return QCoreApplication::translate("Island", "The chat page is not available yet.");
    case IslandView::sessions:
        return QCoreApplication::translate("Island", "The web workspace is not available yet.");
    case IslandView::settings:
        return QCoreApplication::translate("Island", "Island settings are not available yet: use the settings window.");
    case IslandView::wardrobe:
        return QCoreApplication::translate("Island", "The wardrobe is not available yet.");
    case IslandView::recap:
        return QCoreApplication::translate("Island", "The weekly recap is not available yet.");
    // An empty string means there is no notice for this page.
    default:
        return {};
    }
}

QList<IslandView> IslandViewSwitch::presentHosts(IslandView current)
{
    QList<IslandView> hosts;
    for (IslandView v : allCases<IslandView>()) {
        if (present(v, current))
            hosts.append(v);
    }
    return hosts;
}

// ---- Countdown ---------------------------------------------------------------------

bool CountdownRules::present(IslandMode mode, const std::optional<CollapseCountdown> &countdown)
{
    // The optional is tested before it is read. The limit is inclusive: a countdown of exactly 2
    // seconds shows its bar, one of 1.9 does not.
    return mode == IslandMode::expanded && countdown && countdown->duration >= minimumDuration;
}

double CountdownRules::fraction(const CollapseCountdown &countdown, const QDateTime &now)
{
    // Written as a negation so that a NaN duration is caught together with zero and negative ones,
    // before the division below.
    if (!(countdown.duration > 0))
        return 0;
    const double elapsed = countdown.start.msecsTo(now) / 1000.0;
    // Held at 0 once time is up. With a duration of 4 s and 3 s elapsed, 1 s remains and the
    // fraction is 0.25, which amber() already counts as low.
    const double remaining = std::max(0.0, countdown.duration - elapsed);
    // The upper limit matters when now lies before start, as after a clock change: elapsed is then
    // negative and the remainder longer than the duration.
    return std::min(1.0, remaining / countdown.duration);
}

double CountdownRules::trackWidth(double islandW)
{
    // An island 184 wide gives a track of 120; at 64 or less the width stays 0 instead of going
    // negative.
    return std::max(0.0, islandW - 64);
}

// ---- Mini grid -------------------------------------------------------------------------

QList<AgentTask> CompactMiniGridRules::others(const QList<AgentTask> &tasks, const std::optional<QString> &focusId)
{
    QList<AgentTask> list;
    for (const AgentTask &t : tasks) {
        // Without a focus nothing is skipped, and the first four tasks are listed.
        if (focusId && t.id == *focusId)
            continue;
        list.append(t);
        // Checked after the append, so the loop stops as soon as the fourth task is in and the
        // list cannot grow past maxOthers.
        if (list.size() == maxOthers)
            break;
    }
    return list;
}

// ---- Mascot placement --------------------------------------------------------------------

BotSpot BotPlacementRules::botPosition(IslandMode mode, IslandView view, double islandW, double islandH,
                                       double uploadProgress, bool hasNotch)
{
    // The leading :: is needed: inside this class the plain name finds this method, not the free
    // function that computes the placement.
    const BotPosition p = ::botPosition(mode, view, islandW, islandH, uploadProgress, hasNotch);
    return {p.x, p.y, p.diameter, p.opacity};
}

QString BotPlacementRules::glowColor(BotState state)
{
    // States without a colour of their own are listed by name and fall to white below, which lets
    // the compiler report a new state that nobody has placed.
    switch (state) {
    case BotState::working: return QStringLiteral("#3B9EFF");
    case BotState::thinking: return QStringLiteral("#A78BFA");
    case BotState::searching: return QStringLiteral("#6366F1");
    case BotState::approval: return QStringLiteral("#F5A524");
    case BotState::error: return QStringLiteral("#F4505E");
    case BotState::finished: return QStringLiteral("#34D399");
    case BotState::ratelimit: return QStringLiteral("#F59E0B");
    case BotState::idle:
    case BotState::question:
    case BotState::sleeping:
    case BotState::dizzy:
        break;
    }
    return QStringLiteral("#FFFFFF");
}

double BotPlacementRules::glowOpacity(BotState state)
{
    switch (state) {
    case BotState::idle:
    case BotState::sleeping:
        return 0.15;
    case BotState::dizzy:
        return 0;
    // Includes question, whose glow is white at this strength. A new state would also land here
    // without a warning, unlike in glowColor.
    default:
        return 0.65;
    }
}

double BotPlacementRules::uploadRunX(const std::optional<QDateTime> &start, double duration, const QDateTime &now)
{
    const double elapsed = start ? start->msecsTo(now) / 1000.0 : 0;
    // With no positive duration there is nothing to divide by, so the run is at its start until
    // time has passed and then at its end. A missing start counts as no time elapsed.
    double p = duration > 0 ? elapsed / duration : (elapsed > 0 ? 1 : 0);
    // The clamp must come before the curve: p * (2 - p) peaks at p = 1 and falls again beyond it,
    // so a late frame would send the mascot backwards.
    p = std::clamp(p, 0.0, 1.0);
    // Runs from 36 to 562, fast at first and slowing towards the end. Halfway in time, p = 0.5
    // gives 0.75 of the way, so x = 430.5.
    return 36 + 526 * p * (2 - p);
}

// ---- Plan pill ---------------------------------------------------------------------------

QString PlanPillRules::roundedPercent(double pct)
{
    // Clamped before the conversion so that an absurd reading cannot overflow.
    const double r = std::round(std::clamp(pct, -1e12, 1e12));
    return QString::number(qint64(r)) + QLatin1Char('%');
}

QString PlanPillRules::claudeLabel(std::optional<double> pct)
{
    // NaN has to be stopped here, because the clamp in roundedPercent lets it through and its
    // conversion to an integer is undefined.
    if (!pct || !std::isfinite(*pct))
        return QStringLiteral("Claude \u2014");
    return QStringLiteral("Claude ") + roundedPercent(*pct);
}

std::optional<PlanUsage> PlanPillRules::claudeUsage(const std::optional<PlanUsage> &demoOverride,
                                                    const std::optional<PlanUsage> &real)
{
    // An override replaces the real reading as a whole; the two are not merged. With neither, the
    // result is empty.
    return demoOverride ? demoOverride : real;
}

PlanPillRules::Detail PlanPillRules::press(bool codex, bool showingPlanDetail, bool planDetailIsCodex)
{
    // Open means open for this same pill. With the Claude detail showing, pressing Codex finds it
    // not open and returns showing with isCodex true; a second press returns showing false.
    const bool wasOpen = isOpen(codex, showingPlanDetail, planDetailIsCodex);
    return {!wasOpen, codex};
}

// ---- Container geometry --------------------------------------------------------------------

void IslandContainerGeometry::takeSize(IslandMode mode, IslandView view, double nw, double nh)
{
    const QSizeF size = islandSize(mode, view, 0, nw, nh);
    // Both size fields are written together here; the radii are left to the callers.
    islandWidth = size.width();
    // The chat page keeps one fixed height when expanded, in place of the one islandSize gives.
    // Its width still comes from there.
    islandHeight = (mode == IslandMode::expanded && view == IslandView::prompt) ? chatPromptHeight
                                                                                : size.height();
}

IslandContainerGeometry::Animation IslandContainerGeometry::appear(IslandMode mode, IslandView view, double nw,
                                                                   double nh)
{
    takeSize(mode, view, nw, nh);
    cornerRadius = mode == IslandMode::expanded ? IslandConst::expandedCorner : IslandConst::roundedCorner;
    islandTopRadius = 0;
    return Animation::none;
}

IslandContainerGeometry::Animation IslandContainerGeometry::modeChanged(IslandMode oldMode, IslandMode newMode,
                                                                        IslandView view, double nw, double nh)
{
    takeSize(newMode, view, nw, nh);
    cornerRadius = newMode == IslandMode::expanded ? IslandConst::expandedCorner : IslandConst::roundedCorner;
    islandTopRadius = 0;
    // Relies on the declaration order of IslandMode: a move to a lower value counts as closing.
    // Reordering the enumerators would swap the animations, and an unchanged mode gets the opening
    // spring.
    return modeOrder(newMode) < modeOrder(oldMode) ? Animation::closeEase : Animation::openSpring;
}

IslandContainerGeometry::Animation IslandContainerGeometry::viewChanged(IslandView newView, IslandMode mode,
                                                                        double nw, double nh)
{
    // Outside expanded mode a page change leaves the size alone. Nothing is lost, since
    // modeChanged receives the current page when the island opens.
    if (mode != IslandMode::expanded)
        return Animation::none;
    takeSize(mode, newView, nw, nh);
    return Animation::openSpring;
}

IslandContainerGeometry::Animation IslandContainerGeometry::chatHistoryCountChanged(IslandMode mode,
                                                                                    IslandView view)
{
    if (mode != IslandMode::expanded || view != IslandView::prompt)
        return Animation::none;
    // The height does not depend on the number of messages; the event only restates the constant
    // and asks for the spring.
    islandHeight = chatPromptHeight;
    return Animation::openSpring;
}

IslandContainerGeometry::Animation IslandContainerGeometry::screenChanged(IslandMode mode, IslandView view,
                                                                          double nw, double nh)
{
    takeSize(mode, view, nw, nh);
    return Animation::none;
}

IslandContainerGeometry::Animation IslandContainerGeometry::questionChanged(IslandMode mode, IslandView view,
                                                                            double nw, double nh)
{
    if (mode != IslandMode::expanded || view != IslandView::question)
        return Animation::none;
    takeSize(mode, view, nw, nh);
    return Animation::openSpring;
}

// ---- Context chip and shimmer ------------------------------------------------------------------

QString ContextChipRules::label(const PromptContext &context)
{
    if (context.kind == PromptContext::Kind::file)
        return context.name;
    // Reached only for contexts that are not files; a file is labelled by name even if it carries
    // an address.
    if (context.url) {
        const QUrl url(*context.url, QUrl::StrictMode);
        // Strict parsing rejects a malformed address instead of repairing it, and some valid ones
        // have no host. Both fall back to the application name alone. Only the host is shown,
        // never the path or query.
        if (url.isValid() && !url.host().isEmpty())
            return context.appName + QStringLiteral(" \u00B7 ") + url.host();
    }
    return context.appName;
}

ShimmerRules::Stops ShimmerRules::overlayStops(double phase)
{
    // The bright point has a clear edge 0.3 to either side, cut to the 0 to 1 range. Phase 0.1
    // gives 0, 0.1 and 0.4; at endPhase all three meet at 1, so the band has left the text.
    return {std::max(0.0, phase - 0.3), std::clamp(phase, 0.0, 1.0), std::min(1.0, phase + 0.3)};
}

// ---- Code block ----------------------------------------------------------------------------------

QString CodeBlockRules::visibleText(const QString &text)
{
    // The :: reaches the free function, which this method's own name hides inside the class.
    return ::visibleText(text, true);
}
