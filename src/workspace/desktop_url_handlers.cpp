// GIO first: its headers use names that Qt defines as macros.
#include <gio/gio.h>

#include "workspace/desktop_url_handlers.h"

namespace DesktopUrlHandlers {

bool hasHandler(const QUrl &url)
{
    const QByteArray scheme = url.scheme().toUtf8();
    if (scheme.isEmpty())
        return false;
    // The lookup returns a reference that the caller owns, hence the unref before returning true.
    GAppInfo *app = g_app_info_get_default_for_uri_scheme(scheme.constData());
    if (!app)
        return false;
    g_object_unref(app);
    return true;
}

bool open(const QUrl &url, QString *error)
{
    const QByteArray uri = url.toEncoded();
    GError *failure = nullptr;
    const gboolean ok = g_app_info_launch_default_for_uri(uri.constData(), nullptr, &failure);
    // The reason is copied into a QString before the GError that holds it is freed; callers may
    // pass no error string.
    if (!ok && error)
        *error = failure ? QString::fromUtf8(failure->message) : QString();
    if (failure)
        g_error_free(failure);
    return ok;
}

} // namespace DesktopUrlHandlers
