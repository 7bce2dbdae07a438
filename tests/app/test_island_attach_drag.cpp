#include "support_island_fakes.h"

#include <gtest/gtest.h>

#include <QLineF>

using S = IslandStateMachine::State;
using Kind = DragOverlay::Kind;

namespace {

struct Posts
{
    QList<QPair<QString, QVariant>> seen;
    explicit Posts(NotificationCenter &nc)
    {
        for (const QString &n : IslandNotification::all())
            nc.addObserver(n, [this, n](const QVariant &o) { seen.append({n, o}); });
    }
    int count(const QString &n) const
    {
        int k = 0;
        for (const auto &p : seen)
            k += p.first == n;
        return k;
    }
    bool emoted(BotEmote e) const
    {
        for (const auto &p : seen)
            if (p.first == IslandNotification::triggerEmote && p.second.value<BotEmote>() == e)
                return true;
        return false;
    }
};

// A rig with the mascot under the pointer, the island open or not, and two
// programs' windows on the desktop: an editor (two windows) and a terminal.
struct DragRig : IslandRig
{
    QPointF bot; // panel coordinates of a point on the mascot

    IslandWindowController &startOn(IslandMode mode)
    {
        auto &c = start();
        tick(400);
        if (mode == IslandMode::expanded) {
            c.fsm.openedExternally();
            c.expand(IslandView::overview);
        }
        bot = findBot();
        windows.list = {
            window(1, 100, QStringLiteral("code"), QStringLiteral("main.cpp - code"), QRect(300, 500, 400, 200)),
            window(2, 100, QStringLiteral("code"), QStringLiteral("notes - code"), QRect(750, 500, 300, 200)),
            window(3, 200, QStringLiteral("xterm"), QStringLiteral("bash"), QRect(0, 400, 250, 300)),
        };
        windows.active = 2;
        screens.mouse = global(bot);
        tick(50);
        EXPECT_EQ(state->mode(), mode);
        return c;
    }
    QPointF findBot() const
    {
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 720; ++x)
                if (controller->isBotHit(QPointF(x, y)) && controller->currentIslandFrame().contains(x, y))
                    return QPointF(x, y);
        return QPointF(-1, -1);
    }
    // Moves the pointer (desktop coordinates) with the button held.
    void dragTo(QPointF desktop)
    {
        screens.mouse = desktop;
        panel->onMouseDragged(desktop - panel->frame().topLeft());
        tick(20);
    }
    void releaseLocal()
    {
        panel->onMouseUp(screens.mouse - panel->frame().topLeft());
        tick(1);
    }
    const OverlayLog::Entry *ghost() const
    {
        for (auto it = overlays.entries.rbegin(); it != overlays.entries.rend(); ++it)
            if (it->kind == Kind::ghost)
                return &*it;
        return nullptr;
    }
};

} // namespace

TEST(MascotAttachDrag, ThreePointsIsAClickAndMoreStartsTheGhost)
{
    for (const double travel : {3.0, 3.1}) {
        DragRig rig;
        Posts posts(rig.center);
        auto &c = rig.startOn(IslandMode::compact);
        ASSERT_GE(rig.bot.x(), 0) << "no mascot found in the compact island";
        ASSERT_TRUE(c.wasInIsland);
        const QPointF start = rig.global(rig.bot);
        rig.panel->onMouseDown(rig.bot);
        ASSERT_EQ(c.attachDragStart, start);
        EXPECT_EQ(posts.count(IslandNotification::triggerSlap), 0) << "a closed island's mascot is not slapped";
        rig.dragTo(start + QPointF(travel, 0));
        if (travel <= 3) {
            EXPECT_FALSE(c.inAttachDrag);
            EXPECT_TRUE(rig.overlays.entries.empty());
            rig.releaseLocal();
            EXPECT_FALSE(c.attachDragStart);
            EXPECT_EQ(rig.state->mode(), IslandMode::expanded) << "the short press is a click of the island";
            continue;
        }
        ASSERT_TRUE(c.inAttachDrag);
        ASSERT_EQ(rig.overlays.open(Kind::ghost), 1);
        const auto *g = rig.ghost();
        EXPECT_DOUBLE_EQ(g->fadeIn, 0.18);
        const QPointF mouse = rig.screens.mouse;
        EXPECT_NEAR(g->frame.width(), 200.0 / 3, 1e-9);
        EXPECT_EQ(g->frame.center(), mouse) << "centred on the pointer";
        EXPECT_TRUE(rig.state->isDraggingBot());
        EXPECT_TRUE(posts.emoted(BotEmote::love));
        // A second drag event does not make a second ghost; the panel keeps the pointer.
        rig.dragTo(mouse + QPointF(30, 40));
        EXPECT_EQ(rig.overlays.entries.size(), 1u);
        EXPECT_EQ(rig.ghost()->frame.center(), mouse + QPointF(30, 40)) << "the poll moves the ghost";
        EXPECT_FALSE(rig.panel->ignoresMouseEvents());
        EXPECT_DOUBLE_EQ(c.pollInterval, IslandWindowController::fastPoll);
    }
}

