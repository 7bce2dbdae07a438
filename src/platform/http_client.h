#pragma once

// The program's one way to talk HTTP (chat providers, integration services).
// Only http and https addresses with an explicit scheme and a host are
// accepted; every request has a deadline and a bound on the body it takes
// in; redirects are followed here so that secret headers never reach
// another origin; the log gets the method, host and path, never a query,
// header or body. Main thread (or the thread that owns the client).

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>
#include <optional>

class QNetworkAccessManager;

using HttpHeader = QPair<QByteArray, QByteArray>;

struct HttpRequest
{
    QByteArray method = "GET";
    QUrl url;
    QList<HttpHeader> headers;
    // Credentials: sent to the first origin only, dropped on a redirect that
    // leaves it (scheme, host or port).
    QList<HttpHeader> secretHeaders;
    QByteArray body;
    int timeoutMs = 15000; // for the whole exchange, redirects included
    qint64 maxBodyBytes = 4 * 1024 * 1024;
    int maxRedirects = 5;
};

struct HttpResponse
{
    enum class Error { none, badAddress, transport, timeout, tooLarge, tooManyRedirects };

    Error error = Error::none;
    int status = 0;
    QByteArray body;
    QList<HttpHeader> headers; // names in lower case
    QUrl finalUrl;

    bool ok() const { return error == Error::none; }
    bool isSuccess() const { return ok() && status >= 200 && status < 300; }
    std::optional<QByteArray> header(const QByteArray &lowerName) const;
    // A short text for the user; it never holds the address.
    QString errorText() const;
};

class HttpClient : public QObject
{
    Q_OBJECT

public:
    using Callback = std::function<void(const HttpResponse &)>;

    explicit HttpClient(QObject *parent = nullptr);
    ~HttpClient() override;

    // The program's client, on the main thread.
    static HttpClient &shared();

    // The address when it is http or https with an explicit scheme and a
    // non-empty host; none otherwise (a text without a scheme included).
    static std::optional<QUrl> checkedUrl(const QString &text);
    static bool isAllowedUrl(const QUrl &url);

    // Starts the exchange; the callback runs once, later, on this thread,
    // also when the address is refused.
    void send(HttpRequest request, Callback done);

    // How many exchanges are under way.
    int running() const { return int(m_live.size()); }

    // Where the method, host and path of each request go; "http.log" in the
    // program's log folder by default, nothing when empty.
    void setLogFile(const QString &name) { m_logFile = name; }

private:
    struct Exchange;
    void start(const std::shared_ptr<Exchange> &ex);
    void finish(const std::shared_ptr<Exchange> &ex, HttpResponse response);
    void log(const HttpRequest &request);

    QNetworkAccessManager *m_manager;
    QString m_logFile = QStringLiteral("http.log");
    std::vector<std::shared_ptr<Exchange>> m_live;
};
