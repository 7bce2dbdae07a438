/*
 * Keeps this program's panels floating, borderless, sticky and where they ask to be under sway.
 * Events from sway and changes of an adopted QWindow both lead to place(), which fetches the tree,
 * finds the window's container by its X id and sends only what commandFor() finds missing.
 * Rectangles given to setGeometry() are kept in m_wanted, in device pixels, and win over the
 * position in the window's X hints. The event handler also gives the keyboard back to the user's
 * window when one of ours takes it on appearing.
 */
#include "platform/sway_window_placement.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QScreen> // for QWindow::screenChanged
#include <QStringList>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

QRect rectOf(const QJsonValue &v)
{
    const QJsonObject r = v.toObject();
    return QRect(r.value(QLatin1String("x")).toInt(), r.value(QLatin1String("y")).toInt(),
                 r.value(QLatin1String("width")).toInt(), r.value(QLatin1String("height")).toInt());
}

// The output is empty when no output lies on the path down to the node.
struct Located
{
    QJsonObject node;
    QJsonObject output;
};

// The container of an X window and the output it is on.
std::optional<Located> find(const QJsonObject &node, quint32 xWindow, const QJsonObject &output)
{
    // Carries the nearest output down the recursion, so a match knows where it is without a way
    // back up the tree.
    const QJsonObject here =
        node.value(QLatin1String("type")).toString() == QLatin1String("output") ? node : output;
    // Containers without an X window read as 0 here, so an id of 0 would match the first of them.
    if (xWindow != 0 && node.value(QLatin1String("window")).toInteger() == qint64(xWindow))
        return Located{node, here};
    // sway lists floating containers apart from tiled ones, so both lists have to be searched.
    for (const char *list : {"nodes", "floating_nodes"}) {
        for (const QJsonValue &child : node.value(QLatin1String(list)).toArray())
            if (auto found = find(child.toObject(), xWindow, here))
                return found;
    }
    return std::nullopt;
}

} // namespace

SwayWindowPlacement::SwayWindowPlacement(const QString &socketPath, QObject *parent)
    : QObject(parent), m_ipc(socketPath), m_events({QStringLiteral("window"), QStringLiteral("output")}, socketPath)
{
    connect(&m_events, &SwayIpcEvents::event, this, &SwayWindowPlacement::onEvent);
    // Before any of our windows shows.
    if (const auto tree = m_ipc.request(SwayIpcMessage::getTree); tree && tree->isObject()) {
        const std::function<void(const QJsonObject &)> walk = [&](const QJsonObject &node) {
            // sway gives a pid for windows only, so a focused empty workspace is not remembered.
            if (node.value(QLatin1String("focused")).toBool() && node.contains(QLatin1String("pid")))
                m_lastOtherFocus = node.value(QLatin1String("id")).toInteger();
            for (const char *list : {"nodes", "floating_nodes"})
                for (const QJsonValue &child : node.value(QLatin1String(list)).toArray())
                    walk(child.toObject());
        };
        walk(tree->object());
    }
}

// Tooltips and popups can carry the same two flags, so they are ruled out by type; they are placed
// by their parent and should not be moved here.
bool SwayWindowPlacement::isPanel(const QWindow *window)
{
    const Qt::WindowFlags f = window->flags();
    return (f & Qt::FramelessWindowHint) && (f & Qt::WindowStaysOnTopHint) &&
           window->type() != Qt::ToolTip && window->type() != Qt::Popup;
}

void SwayWindowPlacement::adopt(QWindow *window)
{
    // A second round of connections would place the window twice on each change.
    for (const auto &w : m_windows)
        if (w == window)
            return;
    m_windows.removeAll(nullptr);
    m_windows.append(window);
    // Right away, not on a later turn: until then sway shows the window
    // where it centred it.
    const auto again = [this, w = QPointer<QWindow>(window)] {
        if (w)
            place(w);
    };
    connect(window, &QWindow::widthChanged, this, again);
    connect(window, &QWindow::heightChanged, this, again);
    connect(window, &QWindow::xChanged, this, again);
    connect(window, &QWindow::yChanged, this, again);
    connect(window, &QWindow::visibleChanged, this, again);
    connect(window, &QWindow::screenChanged, this, again);
    // The pointer serves only as a key here. Left behind, its rectangle would pass to a later
    // window created at the same address.
    connect(window, &QObject::destroyed, this, [this, window] { m_wanted.remove(window); });
    place(window);
}

