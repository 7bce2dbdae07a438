#include "platform/app_registry.h"

#include <QUrl>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QHash>

#include <atomic>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<AppRegistry *> g_installed{nullptr};

// Environment entries are read only up to this size per process.
constexpr qint64 kMaxEnvironBytes = 1024 * 1024;

QByteArray environValue(const QByteArray &environ, const QByteArray &name)
{
    const QByteArray prefix = name + '=';
    for (const QByteArray &entry : environ.split('\0')) {
        if (entry.startsWith(prefix))
            return entry.mid(prefix.size());
    }
    return QByteArray();
}

QString desktopIdOfFile(const QString &path)
{
    QString base = QFileInfo(path).fileName();
    if (!base.endsWith(QLatin1String(".desktop")))
        return QString();
    base.chop(8);
    return base;
}

// The keys of the [Desktop Entry] group, values with the format's escapes
// (\s \n \t \r \\) resolved. Localised keys are left out.
QHash<QString, QString> desktopEntry(const QString &path)
{
    QHash<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > 1024 * 1024)
        return values;
    bool inEntry = false;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inEntry || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        if (key.contains(QLatin1Char('[')) || values.contains(key))
            continue;
        const QString value = line.mid(eq + 1).trimmed();
        QString out;
        for (qsizetype i = 0; i < value.size(); ++i) {
            if (value[i] == u'\\' && i + 1 < value.size()) {
                const QChar n = value[++i];
                out += n == u's' ? QChar(u' ') : n == u'n' ? QChar(u'\n') : n == u't' ? QChar(u'\t')
                     : n == u'r' ? QChar(u'\r') : n;
            } else {
                out += value[i];
            }
        }
        values.insert(key, out);
    }
    return values;
}

} // namespace

AppRegistry &AppRegistry::shared()
{
    if (AppRegistry *installed = g_installed.load())
        return *installed;
    static ProcAppRegistry fallback;
    return fallback;
}

void AppRegistry::setShared(AppRegistry *registry)
{
    g_installed.store(registry);
}

ProcAppRegistry::ProcAppRegistry(QString procRoot)
    : m_procRoot(std::move(procRoot))
{
}

QList<AppProcess> ProcAppRegistry::runningProcesses() const
{
    QList<std::pair<qint64, AppProcess>> found;
    const uid_t me = ::getuid();
    const QStringList entries = QDir(m_procRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid || pid <= 0)
            continue;
        const QString dir = m_procRoot + QLatin1Char('/') + entry;
        struct stat st {};
        // Another user's processes are none of ours to list or activate.
        if (::stat(QFile::encodeName(dir).constData(), &st) != 0 || st.st_uid != me)
            continue;

        AppProcess app;
        app.pid = pid;
        const QString exe = QFile::symLinkTarget(dir + QStringLiteral("/exe"));
        if (!exe.isEmpty()) {
            app.executable = QFileInfo(exe).fileName();
        } else {
            QFile comm(dir + QStringLiteral("/comm"));
            if (comm.open(QIODevice::ReadOnly))
                app.executable = QString::fromUtf8(comm.readAll().trimmed());
        }
        QFile environFile(dir + QStringLiteral("/environ"));
        if (environFile.open(QIODevice::ReadOnly)) {
            const QByteArray environ = environFile.read(kMaxEnvironBytes);
            // Children inherit the launch variables; only the launched
            // process itself is that application.
            const QByteArray launchedPid = environValue(environ, "GIO_LAUNCHED_DESKTOP_FILE_PID");
            if (launchedPid.toLongLong() == pid)
                app.desktopId = desktopIdOfFile(QFile::decodeName(environValue(environ, "GIO_LAUNCHED_DESKTOP_FILE")));
        }
        if (app.executable.isEmpty() && app.desktopId.isEmpty())
            continue;
        found.append({pid, app});
    }
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<AppProcess> apps;
    apps.reserve(found.size());
    for (const auto &item : found)
        apps.append(item.second);
    return apps;
}

bool ProcAppRegistry::activate(const AppProcess &app, bool ignoringOtherApps)
{
    return m_activator ? m_activator->activate(app.pid, ignoringOtherApps) : false;
}

QStringList ProcAppRegistry::applicationFolders()
{
    QStringList folders;
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || !QDir::isAbsolutePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    folders << dataHome + QStringLiteral("/applications");
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty())
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString &dir : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir))
            folders << QDir::cleanPath(dir) + QStringLiteral("/applications");
    }
    return folders;
}

std::optional<QString> ProcAppRegistry::desktopFile(const QString &desktopId) const
{
    if (desktopId.isEmpty() || desktopId.contains(QLatin1Char('/')) || desktopId.startsWith(QLatin1Char('.')))
        return std::nullopt;
    for (const QString &folder : applicationFolders()) {
        const QString path = folder + QLatin1Char('/') + desktopId + QStringLiteral(".desktop");
        if (QFileInfo(path).isFile())
            return path;
    }
    return std::nullopt;
}

QStringList ProcAppRegistry::execArguments(const QString &exec, const QString &file)
{
    // Split by the desktop entry rules: double quotes group, and inside
    // them a backslash escapes ", `, $ and \. Field codes are dropped.
    QStringList args;
    QString current;
    bool inQuotes = false;
    bool hasToken = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (inQuotes) {
            if (c == u'\\' && i + 1 < exec.size()) {
                current += exec[++i];
            } else if (c == u'"') {
                inQuotes = false;
            } else {
                current += c;
            }
        } else if (c == u'"') {
            inQuotes = true;
            hasToken = true;
        } else if (c == u' ' || c == u'\t') {
            if (hasToken)
                args << current;
            current.clear();
            hasToken = false;
        } else {
            current += c;
            hasToken = true;
        }
    }
    if (inQuotes)
        return {};
    if (hasToken)
        args << current;

    QStringList out;
    bool fileGiven = file.isEmpty();
    for (QString arg : std::as_const(args)) {
        static const QStringList fieldCodes{"%f", "%F", "%u", "%U", "%i", "%c", "%k", "%d", "%D", "%n", "%N", "%v", "%m"};
        if (fieldCodes.contains(arg)) {
            if (!fileGiven && (arg == QLatin1String("%f") || arg == QLatin1String("%F"))) {
                out << file;
                fileGiven = true;
            } else if (!fileGiven && (arg == QLatin1String("%u") || arg == QLatin1String("%U"))) {
                out << QUrl::fromLocalFile(file).toString();
                fileGiven = true;
            }
            continue;
        }
        arg.replace(QLatin1String("%%"), QLatin1String("%"));
        out << arg;
    }
    return out;
}

bool ProcAppRegistry::launch(const QString &desktopId, const QString &file)
{
    const auto path = desktopFile(desktopId);
    if (!path)
        return false;
    const QHash<QString, QString> entry = desktopEntry(*path);
    if (entry.value(QStringLiteral("Hidden")) == QLatin1String("true"))
        return false;
    const QStringList args = execArguments(entry.value(QStringLiteral("Exec")), file);
    if (args.isEmpty())
        return false;
    // Started directly, never through a shell.
    return QProcess::startDetached(args.first(), args.mid(1));
}
