/*
 * Checks addresses without opening them: one parses text strictly and asks HttpClient, the other
 * compares parts.
 */
#include "integrations/safe_web_url.h"

#include "platform/http_client.h"

std::optional<QUrl> safeWebURL(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    const QUrl url(text->trimmed(), QUrl::StrictMode);
    if (!HttpClient::isAllowedUrl(url))
        return std::nullopt;
    return url;
}

bool isSignInPage(const QUrl &url, const QString &host)
{
    // QUrl lowercases the host it parses, so host must be given in lower case.
    return url.isValid() && url.scheme() == QLatin1String("https") && url.host() == host && url.userName().isEmpty()
        && url.password().isEmpty();
}