TEST(MascotAttachDrag, OutlineFollowsTheWindowUnderThePointer)
{
    DragRig rig;
    auto &c = rig.startOn(IslandMode::compact);
    rig.panel->onMouseDown(rig.bot);
    rig.dragTo(rig.global(rig.bot) + QPointF(0, 10));
    ASSERT_TRUE(c.inAttachDrag);
    auto outlines = [&rig] {
        std::vector<const OverlayLog::Entry *> v;
        for (const auto &e : rig.overlays.entries)
            if (e.kind == Kind::outline)
                v.push_back(&e);
        return v;
    };
    // Over the editor's first window: an outline fades in over it.
    rig.dragTo(QPointF(400, 600));
    ASSERT_EQ(outlines().size(), 1u);
    EXPECT_EQ(outlines()[0]->frame, QRectF(300, 500, 400, 200));
    EXPECT_DOUBLE_EQ(outlines()[0]->fadeIn, 0.14);
    EXPECT_EQ(c.highlightWindowPid, 100);
    // Its second window: the same outline moves, no fade.
    rig.dragTo(QPointF(800, 600));
    ASSERT_EQ(outlines().size(), 1u);
    EXPECT_EQ(outlines()[0]->frame, QRectF(750, 500, 300, 200));
    EXPECT_FALSE(outlines()[0]->closed);
    // Another program's window: the old one closes at once, a new one fades in.
    rig.dragTo(QPointF(100, 600));
    ASSERT_EQ(outlines().size(), 2u);
    EXPECT_TRUE(outlines()[0]->closed);
    EXPECT_LT(outlines()[0]->fadeOut, 0) << "closed without a fade";
    EXPECT_EQ(outlines()[1]->frame, QRectF(0, 400, 250, 300));
    EXPECT_EQ(c.highlightWindowPid, 200);
    // Bare desktop: the outline fades out over 0.12 s and goes.
    rig.dragTo(QPointF(1200, 780));
    EXPECT_DOUBLE_EQ(outlines()[1]->fadeOut, 0.12);
    EXPECT_TRUE(outlines()[1]->deleted);
    EXPECT_FALSE(c.highlightPanel);
    EXPECT_EQ(c.highlightWindowPid, 0);
    // Our own windows are looked through: the editor under one of ours is found.
    rig.windows.list.prepend(window(9, 4242, QStringLiteral("pebblo"), QStringLiteral("Settings"),
                                    QRect(300, 450, 500, 300)));
    rig.dragTo(QPointF(400, 600));
    EXPECT_EQ(c.highlightWindowPid, 100);
}