// The comma keeps the con_id criteria in force for the second command. Container 12 with a 400x300
// rectangle at 100,50 gives "[con_id=12] resize set width 400 px height 300 px, move absolute
// position 100 50".
QString SwayWindowPlacement::geometryCommand(qint64 container, const QRect &rect)
{
    return QStringLiteral("[con_id=%1] resize set width %2 px height %3 px, move absolute position %4 %5")
        .arg(container)
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y());
}

void SwayWindowPlacement::setGeometry(QWindow *window, const QRect &rect)
{
    const auto viaQt = [&] {
        // Forgets the earlier rectangle, or place() would move the window back to it.
        m_wanted.remove(window);
        window->setGeometry(rect);
    };
    // A window that is not shown has no container to send commands to.
    if (!window->isVisible() || !window->handle())
        return viaQt();
    const qreal ratio = window->devicePixelRatio();
    // Qt counts in logical pixels, the commands in device pixels: at a ratio of 1.5, 300x200 at
    // 101,40 becomes 450x300 at 152,60.
    const QRect device(QPoint(qRound(rect.x() * ratio), qRound(rect.y() * ratio)),
                       QSize(qRound(rect.width() * ratio), qRound(rect.height() * ratio)));
    if (m_wanted.value(window) == device)
        return; // asked already; sway may keep it larger (its least floating size)
    const auto tree = m_ipc.request(SwayIpcMessage::getTree);
    const auto located = tree && tree->isObject() ? find(tree->object(), quint32(window->winId()), {}) : std::nullopt;
    if (!located || located->node.value(QLatin1String("type")).toString() != QLatin1String("floating_con"))
        return viaQt();
    // Entered before the command goes out, so that a place() set off by the move already aims at
    // the new corner.
    m_wanted.insert(window, device);
    m_ipc.command(geometryCommand(located->node.value(QLatin1String("id")).toInteger(), device));
}

std::optional<QPoint> SwayWindowPlacement::requestedPosition(quint32 xWindow)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *conn = x11 ? x11->connection() : nullptr;
    // There is no xcb connection when Qt runs on another platform; commandFor() then centres the
    // window.
    if (!conn)
        return std::nullopt;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        conn, xcb_get_property(conn, 0, xWindow, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18), nullptr);
    std::optional<QPoint> out;
    // Three 32-bit fields are needed, 12 bytes: the flags, x and y. The position counts only when
    // a flag says that the user or the program set it.
    if (reply && xcb_get_property_value_length(reply) >= 12) {
        qint32 v[3];
        std::memcpy(v, xcb_get_property_value(reply), sizeof v);
        constexpr quint32 userPosition = 1;
        constexpr quint32 programPosition = 4;
        if (quint32(v[0]) & (userPosition | programPosition))
            out = QPoint(v[1], v[2]);
    }
    // xcb leaves the reply to the caller to free; after an error it is null, which free() accepts.
    std::free(reply);
    return out;
}

