/*
 * Takes a connection from its first bytes to its close: accept() gathers a whole request, records
 * it and gets a reply from the handler or the routes, answer() waits out the delay and builds the
 * bytes, and writeChunks() sends them and hangs up. All of this is driven by socket signals and
 * timers, so a client that blocks the server's thread while waiting gets no answer.
 */
#pragma once

// A small HTTP/1.1 server on a loopback address for client tests: each
// request is answered by a handler (by default the route table), with
// optional delays, answers cut into pieces written apart, and hang-ups.
// It records what it was sent. Runs on the test's event loop.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

struct FakeHttpReply
{
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    int delayMs = 0;      // before the first byte
    // Counts bytes of the whole answer, status line and headers included, so a small size splits
    // the headers too.
    int chunkSize = 0;    // 0: the whole answer in one write
    int chunkDelayMs = 15;
    bool hangUp = false;  // close without answering
    bool omitLength = false; // no Content-Length, body ends at close

    static FakeHttpReply json(QByteArray body, int status = 200)
    {
        FakeHttpReply r;
        r.status = status;
        r.body = std::move(body);
        r.headers.push_back({"Content-Type", "application/json"});
        return r;
    }
    static FakeHttpReply redirect(const QUrl &to, int status = 302)
    {
        FakeHttpReply r;
        r.status = status;
        r.headers.push_back({"Location", to.toEncoded()});
        return r;
    }
};

struct FakeHttpRequest
{
    QByteArray method;
    QByteArray target; // path with query
    QByteArray path;   // without query
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;

    // The first parameter of that name wins. Its value is percent-decoded, but a '+' stays a '+';
    // a missing name gives an empty array.
    QByteArray query(const QByteArray &name) const
    {
        const int q = target.indexOf('?');
        if (q < 0)
            return {};
        for (const QByteArray &part : target.mid(q + 1).split('&')) {
            const int eq = part.indexOf('=');
            if (part.left(eq) == name)
                return QByteArray::fromPercentEncoding(part.mid(eq + 1));
        }
        return {};
    }
};

class FakeHttpServer : public QObject
{
public:
    using Handler = std::function<FakeHttpReply(const FakeHttpRequest &)>;

    explicit FakeHttpServer(const QHostAddress &address = QHostAddress::LocalHost)
    {
        // Port 0 lets the system pick a free one, so servers can run side by side; port() tells
        // which it was.
        m_server.listen(address, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket *s = m_server.nextPendingConnection())
                accept(s);
        });
    }

    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    QString base() const
    {
        return QStringLiteral("http://%1:%2").arg(m_server.serverAddress().toString()).arg(port());
    }
    QUrl url(const QString &pathAndQuery) const { return QUrl(base() + pathAndQuery); }

    // Answers for a path (query ignored); unknown paths get 404.
    void route(const QByteArray &path, FakeHttpReply reply) { m_routes[path] = std::move(reply); }
    // While a handler is set the routes are not consulted at all; an empty one brings them back.
    void setHandler(Handler h) { m_handler = std::move(h); }

    // A reference to the live list: it grows as requests arrive and clear() empties it.
    const QList<FakeHttpRequest> &requests() const { return m_requests; }
    int count(const QByteArray &path) const
    {
        int n = 0;
        for (const auto &r : m_requests)
            n += r.path == path;
        return n;
    }
    void clear() { m_requests.clear(); }

private:
    void accept(QTcpSocket *socket)
    {
        // Shared by the calls of the lambda below, because a request may arrive over several
        // readyRead signals.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            FakeHttpRequest rq;
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            rq.method = first.value(0);
            rq.target = first.value(1);
            rq.path = rq.target.left(rq.target.indexOf('?') < 0 ? rq.target.size() : rq.target.indexOf('?'));
            // Names are lowered so lookups need not care about the client's spelling; a repeated
            // header keeps its last value.
            for (int i = 1; i < lines.size(); ++i) {
                const int colon = lines[i].indexOf(':');
                if (colon > 0)
                    rq.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
            }
            // Without a Content-Length the body counts as empty, so a plain GET is complete at its
            // blank line.
            const int length = rq.headers.value("content-length", "0").toInt();
            // The 4 is the blank line's "\r\n\r\n". Until the body is complete the buffer is kept,
            // and the headers are parsed afresh on the next signal.
            if (buffer->size() < end + 4 + length)
                return;
            rq.body = buffer->mid(end + 4, length);
            buffer->clear();
            // Recorded before the handler runs, so a handler that looks at requests() finds the
            // current one last.
            m_requests.append(rq);
            answer(socket, m_handler ? m_handler(rq) : m_routes.value(rq.path, notFound()));
        });
    }

    static FakeHttpReply notFound() { return FakeHttpReply::json("{\"error\":\"not found\"}", 404); }

    void answer(QTcpSocket *socket, const FakeHttpReply &reply)
    {
        // The socket deletes itself once disconnected, and a client may leave during the delay;
        // the guard then turns null.
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(reply.delayMs, this, [this, guard, reply] {
            if (!guard)
                return;
            if (reply.hangUp) {
                guard->abort();
                return;
            }
            QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\n";
            for (const auto &h : reply.headers)
                out += h.first + ": " + h.second + "\r\n";
            if (!reply.omitLength)
                out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
            out += "Connection: close\r\n\r\n" + reply.body;
            // Without a chunk size the whole answer is one piece. `out` always holds a status
            // line, so the size passed on is above zero, which writeChunks() needs to come to an
            // end.
            writeChunks(guard, out, reply.chunkSize > 0 ? reply.chunkSize : out.size(), reply.chunkDelayMs);
        });
    }

    void writeChunks(QPointer<QTcpSocket> socket, QByteArray rest, int size, int delayMs)
    {
        if (!socket)
            return;
        socket->write(rest.left(size));
        // Pushes the piece out now, so that it is not merged with the next one in the socket's
        // buffer.
        socket->flush();
        rest.remove(0, size);
        if (rest.isEmpty()) {
            socket->disconnectFromHost();
            return;
        }
        // 250 bytes in chunks of 100 go out as 100, 100 and 50, with two pauses between them. The
        // guard is checked again after each pause.
        QTimer::singleShot(delayMs, this, [this, socket, rest, size, delayMs] {
            writeChunks(socket, rest, size, delayMs);
        });
    }

    QTcpServer m_server;
    QMap<QByteArray, FakeHttpReply> m_routes;
    Handler m_handler;
    QList<FakeHttpRequest> m_requests;
};
