#include "platform/http_client.h"

#include "platform/app_log.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace {

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
           && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
           && a.port(a.scheme() == QLatin1String("https") ? 443 : 80)
                  == b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

std::optional<QByteArray> HttpResponse::header(const QByteArray &lowerName) const
{
    for (const auto &h : headers) {
        if (h.first == lowerName)
            return h.second;
    }
    return std::nullopt;
}

QString HttpResponse::errorText() const
{
    switch (error) {
    case Error::none: return status >= 200 && status < 300 ? QString() : QStringLiteral("HTTP %1").arg(status);
    case Error::badAddress: return QStringLiteral("The address is not a valid http or https address.");
    case Error::transport: return QStringLiteral("The server could not be reached.");
    case Error::timeout: return QStringLiteral("The server did not answer in time.");
    case Error::tooLarge: return QStringLiteral("The server's answer was too large.");
    case Error::tooManyRedirects: return QStringLiteral("The server redirected too many times.");
    }
    return {};
}

struct HttpClient::Exchange
{
    HttpRequest request;
    QUrl origin;
    Callback done;
    int redirects = 0;
    bool finished = false;
    QPointer<QNetworkReply> reply;
    QTimer deadline;
    QByteArray body;
};

HttpClient::HttpClient(QObject *parent)
    : QObject(parent), m_manager(new QNetworkAccessManager(this))
{
    // Each request's redirects are followed by hand, so that credentials can
    // be dropped when the origin changes.
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_manager->setCookieJar(nullptr);
}

HttpClient::~HttpClient() = default;

HttpClient &HttpClient::shared()
{
    static HttpClient *client = new HttpClient();
    return *client;
}

bool HttpClient::isAllowedUrl(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

std::optional<QUrl> HttpClient::checkedUrl(const QString &text)
{
    const QString trimmed = text.trimmed();
    // "example.com/x" has no scheme and is refused, not taken as http.
    if (!trimmed.contains(QLatin1String("://")))
        return std::nullopt;
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!isAllowedUrl(url))
        return std::nullopt;
    return url;
}

void HttpClient::send(HttpRequest request, Callback done)
{
    auto ex = std::make_shared<Exchange>();
    ex->request = std::move(request);
    ex->origin = ex->request.url;
    ex->done = std::move(done);
    m_live.push_back(ex);
    if (!isAllowedUrl(ex->request.url)) {
        HttpResponse r;
        r.error = HttpResponse::Error::badAddress;
        finish(ex, r);
        return;
    }
    ex->deadline.setSingleShot(true);
    connect(&ex->deadline, &QTimer::timeout, this, [this, weak = std::weak_ptr<Exchange>(ex)] {
        if (auto ex = weak.lock()) {
            HttpResponse r;
            r.error = HttpResponse::Error::timeout;
            finish(ex, r);
        }
    });
    ex->deadline.start(std::max(1, ex->request.timeoutMs));
    start(ex);
}

void HttpClient::log(const HttpRequest &request)
{
    if (m_logFile.isEmpty())
        return;
    appendAppLog(m_logFile, QString::fromLatin1(request.method) + QLatin1Char(' ')
                                + request.url.host() + request.url.path());
}

void HttpClient::start(const std::shared_ptr<Exchange> &ex)
{
    const HttpRequest &rq = ex->request;
    log(rq);
    QNetworkRequest nr(rq.url);
    nr.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    nr.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    for (const auto &h : rq.headers)
        nr.setRawHeader(h.first, h.second);
    if (sameOrigin(rq.url, ex->origin)) {
        for (const auto &h : rq.secretHeaders)
            nr.setRawHeader(h.first, h.second);
    }
    ex->body.clear();
    QNetworkReply *reply = m_manager->sendCustomRequest(nr, rq.method, rq.body);
    ex->reply = reply;
    std::weak_ptr<Exchange> weak = ex;

    auto tooLarge = [this, weak] {
        if (auto ex = weak.lock()) {
            HttpResponse r;
            r.error = HttpResponse::Error::tooLarge;
            finish(ex, r);
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, weak, tooLarge] {
        auto ex = weak.lock();
        if (!ex || ex->finished)
            return;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > ex->request.maxBodyBytes)
            tooLarge();
    });
    connect(reply, &QNetworkReply::readyRead, this, [reply, weak, tooLarge] {
        auto ex = weak.lock();
        if (!ex || ex->finished)
            return;
        ex->body += reply->readAll();
        if (ex->body.size() > ex->request.maxBodyBytes)
            tooLarge();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, weak] {
        auto ex = weak.lock();
        if (!ex || ex->finished)
            return;
        ex->body += reply->readAll();
        if (ex->body.size() > ex->request.maxBodyBytes) {
            HttpResponse r;
            r.error = HttpResponse::Error::tooLarge;
            finish(ex, r);
            return;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->deleteLater();
        ex->reply = nullptr;
        if (status == 0) {
            HttpResponse r;
            r.error = HttpResponse::Error::transport;
            finish(ex, r);
            return;
        }
        const QByteArray location = reply->rawHeader("Location");
        if (isRedirect(status) && !location.isEmpty()) {
            const QUrl next = ex->request.url.resolved(QUrl::fromEncoded(location));
            HttpResponse r;
            if (++ex->redirects > ex->request.maxRedirects) {
                r.error = HttpResponse::Error::tooManyRedirects;
                finish(ex, r);
                return;
            }
            if (!isAllowedUrl(next)) {
                r.error = HttpResponse::Error::badAddress;
                finish(ex, r);
                return;
            }
            if (status == 303 || ((status == 301 || status == 302) && ex->request.method == "POST")) {
                ex->request.method = "GET";
                ex->request.body.clear();
            }
            ex->request.url = next;
            start(ex);
            return;
        }
        HttpResponse r;
        r.status = status;
        r.body = std::move(ex->body);
        r.finalUrl = ex->request.url;
        for (const auto &pair : reply->rawHeaderPairs())
            r.headers.push_back({pair.first.toLower(), pair.second});
        finish(ex, r);
    });
}

void HttpClient::finish(const std::shared_ptr<Exchange> &ex, HttpResponse response)
{
    if (ex->finished)
        return;
    ex->finished = true;
    ex->deadline.stop();
    if (QNetworkReply *reply = ex->reply) {
        ex->reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    // Always later, so that a caller never sees its callback inside send().
    QMetaObject::invokeMethod(this, [this, ex, response = std::move(response)] {
        std::erase(m_live, ex);
        if (ex->done)
            ex->done(response);
    }, Qt::QueuedConnection);
}
