// The real program under a private X server with a window manager: the
// island's first open after a start shows its mascot, on the overview and
// on the weekly recap, with no hover over the island beforehand.

#include "x11_desktop_support.h"

#include "island/bot_position.h"
#include "island/island_size.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int panelX = 280; // the 720-wide panel centred on a 1280-wide screen

// The open island's mascot on the screen, the way the island places it:
// its canvas, the square of its figure with room around it.
QRect mascotRect(IslandView view)
{
    const IslandMode mode = IslandMode::expanded;
    const QSizeF size = islandSize(mode, view, 0, 80, 24);
    const double scale = IslandConst::presentationScale(mode, view);
    const BotPosition bot = botPosition(mode, view, size.width(), size.height(), 0, false);
    const double cx = panelX + (720 - size.width() * scale) / 2 + bot.x * scale;
    const double cy = bot.y * scale;
    const double r = bot.diameter / 0.6 * scale / 2;
    return QRect(int(std::lround(cx - r)), int(std::lround(cy - r)), int(std::lround(2 * r)), int(std::lround(2 * r)));
}

// The figure, in whatever outfit the day gives it, is light (Nubbo's grey)
// or bright (a costume's colours); the card and the glow behind it stay
// dim.
bool figurePixel(const QColor &c) { return std::max({c.red(), c.green(), c.blue()}) >= 140; }

double figureShare(const QImage &img, const QRect &r)
{
    int figure = 0;
    int all = 0;
    const QRect area = r.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            ++all;
            figure += figurePixel(img.pixelColor(x, y));
        }
    return all ? double(figure) / all : 0;
}

// The figure fills about a third of its canvas; a tenth is a figure seen.
constexpr double shownShare = 0.10;

bool mascotShown(const Desktop &d, const QRect &r) { return figureShare(d.shot(), r) >= shownShare; }

// Straight onto the island and a click as soon as the island takes the
// pointer (it lets clicks through until it sees the pointer over it): no
// lingering over it first.
bool clickIsland(const Desktop &d)
{
    mouse(d, 640, 10);
    const auto takes = [&] {
        const QRect window = windowGeometry(d, panelWindow(d));
        return windowTakesPointer(d, QStringLiteral("Pebblo"), QPoint(640, 10) - window.topLeft());
    };
    if (!waitFor(takes, 5000))
        return false;
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    return true;
}

// A system tray of the XEmbed kind, as light desktops have: it owns the
// screen's tray selection and takes each icon that asks to dock into a
// window of its own in the bottom right corner.
class XEmbedTray
{
public:
    static constexpr int side = 24;

    explicit XEmbedTray(const QByteArray &display)
    {
        m_conn = xcb_connect(display.constData(), nullptr);
        if (xcb_connection_has_error(m_conn))
            return;
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data;
        m_rect = QRect(screen->width_in_pixels - side - 8, screen->height_in_pixels - side - 8, side, side);
        m_window = xcb_generate_id(m_conn);
        const uint32_t values[] = {0x303030, 1};
        xcb_create_window(m_conn, XCB_COPY_FROM_PARENT, m_window, screen->root, m_rect.x(), m_rect.y(), side, side,
                          0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(m_conn, m_window);
        const xcb_atom_t selection = atom("_NET_SYSTEM_TRAY_S0");
        m_opcode = atom("_NET_SYSTEM_TRAY_OPCODE");
        xcb_set_selection_owner(m_conn, m_window, selection, XCB_CURRENT_TIME);
        // Clients already running learn of the new tray from this message.
        xcb_client_message_event_t manager{};
        manager.response_type = XCB_CLIENT_MESSAGE;
        manager.format = 32;
        manager.window = screen->root;
        manager.type = atom("MANAGER");
        manager.data.data32[0] = XCB_CURRENT_TIME;
        manager.data.data32[1] = selection;
        manager.data.data32[2] = m_window;
        xcb_send_event(m_conn, 0, screen->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&manager));
        xcb_flush(m_conn);
    }
    ~XEmbedTray()
    {
        if (m_conn)
            xcb_disconnect(m_conn);
    }
    bool ready() const { return m_conn && !xcb_connection_has_error(m_conn) && m_window; }
    // Docks an icon that asked since the last look; whether one is docked.
    bool docked()
    {
        while (xcb_generic_event_t *e = xcb_poll_for_event(m_conn)) {
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto *m = reinterpret_cast<xcb_client_message_event_t *>(e);
                if (m->type == m_opcode && m->data.data32[1] == 0 /* SYSTEM_TRAY_REQUEST_DOCK */)
                    dock(m->data.data32[2]);
            }
            free(e);
        }
        return m_icon != 0;
    }
    // The icon's centre on the screen.
    QPoint centre() const { return m_rect.center(); }

