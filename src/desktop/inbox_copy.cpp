#include "desktop/inbox_copy.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path pathOf(const QByteArray &bytes)
{
    return fs::path(bytes.toStdString());
}

QString shown(const QByteArray &bytes)
{
    return QFile::decodeName(bytes);
}

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

// Plain reads and writes, so that a failed write says why (a full disk, a
// size limit) where std::filesystem's copy only reports an I/O error. The
// new file takes the source's permissions.
std::error_code copyBytes(const fs::path &from, const fs::path &to)
{
    // Non-blocking open: a named pipe must not hang the copy.
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0)
        return lastError();
    struct stat st{};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        const std::error_code ec = S_ISDIR(st.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                                       : std::make_error_code(std::errc::invalid_argument);
        ::close(in);
        return ec;
    }
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777);
    if (out < 0) {
        const std::error_code ec = lastError();
        ::close(in);
        return ec;
    }
    std::error_code ec;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ec = lastError();
            break;
        }
        if (got == 0)
            break;
        for (ssize_t done = 0; done < got && !ec;) {
            const ssize_t put = ::write(out, buffer + done, size_t(got - done));
            if (put < 0 && errno != EINTR)
                ec = lastError();
            else if (put > 0)
                done += put;
        }
        if (ec)
            break;
    }
    ::close(in);
    if (::close(out) != 0 && !ec)
        ec = lastError();
    return ec;
}

InboxCopy::Result failed(QString error, QString reason)
{
    InboxCopy::Result result;
    result.error = std::move(error);
    result.reason = std::move(reason);
    return result;
}

} // namespace

bool InboxCopy::isSafeName(const QByteArray &name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\0');
}

InboxCopy::Result InboxCopy::copy(const QString &inboxDir, const QByteArray &sourcePath, const QByteArray &name)
{
    if (!isSafeName(name))
        return failed(QStringLiteral("refused the file name \"%1\"").arg(shown(name)),
                      QStringLiteral("The name cannot be used"));
    std::error_code ec;
    const fs::path inbox = pathOf(QFile::encodeName(inboxDir));
    fs::create_directories(inbox, ec);
    if (ec || !fs::is_directory(inbox)) {
        const QString why = ec ? QString::fromStdString(ec.message()) : QStringLiteral("Not a folder");
        return failed(QStringLiteral("cannot make the inbox folder: ") + why, why);
    }
    // Copies of the user's files: only the user may read them.
    fs::permissions(inbox, fs::perms::owner_all, fs::perm_options::replace, ec);

    const fs::path destination = inbox / pathOf(name);
    const fs::file_status existing = fs::symlink_status(destination, ec);
    if (fs::exists(existing) && !fs::is_regular_file(existing) && !fs::is_symlink(existing))
        return failed(QStringLiteral("something other than a file is in the way: ") + shown(name),
                      QStringLiteral("Something other than a file has that name in the inbox"));

    // A short unique temporary name per drop: the name itself may already
    // be as long as a name can be, and two drops of one name must never see
    // each other's half-written copy.
    fs::path temp;
    for (int i = 0; i < 16; ++i) {
        const QByteArray tag = QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        temp = inbox / pathOf(".pebblo-" + tag + ".part");
        if (!fs::exists(fs::symlink_status(temp, ec)))
            break;
    }
    ec = copyBytes(pathOf(sourcePath), temp);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        const QString why = QString::fromStdString(ec.message());
        return failed(QStringLiteral("cannot copy %1: %2").arg(shown(sourcePath), why), why);
    }
    // rename replaces a file or a link at the destination in one step.
    fs::rename(temp, destination, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        const QString why = QString::fromStdString(ec.message());
        return failed(QStringLiteral("cannot place the copy of %1: %2").arg(shown(name), why), why);
    }
    Result result;
    result.destination = QByteArray::fromStdString(destination.string());
    return result;
}