TEST(MascotAttachDrag, DropOntoAWindowAttachesItsProgram)
{
    DragRig rig;
    Posts posts(rig.center);
    auto &c = rig.startOn(IslandMode::compact);
    rig.panel->onMouseDown(rig.bot);
    rig.dragTo(QPointF(800, 600));
    rig.state->setStateOverride(BotState::dizzy);
    rig.releaseLocal();
    EXPECT_FALSE(c.inAttachDrag);
    EXPECT_FALSE(c.attachDragStart);
    EXPECT_FALSE(rig.state->stateOverride());
    ASSERT_TRUE(rig.state->promptContext());
    // The program's focused window, which is its active one, not necessarily the one under the pointer.
    EXPECT_EQ(rig.state->promptContext()->appName, QStringLiteral("code"));
    EXPECT_EQ(rig.state->promptContext()->title, QStringLiteral("notes - code"));
    EXPECT_TRUE(rig.sound.played.contains(QStringLiteral("approve")));
    EXPECT_TRUE(posts.emoted(BotEmote::happy));
    EXPECT_EQ(rig.state->view(), IslandView::prompt);
    EXPECT_EQ(rig.state->mode(), IslandMode::expanded);
    EXPECT_EQ(rig.overlays.open(Kind::ghost), 0);
    EXPECT_EQ(rig.overlays.open(Kind::outline), 0);
    EXPECT_FALSE(rig.state->isDraggingBot());
    EXPECT_FALSE(rig.state->nubboOnDesktop());
}

TEST(MascotAttachDrag, DropElsewhereLeavesTheMascotOnTheDesktopInItsGhost)
{
    DragRig rig;
    auto &c = rig.startOn(IslandMode::compact);
    rig.panel->onMouseDown(rig.bot);
    rig.dragTo(QPointF(1260, 790)); // bare desktop, near the bottom-right corner
    // A release over another program's window reaches only the desktop-wide monitor.
    rig.input.onLeftButtonUp();
    rig.tick(1);
    EXPECT_FALSE(c.inAttachDrag);
    // It lands after a short flight.
    rig.tick(300);
    ASSERT_EQ(rig.overlays.entries.size(), 1u);
    const auto &g = rig.overlays.entries[0];
    EXPECT_FALSE(g.closed) << "the very ghost window stays";
    // 120 points, kept 24 points inside the screen's visible frame.
    EXPECT_EQ(g.frame, QRectF(1280 - 24 - 120, 800 - 24 - 120, 120, 120));
    EXPECT_EQ(rig.desktop->phase(), DesktopNubboController::Phase::onDesktop);
    EXPECT_TRUE(rig.state->nubboOnDesktop());
    EXPECT_FALSE(rig.state->isDraggingBot());
    EXPECT_TRUE(rig.sound.played.contains(QStringLiteral("pop")));
    EXPECT_EQ(rig.settings.boolValue(QStringLiteral("nubboOnDesktop")), true);
    EXPECT_EQ(rig.settings.doubleValue(QStringLiteral("desktopNubboX")), 1280 - 24 - 120);
    // Our own release arrives after the drop: it neither drops again nor opens the island.
    const IslandMode before = rig.state->mode();
    rig.releaseLocal();
    EXPECT_EQ(rig.state->mode(), before);
    EXPECT_EQ(rig.overlays.entries.size(), 1u);
    // With the mascot out, presses and right presses on its island place arm nothing.
    rig.screens.mouse = rig.global(rig.bot);
    rig.tick(50);
    rig.panel->onMouseDown(rig.bot);
    EXPECT_FALSE(c.attachDragStart);
    rig.panel->onMouseUp(rig.bot);
    c.expand(IslandView::overview);
    rig.panel->onRightMouseDown(rig.bot);
    EXPECT_EQ(rig.state->view(), IslandView::overview);
    // A double-click on its body brings it home.
    auto *panel = static_cast<FakeDragOverlay *>(rig.desktop->panel());
    ASSERT_TRUE(panel);
    rig.screens.mouse = panel->frame().center();
    rig.tick(50);
    EXPECT_TRUE(panel->entry().takesMouse);
    panel->press(rig.screens.mouse);
    panel->release(rig.screens.mouse);
    rig.time.advance(300);
    panel->press(rig.screens.mouse);
    panel->release(rig.screens.mouse, 2);
    EXPECT_EQ(rig.desktop->phase(), DesktopNubboController::Phase::home);
    // It flies to the notch, then its window goes.
    rig.time.advance(500);
    EXPECT_FALSE(rig.state->nubboOnDesktop());
    EXPECT_TRUE(rig.overlays.entries[0].deleted);
    EXPECT_EQ(rig.settings.boolValue(QStringLiteral("nubboOnDesktop")), false);
    EXPECT_TRUE(rig.sound.played.contains(QStringLiteral("peek")));
}

