#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// An address from service data or a setting, only when it is a web page:
// trimmed, parsed, scheme http or https (any case), a non-empty host.
std::optional<QUrl> safeWebURL(const std::optional<QString> &text);

// A sign-in page the program may open: https, exactly this host, and no
// user name or password in the address.
bool isSignInPage(const QUrl &url, const QString &host);
