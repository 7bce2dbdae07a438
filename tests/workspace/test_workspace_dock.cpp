// The standalone workspace's edge panel on a private X server: where it
// sits, what a drag ending at once leaves behind, and its saved screen.

#include "web_engine_ready.h"

#include "workspace/standalone_arguments.h"
#include "workspace/fenwa_workspace_delegate.h"
#include "workspace/workspace_panel.h"
#include "workspace/workspace_dock.h"

#include "platform/memory_settings_store.h"
#include "support/wait_for.h"
#include "support/x_test_child.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

namespace {

// Tells the two runs of a test apart. Where the variable is unset, the test hands its own full
// name and this variable to runTestOnX and returns; the body runs only where it is set. The name
// passed must match the TEST macro's suite and case, so renaming a test means changing that string
// too.
constexpr const char *childFlag = "PEBBLO_WORKSPACE_DOCK_CHILD";

} // namespace

TEST(StandaloneArguments, FlagsAndTheirValues)
{
    struct Case
    {
        QStringList args;
        // A path flag is enough by itself: the --root and --node rows expect true without
        // --workspace, even where --root comes last and its value stays empty.
        bool wanted;
        QString root, node;
    } cases[] = {
        {{}, false, {}, {}},
        {{"--settings"}, false, {}, {}},
        {{"--workspace"}, true, {}, {}},
        {{"--root", "/srv/ws", "--node", "/usr/bin/node"}, true, "/srv/ws", "/usr/bin/node"},
        {{"--node", "/opt/node", "--root"}, true, {}, "/opt/node"}, // a last flag has no value
        {{"--root", "/a", "--root", "/b"}, true, "/a", {}},         // the first one counts
    };
    for (const Case &c : cases) {
        const StandaloneArguments a = StandaloneArguments::parse(c.args);
        // The joined arguments are printed on failure, since all rows share these three checks and
        // the line number alone would not name the row.
        EXPECT_EQ(a.wanted, c.wanted) << c.args.join(' ').toStdString();
        EXPECT_EQ(a.root, c.root) << c.args.join(' ').toStdString();
        EXPECT_EQ(a.node, c.node) << c.args.join(' ').toStdString();
    }
}

TEST(WorkspaceDock, PlacementDragAndSavedPosition)
{
    if (!qEnvironmentVariableIsSet(childFlag)) {
        runTestOnX(QStringLiteral("WorkspaceDock.PlacementDragAndSavedPosition"), childFlag);
        return;
    }
    ASSERT_TRUE(webEngineReady);
    MemorySettingsStore settings;
    // An unknown screen name must not leave the panel without a screen: savedScreen is expected to
    // fall back to the primary one.
    settings.setText("screen", "no such screen");
    FenwaDelegate::Dependencies deps;
    deps.settings = &settings;
    deps.projectRoot = QStringLiteral("/nonexistent");
    FenwaDelegate fenwa(deps);
    QList<QJsonObject> events;
    QObject::connect(&fenwa, &FenwaDelegate::eventSent, [&](const QJsonObject &e) { events.append(e); });
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_EQ(WorkspaceDock::savedScreen(settings), screen);
    fenwa.activeScreen = screen;
    // The dock holds on to the delegate and the settings, so both are declared before it and
    // destroyed after it.
    WorkspaceDock dock(fenwa, settings);
    dock.setupWindow();
    ASSERT_NE(dock.window(), nullptr);
    EXPECT_EQ(fenwa.panel, &dock);
    ASSERT_TRUE(fenwa.web());
    EXPECT_EQ(fenwa.web()->window(), dock.window());

    // Collapsed at the right edge, 0.6 of the way up.
    const QRect g = screen->geometry();
    // QRect::right() is x + width - 1, hence the + 1. On a 1920x1080 screen at the origin, x is
    // 1919 + 1 - 120 = 1800; the free height is 1080 - 480 = 600, of which int(360) is taken off
    // from the bottom, so y is 240.
    EXPECT_TRUE(waitFor([&] { return dock.window()->geometry() ==
                                     QRect(g.right() + 1 - 120, g.height() - 480 - int((g.height() - 480) * 0.6), 120, 480); }))
        << dock.window()->geometry().x() << "," << dock.window()->geometry().y();

    // Expanded on another view along the top.
    fenwa.edge = DockEdge::top;
    // These fields are plain state on the delegate; the window follows them once positionWindow is
    // called.
    fenwa.expanded = true;
    fenwa.activeView = QStringLiteral("home");
    fenwa.fraction = 0;
    dock.positionWindow();
    EXPECT_TRUE(waitFor([&] { return dock.window()->geometry() == QRect(0, 0, 480, 160); }));

    // A drag with no button held ends on its first tick at the pointer's edge.
    QCursor::setPos(screen, QPoint(1, g.height() / 2));
    // The drag takes its edge from the pointer, so the move must have reached the X server before
    // it starts.
    ASSERT_TRUE(waitFor([&] { return QCursor::pos(screen) == QPoint(1, g.height() / 2); }));
    dock.startDrag();
    // A second start during a drag must not add another one: exactly one dock event is expected
    // below.
    dock.startDrag();
    EXPECT_TRUE(waitFor([&] { return !dock.dragging(); }));
    EXPECT_EQ(fenwa.edge, DockEdge::left);
    EXPECT_EQ(settings.textValue("edge"), std::optional<QString>("left"));
    // The stored text is compared directly, because savedScreen gives the primary screen for an
    // unknown name as well.
    EXPECT_EQ(settings.textValue("screen"), std::optional<QString>(WorkspaceDock::screenID(screen)));
    // Stops the test here if nothing was saved, since the next line dereferences the optional.
    ASSERT_TRUE(settings.doubleValue("fraction"));
    EXPECT_NEAR(*settings.doubleValue("fraction"), fenwa.fraction, 1e-12);
    // Also shows that the earlier positionWindow call sent no event, and guards the first() calls,
    // which need a list that isn't empty.
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.first().value("event").toString(), "dock");
    EXPECT_EQ(events.first().value("edge").toString(), "left");
    EXPECT_EQ(WorkspaceDock::savedScreen(settings), screen);

    dock.hidePanel();
    EXPECT_FALSE(dock.window()->isVisible());
    dock.showPanel();
    EXPECT_TRUE(dock.window()->isVisible());
}