// Where the desktop shows no program the windows under a point (GNOME on
// Wayland), a drop that found none says why the mascot only landed, then
// the island closes again; said once, a later drop of the desktop mascot
// is quiet. Elsewhere a drop on the bare desktop says nothing.
TEST(MascotAttachDrag, WhereTheDesktopHidesItsWindowsADropThatFoundNoneSaysWhyOnce)
{
    for (const bool hidden : {true, false}) {
        SCOPED_TRACE(hidden ? "windows hidden" : "windows found");
        DragRig rig;
        rig.findsWindowsUnderDrop = !hidden;
        // Short enough that an island left to its hover timers would close
        // before the note is read.
        rig.state->setAutoCloseInterval(1);
        // Dragged out of the open island, as a person takes Nubbo out.
        rig.startOn(IslandMode::expanded);
        rig.panel->onMouseDown(rig.bot);
        rig.dragTo(QPointF(1200, 300)); // no window known there
        rig.input.onLeftButtonUp();
        rig.tick(300);
        ASSERT_EQ(rig.desktop->phase(), DesktopNubboController::Phase::onDesktop);
        if (!hidden) {
            EXPECT_NE(rig.state->view(), IslandView::note);
            EXPECT_FALSE(rig.state->noteMessage().has_value());
            continue;
        }
        EXPECT_EQ(rig.state->mode(), IslandMode::expanded);
        EXPECT_EQ(rig.state->view(), IslandView::note);
        EXPECT_TRUE(rig.state->noteMessage().value_or(QString()).startsWith(QStringLiteral("GNOME ")))
            << rig.state->noteMessage().value_or(QString()).toStdString();
        rig.tick(int(IslandWindowController::dropNoteSeconds * 1000) - 400);
        EXPECT_EQ(rig.state->mode(), IslandMode::expanded) << "the note stays up while it is read";
        EXPECT_EQ(rig.state->view(), IslandView::note);
        rig.tick(200);
        EXPECT_EQ(rig.state->mode(), IslandMode::compact);

        // The desktop mascot dragged and dropped on no window again.
        auto *mascot = static_cast<FakeDragOverlay *>(rig.desktop->panel());
        ASSERT_TRUE(mascot);
        rig.screens.mouse = mascot->frame().center();
        rig.tick(50);
        const QRectF before = mascot->frame();
        ASSERT_TRUE(mascot->press(rig.screens.mouse));
        for (int step = 1; step <= 5; ++step)
            mascot->move(rig.screens.mouse + QPointF(-40 * step, 30 * step));
        ASSERT_TRUE(mascot->release(rig.screens.mouse + QPointF(-200, 150)));
        rig.tick(300);
        EXPECT_NE(mascot->frame(), before);
        EXPECT_EQ(rig.state->mode(), IslandMode::compact);
    }
}

TEST(MascotAttachDrag, DropOnTheIslandBringsItBackUnlessAWindowLiesBeneath)
{
    for (const bool windowBeneath : {false, true}) {
        DragRig rig;
        auto &c = rig.startOn(IslandMode::compact);
        if (windowBeneath)
            rig.windows.list.append(window(5, 300, QStringLiteral("firefox"), QStringLiteral("news"),
                                           QRect(0, 0, 1280, 300)));
        rig.panel->onMouseDown(rig.bot);
        rig.dragTo(rig.global(rig.bot) + QPointF(0, 60)); // still inside the panel's rectangle
        rig.sound.played.clear();
        rig.releaseLocal();
        EXPECT_FALSE(c.inAttachDrag);
        EXPECT_EQ(rig.overlays.open(Kind::ghost), 0);
        EXPECT_FALSE(rig.state->nubboOnDesktop());
        if (windowBeneath) {
            ASSERT_TRUE(rig.state->promptContext());
            EXPECT_EQ(rig.state->promptContext()->appName, QStringLiteral("firefox"));
        } else {
            EXPECT_FALSE(rig.state->promptContext());
            EXPECT_TRUE(rig.sound.played.isEmpty()) << rig.sound.played.join(',').toStdString();
        }
        // A second release does nothing.
        rig.input.onLeftButtonUp();
        rig.tick(1);
        EXPECT_EQ(rig.overlays.open(Kind::ghost), 0);
    }
}

