/*
 * Turns sway's JSON window tree into a flat list, front-most first. Each query asks sway for a
 * fresh tree; visit() walks it depth first and gives each view a rank and an order, and
 * parseTree() sorts by those two and then drops them. Nothing is kept between calls, so two
 * queries in a row may see different trees. A failed request ends as an empty list with no focused
 * window, which looks the same as a session without windows.
 */
#include "platform/sway_window_system.h"

#include <QJsonArray>

#include <algorithm>

namespace {

QRect rectOf(const QJsonValue &v)
{
    // A missing value reads as zeros, so a node without "deco_rect" gets height 0 and its frame
    // stays as it is.
    const QJsonObject r = v.toObject();
    return QRect(r.value(QLatin1String("x")).toInt(), r.value(QLatin1String("y")).toInt(),
                 r.value(QLatin1String("width")).toInt(), r.value(QLatin1String("height")).toInt());
}

// A container that holds a program's surface (native or XWayland), not a
// split of others.
bool isView(const QJsonObject &node)
{
    return node.contains(QLatin1String("pid")) &&
           (node.value(QLatin1String("type")).toString() == QLatin1String("con") ||
            node.value(QLatin1String("type")).toString() == QLatin1String("floating_con"));
}

struct Found
{
    WindowInfo info;
    int rank = 0;  // 0 fullscreen, 1 floating, 2 tiled, 3 not shown
    int order = 0; // within the rank, front-most first
};

struct Walk
{
    QList<Found> found;
    std::optional<WindowInfo> focused;
    // Shared by tiled and hidden views: only its growth counts, since ranks are compared first.
    int tiledOrder = 0;
};

void visit(const QJsonObject &node, bool hiddenWorkspace, bool floating, int floatingIndex, Walk &walk)
{
    // Passed down the recursion: once set, it hides the whole subtree, whatever a view's own
    // "visible" says.
    bool hidden = hiddenWorkspace;
    if (node.value(QLatin1String("type")).toString() == QLatin1String("workspace"))
        hidden = hidden || node.value(QLatin1String("name")).toString() == QLatin1String("__i3_scratch");
    if (isView(node)) {
        Found f;
        WindowInfo &w = f.info;
        w.id = quint32(node.value(QLatin1String("id")).toInteger());
        w.pid = node.value(QLatin1String("pid")).toInteger();
        w.title = node.value(QLatin1String("name")).toString();
        // XWayland views have no app_id; their class is in window_properties.
        const QString appId = node.value(QLatin1String("app_id")).toString();
        w.wmClass = appId.isEmpty()
                        ? node.value(QLatin1String("window_properties")).toObject().value(QLatin1String("class")).toString()
                        : appId;
        // "rect" leaves out the title bar (or tab) sway draws above it.
        w.frame = rectOf(node.value(QLatin1String("rect")));
        // setTop() leaves the bottom edge alone, so the frame grows: top 130, height 500 and a
        // title of 30 give top 100, height 530.
        if (const int title = rectOf(node.value(QLatin1String("deco_rect"))).height(); title > 0)
            w.frame.setTop(w.frame.top() - title);
        // "visible" is false on a workspace not shown and behind a tab.
        const bool shown = !hidden && node.value(QLatin1String("visible")).toBool(true);
        w.minimized = !shown;
        // Tested before fullscreen, so a fullscreen window on a workspace not shown gets rank 3,
        // not 0.
        if (!shown) {
            f.rank = 3;
            f.order = walk.tiledOrder++;
        } else if (node.value(QLatin1String("fullscreen_mode")).toInt() != 0) {
            f.rank = 0;
        } else if (floating) {
            f.rank = 1;
            // Three floating windows get 0, -1 and -2, so the third sorts first.
            f.order = -floatingIndex; // the last of the list is on top
        } else {
            f.rank = 2;
            f.order = walk.tiledOrder++;
        }
        if (node.value(QLatin1String("focused")).toBool())
            walk.focused = w;
        walk.found.append(f);
    }
    const QJsonArray children = node.value(QLatin1String("nodes")).toArray();
    // Children inherit the floating state and index, so views inside a floating split rank with
    // it.
    for (const QJsonValue &child : children)
        visit(child.toObject(), hidden, floating, floatingIndex, walk);
    const QJsonArray floatingChildren = node.value(QLatin1String("floating_nodes")).toArray();
    for (int i = 0; i < floatingChildren.size(); ++i)
        visit(floatingChildren.at(i).toObject(), hidden, true, i, walk);
}

} // namespace

SwayWindowSystem::SwayWindowSystem(const QString &socketPath)
    : m_ipc(socketPath)
{
}

bool SwayWindowSystem::connected()
{
    return m_ipc.answers();
}

SwayWindowSystem::Tree SwayWindowSystem::parseTree(const QJsonObject &root)
{
    Walk walk;
    visit(root, false, false, 0, walk);
    // The sort must be stable: fullscreen views all have order 0, and views of one floating split
    // share theirs, so they keep tree order.
    std::stable_sort(walk.found.begin(), walk.found.end(), [](const Found &a, const Found &b) {
        return a.rank != b.rank ? a.rank < b.rank : a.order < b.order;
    });
    Tree tree;
    for (const Found &f : walk.found)
        tree.windows.append(f.info);
    tree.focused = walk.focused;
    return tree;
}

SwayWindowSystem::Tree SwayWindowSystem::tree() const
{
    const auto reply = m_ipc.request(SwayIpcMessage::getTree);
    if (!reply || !reply->isObject())
        return {};
    return parseTree(reply->object());
}

QList<WindowInfo> SwayWindowSystem::windows() const
{
    return tree().windows;
}

std::optional<WindowInfo> SwayWindowSystem::activeWindow() const
{
    return tree().focused;
}

bool SwayWindowSystem::activate(quint32 windowId)
{
    // The caller's id may be from an older list; one that is gone from the fresh tree is refused
    // without sending a command.
    const Tree now = tree();
    const bool known = std::any_of(now.windows.begin(), now.windows.end(),
                                   [windowId](const WindowInfo &w) { return w.id == windowId; });
    return known && m_ipc.command(QStringLiteral("[con_id=%1] focus").arg(windowId));
}
