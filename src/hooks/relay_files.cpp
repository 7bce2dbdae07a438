/*
 * Reads the two relay scripts from the Qt resources built into the program and writes them as
 * executables into the support folder. The install step takes each text from the public accessor
 * and hands it to the shared file writer.
 */
#include "hooks/relay_files.h"

#include "hooks/agent_file_writer.h"
#include "platform/app_log.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

static void initRelayResources()
{
    // The macro declares an outside function, so it has to be expanded in the global namespace;
    // that is why this helper stands above the anonymous one.
    Q_INIT_RESOURCE(relay);
}

namespace {

QByteArray resource(const char *name)
{
    static const bool once = (initRelayResources(), true);
    (void)once;
    QFile file(QStringLiteral(":/relay/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool writeRelay(const QString &path, const QByteArray &text)
{
    // An unreadable resource arrives here as empty text; stopping now keeps an installed relay
    // from being replaced by an empty file.
    if (text.isEmpty())
        return false;
    AgentFileWriter::Options options;
    options.mode = 0755;
    options.followLinks = false;
    const AgentFileWriter::Outcome out = AgentFileWriter::replace(path, text, options);
    if (!out.ok) {
        appendAppLog(QStringLiteral("bl.log"),
                     QStringLiteral("Could not write the relay %1: %2").arg(path, out.errorText()));
        return false;
    }
    return true;
}

} // namespace

QByteArray RelayFiles::blHookShellWrapper()
{
    return resource("bl-hook");
}

QByteArray RelayFiles::blHookPythonGitHub()
{
    return resource("bl-hook.py");
}

bool RelayFiles::install(const QString &supportDir)
{
    QDir().mkpath(supportDir);
    ::chmod(QFile::encodeName(supportDir).constData(), 0700);
    const bool wrapper = writeRelay(supportDir + QStringLiteral("/bl-hook"), blHookShellWrapper());
    const bool relay = writeRelay(supportDir + QStringLiteral("/bl-hook.py"), blHookPythonGitHub());
    return wrapper && relay;
}