TEST(MascotAttachDrag, PinnedWorkspaceArmsNothingButThePressStillCounts)
{
    DragRig rig;
    Posts posts(rig.center);
    auto &c = rig.startOn(IslandMode::expanded);
    ASSERT_GE(rig.bot.x(), 0);
    PebbloWorkspace::pinnedToEdge = true;
    rig.panel->onMouseDown(rig.bot);
    PebbloWorkspace::pinnedToEdge = false;
    EXPECT_FALSE(c.attachDragStart);
    EXPECT_EQ(posts.count(IslandNotification::triggerSlap), 1) << "the open island's mascot is slapped";
    rig.dragTo(rig.global(rig.bot) + QPointF(50, 50));
    EXPECT_FALSE(c.inAttachDrag);
    EXPECT_TRUE(rig.overlays.entries.empty());
}

TEST(MascotAttachDrag, RightClickOnTheMascotTogglesTheWardrobe)
{
    DragRig rig;
    rig.startOn(IslandMode::expanded);
    rig.panel->onRightMouseDown(rig.bot);
    EXPECT_EQ(rig.state->view(), IslandView::wardrobe);
    EXPECT_EQ(rig.state->mode(), IslandMode::expanded);
    rig.panel->onRightMouseDown(rig.bot);
    EXPECT_EQ(rig.state->view(), IslandView::overview);
    // Off the mascot: nothing.
    rig.panel->onRightMouseDown(QPointF(2, 2));
    EXPECT_EQ(rig.state->view(), IslandView::overview);
    // The desktop mascot's menu asks for the same switch.
    rig.center.post(IslandNotification::openWardrobeFromDesktop);
    EXPECT_EQ(rig.state->view(), IslandView::wardrobe);
    rig.center.post(IslandNotification::openWardrobeFromDesktop);
    EXPECT_EQ(rig.state->view(), IslandView::overview);
}

TEST(MascotAttachDrag, DizzyShowsTheConfusedPageFor3Point3Seconds)
{
    struct Case
    {
        const char *name;
        bool secondDizzy;
        bool userMoves;
        IslandView expected;
    };
    for (const Case k : {Case{"returns", false, false, IslandView::finished},
                         Case{"second dizzy falls back to the overview (the pills are tasks)", true, false, IslandView::overview},
                         Case{"user's page kept", false, true, IslandView::tasks}}) {
        SCOPED_TRACE(k.name);
        DragRig rig;
        Posts posts(rig.center);
        auto &c = rig.startOn(IslandMode::expanded);
        c.expand(IslandView::finished);
        rig.center.post(IslandNotification::botDizzy);
        EXPECT_EQ(rig.state->view(), IslandView::confused);
        EXPECT_EQ(rig.state->stateOverride(), BotState::dizzy);
        rig.time.advance(2000);
        EXPECT_EQ(rig.state->view(), IslandView::confused);
        if (k.secondDizzy)
            rig.center.post(IslandNotification::botDizzy);
        if (k.userMoves)
            rig.state->setView(IslandView::tasks);
        rig.time.advance(1299);
        if (!k.secondDizzy && !k.userMoves)
            EXPECT_EQ(rig.state->view(), IslandView::confused);
        rig.time.advance(k.secondDizzy ? 2100 : 2);
        EXPECT_EQ(rig.state->mode(), IslandMode::expanded);
        EXPECT_EQ(rig.state->view(), k.expected);
        EXPECT_FALSE(rig.state->stateOverride());
        EXPECT_TRUE(posts.emoted(BotEmote::happy));
    }
}

