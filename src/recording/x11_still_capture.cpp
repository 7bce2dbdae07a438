/*
 * Takes one picture of a rectangle of the X root window over a connection of its own and hands it
 * back as a QImage. Each failure ends in the same helper, which fills `error` if the caller passed
 * one and returns nothing. The reply and the connection are released before the result is
 * returned.
 */
#include "recording/x11_still_capture.h"

#include "platform/x11_display.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

std::optional<QImage> grabX11Still(const QByteArray &display, const QRect &rect, QString *error)
{
    auto fail = [error](const QString &why) -> std::optional<QImage> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (rect.isEmpty())
        return fail(QStringLiteral("la pantalla no tiene tamaño"));
    xcb_connection_t *conn = openX11Connection(display.isEmpty() ? nullptr : display.constData());
    if (!conn)
        return fail(QStringLiteral("no hay conexión con el servidor X"));
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(conn)).data;
    xcb_generic_error_t *xerror = nullptr;
    auto *reply = xcb_get_image_reply(
        conn,
        xcb_get_image(conn, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, std::int16_t(rect.x()), std::int16_t(rect.y()),
                      std::uint16_t(rect.width()), std::uint16_t(rect.height()), ~0u),
        &xerror);
    std::optional<QImage> image;
    if (!reply) {
        // A lost connection gives neither a reply nor an error object; the code is then 0.
        const int code = xerror ? xerror->error_code : 0;
        free(xerror);
        xcb_disconnect(conn);
        return fail(QStringLiteral("el servidor X rechazó la captura (error %1)").arg(code));
    }
    const int length = xcb_get_image_data_length(reply);
    // Four bytes a pixel: a 100 by 50 rectangle needs 400 bytes a row and 20000 in all, and a
    // shorter reply is not read.
    const int stride = rect.width() * 4;
    // 24- and 32-bit visuals come as BGRX rows, which is Qt's RGB32.
    if ((reply->depth == 24 || reply->depth == 32) && length >= stride * rect.height()) {
        QImage picture(rect.width(), rect.height(), QImage::Format_RGB32);
        const std::uint8_t *data = xcb_get_image_data(reply);
        for (int y = 0; y < rect.height(); ++y)
            std::memcpy(picture.scanLine(y), data + qsizetype(y) * stride, size_t(stride));
        image = std::move(picture);
    }
    // Read before free(), as the message below still needs it.
    const int depth = reply->depth;
    free(reply);
    xcb_disconnect(conn);
    if (!image)
        return fail(QStringLiteral("profundidad de color no admitida (%1)").arg(depth));
    return image;
}
