// The drag's ghost and outline as real windows on a private X server with
// openbox: where they are mapped, the hints another client reads back,
// their stacking over an island-like dock, clicks passing through them (or
// not), the fades on real time, and pictures with and without a
// compositing manager under artifacts/island/.
//
// Each parent test starts the X server and runs one child test of this
// program inside it (a Qt program picks its window system once, at start).

#include "island/drag_overlay_window.h"
#include "island/spring_curve.h"
#include "mascot/bot_canvas_view.h"
#include "platform/x11_window_hints.h"

#include "island_test_support.h"
#include "support/x_test_child.h"
#include "support/xvfb_server.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <limits>

namespace {

const char *kChildFlag = "PEBBLO_DRAG_OVERLAY_CHILD";
const char *kCompositorFlag = "PEBBLO_DRAG_OVERLAY_COMPOSITOR";
const QString artifacts = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/island");
constexpr double ghostSide = 200.0 / 3;

bool isChild()
{
    return !qEnvironmentVariableIsEmpty(kChildFlag);
}

bool waitFor(const std::function<bool()> &done, int ms = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(10);
    }
    return true;
}

void runChild(const QString &test, bool compositor = false)
{
    runTestOnX(QStringLiteral("DragOverlayX11Child.") + test, kChildFlag,
               compositor ? QStringLiteral("xcompmgr") : QString(), kCompositorFlag);
}