TEST(IslandOutsideInput, EscapeElsewhereClosesAnOpenUnpinnedIsland)
{
    struct Case
    {
        const char *name;
        quint16 key;
        bool pinned;
        bool ours;
        bool closes;
    };
    for (const Case k : {Case{"escape", 53, false, false, true}, Case{"pinned", 53, true, false, false},
                         Case{"typed into our window", 53, false, true, false},
                         Case{"another key", 36, false, false, false}}) {
        SCOPED_TRACE(k.name);
        DragRig rig;
        rig.startOn(IslandMode::expanded);
        EXPECT_EQ(rig.input.watchedKeys, QSet<quint16>{53}) << "only Escape is watched";
        rig.state->setIsPinned(k.pinned);
        rig.keyboardOurs = k.ours;
        rig.input.onKeyDown(k.key);
        rig.tick(1);
        EXPECT_EQ(rig.state->mode() != IslandMode::expanded, k.closes);
    }
}

TEST(IslandOutsideInput, LastExternalAppIsNeverThisProgram)
{
    DragRig rig;
    rig.startOn(IslandMode::compact);
    rig.windows.active = 3;
    rig.input.onActiveWindowChanged();
    ASSERT_TRUE(rig.state->lastExternalApp());
    EXPECT_EQ(rig.state->lastExternalApp()->pid, 200);
    // Our own panel becoming active leaves the terminal remembered.
    rig.windows.list.prepend(window(9, 4242, QStringLiteral("pebblo"), QStringLiteral("Pebblo"),
                                    QRect(280, 0, 720, 440)));
    rig.windows.active = 9;
    rig.input.onActiveWindowChanged();
    EXPECT_EQ(rig.state->lastExternalApp()->pid, 200);
}

TEST(DesktopMascot, ShortcutSendsItOutAndHome)
{
    DragRig rig;
    rig.startOn(IslandMode::compact);
    DesktopNubboController &d = *rig.desktop;
    PebbloWorkspace::pinnedToEdge = true;
    d.flyOutOrHome();
    PebbloWorkspace::pinnedToEdge = false;
    EXPECT_EQ(d.phase(), DesktopNubboController::Phase::home);
    EXPECT_FALSE(rig.settings.contains(QStringLiteral("nubboOnDesktop"))) << "nothing is written while docked";
    // Waiting for an answer: the wish is kept, the mascot stays in.
    ApprovalInfo approval;
    approval.sessionId = QStringLiteral("s1");
    rig.state->setPendingApproval(approval);
    d.flyOutOrHome();
    EXPECT_EQ(d.phase(), DesktopNubboController::Phase::atNotchForAlert);
    EXPECT_EQ(rig.settings.boolValue(QStringLiteral("nubboOnDesktop")), true);
    rig.state->setPendingApproval(std::nullopt);
    EXPECT_EQ(d.phase(), DesktopNubboController::Phase::home);
    // No saved place: the bottom right of the main screen, 24 points in.
    d.launchFlyIfNeeded();
    rig.tick(500);
    ASSERT_EQ(d.phase(), DesktopNubboController::Phase::onDesktop);
    EXPECT_EQ(d.panel()->frame(), QRectF(1280 - 144, 800 - 144, 120, 120));
    EXPECT_TRUE(rig.state->nubboOnDesktop());
    d.flyOutOrHome();
    EXPECT_EQ(d.phase(), DesktopNubboController::Phase::home);
    rig.tick(500);
    EXPECT_EQ(rig.settings.boolValue(QStringLiteral("nubboOnDesktop")), false);
    // A saved place on a screen that is gone comes back inside the nearest one.
    rig.settings.setDouble(QStringLiteral("desktopNubboX"), 3000);
    rig.settings.setDouble(QStringLiteral("desktopNubboY"), 100);
    d.flyOutOrHome();
    rig.tick(500);
    ASSERT_TRUE(d.panel());
    EXPECT_EQ(d.panel()->frame().topLeft(), QPointF(1280 - 144, 100));
    // Dropping a second mascot while one is out closes the newcomer.
    auto extra = std::make_unique<FakeDragOverlay>(rig.overlays, Kind::ghost, QRectF(0, 0, 10, 10));
    auto *entry = &extra->entry();
    d.install(std::move(extra), QPointF(500, 500));
    EXPECT_TRUE(entry->closed);
}
