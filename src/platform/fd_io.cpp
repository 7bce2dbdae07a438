/*
 * Repeats write() until nothing is left, so empty input succeeds without a call.
 */
#include "platform/fd_io.h"

#include <cerrno>
#include <unistd.h>

bool writeAllToFd(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // After a short write of 3 bytes out of 10, p moves on by 3 and 7 remain.
        p += n;
        left -= n;
    }
    return true;
}
