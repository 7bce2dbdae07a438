/*
 * Reads the settings file in the home folder and follows it down to the status-line command,
 * giving false at the first step that does not hold.
 */
#include "state/status_line.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Far beyond any real settings file; a bigger one is not read.
constexpr qint64 maxSettingsBytes = 4 * 1024 * 1024;
} // namespace

bool statusLineInstalled(const QString &homeDir)
{
    const QString home = homeDir.isEmpty() ? QDir::homePath() : homeDir;
    QFile file(home + QStringLiteral("/.claude/settings.json"));
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxSettingsBytes)
        return false;
    // Asks for one byte beyond the limit, so a file that grew after the size check is still
    // noticed: 4194304 bytes pass, 4194305 do not.
    const QByteArray bytes = file.read(maxSettingsBytes + 1);
    if (bytes.size() > maxSettingsBytes)
        return false;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonValue statusLine = document.object().value(QLatin1String("statusLine"));
    if (!statusLine.isObject())
        return false;
    const QJsonValue command = statusLine.toObject().value(QLatin1String("command"));
    return command.isString() && command.toString().contains(QLatin1String("bl-hook"));
}
