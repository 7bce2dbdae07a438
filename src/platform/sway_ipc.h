#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class QLocalSocket;

// sway's IPC (the i3 protocol): each message is "i3-ipc", its payload's
// length and its type (both 32 bits, the machine's byte order), then the
// JSON payload. Replies carry the request's type; events set the high bit.
namespace SwayIpcMessage {
inline constexpr quint32 runCommand = 0;
inline constexpr quint32 subscribe = 2;
inline constexpr quint32 getOutputs = 3;
inline constexpr quint32 getTree = 4;
inline constexpr quint32 getVersion = 7;
inline constexpr quint32 eventBit = 0x80000000u;
inline constexpr quint32 workspaceEvent = eventBit | 0;
inline constexpr quint32 outputEvent = eventBit | 1;
inline constexpr quint32 windowEvent = eventBit | 3;

QByteArray frame(quint32 type, const QByteArray &payload);

// One whole message taken off the front of `buffer`, if it holds one.
struct Message
{
    quint32 type = 0;
    QByteArray payload;
};
// Nothing while the buffer holds only part of a message; an error (and the
// buffer left alone) when it does not start with a message at all.
enum class Parse { message, incomplete, invalid };
Parse take(QByteArray &buffer, Message &out);
} // namespace SwayIpcMessage

// Requests to sway, each answered before the call returns (sway answers
// within a frame; a compositor that hangs costs the caller `timeoutMs`).
class SwayIpc
{
public:
    // The socket is $SWAYSOCK unless given.
    explicit SwayIpc(QString socketPath = QString(), int timeoutMs = 1000);
    ~SwayIpc();

    QString socketPath() const { return m_path; }
    // Whether sway answers on the socket (its version asked).
    bool answers();
    std::optional<QJsonDocument> request(quint32 type, const QByteArray &payload = {});
    // Runs commands; true when sway ran every one of them.
    bool command(const QString &commands);

private:
    bool ensureConnected();

    QString m_path;
    int m_timeoutMs;
    QLocalSocket *m_socket = nullptr;
    QByteArray m_buffer;
};

// A connection of its own that receives the events it subscribed to.
class SwayIpcEvents : public QObject
{
    Q_OBJECT
public:
    // Event names as sway knows them: "window", "output", "workspace"...
    explicit SwayIpcEvents(const QStringList &events, QString socketPath = QString(), QObject *parent = nullptr);

    // Once sway has answered the subscription.
    bool subscribed() const { return m_subscribed; }

signals:
    void event(quint32 type, const QJsonDocument &payload);

private:
    void readMessages();

    QLocalSocket *m_socket = nullptr;
    QByteArray m_buffer;
    bool m_subscribed = false;
};