QString capture(const QStringList &args)
{
    QProcess p;
    p.start(args.first(), args.mid(1));
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int run(const QStringList &args)
{
    QProcess p;
    p.start(args.first(), args.mid(1));
    if (!p.waitForFinished(10000))
        return -1;
    return p.exitCode();
}

QString idOf(quint32 window)
{
    return QStringLiteral("0x%1").arg(window, 0, 16);
}

QString xprop(quint32 window, const QString &property)
{
    return capture({QStringLiteral("xprop"), QStringLiteral("-id"), idOf(window), property});
}

QString xwininfo(quint32 window)
{
    return capture({QStringLiteral("xwininfo"), QStringLiteral("-id"), idOf(window)});
}

bool viewable(quint32 window)
{
    return xwininfo(window).contains(QLatin1String("Map State: IsViewable"));
}

// "Absolute upper-left X", "Width" and so on, as xwininfo shows them.
QRect mappedRect(quint32 window)
{
    const QString info = xwininfo(window);
    auto field = [&info](const char *name) {
        const QRegularExpression re(QString::fromLatin1(name) + QStringLiteral(":\\s+(-?\\d+)"));
        return re.match(info).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
}

void click(int x, int y)
{
    run({QStringLiteral("xdotool"), QStringLiteral("mousemove"), QString::number(x), QString::number(y),
         QStringLiteral("click"), QStringLiteral("1")});
}

// A window of another client, on a connection of its own, counting the
// presses it gets. Unmanaged ones sit where they are put; managed ones get
// the types and states asked before they are mapped.
class OtherWindow
{
public:
    OtherWindow(const QRect &rect, quint32 colour, bool managed, const QList<QByteArray> &types = {},
                const QList<QByteArray> &states = {})
    {
        m_conn = xcb_connect(nullptr, nullptr);
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data;
        root = screen->root;
        id = xcb_generate_id(m_conn);
        const uint32_t values[] = {colour, managed ? 0u : 1u, XCB_EVENT_MASK_BUTTON_PRESS};
        xcb_create_window(m_conn, XCB_COPY_FROM_PARENT, id, root, rect.x(), rect.y(), rect.width(), rect.height(), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        if (managed) {
            // Placed where asked: a program-given position.
            uint32_t hints[18] = {};
            hints[0] = 1 | 4 | 8; // USPosition | PPosition | PSize
            hints[1] = rect.x();
            hints[2] = rect.y();
            hints[3] = rect.width();
            hints[4] = rect.height();
            xcb_change_property(m_conn, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                                18, hints);
            setAtoms("_NET_WM_WINDOW_TYPE", types);
            setAtoms("_NET_WM_STATE", states);
        }
        xcb_map_window(m_conn, id);
        xcb_flush(m_conn);
    }
    ~OtherWindow() { xcb_disconnect(m_conn); }

    int presses()
    {
        xcb_flush(m_conn);
        while (xcb_generic_event_t *e = xcb_poll_for_event(m_conn)) {
            if ((e->response_type & 0x7f) == XCB_BUTTON_PRESS)
                ++m_presses;
            std::free(e);
        }
        return m_presses;
    }

    // The window's ancestor among the root's children (its frame, when managed).
    xcb_window_t topLevel() const
    {
        xcb_window_t w = id;
        for (;;) {
            xcb_query_tree_reply_t *r = xcb_query_tree_reply(m_conn, xcb_query_tree(m_conn, w), nullptr);
            if (!r)
                return w;
            const xcb_window_t parent = r->parent;
            std::free(r);
            if (parent == root || parent == XCB_NONE)
                return w;
            w = parent;
        }
    }

    // The root's children, bottom to top.
    QList<quint32> stacking() const
    {
        QList<quint32> out;
        xcb_query_tree_reply_t *r = xcb_query_tree_reply(m_conn, xcb_query_tree(m_conn, root), nullptr);
        if (!r)
            return out;
        const xcb_window_t *children = xcb_query_tree_children(r);
        for (int i = 0; i < xcb_query_tree_children_length(r); ++i)
            out.append(children[i]);
        std::free(r);
        return out;
    }

    bool exists(quint32 window) const
    {
        xcb_generic_error_t *error = nullptr;
        auto *r = xcb_get_window_attributes_reply(m_conn, xcb_get_window_attributes(m_conn, window), &error);
        const bool ok = r != nullptr;
        std::free(r);
        std::free(error);
        return ok;
    }

    xcb_window_t id = 0;
    xcb_window_t root = 0;

private:
    void setAtoms(const char *property, const QList<QByteArray> &names)
    {
        if (names.isEmpty())
            return;
        std::vector<xcb_atom_t> atoms;
        for (const QByteArray &n : names)
            atoms.push_back(atom(n));
        xcb_change_property(m_conn, XCB_PROP_MODE_REPLACE, id, atom(property), XCB_ATOM_ATOM, 32, atoms.size(),
                            atoms.data());
    }
    xcb_atom_t atom(const QByteArray &name)
    {
        auto *r = xcb_intern_atom_reply(m_conn, xcb_intern_atom(m_conn, 0, name.size(), name.constData()), nullptr);
        const xcb_atom_t a = r ? r->atom : 0;
        std::free(r);
        return a;
    }

    xcb_connection_t *m_conn = nullptr;
    int m_presses = 0;
};

QImage rootShot()
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    QImage img;
    if (!xcb_connection_has_error(c)) {
        xcb_screen_t *s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        auto *r = xcb_get_image_reply(c,
                                      xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, s->root, 0, 0, s->width_in_pixels,
                                                    s->height_in_pixels, ~0u),
                                      nullptr);
        if (r && xcb_get_image_data_length(r) >= int(s->width_in_pixels) * s->height_in_pixels * 4)
            img = QImage(xcb_get_image_data(r), s->width_in_pixels, s->height_in_pixels, QImage::Format_RGB32).copy();
        std::free(r);
    }
    xcb_disconnect(c);
    return img;
}

class DragOverlayX11Child : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        if (!isChild())
            GTEST_SKIP() << "runs inside the X server of its DragOverlayX11 test";
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_TRUE(hints.connected());
        bench.state->setMode(IslandMode::compact);
        // The plain mascot: a costume moves on its own and would blur the picture checks.
        bench.state->setNubboOutfitSelection(Outfit::none());
    }

    std::unique_ptr<DragOverlay> make(DragOverlay::Kind kind, const QRectF &frame)
    {
        if (!factory)
            factory = dragOverlayFactory(hints, *bench.state);
        return factory(kind, frame);
    }

    static quint32 wid(const DragOverlay &overlay)
    {
        return quint32(static_cast<const DragOverlayWindow &>(overlay).window()->winId());
    }

    IslandTestState bench;
    X11WindowHints hints;
    DragOverlayFactory factory;
};

} // namespace

