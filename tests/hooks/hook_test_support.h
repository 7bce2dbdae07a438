#pragma once

// Real-socket clients and event-loop helpers for the hook server tests.

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <functional>
#include <optional>
#include <string>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Runs the main event loop until pred() holds or ms pass; returns pred().
inline bool pumpUntil(const std::function<bool()> &pred, int ms = 3000)
{
    QElapsedTimer timer;
    timer.start();
    while (!pred()) {
        if (timer.elapsed() > ms)
            return pred();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ::usleep(500);
    }
    return true;
}

inline void pumpFor(int ms)
{
    pumpUntil([] { return false; }, ms);
}

// One relay-like client on a real connection.
class HookClient
{
public:
    HookClient() = default;
    explicit HookClient(const QString &path) { connectTo(path); }
    ~HookClient() { closeNow(); }
    HookClient(const HookClient &) = delete;
    HookClient &operator=(const HookClient &) = delete;
    HookClient(HookClient &&other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }

    // Takes a descriptor now and connects later, so that the test's own
    // sockets do not take numbers the server is about to be given.
    void prepare()
    {
        closeNow();
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    }

    bool connectTo(const QString &path)
    {
        if (m_fd < 0)
            m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const QByteArray p = QFile::encodeName(path);
        if (static_cast<size_t>(p.size()) > sizeof(addr.sun_path))
            return false;
        std::memcpy(addr.sun_path, p.constData(), static_cast<size_t>(p.size()));
        if (::connect(m_fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0) {
            closeNow();
            return false;
        }
        return true;
    }
    bool connected() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

    bool write(const QByteArray &bytes)
    {
        const char *p = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t n = ::send(m_fd, p, static_cast<size_t>(left), MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            p += n;
            left -= n;
        }
        return true;
    }
    void shutdownWrite() { ::shutdown(m_fd, SHUT_WR); }

    // Everything the server sends until it closes, or nullopt when it has
    // not closed within ms (the bytes so far are then in partial()).
    std::optional<QByteArray> readUntilClosed(int ms = 3000)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            const int left = ms - static_cast<int>(timer.elapsed());
            if (left <= 0)
                return std::nullopt;
            pollfd pfd{m_fd, POLLIN, 0};
            if (::poll(&pfd, 1, std::min(left, 20)) <= 0) {
                QCoreApplication::processEvents();
                continue;
            }
            char buf[4096];
            const ssize_t n = ::recv(m_fd, buf, sizeof(buf), 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return m_partial;
            m_partial.append(buf, n);
        }
    }
    // Waits for one full line (with its newline) without needing a close.
    std::optional<QByteArray> readLine(int ms = 3000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_partial.contains('\n')) {
            const int left = ms - static_cast<int>(timer.elapsed());
            if (left <= 0)
                return std::nullopt;
            pollfd pfd{m_fd, POLLIN, 0};
            if (::poll(&pfd, 1, std::min(left, 20)) <= 0) {
                QCoreApplication::processEvents();
                continue;
            }
            char buf[4096];
            const ssize_t n = ::recv(m_fd, buf, sizeof(buf), 0);
            if (n <= 0)
                return std::nullopt;
            m_partial.append(buf, n);
        }
        return m_partial.left(m_partial.indexOf('\n') + 1);
    }
    const QByteArray &partial() const { return m_partial; }

    // True when nothing has arrived and the connection is still open.
    bool quietFor(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            pollfd pfd{m_fd, POLLIN, 0};
            if (::poll(&pfd, 1, 5) > 0)
                return false;
            QCoreApplication::processEvents();
        }
        return true;
    }

    void closeNow()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
    QByteArray m_partial;
};

inline QByteArray appLogText(const QString &name = QStringLiteral("bl.log"))
{
    QFile file(qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/Brimlet/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
