// The real program under a private X server: the mascot dragged out of the
// open island onto another program's window and onto the bare desktop, and
// Escape typed in another program closing the island.

#include "island_points.h"
#include "x11_desktop_support.h"

#include <gtest/gtest.h>

#include <QThread>

#include <xcb/xcb.h>

#include <cstring>
#include <unistd.h>

namespace {

// A managed window of another program (this test's process), with a title.
class ForeignWindow
{
public:
    ForeignWindow(const QByteArray &display, const char *title, QRect frame)
    {
        m_conn = xcb_connect(display.constData(), nullptr);
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data;
        m_window = xcb_generate_id(m_conn);
        const uint32_t values[] = {0x3C8C5A, XCB_EVENT_MASK_KEY_PRESS};
        xcb_create_window(m_conn, XCB_COPY_FROM_PARENT, m_window, screen->root, frame.x(), frame.y(), frame.width(),
                          frame.height(), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
        const quint32 pid = quint32(::getpid());
        xcb_change_property(m_conn, XCB_PROP_MODE_REPLACE, m_window, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8,
                            std::strlen(title), title);
        xcb_change_property(m_conn, XCB_PROP_MODE_REPLACE, m_window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1,
                            &pid);
        const char cls[] = "notes\0Notes";
        xcb_change_property(m_conn, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            sizeof cls, cls);
        // Where the test puts it, not where the window manager would.
        const quint32 hints[18] = {1u | 2u | 4u | 8u, quint32(frame.x()), quint32(frame.y()),
                                   quint32(frame.width()), quint32(frame.height())};
        xcb_change_property(m_conn, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_NORMAL_HINTS,
                            XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
        xcb_map_window(m_conn, m_window);
        xcb_flush(m_conn);
    }
    ~ForeignWindow() { xcb_disconnect(m_conn); }
    quint32 id() const { return m_window; }

private:
    quint32 atom(const char *n)
    {
        auto *r = xcb_intern_atom_reply(m_conn, xcb_intern_atom(m_conn, 0, std::strlen(n), n), nullptr);
        const quint32 a = r ? r->atom : 0;
        free(r);
        return a;
    }
    xcb_connection_t *m_conn = nullptr;
    quint32 m_window = 0;
};

void button(const Desktop &d, const char *what)
{
    d.run({QStringLiteral("xdotool"), QString::fromLatin1(what), QStringLiteral("1")});
}

// Presses on the mascot of the open island and moves with the button held.
void dragMascot(const Desktop &d, QPoint from, QPoint to)
{
    mouse(d, from.x(), from.y());
    QThread::msleep(200);
    button(d, "mousedown");
    for (int step = 1; step <= 12; ++step) {
        mouse(d, from.x() + (to.x() - from.x()) * step / 12, from.y() + (to.y() - from.y()) * step / 12);
        QThread::msleep(40);
    }
    QThread::msleep(200);
}

// The program's mapped windows of one title, with their geometry.
QStringList shown(const Desktop &d, const QString &title)
{
    QStringList out;
    const QStringList ids = capture(d.display(), {QStringLiteral("xdotool"), QStringLiteral("search"),
                                                  QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                                  QStringLiteral("^") + title + QStringLiteral("$")})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &id : ids)
        out.append(geometry(d, id).simplified());
    return out;
}

// The prompt's note writes across the island's middle, so a single pixel
// there may be a letter of it. Even a row through its text is more than
// half dark, and the desktop behind a closed island is not dark at all.
bool halfDarkRow(const QImage &img, int y, int fromX, int toX)
{
    int darkPixels = 0;
    for (int x = fromX; x < toX; ++x)
        darkPixels += dark(img, x, y);
    return darkPixels * 2 >= toX - fromX;
}

const QString ghostTitle = QStringLiteral("Pebblo Mascot");
const QString outlineTitle = QStringLiteral("Pebblo Outline");

bool openIsland(const Desktop &d)
{
    if (!waitForCompactAfterGreeting(d, 640))
        return false;
    mouse(d, 640, 10);
    QThread::msleep(150);
    button(d, "click");
    if (!waitFor([&] { return dark(d.shot(), 640, 100); }, 8000))
        return false;
    QThread::msleep(800); // the spring settles
    return true;
}

} // namespace

TEST(IslandX11Drag, DroppedOnAnotherProgramsWindowTheMascotAttachesIt)
{
    Desktop d;
    ASSERT_TRUE(d.ready);
    ClickCatcher catcher(d.display().toUtf8(), 1280, 800);
    ForeignWindow notes(d.display().toUtf8(), "Shopping list - Notes", QRect(700, 450, 500, 300));
    Pebblo app(d, {});
    ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty(); }));
    ASSERT_TRUE(openIsland(d));
    const QPoint bot = openBotPoint(280);
    dragMascot(d, bot, QPoint(950, 600));
    // The ghost follows the pointer and the window under it is outlined.
    d.shot(artifacts + QStringLiteral("/drag-over-window.png"));
    const QStringList ghosts = shown(d, ghostTitle);
    ASSERT_EQ(ghosts.size(), 1) << "one ghost window";
    EXPECT_TRUE(ghosts[0].contains(QLatin1String("Geometry: 67x67")) || ghosts[0].contains(QLatin1String("Geometry: 66x66")))
        << ghosts[0].toStdString();
    const QStringList outlines = shown(d, outlineTitle);
    ASSERT_EQ(outlines.size(), 1) << "the outline over the window";
    // Over the whole window, the window manager's title bar included.
    EXPECT_TRUE(outlines[0].contains(QLatin1String("Geometry: 5"))) << outlines[0].toStdString();
    EXPECT_FALSE(outlines[0].contains(QLatin1String("x300"))) << outlines[0].toStdString();
    button(d, "mouseup");
    // The prompt opens with the window attached; the ghost and the outline go.
    EXPECT_TRUE(waitFor([&] { return shown(d, ghostTitle).isEmpty() && shown(d, outlineTitle).isEmpty(); }, 4000));
    QThread::msleep(800);
    d.shot(artifacts + QStringLiteral("/drag-attached.png"));
    // A row under the header, above the page's text: dark only while the island is open.
    EXPECT_TRUE(halfDarkRow(d.shot(), 60, 440, 840)) << "the island stays open on the prompt";
    EXPECT_EQ(catcher.clicks(), 0);
}

