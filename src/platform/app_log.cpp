#include "platform/app_log.h"

#include "platform/fd_io.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One lock per file name: the size check, a restart and an append of one
// file never overlap, so lines are neither interleaved nor lost by a restart.
// Never destroyed: the settings' last write logs from a static destructor,
// and statics made after the settings' own go before it.
std::mutex &lockFor(const QString &path)
{
    static auto *mapLock = new std::mutex;
    static auto *locks = new std::map<QString, std::unique_ptr<std::mutex>>;
    std::lock_guard<std::mutex> guard(*mapLock);
    auto &slot = (*locks)[path];
    if (!slot)
        slot = std::make_unique<std::mutex>();
    return *slot;
}

// Temp file beside the target, created 0600, then renamed over it.
void writeAtomically(const QByteArray &path, const QByteArray &bytes)
{
    QByteArray tmpl = path + ".XXXXXX";
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        return;
    const bool ok = writeAllToFd(fd, bytes);
    if (::close(fd) != 0 || !ok || ::rename(tmpl.constData(), path.constData()) != 0)
        ::unlink(tmpl.constData());
}

bool plainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

} // namespace

QString appLogFolder()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QLatin1String("/.local/state");
    return base + QLatin1String("/Brimlet");
}

QString escapedForLog(const QString &message)
{
    QString out;
    out.reserve(message.size());
    // Every control character to escape is a single UTF-16 unit, so walking
    // code units treats scalars the same; surrogate pairs pass untouched.
    for (const QChar c : message) {
        const ushort u = c.unicode();
        // C1 controls and the Unicode line and paragraph separators break
        // or disguise a line as much as the ASCII controls do.
        if (u < 32 || (u >= 127 && u < 160) || u == 0x2028 || u == 0x2029)
            out += QLatin1String("\\u") + QString::asprintf("%04X", unsigned(u));
        else
            out += c;
    }
    return out;
}

void appendAppLog(const QString &fileName, const QString &message,
                  const QString &timestampFormat, const Clock &clock)
{
    if (!plainFileName(fileName))
        return;
    const QString folder = appLogFolder();
    const QByteArray folderBytes = QFile::encodeName(folder);
    QDir().mkpath(folder);
    ::chmod(folderBytes.constData(), 0700);

    const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + fileName);
    const QByteArray line = (clock.now().toLocalTime().toString(timestampFormat)
                             + QLatin1Char(' ') + escapedForLog(message) + QLatin1Char('\n'))
                                .toUtf8();

    std::lock_guard<std::mutex> guard(lockFor(QFile::decodeName(path)));
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0) {
        if (static_cast<qint64>(st.st_size) >= kAppLogRestartBytes) {
            ::unlink(path.constData());
            writeAtomically(path, line);
        } else {
            const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
            if (fd >= 0) {
                writeAllToFd(fd, line);
                ::close(fd);
            }
        }
    } else {
        writeAtomically(path, line);
    }
    ::chmod(path.constData(), 0600);
}
