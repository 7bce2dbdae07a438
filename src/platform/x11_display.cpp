/*
 * Opens X11 connections, which the caller closes with xcb_disconnect(), and words the reason for
 * the user when a trial connection, closed again at once, fails.
 */
#include "platform/x11_display.h"

#include <QCoreApplication>

#include <xcb/xcb.h>

#include <cstdlib>

xcb_connection_t *openX11Connection(const char *display)
{
    if (!display && !std::getenv("DISPLAY"))
        return nullptr;
    xcb_connection_t *conn = xcb_connect(display, nullptr);
    // xcb_connect() does not return null on failure but a connection in an error state, which
    // still has to be disconnected to free it.
    if (xcb_connection_has_error(conn)) {
        xcb_disconnect(conn);
        return nullptr;
    }
    return conn;
}

std::optional<QString> x11DisplayProblem()
{
    const char *display = std::getenv("DISPLAY");
    // A DISPLAY that is set but empty counts as not set.
    if (!display || !*display) {
        if (const char *wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland)
            return QCoreApplication::translate("CommandLine", "Pebblo needs an X11 display: this Wayland session has "
                                                              "no XWayland (DISPLAY is not set).");
        return QCoreApplication::translate("CommandLine", "Pebblo needs an X11 display, and DISPLAY is not set.");
    }
    xcb_connection_t *conn = xcb_connect(display, nullptr);
    const bool failed = xcb_connection_has_error(conn);
    xcb_disconnect(conn);
    if (failed)
        return QCoreApplication::translate("CommandLine", "Pebblo cannot open the X11 display \"%1\".")
            .arg(QString::fromLocal8Bit(display));
    return std::nullopt;
}
