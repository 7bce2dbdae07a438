#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

#include <sys/types.h>
#include <sys/un.h>

// The POSIX side of the hook socket: a listener that never takes over a live
// server's socket or deletes a file it did not make, the peer check, and
// whole-line sends that cannot raise SIGPIPE.
struct HookSocket
{
    // Bytes of the path field of a Unix socket address (108 on Linux). A path
    // of exactly this length is bound without a terminating zero.
    static constexpr std::size_t pathCapacity = sizeof(sockaddr_un::sun_path);

    enum class Outcome {
        Listening,
        PathTooLong,
        LiveServer, // another process answers on the path: we do not start
        NotASocket, // something else sits at the path: left alone
        SocketFailed,
        BindFailed,
        ListenFailed,
    };

    struct Result
    {
        Outcome outcome = Outcome::SocketFailed;
        int fd = -1;
        QString message; // what went wrong, for the log; empty when listening
    };

    // Removes a stale socket (one nobody answers on) and listens on path.
    static Result listenAt(const QByteArray &path, mode_t socketMode, int backlog);

    // Fills addr for path; false when it does not fit.
    static bool makeAddress(const QByteArray &path, sockaddr_un &addr);

    // True when the connected peer runs with this effective user id.
    static bool peerHasUid(int fd, uid_t uid);

    // Writes text and a newline, resuming partial sends; stops silently at
    // the first failed send. Never closes fd.
    static void sendLine(int fd, const QByteArray &text);
    // The same for raw bytes.
    static void sendAll(int fd, const QByteArray &bytes);
    // Sends what fits without waiting: the number of bytes sent, or -1 when
    // the connection failed (the peer is gone).
    static qsizetype sendNow(int fd, const QByteArray &bytes);
};
