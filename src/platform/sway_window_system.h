#pragma once

#include "platform/sway_ipc.h"
#include "platform/window_system.h"

#include <QJsonObject>

// Every window of a sway session, native and XWayland alike, from sway's
// window tree over its IPC socket. Window ids are sway's container ids.
class SwayWindowSystem final : public WindowSystem
{
public:
    // The socket is $SWAYSOCK unless given.
    explicit SwayWindowSystem(const QString &socketPath = QString());

    // Whether sway answers on the socket: without it every query is empty.
    bool connected();

    QList<WindowInfo> windows() const override;
    std::optional<WindowInfo> activeWindow() const override;
    // Focuses the container: sway shows its workspace and raises it.
    bool activate(quint32 windowId) override;

    // The windows of a tree as get_tree gives it, front-most first: a
    // fullscreen window, then the floating ones from the top of their stack,
    // then the tiled ones, then those that do not show (on a workspace not
    // shown, in the scratchpad, behind a tab), which count as minimized.
    struct Tree
    {
        QList<WindowInfo> windows;
        std::optional<WindowInfo> focused;
    };
    static Tree parseTree(const QJsonObject &root);

private:
    Tree tree() const;

    mutable SwayIpc m_ipc;
};
