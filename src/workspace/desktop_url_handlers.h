#pragma once

#include <QString>
#include <QUrl>

// The desktop's registered handlers for an address's scheme (GIO's view of
// the XDG mime associations, "x-scheme-handler/<scheme>").
namespace DesktopUrlHandlers {

// True when some installed application opens addresses of this scheme.
bool hasHandler(const QUrl &url);
// Opens the address in that application; false, with the reason, when it
// could not be started.
bool open(const QUrl &url, QString *error = nullptr);

} // namespace DesktopUrlHandlers
