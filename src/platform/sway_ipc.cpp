/*
 * Talks to sway's IPC socket in two ways: blocking requests over one connection, and events over
 * another. Both build messages with frame() and append what the socket gives to a buffer, from
 * which take() cuts whole messages, since a read may end in the middle of one. SwayIpc connects on
 * first use, keeps the connection for later requests and tries a second time when sway has closed
 * it. SwayIpcEvents subscribes in its constructor and then works from readyRead, so it needs a
 * running event loop to deliver anything.
 */
#include "platform/sway_ipc.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocalSocket>

#include <algorithm>
#include <cstring>

namespace {

constexpr char kMagic[] = "i3-ipc";
// sizeof counts the closing zero byte, which is not sent: 7 - 1 = 6, so a header takes 6 + 8 = 14
// bytes.
constexpr qsizetype kMagicSize = sizeof kMagic - 1;
constexpr qsizetype kHeaderSize = kMagicSize + 8;
// A tree of a few hundred windows is well under this; anything larger is
// not sway talking.
constexpr quint32 kMaxPayload = 64u << 20;

// Still empty when SWAYSOCK is unset too; both callers test for that before they connect.
QString defaultPath(QString path)
{
    return path.isEmpty() ? qEnvironmentVariable("SWAYSOCK") : path;
}

} // namespace

QByteArray SwayIpcMessage::frame(quint32 type, const QByteArray &payload)
{
    QByteArray out(kMagic, kMagicSize);
    const quint32 length = quint32(payload.size());
    out.append(reinterpret_cast<const char *>(&length), 4);
    out.append(reinterpret_cast<const char *>(&type), 4);
    out.append(payload);
    return out;
}

SwayIpcMessage::Parse SwayIpcMessage::take(QByteArray &buffer, Message &out)
{
    // Compares only the bytes that have come, so a wrong start shows before the header is whole:
    // "i3-" is incomplete, "abc" is invalid at once, and an empty buffer is incomplete.
    const qsizetype seen = std::min(buffer.size(), kMagicSize);
    if (std::memcmp(buffer.constData(), kMagic, size_t(seen)) != 0)
        return Parse::invalid;
    if (buffer.size() < kHeaderSize)
        return Parse::incomplete;
    quint32 length = 0;
    quint32 type = 0;
    // Copied rather than cast, because offsets 6 and 10 need not be aligned for a quint32.
    std::memcpy(&length, buffer.constData() + kMagicSize, 4);
    std::memcpy(&type, buffer.constData() + kMagicSize + 4, 4);
    // Tested before waiting for the payload; otherwise a nonsense length would have the caller
    // gather up to 4 GiB.
    if (length > kMaxPayload)
        return Parse::invalid;
    if (buffer.size() < kHeaderSize + qsizetype(length))
        return Parse::incomplete;
    out.type = type;
    out.payload = buffer.mid(kHeaderSize, length);
    // Only this message goes: with a 5-byte payload that is 19 bytes, and the start of a following
    // message stays for the next call.
    buffer.remove(0, kHeaderSize + length);
    return Parse::message;
}

SwayIpc::SwayIpc(QString socketPath, int timeoutMs)
    : m_path(defaultPath(std::move(socketPath))), m_timeoutMs(timeoutMs)
{
}

SwayIpc::~SwayIpc()
{
    delete m_socket;
}

bool SwayIpc::ensureConnected()
{
    if (m_path.isEmpty())
        return false;
    if (m_socket && m_socket->state() == QLocalSocket::ConnectedState)
        return true;
    delete m_socket;
    m_socket = new QLocalSocket;
    // Part of a message from the old connection would put the new one's framing out of step.
    m_buffer.clear();
    m_socket->connectToServer(m_path);
    return m_socket->waitForConnected(m_timeoutMs);
}

