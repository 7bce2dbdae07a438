#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QObject>
#include <QString>

#include <optional>

class QLocalSocket;

// One connection to sway's IPC socket (SWAYSOCK): the i3-ipc frames, a
// magic, the payload's length and the message type in this machine's byte
// order, then JSON. Requests wait for their answer; once subscribed, the
// connection carries events only.
class SwayIpcClient final : public QObject
{
    Q_OBJECT
public:
    enum Type : quint32 { runCommand = 0, subscribe = 2 };
    static constexpr quint32 eventBit = 0x80000000u;

    explicit SwayIpcClient(QObject *parent = nullptr);
    ~SwayIpcClient() override;

    // The socket named by SWAYSOCK when `path` is empty.
    bool connectTo(const QString &path = QString(), int timeoutMs = 2000);
    bool connected() const;
    // The answer's JSON, or none when the socket failed or said nothing.
    std::optional<QJsonDocument> request(quint32 type, const QByteArray &payload, int timeoutMs = 3000);
    // Subscribes to the named events; they then arrive as event().
    bool subscribeTo(const QStringList &events);

signals:
    // type without the event bit: 0 workspace, 6 shutdown...
    void event(quint32 type, const QJsonDocument &payload);

private:
    // A whole frame from the buffer, when one has arrived.
    bool takeFrame(quint32 *type, QByteArray *payload);
    void readEvents();

    QLocalSocket *m_socket = nullptr;
    QByteArray m_buffer;
    bool m_subscribed = false;
};
