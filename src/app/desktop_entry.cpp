#include "app/desktop_entry.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

// Marks the entries this program wrote, so that a user's own is never replaced.
constexpr const char *kMarker = "X-Pebblo-Generated=true";

} // namespace

QString DesktopEntry::execArgument(const QString &path)
{
    // Quoted, with the four characters desktop files reserve inside quotes
    // escaped; "%" starts a field code and is doubled.
    QString out = QStringLiteral("\"");
    for (const QChar c : path) {
        // The file's own string escaping comes first: a quoted backslash is
        // four in the file, another reserved character takes two before it.
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\\\");
        else if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$'))
            out += QStringLiteral("\\\\");
        if (c == QLatin1Char('%'))
            out += QLatin1Char('%');
        out += c;
    }
    return out + QLatin1Char('"');
}

QByteArray DesktopEntry::content(const QString &program)
{
    const QString exec = execArgument(program);
    QString text = QStringLiteral(
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Pebblo\n"
        "Comment=See and answer your AI coding agents from the top of the screen\n"
        "Exec=%1\n"
        "Icon=utilities-terminal\n"
        "Terminal=false\n"
        "Categories=Development;Utility;\n"
        "StartupNotify=false\n"
        "Actions=Settings;\n"
        "%2\n"
        "\n"
        "[Desktop Action Settings]\n"
        "Name=Settings\n"
        "Exec=%1 --settings\n")
                       .arg(exec, QLatin1String(kMarker));
    return text.toUtf8();
}

bool DesktopEntry::install(const QString &applicationsDir, const QString &program, QString *error)
{
    const QString path = QDir(applicationsDir).filePath(QLatin1String(fileName));
    const QByteArray wanted = content(program);
    QFile current(path);
    if (current.exists()) {
        if (!current.open(QIODevice::ReadOnly)) {
            if (error)
                *error = current.errorString();
            return false;
        }
        const QByteArray existing = current.read(64 * 1024);
        if (existing == wanted)
            return true;
        if (!existing.contains(kMarker))
            return true; // the user's own entry
    }
    if (!QDir().mkpath(applicationsDir)) {
        if (error)
            *error = QStringLiteral("cannot make the folder ") + applicationsDir;
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(wanted) != wanted.size() || !file.flush() || !file.commit()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}