std::optional<QJsonDocument> SwayIpc::request(quint32 type, const QByteArray &payload)
{
    // Once more on a fresh connection: sway may have closed an idle one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!ensureConnected())
            return std::nullopt;
        m_socket->write(SwayIpcMessage::frame(type, payload));
        // waitForBytesWritten() also returns false when nothing was left to write, so it counts as
        // a failure only while bytes remain.
        if (!m_socket->waitForBytesWritten(m_timeoutMs) && m_socket->bytesToWrite() > 0) {
            m_socket->abort();
            continue;
        }
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            SwayIpcMessage::Message message;
            const auto parse = SwayIpcMessage::take(m_buffer, message);
            if (parse == SwayIpcMessage::Parse::invalid) {
                m_socket->abort();
                return std::nullopt;
            }
            if (parse == SwayIpcMessage::Parse::message) {
                if (message.type != type)
                    continue; // not ours (this connection subscribes to nothing)
                QJsonParseError error{};
                QJsonDocument doc = QJsonDocument::fromJson(message.payload, &error);
                if (error.error != QJsonParseError::NoError)
                    return std::nullopt;
                return doc;
            }
            // What came in while writing is read already: waiting would
            // wait for more.
            if (m_socket->bytesAvailable() > 0) {
                m_buffer += m_socket->readAll();
                continue;
            }
            // The limit covers the whole wait, not each read: with 1000 ms, a part that comes
            // after 300 ms leaves 700 for the rest.
            const qint64 left = m_timeoutMs - clock.elapsed();
            if (m_socket->state() != QLocalSocket::ConnectedState || left <= 0 ||
                !m_socket->waitForReadyRead(int(left)))
                break;
            m_buffer += m_socket->readAll();
        }
        // Read before abort(), which itself ends the connected state. A closed connection leads to
        // the second attempt.
        const bool closed = m_socket->state() != QLocalSocket::ConnectedState;
        // Dropped after a timeout as well, since a late reply could pass for the answer to the
        // next request of the same type.
        m_socket->abort();
        if (!closed)
            return std::nullopt; // timed out: asking again would wait as long
    }
    return std::nullopt;
}

bool SwayIpc::answers()
{
    const auto reply = request(SwayIpcMessage::getVersion);
    return reply && reply->isObject() && reply->object().contains(QLatin1String("major"));
}

bool SwayIpc::command(const QString &commands)
{
    const auto reply = request(SwayIpcMessage::runCommand, commands.toUtf8());
    // sway sends one result for each command, so an empty list confirms nothing. False does not
    // mean that nothing ran: earlier commands in the string may have taken effect.
    if (!reply || !reply->isArray() || reply->array().isEmpty())
        return false;
    for (const QJsonValue &result : reply->array())
        if (!result.toObject().value(QLatin1String("success")).toBool())
            return false;
    return true;
}

SwayIpcEvents::SwayIpcEvents(const QStringList &events, QString socketPath, QObject *parent)
    : QObject(parent)
{
    const QString path = defaultPath(std::move(socketPath));
    if (path.isEmpty())
        return;
    m_socket = new QLocalSocket(this);
    connect(m_socket, &QLocalSocket::readyRead, this, &SwayIpcEvents::readMessages);
    m_socket->connectToServer(path);
    if (!m_socket->waitForConnected(1000))
        return;
    // The answer comes on the event loop, before any event.
    m_socket->write(SwayIpcMessage::frame(SwayIpcMessage::subscribe,
                                          QJsonDocument(QJsonArray::fromStringList(events)).toJson(QJsonDocument::Compact)));
    m_socket->flush();
}

void SwayIpcEvents::readMessages()
{
    m_buffer += m_socket->readAll();
    for (;;) {
        SwayIpcMessage::Message message;
        const auto parse = SwayIpcMessage::take(m_buffer, message);
        if (parse == SwayIpcMessage::Parse::incomplete)
            return;
        if (parse == SwayIpcMessage::Parse::invalid) {
            m_socket->abort();
            return;
        }
        // The reply to the subscription has type 2 without the high bit, which tells it from
        // events; messages of other types are dropped.
        if (message.type == SwayIpcMessage::subscribe)
            m_subscribed = QJsonDocument::fromJson(message.payload).object().value(QLatin1String("success")).toBool();
        else if (message.type & SwayIpcMessage::eventBit)
            emit event(message.type, QJsonDocument::fromJson(message.payload));
    }
}
