/*
 * Holds one sway connection that first serves requests and, after a successful subscribeTo(), only
 * events. connectTo() has to succeed before either. Both modes fill m_buffer and cut frames from
 * it with takeFrame(), but request() reads the socket itself while it waits, whereas events are
 * read from readyRead. The switch is one-way: once m_subscribed is set, request() refuses.
 */
#include "platform/sway_ipc_client.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocalSocket>

#include <cstring>

namespace {

constexpr char kMagic[] = "i3-ipc";
constexpr int kMagicSize = 6;
constexpr int kHeaderSize = kMagicSize + 8;
// Far beyond any answer sway gives; a longer length is a broken stream.
constexpr quint32 kMaxPayload = 64u << 20;

} // namespace

SwayIpcClient::SwayIpcClient(QObject *parent)
    : QObject(parent)
    , m_socket(new QLocalSocket(this))
{
    connect(m_socket, &QLocalSocket::readyRead, this, [this] {
        // readyRead is also emitted while request() waits; without this test readEvents() would
        // take the answer and drop it.
        if (m_subscribed)
            readEvents();
    });
}

SwayIpcClient::~SwayIpcClient() = default;

bool SwayIpcClient::connectTo(const QString &path, int timeoutMs)
{
    const QString socket = path.isEmpty() ? qEnvironmentVariable("SWAYSOCK") : path;
    if (socket.isEmpty())
        return false;
    m_socket->connectToServer(socket);
    return m_socket->waitForConnected(timeoutMs);
}

bool SwayIpcClient::connected() const
{
    return m_socket->state() == QLocalSocket::ConnectedState;
}

bool SwayIpcClient::takeFrame(quint32 *type, QByteArray *payload)
{
    if (m_buffer.size() < kHeaderSize)
        return false;
    if (std::memcmp(m_buffer.constData(), kMagic, kMagicSize) != 0) {
        // Once the framing is lost, no later frame can be found. Aborting also makes connected()
        // false, which ends the loop in request().
        m_socket->abort();
        m_buffer.clear();
        return false;
    }
    quint32 length = 0;
    std::memcpy(&length, m_buffer.constData() + kMagicSize, 4);
    std::memcpy(type, m_buffer.constData() + kMagicSize + 4, 4);
    if (length > kMaxPayload) {
        m_socket->abort();
        m_buffer.clear();
        return false;
    }
    // The header stays in the buffer and is read again on the next call.
    if (m_buffer.size() < kHeaderSize + qsizetype(length))
        return false;
    *payload = m_buffer.mid(kHeaderSize, length);
    m_buffer.remove(0, kHeaderSize + length);
    return true;
}

std::optional<QJsonDocument> SwayIpcClient::request(quint32 type, const QByteArray &payload, int timeoutMs)
{
    if (!connected() || m_subscribed)
        return std::nullopt;
    QByteArray frame(kMagic, kMagicSize);
    const quint32 length = quint32(payload.size());
    frame.append(reinterpret_cast<const char *>(&length), 4);
    frame.append(reinterpret_cast<const char *>(&type), 4);
    frame.append(payload);
    m_socket->write(frame);
    // One deadline covers both sending and waiting for the answer.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        quint32 gotType = 0;
        QByteArray body;
        if (takeFrame(&gotType, &body)) {
            if (gotType != type)
                continue;
            QJsonParseError parsed;
            const QJsonDocument doc = QJsonDocument::fromJson(body, &parsed);
            if (parsed.error != QJsonParseError::NoError)
                return std::nullopt;
            return doc;
        }
        if (!connected())
            return std::nullopt;
        // The rest of the request goes out first, as sway cannot answer before it has all of it.
        // The floor of 1 ms covers a deadline that runs out after the loop's test.
        if (m_socket->bytesToWrite() > 0)
            m_socket->waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime())));
        else if (m_socket->waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
            m_buffer += m_socket->readAll();
    }
    return std::nullopt;
}

bool SwayIpcClient::subscribeTo(const QStringList &events)
{
    const auto answer = request(subscribe, QJsonDocument(QJsonArray::fromStringList(events)).toJson(QJsonDocument::Compact));
    if (!answer || !answer->object().value(QStringLiteral("success")).toBool())
        return false;
    m_subscribed = true;
    // Events may have arrived together with the answer, and no new readyRead need come for them.
    // The call is queued so that event() is emitted only after subscribeTo() has returned.
    if (!m_buffer.isEmpty() || m_socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &SwayIpcClient::readEvents, Qt::QueuedConnection);
    return true;
}

void SwayIpcClient::readEvents()
{
    m_buffer += m_socket->readAll();
    quint32 type = 0;
    QByteArray body;
    while (takeFrame(&type, &body)) {
        // Frames without the high bit are dropped. 0x80000006 is passed on as 6.
        if (type & eventBit)
            emit event(type & ~eventBit, QJsonDocument::fromJson(body));
    }
}
