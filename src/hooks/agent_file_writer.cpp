/*
 * Turns a path and its new bytes into a finished file in one visible step: every byte is written
 * and synced under a temporary name, and only a rename puts it in place, so a failure before that
 * leaves the old content untouched. Each stage first asks the test hook and then makes its system
 * calls, and both report failure through errno. Cleanup therefore saves errno before closing or
 * unlinking, and the outcome is built from the saved value.
 */
#include "hooks/agent_file_writer.h"

#include "platform/fd_io.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Setting errno here lets a refused step take the same failure path as a real system call. An
// unset hook allows every step.
bool stepAllowed(AgentFileWriter::Step step)
{
    auto &hook = AgentFileWriter::beforeStep();
    if (hook && !hook(step)) {
        errno = EIO;
        return false;
    }
    return true;
}

// Syncing the folder makes the rename itself survive a power cut, since syncing a file does not
// cover its folder entry. Errors are ignored because the new file is already in place by then.
void fsyncFolder(const QString &dir)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Copies src into a backup created exclusively under the first free name.
bool copyToBackup(const QString &src, const QString &path, const QString &stem, mode_t mode,
                  QString *made)
{
    const int in = ::open(QFile::encodeName(src).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    QByteArray data;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        // A read interrupted by a signal has lost nothing, so it is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // close() may overwrite errno, and the caller reports the value that read() left.
            const int e = errno;
            ::close(in);
            errno = e;
            return false;
        }
        if (n == 0)
            break;
        data.append(buf, n);
    }
    ::close(in);
    const QString dir = QFileInfo(path).absolutePath();
    const QString base = dir + QLatin1Char('/') + stem + QStringLiteral(".bak-") + AgentFileWriter::timestamp();
    // The first try has no number, the next ends in -2, then -3, up to -9999. O_EXCL makes the
    // test for a free name and the creation one operation, so no existing file or link is
    // overwritten.
    for (int counter = 1; counter < 10000; ++counter) {
        const QString candidate = counter == 1 ? base : base + QLatin1Char('-') + QString::number(counter);
        const int out = ::open(QFile::encodeName(candidate).constData(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (out < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        const bool ok = writeAllToFd(out, data) && ::fsync(out) == 0;
        const int e = errno;
        ::close(out);
        // A partly written backup is removed, so a backup that remains is complete and synced.
        if (!ok) {
            ::unlink(QFile::encodeName(candidate).constData());
            errno = e;
            return false;
        }
        *made = candidate;
        return true;
    }
    errno = EEXIST;
    return false;
}

} // namespace

std::function<bool(AgentFileWriter::Step)> &AgentFileWriter::beforeStep()
{
    // Built on first use and shared by the whole process; callers assign through the returned
    // reference.
    static std::function<bool(Step)> hook;
    return hook;
}

QString AgentFileWriter::timestamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

QString AgentFileWriter::freeBackupPath(const QString &path, const QString &stem)
{
    const QString base = QFileInfo(path).absolutePath() + QLatin1Char('/') + stem + QStringLiteral(".bak-")
                         + timestamp();
    QString candidate = base;
    // exists() follows links and is false for a dangling one, so the link test is needed to treat
    // that name as taken.
    for (int counter = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++counter)
        candidate = base + QLatin1Char('-') + QString::number(counter);
    return candidate;
}

QString AgentFileWriter::resolvedTarget(const QString &path)
{
    QString current = QFileInfo(path).absoluteFilePath();
    // The limit ends the walk when links form a loop.
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            break;
        const QString link = info.symLinkTarget();
        if (link.isEmpty())
            break;
        current = QDir::cleanPath(link);
    }
    // Resolve links among the parent folders too, so the temporary file lies
    // in the same file system as the real target.
    const QFileInfo finfo(current);
    const QString canonDir = QFileInfo(finfo.absolutePath()).canonicalFilePath();
    // The canonical path is empty when the parent folder does not exist yet; the uncanonicalised
    // path is then kept and replace() creates the folder.
    return canonDir.isEmpty() ? current : canonDir + QLatin1Char('/') + finfo.fileName();
}

QString AgentFileWriter::Outcome::errorText() const
{
    return QString::fromLocal8Bit(std::strerror(error));
}

AgentFileWriter::Outcome AgentFileWriter::replace(const QString &path, const QByteArray &bytes,
                                                  const Options &options)
{
    Outcome outcome;
    const QString target = options.followLinks ? resolvedTarget(path) : QFileInfo(path).absoluteFilePath();
    const QByteArray targetName = QFile::encodeName(target);
    struct stat st {};
    // With followLinks off, lstat sees a link as a link and not a regular file, so it counts as
    // new: no backup, and mode 0600 unless one is given.
    const bool existed = (options.followLinks ? ::stat(targetName.constData(), &st) : ::lstat(targetName.constData(), &st)) == 0
                         && S_ISREG(st.st_mode);
    mode_t mode = existed ? (st.st_mode & 0777) : 0600;
    if (options.mode)
        mode = mode_t(*options.mode);

    auto fail = [&](Step step) {
        outcome.ok = false;
        outcome.failedStep = step;
        // An errno of 0 would read as success in the outcome, so EIO stands in for it.
        outcome.error = errno ? errno : EIO;
        return outcome;
    };

    if (existed && options.backupStem) {
        QString made;
        if (!stepAllowed(Step::Backup) || !copyToBackup(target, path, *options.backupStem, mode, &made))
            return fail(Step::Backup);
        outcome.backupPath = made;
    }

    const QFileInfo tinfo(target);
    // The result is not checked: if the folder cannot be made, opening the temporary file fails
    // and reports it.
    QDir().mkpath(tinfo.absolutePath());
    // Being in the target's folder keeps the rename within one file system. For settings.json and
    // process 4242 the name is settings.json.pebblo-4242. A leftover of that name is unlinked
    // first, as O_EXCL would refuse it.
    const QString temp = tinfo.absolutePath() + QLatin1Char('/') + tinfo.fileName() + QStringLiteral(".pebblo-")
                         + QString::number(::getpid());
    const QByteArray tempName = QFile::encodeName(temp);
    ::unlink(tempName.constData());
    if (!stepAllowed(Step::CreateTemp))
        return fail(Step::CreateTemp);
    const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return fail(Step::CreateTemp);
    auto abandon = [&](Step step) {
        const int e = errno;
        ::close(fd);
        ::unlink(tempName.constData());
        errno = e;
        return fail(step);
    };
    if (!stepAllowed(Step::WriteTemp) || !writeAllToFd(fd, bytes) || ::fsync(fd) != 0)
        return abandon(Step::WriteTemp);
    // The file stays at 0600 while it is filled and gets its final bits only now; fchmod, unlike
    // the mode given to open(), is not reduced by the umask.
    if (!stepAllowed(Step::Chmod) || ::fchmod(fd, mode) != 0)
        return abandon(Step::Chmod);
    ::close(fd);
    // The descriptor is already closed here, so this failure cleans up by itself instead of
    // through abandon(), which would close it twice.
    if (!stepAllowed(Step::Rename) || ::rename(tempName.constData(), targetName.constData()) != 0) {
        const int e = errno;
        ::unlink(tempName.constData());
        errno = e;
        return fail(Step::Rename);
    }
    fsyncFolder(tinfo.absolutePath());
    outcome.ok = true;
    return outcome;
}
