// The workspace's sidebar window on a private X server: where it opens for
// the tasks and big pages, its header's tabs and close button, and the size
// a user's resizing leaves behind.

#include "island/workspace_sidebar_panel.h"
#include "workspace/pebblo_workspace.h"

#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"
#include "state/app_state.h"
#include "state/sound_engine.h"
#include "support/quick_items.h"
#include "support/wait_for.h"
#include "support/x_test_child.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QTest>

namespace {

constexpr const char *childFlag = "PEBBLO_SIDEBAR_X11_CHILD";

QQuickItem *find(QQuickView *view, const char *name)
{
    // By the visual tree: a repeater's items are not its QObject children.
    return view->rootObject() ? findNamed(view->rootObject(), QString::fromLatin1(name)) : nullptr;
}

void click(QQuickView *view, QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(view, Qt::LeftButton, {}, centre.toPoint());
}

} // namespace

TEST(WorkspaceSidebarX11, PlacedByPageHeaderButtonsAndRememberedSize)
{
    if (!qEnvironmentVariableIsSet(childFlag)) {
        runTestOnX(QStringLiteral("WorkspaceSidebarX11.PlacedByPageHeaderButtonsAndRememberedSize"), childFlag);
        return;
    }
    MemorySettingsStore settings;
    VirtualTime time;
    SoundEngine sound;
    AppState::Dependencies sd;
    sd.settings = &settings;
    sd.clock = &time;
    sd.scheduler = &time;
    sd.sound = &sound;
    auto state = AppState::create(std::move(sd));
    WorkspaceSidebarPanel *sidebar = nullptr;
    PebbloWorkspace::Dependencies d;
    d.state = state.get();
    d.settings = &settings;
    d.makeSidebar = [&]() -> std::unique_ptr<WorkspaceSidebarWindow> {
        auto made = std::make_unique<WorkspaceSidebarPanel>(PebbloWorkspace::shared(), *state);
        sidebar = made.get();
        return made;
    };
    PebbloWorkspace::configureShared(std::move(d));
    PebbloWorkspace &ws = PebbloWorkspace::shared();
    const QRect vf = QGuiApplication::primaryScreen()->availableGeometry();

    state->setView(IslandView::tasks);
    ws.present(QStringLiteral("tasks"));
    ASSERT_NE(sidebar, nullptr);
    QQuickView *view = sidebar->window();
    ASSERT_TRUE(waitFor([&] { return view->isExposed(); }));
    EXPECT_TRUE(waitFor([&] { return view->geometry() == QRect(vf.x(), vf.center().y() - 240 + 1, 360, 480) ||
                                     view->geometry() == QRect(vf.x(), vf.y() + (vf.height() - 480) / 2, 360, 480); }))
        << view->geometry().x() << "," << view->geometry().y() << " " << view->geometry().width() << "x"
        << view->geometry().height();
    QQuickItem *header = find(view, "sidebarHeader");
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->isVisible());
    QDir().mkpath(QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/workspace"));
    view->grabWindow().save(QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/workspace/sidebar-header.png"));

    // The user drags an edge: the size is kept once the resizing stops.
    view->resize(420, 600);
    QTest::qWait(WorkspaceSidebarPanel::resizeSettleMs + 300);
    EXPECT_EQ(settings.numberValue("sidebarWidth"), std::optional<double>(420));
    EXPECT_EQ(settings.numberValue("sidebarHeight"), std::optional<double>(600));
    // Our own placement is not a user's resizing, and uses the kept size.
    settings.remove("sidebarWidth");
    settings.setDouble("sidebarWidth", 400);
    ws.positionSidebar();
    QTest::qWait(WorkspaceSidebarPanel::resizeSettleMs + 300);
    EXPECT_EQ(settings.numberValue("sidebarWidth"), std::optional<double>(400));
    EXPECT_EQ(view->geometry().size(), QSize(400, 600));

    // A big page fills most of the screen, without the header, and its
    // resizing keeps nothing.
    ws.openBig(QStringLiteral("centro"));
    const double bigWidth = std::min(std::max(vf.width() * 0.97, 900.0), double(vf.width()));
    EXPECT_TRUE(waitFor([&] { return std::abs(view->geometry().width() - bigWidth) <= 1; }))
        << view->geometry().width();
    EXPECT_TRUE(waitFor([&] { return !header->isVisible(); }));
    view->resize(1000, 700);
    QTest::qWait(WorkspaceSidebarPanel::resizeSettleMs + 300);
    EXPECT_EQ(settings.numberValue("sidebarWidth"), std::optional<double>(400));

    // Back to tasks; "Sesiones" moves the island to its sessions view and
    // closes the sidebar.
    ws.present(QStringLiteral("tasks"));
    ASSERT_TRUE(waitFor([&] { return header->isVisible(); }))
        << sidebar->big() << state->workspaceBig() << header->property("visible").toBool() << view->isVisible();
    QQuickItem *sessions = find(view, "tab_Sesiones");
    ASSERT_NE(sessions, nullptr);
    QTest::qWait(200);
    click(view, sessions);
    EXPECT_TRUE(waitFor([&] { return state->view() == IslandView::sessions; }));
    EXPECT_EQ(state->mode(), IslandMode::expanded);
    // What the island's window does on that change of view.
    ws.synchronize(state->view(), state->mode());
    EXPECT_TRUE(waitFor([&] { return !view->isVisible(); }));

    // The close button from the tasks sidebar: the island goes compact.
    state->setView(IslandView::tasks);
    ws.present(QStringLiteral("tasks"));
    ASSERT_TRUE(waitFor([&] { return view->isExposed(); }));
    QQuickItem *close = find(view, "sidebarClose");
    ASSERT_NE(close, nullptr);
    QTest::qWait(200);
    click(view, close);
    EXPECT_TRUE(waitFor([&] { return !view->isVisible(); }));
    EXPECT_EQ(state->mode(), IslandMode::compact);
    ws.shutDown();
}
