#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

// One still picture of a rectangle of the X screen (a monitor of
// X11CaptureBackend::displays()), without the pointer. `display` empty:
// DISPLAY's. Nothing, with the reason in `error`, when the server refuses.
// Callable from any thread: it opens a connection of its own.
std::optional<QImage> grabX11Still(const QByteArray &display, const QRect &rect, QString *error = nullptr);