// An empty result means there is nothing to send: the window is not in the tree, has no output or
// is already as it should be.
QString SwayWindowPlacement::commandFor(const QJsonObject &tree, quint32 xWindow, std::optional<QPoint> wanted)
{
    const auto located = find(tree, xWindow, {});
    if (!located || located->output.isEmpty())
        return {};
    const QJsonObject &node = located->node;
    const QRect now = rectOf(node.value(QLatin1String("rect")));
    QPoint target;
    if (wanted) {
        target = *wanted;
    } else {
        const QRect screen = rectOf(located->output.value(QLatin1String("rect")));
        // Centred along the output's top edge: on an output at 1920,0 that is 1920 wide, a window
        // 600 wide goes to 1920 + 660 = 2580,0.
        target = QPoint(screen.x() + (screen.width() - now.width()) / 2, screen.y());
    }

    QStringList steps;
    if (node.value(QLatin1String("type")).toString() != QLatin1String("floating_con"))
        steps << QStringLiteral("floating enable");
    if (node.value(QLatin1String("border")).toString() != QLatin1String("none"))
        steps << QStringLiteral("border none");
    if (!node.value(QLatin1String("sticky")).toBool())
        steps << QStringLiteral("sticky enable");
    // Floating and borderless, the container's rect is the window's own.
    if (!steps.isEmpty() || now.topLeft() != target)
        steps << QStringLiteral("move absolute position %1 %2").arg(target.x()).arg(target.y());
    // With everything in place no command goes out, so the events that a placement causes come to
    // rest here.
    if (steps.isEmpty())
        return {};
    const qint64 id = node.value(QLatin1String("id")).toInteger();
    return QStringLiteral("[con_id=%1] %2").arg(id).arg(steps.join(QStringLiteral(", ")));
}

void SwayWindowPlacement::place(QWindow *window)
{
    // Hiding also emits visibleChanged, and a hidden window has nothing to place.
    if (!window->isVisible())
        return;
    const auto tree = m_ipc.request(SwayIpcMessage::getTree);
    if (!tree || !tree->isObject())
        return;
    const quint32 id = quint32(window->winId());
    const auto wanted = m_wanted.constFind(window);
    // The corner from setGeometry() comes first, then the X hints; with neither, commandFor()
    // centres the window.
    const QString command = commandFor(tree->object(), id,
                                       wanted != m_wanted.cend() ? std::optional(wanted->topLeft())
                                                                 : requestedPosition(id));
    if (!command.isEmpty())
        m_ipc.command(command);
}

void SwayWindowPlacement::placeAll()
{
    m_windows.removeAll(nullptr);
    for (const auto &w : std::as_const(m_windows))
        place(w);
}

void SwayWindowPlacement::onEvent(quint32 type, const QJsonDocument &payload)
{
    if (type == SwayIpcMessage::outputEvent) {
        // A changed output can shift the centred position, so each adopted window is worked out
        // anew.
        placeAll();
        return;
    }
    if (type != SwayIpcMessage::windowEvent)
        return;
    const QJsonObject container = payload.object().value(QLatin1String("container")).toObject();
    const QString change = payload.object().value(QLatin1String("change")).toString();
    const qint64 con = container.value(QLatin1String("id")).toInteger();
    // Other programs' windows matter only for knowing where the focus last was.
    if (container.value(QLatin1String("pid")).toInteger() != QCoreApplication::applicationPid()) {
        if (change == QLatin1String("focus"))
            m_lastOtherFocus = con;
        return;
    }
    // Focus is handed back once per appearance: after "new" for 31, the first "focus" for 31
    // returns it to the remembered window and removes 31 from the list, so a later click on 31
    // keeps the keyboard.
    if (change == QLatin1String("new")) {
        m_justMapped.append(con);
    } else if (change == QLatin1String("focus") && m_justMapped.removeAll(con) > 0 && m_lastOtherFocus > 0) {
        // Appearing is no reason to take the keyboard from the user's window.
        m_ipc.command(QStringLiteral("[con_id=%1] focus").arg(m_lastOtherFocus));
    } else if (change == QLatin1String("close")) {
        // A window that closes before it ever got the focus would otherwise leave its id behind.
        m_justMapped.removeAll(con);
    }
    const qint64 xWindow = container.value(QLatin1String("window")).toInteger();
    // Windows that are not X windows have no id here to match against winId().
    if (xWindow <= 0)
        return;
    for (const auto &w : std::as_const(m_windows)) {
        if (w && qint64(w->winId()) == xWindow) {
            place(w);
            return;
        }
    }
    // A panel of ours that sway has just mapped.
    for (QWindow *w : QGuiApplication::topLevelWindows()) {
        // handle() is tested first because winId() would create the native window of one that has
        // none yet.
        if (w->handle() && qint64(w->winId()) == xWindow && isPanel(w)) {
            adopt(w);
            return;
        }
    }
}
