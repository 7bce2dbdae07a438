#pragma once

// The decisions of the island's frame, as pure functions the views bind to:
// which tabs and pills the header shows, which host of the page switch is
// present, the countdown bar, the mini grid, where the mascot sits, the plan
// pill's look and the container's size events.

#include "model/agent_task.h"
#include "model/island_enums.h"
#include "state/app_state.h"
#include "state/plan_usage.h"
#include "state/prompt_context.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct HeaderTab
{
    QString icon;  // system symbol name
    IslandView view;
    QString label; // empty: no caption
    bool operator==(const HeaderTab &) const = default;
};

class IslandHeaderRules
{
public:
    IslandHeaderRules() = delete;

    struct Spacing
    {
        double tools = 8;    // between the pills and the button row
        double trailing = 16;
        double buttons = 14; // inside the button row
        bool operator==(const Spacing &) const = default;
    };

    // House, sessions, tasks, and the upload tab except on the solo pages.
    static QList<HeaderTab> tabs(IslandView current);
    // The home tab stands for the empty page as well.
    static bool isTabOn(IslandView tabView, IslandView current);
    static bool claudePillPresent(IslandView current, bool showPlanInNotch, bool planRelayInstalled);
    static bool codexPillPresent(IslandView current, bool showCodexPlanInNotch);
    static bool bothPlans(IslandView current, bool showPlanInNotch, bool planRelayInstalled,
                          bool showCodexPlanInNotch);
    static Spacing spacing(bool bothPlans);
    // The content view hides the header on these pages, and only on the
    // announcement does the hidden header also stop taking clicks.
    static bool headerHidden(IslandView current);
    static bool headerTakesClicks(IslandView current);
};

class IslandViewSwitch
{
public:
    IslandViewSwitch() = delete;

    static bool isSolo(IslandView v);
    static bool isCurrent(IslandView v, IslandView current) { return v == current; }
    static bool present(IslandView v, IslandView current);
    static bool scrolls(IslandView v);
    static bool fills(IslandView v, IslandView current);
    // Name of the content view a page shows ("" for the greeting, which
    // shows nothing of its own).
    static QString pageFor(IslandView v);
    // What a page that this version does not draw yet says in its place.
    static QString unavailableText(IslandView v);
    // The hosts in the content stack, in declaration order.
    static QList<IslandView> presentHosts(IslandView current);
    static constexpr double fixedHostHeight = 98;
};

class CountdownRules
{
public:
    CountdownRules() = delete;

    static constexpr double minimumDuration = 2;
    static constexpr double amberBelow = 0.3;

    static bool present(IslandMode mode, const std::optional<CollapseCountdown> &countdown);
    // 1 at the start, 0 when the time is up.
    static double fraction(const CollapseCountdown &countdown, const QDateTime &now);
    static double trackWidth(double islandW);
    static bool amber(double fraction) { return fraction < amberBelow; }
    static int frameIntervalMs(bool motionReduced) { return motionReduced ? 500 : 33; }
};

class CompactMiniGridRules
{
public:
    CompactMiniGridRules() = delete;
    static constexpr int maxOthers = 4;
    // The tasks other than the focused one, in order, at most four.
    static QList<AgentTask> others(const QList<AgentTask> &tasks, const std::optional<QString> &focusId);
};

struct BotSpot
{
    double x = 0;
    double y = 0;
    double d = 0;
    double opacity = 1;
    bool operator==(const BotSpot &) const = default;
};

class BotPlacementRules
{
public:
    BotPlacementRules() = delete;

    static constexpr double particleOverhang = 40;
    static constexpr double canvasRatio = 0.6; // diameter / canvas side

    // Centre, diameter and opacity of the island's mascot.
    static BotSpot botPosition(IslandMode mode, IslandView view, double islandW, double islandH,
                               double uploadProgress, bool hasNotch = true);
    static QString glowColor(BotState state); // "#RRGGBB"
    static double glowOpacity(BotState state);
    // x of the running mascot during an upload, from its own clock.
    static double uploadRunX(const std::optional<QDateTime> &start, double duration, const QDateTime &now);
};

class PlanPillRules
{
public:
    PlanPillRules() = delete;

    // "Claude 42%" (halves away from zero) or "Claude —"; a percentage that
    // is not finite reads as none.
    static QString claudeLabel(std::optional<double> pct);
    static QString roundedPercent(double pct);
    // The usage the Claude pill reads: the demo's override first.
    static std::optional<PlanUsage> claudeUsage(const std::optional<PlanUsage> &demoOverride,
                                                const std::optional<PlanUsage> &real);
    static bool isOpen(bool codex, bool showingPlanDetail, bool planDetailIsCodex)
    {
        return showingPlanDetail && planDetailIsCodex == codex;
    }
    struct Detail
    {
        bool showing = false;
        bool isCodex = false;
        bool operator==(const Detail &) const = default;
    };
    // After a press of the pill: open, close, or switch the open detail over.
    static Detail press(bool codex, bool showingPlanDetail, bool planDetailIsCodex);
};

// The container's four geometry values and the events that change them.
class IslandContainerGeometry
{
public:
    enum class Animation { none, openSpring, closeEase };

    double islandWidth = 184;
    double islandHeight = 32;
    double cornerRadius = 14;
    double islandTopRadius = 0;

    static constexpr double chatPromptHeight = 220;
    static int modeOrder(IslandMode mode) { return int(mode); }
    double earOffset() const { return islandTopRadius < 0 ? -islandTopRadius : 0; }

    Animation appear(IslandMode mode, IslandView view, double nw, double nh);
    Animation modeChanged(IslandMode oldMode, IslandMode newMode, IslandView view, double nw, double nh);
    Animation viewChanged(IslandView newView, IslandMode mode, double nw, double nh);
    Animation chatHistoryCountChanged(IslandMode mode, IslandView view);
    Animation screenChanged(IslandMode mode, IslandView view, double nw, double nh);
    // A new pending question while its page is open: the page takes the
    // height of the new question.
    Animation questionChanged(IslandMode mode, IslandView view, double nw, double nh);

private:
    void takeSize(IslandMode mode, IslandView view, double nw, double nh);
};

class ContextChipRules
{
public:
    ContextChipRules() = delete;
    // The file name; or the application name, with " · " and the host of a
    // web address when the window has one.
    static QString label(const PromptContext &context);
};

class ShimmerRules
{
public:
    ShimmerRules() = delete;
    struct Stops
    {
        double clearStart = 0;
        double white = 0;
        double clearEnd = 0;
    };
    static Stops overlayStops(double phase);
    static constexpr double cycleSeconds = 2.2;
    static constexpr double endPhase = 1.3;
};

class CodeBlockRules
{
public:
    CodeBlockRules() = delete;
    // Line feeds and tabs stay; other control characters, direction marks
    // and overrides, and invisible characters become visible escapes such
    // as "⟨U+202E⟩", so a command cannot hide what it does.
    static QString visibleText(const QString &text);
};
