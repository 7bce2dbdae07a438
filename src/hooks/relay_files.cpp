#include "hooks/relay_files.h"

#include "hooks/agent_file_writer.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

static void initRelayResources()
{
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

void writeRelay(const QString &path, const QByteArray &text)
{
    if (text.isEmpty())
        return;
    AgentFileWriter::Options options;
    options.mode = 0755;
    options.followLinks = false;
    AgentFileWriter::replace(path, text, options);
    ::chmod(QFile::encodeName(path).constData(), 0755);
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

void RelayFiles::install(const QString &supportDir)
{
    QDir().mkpath(supportDir);
    ::chmod(QFile::encodeName(supportDir).constData(), 0700);
    const QString wrapper = supportDir + QStringLiteral("/bl-hook");
    writeRelay(wrapper, blHookShellWrapper());
    writeRelay(supportDir + QStringLiteral("/bl-hook.py"), blHookPythonGitHub());
}
