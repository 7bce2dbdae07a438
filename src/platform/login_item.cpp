#include "platform/login_item.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

XdgAutostartItem::XdgAutostartItem(QString executable, QString folder)
    : m_executable(std::move(executable))
    , m_folder(std::move(folder))
{
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

QString XdgAutostartItem::entryPath() const
{
    return m_folder + QStringLiteral("/pebblo.desktop");
}

QByteArray XdgAutostartItem::entryText(const QString &executable)
{
    // Exec takes a quoted argument; inside quotes the desktop-entry rules
    // escape ", `, $ and \ with a backslash.
    QString quoted;
    for (QChar c : executable) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // A literal % must be doubled in Exec.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    QByteArray text = "[Desktop Entry]\nType=Application\nName=Pebblo\n";
    text += "Exec=\"" + quoted.toUtf8() + "\"\n";
    text += "X-GNOME-Autostart-enabled=true\nTerminal=false\n";
    return text;
}

bool XdgAutostartItem::enabled() const
{
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.read(64 * 1024);
    return !text.contains("\nHidden=true") && !text.startsWith("Hidden=true");
}

std::optional<QString> XdgAutostartItem::setEnabled(bool enabled)
{
    if (!enabled) {
        QFile file(entryPath());
        if (!file.exists() || file.remove())
            return std::nullopt;
        return QStringLiteral("Could not remove %1: %2").arg(entryPath(), file.errorString());
    }
    if (!QDir().mkpath(m_folder))
        return QStringLiteral("Could not create %1").arg(m_folder);
    QSaveFile file(entryPath());
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Could not write %1: %2").arg(entryPath(), file.errorString());
    const QByteArray text = entryText(m_executable);
    if (file.write(text) != text.size() || !file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return QStringLiteral("Could not write %1: %2").arg(entryPath(), why);
    }
    if (!file.commit())
        return QStringLiteral("Could not write %1: %2").arg(entryPath(), file.errorString());
    return std::nullopt;
}