TEST(DragOverlayX11, MappedWithPanelHintsAboveTheIsland)
{
    if (!isChild())
        runChild(QStringLiteral("Hints"));
}

TEST(DragOverlayX11, ClicksPassThroughUntilTheGhostTakesTheMouse)
{
    if (!isChild())
        runChild(QStringLiteral("Clicks"));
}

TEST(DragOverlayX11, FadesOnRealTime)
{
    if (!isChild())
        runChild(QStringLiteral("Fades"));
}

TEST(DragOverlayX11, PictureWithoutCompositor)
{
    if (!isChild())
        runChild(QStringLiteral("Picture"));
}

TEST(DragOverlayX11, PictureWithCompositor)
{
    if (!isChild())
        runChild(QStringLiteral("Picture"), true);
}

TEST_F(DragOverlayX11Child, Hints)
{
    // The island: another client's dock, kept above by the window manager.
    OtherWindow island(QRect(400, 0, 480, 60), 0x202020, true, {"_NET_WM_WINDOW_TYPE_DOCK"},
                       {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STICKY"});
    // An ordinary window, on the first desktop only.
    OtherWindow normal(QRect(700, 300, 300, 200), 0x4A6A8A, true, {"_NET_WM_WINDOW_TYPE_NORMAL"});
    ASSERT_TRUE(waitFor([&] { return viewable(island.id) && viewable(normal.id); }));

    auto ghost = make(DragOverlay::Kind::ghost, QRectF(500 - ghostSide / 2, 30 - ghostSide / 2, ghostSide, ghostSide));
    ghost->fadeIn(0.18);
    auto outline = make(DragOverlay::Kind::outline, QRectF(100, 200, 500, 300));
    outline->fadeIn(0.14);
    const quint32 g = wid(*ghost), o = wid(*outline);
    ASSERT_TRUE(waitFor([&] { return viewable(g) && viewable(o); }));

    EXPECT_EQ(mappedRect(g), QRect(467, -3, 67, 67));
    EXPECT_EQ(mappedRect(o), QRect(100, 200, 500, 300));
    outline->setFrame(QRectF(120, 210, 640, 360));
    EXPECT_TRUE(waitFor([&] { return mappedRect(o) == QRect(120, 210, 640, 360); }));

    for (quint32 w : {g, o}) {
        const QString state = xprop(w, QStringLiteral("_NET_WM_STATE"));
        for (const char *s : {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR",
                              "_NET_WM_STATE_SKIP_PAGER"})
            EXPECT_TRUE(state.contains(QLatin1String(s))) << s << " " << state.toStdString();
        EXPECT_TRUE(xprop(w, QStringLiteral("_NET_WM_DESKTOP")).contains(QLatin1String("4294967295")));
        EXPECT_TRUE(xprop(w, QStringLiteral("WM_HINTS")).contains(QLatin1String("accepts input or input focus: False")));
        EXPECT_TRUE(xwininfo(w).contains(QLatin1String("Override Redirect State: yes")));
    }
    // Out of the window manager's list (taskbars and pagers read it), unlike the other clients.
    const QString clients = capture({QStringLiteral("xprop"), QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")});
    EXPECT_TRUE(clients.contains(idOf(island.id))) << clients.toStdString();
    EXPECT_FALSE(clients.contains(idOf(g)));
    EXPECT_FALSE(clients.contains(idOf(o)));

    // The island raised again stays under both; the ghost stays over the
    // outline shown after it.
    ASSERT_EQ(run({QStringLiteral("xdotool"), QStringLiteral("windowraise"), idOf(island.id)}), 0);
    ASSERT_EQ(run({QStringLiteral("xdotool"), QStringLiteral("windowactivate"), QStringLiteral("--sync"), idOf(normal.id)}), 0);
    QTest::qWait(200);
    const QList<quint32> order = island.stacking();
    const auto islandAt = order.indexOf(island.topLevel()), normalAt = order.indexOf(normal.topLevel());
    ASSERT_GE(islandAt, 0);
    ASSERT_GE(normalAt, 0);
    EXPECT_GT(order.indexOf(o), std::max(islandAt, normalAt));
    EXPECT_GT(order.indexOf(g), order.indexOf(o));

    // Never focused, by the click that activated the other window or otherwise.
    const QString focus = capture({QStringLiteral("xdotool"), QStringLiteral("getwindowfocus")}).trimmed();
    EXPECT_EQ(focus.toUInt(), normal.id);
    const QString active = capture({QStringLiteral("xprop"), QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    EXPECT_FALSE(active.contains(idOf(g)));
    EXPECT_FALSE(active.contains(idOf(o)));

    // On every desktop: after a switch the ordinary window is gone, the drag's windows are not.
    ASSERT_EQ(run({QStringLiteral("xdotool"), QStringLiteral("set_desktop"), QStringLiteral("1")}), 0);
    ASSERT_TRUE(waitFor([&] { return !viewable(normal.id); }));
    EXPECT_TRUE(viewable(g));
    EXPECT_TRUE(viewable(o));
}

TEST_F(DragOverlayX11Child, Clicks)
{
    OtherWindow below(QRect(50, 50, 700, 500), 0x4A6A8A, false);
    ASSERT_TRUE(waitFor([&] { return viewable(below.id); }));
    auto ghost = make(DragOverlay::Kind::ghost, QRectF(300 - ghostSide / 2, 200 - ghostSide / 2, ghostSide, ghostSide));
    auto outline = make(DragOverlay::Kind::outline, QRectF(100, 100, 500, 350));
    ghost->fadeIn(0.18);
    outline->fadeIn(0.14);
    QList<QPointF> clicks;
    auto record = [&clicks](const DragOverlay::PointerEvent &e) {
        if (e.type == DragOverlay::PointerEvent::Type::release)
            clicks.append(e.global);
    };
    ghost->onPointer = record;
    outline->onPointer = record;
    ASSERT_TRUE(waitFor([&] { return viewable(wid(*ghost)) && viewable(wid(*outline)); }));
    // The mascot popped out and drawn (without a compositor the window is
    // cut to its pixels).
    QTest::qWait(SpringCurve::durationMs(0.28, 0.55) + 300);

    // On the ghost, on the outline's stroke, inside the outline: all below.
    int expected = 0;
    for (const QPoint p : {QPoint(300, 200), QPoint(300, 103), QPoint(400, 300)}) {
        click(p.x(), p.y());
        ++expected;
        EXPECT_TRUE(waitFor([&] { return below.presses() == expected; })) << p.x() << "," << p.y();
    }
    EXPECT_TRUE(clicks.isEmpty());

    // Adopted as the desktop mascot: the ghost takes the click, with its desktop point.
    ghost->setTakesMouse(true);
    click(302, 202);
    ASSERT_TRUE(waitFor([&] { return clicks.size() == 1; }));
    EXPECT_EQ(clicks[0], QPointF(302, 202));
    QTest::qWait(100);
    EXPECT_EQ(below.presses(), expected);
    // Still not focused by it.
    EXPECT_NE(capture({QStringLiteral("xdotool"), QStringLiteral("getwindowfocus")}).trimmed().toUInt(), wid(*ghost));
    // Moved, it takes clicks where it is now.
    ghost->setFrame(QRectF(500, 400, ghostSide, ghostSide));
    ASSERT_TRUE(waitFor([&] { return mappedRect(wid(*ghost)).topLeft() == QPoint(500, 400); }));
    click(533, 433);
    EXPECT_TRUE(waitFor([&] { return clicks.size() == 2; }));
    EXPECT_EQ(below.presses(), expected);

    // Let go again: clicks pass once more.
    ghost->setTakesMouse(false);
    click(533, 433);
    ++expected;
    EXPECT_TRUE(waitFor([&] { return below.presses() == expected; }));
    EXPECT_EQ(clicks.size(), 2);
}

TEST_F(DragOverlayX11Child, Fades)
{
    auto ghost = make(DragOverlay::Kind::ghost, QRectF(200, 200, ghostSide, ghostSide));
    const quint32 g = wid(*ghost);
    QElapsedTimer t;
    t.start();
    ghost->fadeIn(0.18);
    EXPECT_EQ(ghost->opacity(), 0);
    double seenBetween = -1;
    ASSERT_TRUE(waitFor([&] {
        if (ghost->opacity() > 0 && ghost->opacity() < 1)
            seenBetween = ghost->opacity();
        return ghost->opacity() == 1;
    }, 2000));
    EXPECT_GE(t.elapsed(), 170);
    EXPECT_GT(seenBetween, 0);
    // What a compositing manager reads: fully opaque.
    EXPECT_TRUE(xprop(g, QStringLiteral("_NET_WM_WINDOW_OPACITY")).contains(QLatin1String("4294967295")));
    EXPECT_TRUE(viewable(g));

    auto outline = make(DragOverlay::Kind::outline, QRectF(100, 100, 400, 300));
    outline->fadeIn(0.14);
    const quint32 o = wid(*outline);
    ASSERT_TRUE(waitFor([&] { return outline->opacity() == 1 && viewable(o); }, 2000));

    OtherWindow probe(QRect(0, 0, 1, 1), 0, false);
    QPointer<DragOverlayWindow> watched = static_cast<DragOverlayWindow *>(outline.get());
    t.restart();
    DragOverlay::fadeOutAndClose(std::move(outline), 0.12);
    // Half way it still shows, fading.
    QTest::qWait(50);
    ASSERT_TRUE(watched);
    EXPECT_LT(watched->opacity(), 1);
    EXPECT_TRUE(viewable(o));
    ASSERT_TRUE(waitFor([&] { return !watched; }, 2000));
    EXPECT_GE(t.elapsed(), 110);
    EXPECT_TRUE(waitFor([&] { return !probe.exists(o); }, 2000));
    // The ghost is not touched by the outline's end.
    EXPECT_TRUE(viewable(g));
    EXPECT_EQ(ghost->opacity(), 1);
}

TEST_F(DragOverlayX11Child, Picture)
{
    const bool composited = !qEnvironmentVariableIsEmpty(kCompositorFlag);
    if (composited)
        ASSERT_TRUE(waitFor([&] { return hints.hasCompositor(); }));
    else
        ASSERT_FALSE(hints.hasCompositor());
    const quint32 target = 0x3A5F8C;
    OtherWindow window(QRect(200, 150, 600, 400), target, false);
    ASSERT_TRUE(waitFor([&] { return viewable(window.id); }));
    auto outline = make(DragOverlay::Kind::outline, QRectF(200, 150, 600, 400));
    auto ghost = make(DragOverlay::Kind::ghost, QRectF(480 - ghostSide / 2, 330 - ghostSide / 2, ghostSide, ghostSide));
    outline->fadeIn(0.14);
    ghost->fadeIn(0.18);
    ASSERT_TRUE(waitFor([&] { return ghost->opacity() == 1 && outline->opacity() == 1; }, 2000));
    // The pop and a few frames of the mascot.
    QTest::qWait(1200);

    QImage shot;
    const QColor plain(target);
    auto near = [](const QColor &a, const QColor &b, int tol) {
        return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
               std::abs(a.blue() - b.blue()) <= tol;
    };
    // Two looks in a row agree, so that no half-drawn frame is judged.
    ASSERT_TRUE(waitFor([&] {
        shot = rootShot();
        return !shot.isNull() && shot.pixelColor(202, 350).lightness() > plain.lightness() + 60 &&
               near(shot.pixelColor(500, 250), plain, 3);
    }, 5000));
    QDir().mkpath(artifacts);
    shot.copy(150, 100, 700, 500)
        .save(artifacts + (composited ? QStringLiteral("/drag_overlay_composited.png")
                                      : QStringLiteral("/drag_overlay_plain.png")));

    // Inside the outline the window below shows as it is; on its stroke it is light.
    EXPECT_TRUE(near(shot.pixelColor(500, 250), plain, 3));
    EXPECT_TRUE(near(shot.pixelColor(300, 500), plain, 3));
    EXPECT_GT(shot.pixelColor(500, 152).lightness(), plain.lightness() + 60);
    EXPECT_GT(shot.pixelColor(797, 350).lightness(), plain.lightness() + 60);
    // Outside the outline's rounded corner, the window shows too.
    EXPECT_TRUE(near(shot.pixelColor(202, 152), plain, composited ? 40 : 3));
    // The glow only shows where translucency is drawn.
    if (composited)
        EXPECT_FALSE(near(shot.pixelColor(500, 160), plain, 3));
    else
        EXPECT_TRUE(near(shot.pixelColor(500, 160), plain, 3));
    // The ghost: the mascot at its centre, the window below at its corners.
    EXPECT_FALSE(near(shot.pixelColor(480, 330), plain, 10));
    EXPECT_TRUE(near(shot.pixelColor(448, 298), plain, 3));
    EXPECT_TRUE(near(shot.pixelColor(512, 298), plain, 3));
}

namespace {

const QString desktopArtifacts = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/desktop");

// The mean x of the mascot's dark pixels (its eyes) inside a rectangle.
double darkCentreX(const QImage &shot, const QRect &inside)
{
    double sum = 0;
    int n = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (shot.pixelColor(x, y).lightness() < 50) {
                sum += x;
                ++n;
            }
    return n ? sum / n : -1;
}

} // namespace

TEST(DragOverlayX11, DesktopMascotPicturesWithoutCompositor)
{
    if (!isChild())
        runChild(QStringLiteral("DesktopMascot"));
}

TEST(DragOverlayX11, DesktopMascotPicturesWithCompositor)
{
    if (!isChild())
        runChild(QStringLiteral("DesktopMascot"), true);
}

// The ghost adopted as the desktop mascot over another program's window:
// awake, with the pointer to either side, and asleep.
TEST_F(DragOverlayX11Child, DesktopMascot)
{
    const bool composited = !qEnvironmentVariableIsEmpty(kCompositorFlag);
    if (composited)
        ASSERT_TRUE(waitFor([&] { return hints.hasCompositor(); }));
    const QString suffix = composited ? QStringLiteral("_composited.png") : QStringLiteral("_plain.png");
    const quint32 target = 0x3A5F8C;
    OtherWindow window(QRect(200, 150, 600, 400), target, false);
    ASSERT_TRUE(waitFor([&] { return viewable(window.id); }));
    const QRect panel(440, 290, 120, 120);
    bench.state->setMousePosition(panel.center());
    auto ghost = make(DragOverlay::Kind::ghost, QRectF(panel));
    ghost->becomeDesktopMascot();
    // A blink caught in an awake picture would hide the open eyes the
    // asleep picture is compared with.
    auto *ghostWindow = dynamic_cast<DragOverlayWindow *>(ghost.get());
    ASSERT_NE(ghostWindow, nullptr);
    auto *canvas = ghostWindow->ghostView()
                       ? ghostWindow->ghostView()->findChild<BotCanvasView *>(QStringLiteral("ghostCanvas"))
                       : nullptr;
    ASSERT_NE(canvas, nullptr);
    canvas->engine().nextBlink = std::numeric_limits<double>::max();
    ghost->setTakesMouse(true);
    ghost->fadeIn(0.18);
    ASSERT_TRUE(waitFor([&] { return ghost->opacity() == 1; }, 2000));
    QTest::qWait(1200);

    const QColor plain(target);
    auto near = [](const QColor &a, const QColor &b, int tol) {
        return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
               std::abs(a.blue() - b.blue()) <= tol;
    };
    QDir().mkpath(desktopArtifacts);
    // The mascot inside the panel, the window below all around it and in
    // the panel's corners, on two looks in a row.
    auto look = [&](const QString &name) {
        QImage shot;
        const bool ok = waitFor([&] {
            shot = rootShot();
            return !shot.isNull() && !near(shot.pixelColor(panel.center()), plain, 10) &&
                   near(shot.pixelColor(panel.left() + 3, panel.top() + 3), plain, 3) &&
                   near(shot.pixelColor(panel.right() - 3, panel.bottom() - 3), plain, 3);
        }, 5000);
        shot.copy(150, 100, 700, 500).save(desktopArtifacts + QLatin1Char('/') + name + suffix);
        EXPECT_TRUE(ok) << name.toStdString();
        int changedOutside = 0;
        for (int y = 160; y < 540; y += 4)
            for (int x = 210; x < 790; x += 4)
                if (!panel.adjusted(-2, -2, 2, 2).contains(x, y) && !near(shot.pixelColor(x, y), plain, 3))
                    ++changedOutside;
        EXPECT_EQ(changedOutside, 0) << name.toStdString();
        return shot;
    };
    const QImage awake = look(QStringLiteral("desktop_mascot_awake"));
    const double straight = darkCentreX(awake, panel);
    ASSERT_GT(straight, panel.left());
    EXPECT_NEAR(straight, panel.center().x(), 6);

    // The pointer far to the left, then to the right: the eyes follow.
    bench.state->setMousePosition(QPointF(panel.center().x() - 500, panel.center().y()));
    QTest::qWait(1000);
    const QImage left = look(QStringLiteral("desktop_mascot_looks_left"));
    bench.state->setMousePosition(QPointF(panel.center().x() + 500, panel.center().y()));
    QTest::qWait(1000);
    const QImage right = look(QStringLiteral("desktop_mascot_looks_right"));
    EXPECT_LT(darkCentreX(left, panel), straight - 4);
    EXPECT_GT(darkCentreX(right, panel), straight + 4);

    // Asleep: closed eyes, thin arcs where the open ones are round dots,
    // and its sleep particles rising inside the panel.
    bench.state->setMousePosition(panel.center());
    ghost->setMascotSleeping(true);
    QTest::qWait(3000);
    const QImage asleep = look(QStringLiteral("desktop_mascot_asleep"));
    auto dark = [](const QImage &shot, int x, int y) { return shot.pixelColor(x, y).lightness() < 50; };
    auto tallestDarkColumn = [&](const QImage &shot) {
        int tallest = 0;
        for (int x = panel.left(); x <= panel.right(); ++x)
            for (int y = panel.top(), run = 0; y <= panel.bottom(); ++y) {
                run = dark(shot, x, y) ? run + 1 : 0;
                tallest = std::max(tallest, run);
            }
        return tallest;
    };
    EXPECT_LT(tallestDarkColumn(asleep), tallestDarkColumn(awake) - 2);

    // Its breathing and its particles change the shape every few frames;
    // no pixel of its edge ever shows black over the window below.
    auto blackAtTheEdge = [&](const QImage &shot) {
        int n = 0;
        for (int y = panel.top() + 1; y < panel.bottom(); ++y)
            for (int x = panel.left() + 1; x < panel.right(); ++x) {
                if (!dark(shot, x, y))
                    continue;
                bool besideTheWindow = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        besideTheWindow = besideTheWindow || near(shot.pixelColor(x + dx, y + dy), plain, 10);
                n += besideTheWindow;
            }
        return n;
    };
    int shotsWithBlack = 0;
    for (int i = 0; i < 150; ++i) {
        QTest::qWait(3);
        const QImage shot = rootShot();
        if (blackAtTheEdge(shot) > 0 && shotsWithBlack++ == 0)
            shot.copy(150, 100, 700, 500).save(desktopArtifacts + QStringLiteral("/desktop_mascot_black_edge") + suffix);
    }
    EXPECT_EQ(shotsWithBlack, 0);
    EXPECT_NE(asleep.copy(panel), awake.copy(panel));
}
