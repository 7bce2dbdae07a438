/*
 * Opens addresses by starting xdg-open, through one shared opener made on first use.
 */
#include "platform/url_opener.h"

#include <QProcess>

namespace {

class XdgUrlOpener : public UrlOpener
{
public:
    bool open(const QUrl &url) override
    {
        if (!url.isValid())
            return false;
        // True means that xdg-open started, not that a page opened.
        return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
    }
};

} // namespace

UrlOpener &UrlOpener::desktop()
{
    static XdgUrlOpener opener;
    return opener;
}
