/*
 * Opens the listening Unix stream socket of the hook server, checks who is connected and writes
 * bytes to peers. listenAt does the setup in a fixed order: build the address, deal with whatever
 * already sits at the path, then bind, set the mode and listen. It reports through a Result whose
 * descriptor is set to the new socket only on success. For output, sendNow takes what fits without
 * waiting, while sendLine and sendAll keep going until the bytes are out or an error stops them.
 */
#include "hooks/hook_socket.h"

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The error number is passed in, so the text doesn't depend on errno staying unchanged.
QString errnoText(const char *what, int err)
{
    return QStringLiteral("%1 failed: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(err)));
}

// Connects to path to learn whether a server is behind it.
bool someoneListens(const QByteArray &path)
{
    sockaddr_un addr;
    if (!HookSocket::makeAddress(path, addr))
        return false;
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    int rc;
    do {
        rc = ::connect(probe, reinterpret_cast<sockaddr *>(&addr), sizeof(addr));
    } while (rc != 0 && errno == EINTR);
    // Saved before close(), which may overwrite errno.
    const int err = errno;
    ::close(probe);
    // A full backlog (EAGAIN) still means a live listener.
    return rc == 0 || err == EAGAIN;
}

} // namespace

bool HookSocket::makeAddress(const QByteArray &path, sockaddr_un &addr)
{
    // Zeroing first leaves zeros after a path shorter than the field, since the copy below adds no
    // terminator. An embedded NUL is refused because it would cut the path short.
    std::memset(&addr, 0, sizeof(addr));
    addr.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) > pathCapacity || path.contains('\0'))
        return false;
    std::memcpy(addr.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

HookSocket::Result HookSocket::listenAt(const QByteArray &path, mode_t socketMode, int backlog)
{
    Result result;
    sockaddr_un addr;
    if (!makeAddress(path, addr)) {
        result.outcome = Outcome::PathTooLong;
        result.message = QStringLiteral("socket path too long (%1 bytes, max %2): %3")
                             .arg(path.size()).arg(pathCapacity).arg(QString::fromUtf8(path));
        return result;
    }

    // lstat doesn't follow links, so a symbolic link counts as "not a socket" and is left in
    // place, even if it points to one.
    struct stat st;
    if (::lstat(path.constData(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode)) {
            result.outcome = Outcome::NotASocket;
            result.message = QStringLiteral("%1 exists and is not a socket; left alone, not listening")
                                 .arg(QString::fromUtf8(path));
            return result;
        }
        // bind fails on an existing path, so a dead socket file has to go first; this probe keeps
        // a live server's file from being removed.
        if (someoneListens(path)) {
            result.outcome = Outcome::LiveServer;
            result.message = QStringLiteral("another Pebblo is already listening on %1; "
                                            "not starting a second hook server")
                                 .arg(QString::fromUtf8(path));
            return result;
        }
        ::unlink(path.constData()); // stale socket of an earlier run
    }

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        result.outcome = Outcome::SocketFailed;
        result.message = errnoText("socket", errno);
        return result;
    }
    if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0) {
        result.outcome = Outcome::BindFailed;
        result.message = errnoText("bind", errno) + QStringLiteral(" (%1)").arg(QString::fromUtf8(path));
        ::close(fd);
        return result;
    }
    ::chmod(path.constData(), socketMode);
    // bind has already created the file, so a failure here removes it as well as closing the
    // descriptor.
    if (::listen(fd, backlog) != 0) {
        result.outcome = Outcome::ListenFailed;
        result.message = errnoText("listen", errno);
        ::close(fd);
        ::unlink(path.constData());
        return result;
    }
    result.outcome = Outcome::Listening;
    // The open descriptor now belongs to the caller, who has to close it.
    result.fd = fd;
    return result;
}

bool HookSocket::peerHasUid(int fd, uid_t uid)
{
    ucred cred;
    socklen_t len = sizeof(cred);
    // The kernel supplies these credentials, not the peer's messages. A failed or short answer
    // counts as no match.
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof(cred))
        return false;
    return cred.uid == uid;
}

void HookSocket::sendLine(int fd, const QByteArray &text)
{
    QByteArray bytes = text;
    bytes.append('\n');
    sendAll(fd, bytes);
}

// Returns how many bytes were taken. If 6 of 10 fit before the buffer fills, the result is 6 and
// the caller can resume from there. Any other error gives -1, even after a partial send.
qsizetype HookSocket::sendNow(int fd, const QByteArray &bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + sent, static_cast<size_t>(bytes.size() - sent),
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return sent;
        if (n <= 0)
            return -1;
        sent += n;
    }
    return sent;
}

void HookSocket::sendAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // MSG_NOSIGNAL turns a vanished peer into an error return instead of a SIGPIPE, which by
        // default ends the process.
        const ssize_t n = ::send(fd, p, static_cast<size_t>(left), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        p += n;
        left -= n;
    }
}