namespace {

// Stands in for a real window, so the delegate can be started without a dock. It reports itself
// visible but never key, and ignores requests to hide, show or change level.
struct StillPanel : WorkspacePanel
{
    bool isVisible() const override { return true; }
    bool isKeyWindow() const override { return false; }
    void orderOut() override {}
    void makeKeyAndOrderFront() override {}
    void setLevel(int) override {}
    QScreen *screen() const override { return QGuiApplication::primaryScreen(); }
};

} // namespace

// Without a built project or without node nothing starts and no alert comes:
// the island is told which one is missing.
TEST(FenwaWorkspaceDelegate, AMissingProjectOrNodeIsSaidPlainly)
{
    if (!qEnvironmentVariableIsSet(childFlag)) {
        runTestOnX(QStringLiteral("FenwaWorkspaceDelegate.AMissingProjectOrNodeIsSaidPlainly"), childFlag);
        return;
    }
    ASSERT_TRUE(webEngineReady);
    struct Case
    {
        // A fragment that the status text must contain, not the whole message.
        QString root, node, says;
    } cases[] = {
        {QStringLiteral("/nonexistent"), QStringLiteral("/usr/bin/node"),
         QStringLiteral("No encuentro el espacio de trabajo en /nonexistent: hace falta la carpeta workspace del "
                        "código de Pebblo, con sus páginas en dist/ (dist/index.html). Indica otra carpeta con "
                        "PEBBLO_WORKSPACE_ROOT.")},
        {QStringLiteral(PEBBLO_SOURCE_DIR "/tests/workspace/fixtures/project"), QStringLiteral("/nonexistent/node"),
         QStringLiteral("instala el paquete nodejs de Debian (script/bootstrap lo instala)")},
    };
    for (const Case &c : cases) {
        FenwaDelegate::Dependencies deps;
        deps.projectRoot = c.root;
        deps.nodePath = c.node;
        // Declared before the delegate, so the reference held by the alert callback stays valid
        // until the delegate is gone.
        int alerts = 0;
        deps.alert = [&alerts](const QString &, const QString &) { ++alerts; };
        FenwaWorkspaceDelegate delegate(std::make_unique<FenwaDelegate>(deps));
        int changes = 0;
        // Set before startEmbedded, so that the status change made during the start is counted.
        delegate.onStatusChanged = [&changes] { ++changes; };
        StillPanel panel;
        QQuickItem *web = delegate.startEmbedded(&panel, QStringLiteral("chat"), false);
        // The web item is expected even though no server starts.
        EXPECT_NE(web, nullptr);
        EXPECT_EQ(delegate.fenwa().server(), nullptr);
        // A missing node gives the same status as a missing project; only the text tells them
        // apart.
        EXPECT_EQ(delegate.status(), WorkspaceDelegate::Status::missingProject);
        EXPECT_TRUE(delegate.statusText().contains(c.says)) << delegate.statusText().toStdString();
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(alerts, 0);
    }
}
