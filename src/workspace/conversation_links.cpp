/*
 * Recognises pasted conversation links and builds the deep links that open desktop applications.
 * Recognition cuts the text into pieces, compares them exactly with the expected scheme, host and
 * path, and writes a fresh address from the accepted parts, so nothing else in the input survives.
 * The building functions join a fixed base with percent-encoded query values. No state is kept
 * between calls.
 */
#include "workspace/conversation_links.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The pieces of an address as written: the host keeps its letter case,
// which QUrl would fold.
struct Pieces
{
    QString scheme;
    bool hasAuthority = false;
    QString userInfo;
    QString host;
    QString port;
    QString path;
};

std::optional<Pieces> split(const QString &text)
{
    if (!QUrl(text, QUrl::StrictMode).isValid())
        return std::nullopt;
    Pieces p;
    QString rest = text;
    static const QRegularExpression schemeRe(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    if (const auto m = schemeRe.match(rest); m.hasMatch()) {
        p.scheme = m.captured(1);
        rest = rest.mid(m.capturedLength());
    }
    // The earlier of "?" and "#" ends the part that matters. In "p#a?b" the "?" belongs to the
    // fragment, so the cut is at index 1, not 3.
    const qsizetype end = [&] {
        qsizetype e = rest.indexOf(QLatin1Char('?'));
        const qsizetype h = rest.indexOf(QLatin1Char('#'));
        if (h >= 0 && (e < 0 || h < e))
            e = h;
        return e < 0 ? rest.size() : e;
    }();
    rest = rest.left(end);
    if (rest.startsWith(QLatin1String("//"))) {
        p.hasAuthority = true;
        rest = rest.mid(2);
        const qsizetype slash = rest.indexOf(QLatin1Char('/'));
        QString authority = slash < 0 ? rest : rest.left(slash);
        p.path = slash < 0 ? QString() : rest.mid(slash);
        if (const qsizetype at = authority.lastIndexOf(QLatin1Char('@')); at >= 0) {
            p.userInfo = authority.left(at);
            authority = authority.mid(at + 1);
            if (p.userInfo.isEmpty())
                p.userInfo = QStringLiteral("@"); // an empty user still counts as one
        }
        // A text ending in "]" is a bracketed IPv6 host without a port, whose last colon is part
        // of the address.
        if (const qsizetype colon = authority.lastIndexOf(QLatin1Char(':')); colon >= 0 && !authority.endsWith(QLatin1Char(']'))) {
            // A colon with no digits leaves a marker, so a caller testing for an empty port still
            // notices it.
            p.port = authority.mid(colon + 1);
            if (p.port.isEmpty())
                p.port = QStringLiteral(":");
            authority = authority.left(colon);
        }
        p.host = authority;
    } else {
        p.path = rest;
    }
    return p;
}

// Encodes "&", "=" and "#" too: "a&q=b" becomes "a%26q%3Db" and stays one value.
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QUrl withQuery(const QString &base, const QList<std::pair<QString, QString>> &items)
{
    QString text = base;
    QChar sep = QLatin1Char('?');
    for (const auto &[name, value] : items) {
        text += sep + name + QLatin1Char('=') + encoded(value);
        sep = QLatin1Char('&');
    }
    return QUrl(text, QUrl::StrictMode);
}

} // namespace

bool isUuidText(const QString &text)
{
    static const QRegularExpression re(QStringLiteral(
        "^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    return re.match(text).hasMatch();
}

// Empty path parts are skipped, so a doubled or trailing slash does not stop a match.
std::optional<QUrl> conversationURL(const QString &text, const WorkspaceHosts &hosts)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const auto p = split(trimmed);
    // Refuses a user name or port even when it is empty, thanks to the markers split() leaves.
    if (!p || !p->userInfo.isEmpty() || !p->port.isEmpty())
        return std::nullopt;
    const QStringList parts = p->path.split(QLatin1Char('/'), Qt::SkipEmptyParts);

    if (p->scheme == QLatin1String("codex") && p->host == QLatin1String("threads") && parts.size() == 1
        && isUuidText(parts[0]))
        return QUrl(QStringLiteral("codex://threads/") + parts[0]);

    if (parts.size() == 2 && isUuidText(parts[1])) {
        // Scheme and host are compared in their written case: "HTTPS" or "Claude.ai" is refused.
        if (p->scheme != QLatin1String("https") && p->scheme != QLatin1String("claude"))
            return std::nullopt;
        if (!p->hasAuthority || p->host != hosts.claudeWeb)
            return std::nullopt;
        if (parts[0] == QLatin1String("chat") || parts[0] == QLatin1String("project"))
            return QUrl(QStringLiteral("claude://") + p->host + QLatin1Char('/') + parts[0] + QLatin1Char('/')
                        + parts[1]);
    }
    return std::nullopt;
}

QUrl sessionURL(SessionProvider provider, const QString &folder, const QString &draft)
{
    const bool claude = provider == SessionProvider::claude;
    QList<std::pair<QString, QString>> items{
        {claude ? QStringLiteral("folder") : QStringLiteral("path"), QDir::cleanPath(folder)}};
    if (!draft.isEmpty())
        items.append({claude ? QStringLiteral("q") : QStringLiteral("prompt"), draft});
    return withQuery(claude ? QStringLiteral("claude://code/new") : QStringLiteral("codex://threads/new"), items);
}

QUrl claudeChatURL(const QString &draft, const WorkspaceHosts &hosts)
{
    QList<std::pair<QString, QString>> items;
    if (!draft.isEmpty())
        items.append({QStringLiteral("q"), draft});
    return withQuery(QStringLiteral("claude://") + hosts.claudeWeb + QStringLiteral("/new"), items);
}