TEST(IslandX11Drag, DroppedOnTheBareDesktopTheMascotStaysThereUntilDoubleClicked)
{
    Desktop d;
    ASSERT_TRUE(d.ready);
    ClickCatcher catcher(d.display().toUtf8(), 1280, 800);
    // Without a compositor the window is shaped to the mascot's picture and
    // takes clicks only where it is drawn. A costume turning sideways leaves
    // the middle clear for a tenth of a second, and a click then would reach
    // the window below; the plain mascot's body always covers it.
    Pebblo app(d, {{QStringLiteral("nubboOutfit"), QStringLiteral("none")}});
    ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty(); }));
    ASSERT_TRUE(openIsland(d));
    dragMascot(d, openBotPoint(280), QPoint(200, 600));
    button(d, "mouseup");
    // A 120-point window with the mascot, centred on the drop point.
    ASSERT_TRUE(waitFor([&] {
        const QStringList g = shown(d, ghostTitle);
        return g.size() == 1 && g[0].contains(QLatin1String("Geometry: 120x120"));
    }, 4000)) << shown(d, ghostTitle).join(' ').toStdString();
    EXPECT_TRUE(shown(d, ghostTitle)[0].contains(QLatin1String("Position: 140,540"))) << shown(d, ghostTitle)[0].toStdString();
    d.shot(artifacts + QStringLiteral("/desktop-mascot.png"));
    // It takes clicks over its body once it has landed: a double-click sends it home.
    mouse(d, 200, 600);
    ASSERT_TRUE(waitFor([&] { return windowTakesPointer(d, ghostTitle, QPoint(60, 60)); }, 4000));
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
           QStringLiteral("--delay"), QStringLiteral("120"), QStringLiteral("1")});
    EXPECT_TRUE(waitFor([&] { return shown(d, ghostTitle).isEmpty(); }, 4000));
    EXPECT_EQ(catcher.clicks(), 0) << "no click went through the mascot";
}

TEST(IslandX11Drag, EscapeTypedInAnotherProgramClosesTheOpenIsland)
{
    Desktop d;
    ASSERT_TRUE(d.ready);
    ClickCatcher catcher(d.display().toUtf8(), 1280, 800);
    ForeignWindow editor(d.display().toUtf8(), "main.cpp - Editor", QRect(100, 400, 500, 300));
    Pebblo app(d, {{QStringLiteral("autoCloseInterval"), 600.0}});
    ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty(); }));
    ASSERT_TRUE(openIsland(d));
    // The pointer leaves, the island stays open (a long close-after time);
    // the editor has the keyboard.
    mouse(d, 300, 550);
    d.run({QStringLiteral("xdotool"), QStringLiteral("windowactivate"), QString::number(editor.id())});
    QThread::msleep(300);
    ASSERT_TRUE(dark(d.shot(), 640, 100));
    d.run({QStringLiteral("xdotool"), QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(waitFor([&] { return compactShown(d, 640); }, 4000)) << "Escape did not close the island";
}