private:
    void dock(xcb_window_t icon)
    {
        m_icon = icon;
        xcb_reparent_window(m_conn, icon, m_window, 0, 0);
        const uint32_t geometry[] = {0, 0, side, side};
        xcb_configure_window(m_conn, icon,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT,
                             geometry);
        xcb_map_window(m_conn, icon);
        xcb_flush(m_conn);
    }
    xcb_atom_t atom(const char *name)
    {
        auto *r = xcb_intern_atom_reply(m_conn, xcb_intern_atom(m_conn, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t a = r ? r->atom : 0;
        free(r);
        return a;
    }

    xcb_connection_t *m_conn = nullptr;
    xcb_window_t m_window = 0;
    xcb_window_t m_icon = 0;
    xcb_atom_t m_opcode = 0;
    QRect m_rect;
};

} // namespace

class IslandX11FirstOpen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
        QDir().mkpath(artifacts);
    }
};

TEST_F(IslandX11FirstOpen, TheFirstClickOpenShowsTheMascot)
{
    Desktop d;
    ASSERT_TRUE(d.ready) << "Xvfb or openbox did not start";
    // A clear desktop behind the island, so that its dark shows.
    ClickCatcher desk(d.display().toUtf8(), 1280, 800);
    Pebblo app(d, {});
    ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty(); })) << "no island window";
    ASSERT_TRUE(waitForCompactAfterGreeting(d, 640));
    ASSERT_TRUE(clickIsland(d)) << "the island never took the pointer";
    ASSERT_TRUE(waitFor([&] { return dark(d.shot(), 640, 100); }, 8000)) << "the island did not open";
    const QRect bot = mascotRect(IslandView::overview);
    const bool shown = waitFor([&] { return mascotShown(d, bot); }, 5000);
    const QImage img = d.shot(artifacts + QStringLiteral("/first-open-overview.png"));
    EXPECT_TRUE(shown) << "figure share " << figureShare(img, bot) << " in " << bot.x() << "," << bot.y() << " "
                       << bot.width() << "x" << bot.height();
}

TEST_F(IslandX11FirstOpen, TheWeeklyRecapFromTheTrayShowsTheMascotAtItsSpot)
{
    Desktop d;
    ASSERT_TRUE(d.ready) << "Xvfb or openbox did not start";
    // A clear desktop behind the island, so that its dark shows.
    ClickCatcher desk(d.display().toUtf8(), 1280, 800);
    XEmbedTray tray(d.display().toUtf8());
    ASSERT_TRUE(tray.ready());
    Pebblo app(d, {});
    ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty(); })) << "no island window";
    ASSERT_TRUE(waitFor([&] { return tray.docked(); }, 10000)) << "the tray icon never asked to dock";
    ASSERT_TRUE(waitForCompactAfterGreeting(d, 640));
    // The tray's menu, as a person opens it: a right click on the icon,
    // then the entry under "Open Pebblo".
    const QPoint icon = tray.centre();
    d.run({QStringLiteral("xdotool"), QStringLiteral("mousemove"), QString::number(icon.x()),
           QString::number(icon.y()), QStringLiteral("click"), QStringLiteral("3")});
    // The menu opens up and to the left of the pointer, light over the
    // blue desktop.
    const auto light = [](const QColor &c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; };
    ASSERT_TRUE(waitFor([&] { return light(d.shot().pixelColor(icon.x() - 60, icon.y() - 30)); }, 8000))
        << "no tray menu";
    d.shot(artifacts + QStringLiteral("/first-open-tray-menu.png"));
    for (const char *key : {"Down", "Down", "Down", "Return"})
        d.run({QStringLiteral("xdotool"), QStringLiteral("key"), QString::fromLatin1(key)});
    // The open island's dark rim below the card (the card itself is washed
    // in indigo).
    ASSERT_TRUE(waitFor([&] { return dark(d.shot(), 640, 114); }, 8000)) << "the recap did not open";
    const QRect bot = mascotRect(IslandView::recap);
    const bool shown = waitFor([&] { return mascotShown(d, bot); }, 5000);
    const QImage img = d.shot(artifacts + QStringLiteral("/first-open-recap.png"));
    EXPECT_TRUE(shown) << "figure share " << figureShare(img, bot) << " in " << bot.x() << "," << bot.y() << " "
                       << bot.width() << "x" << bot.height();
}
