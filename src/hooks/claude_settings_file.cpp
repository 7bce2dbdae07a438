/*
 * Reads a JSON settings file strictly and writes it back only while the file on disk still equals
 * what the caller saw. read returns the parsed object together with the raw bytes; those bytes
 * come back to write as `expecting`, which compares them with the file before AgentFileWriter
 * replaces it. hooks and hookGroups pick out nested members and throw on an odd type instead of
 * treating it as empty. Refusals are thrown as Failure, whose text comes from describe.
 */
#include "hooks/claude_settings_file.h"

#include <QCoreApplication>

#include "hooks/agent_file_writer.h"
#include "model/json_record.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {


// The switch has no default label, so a compiler can warn when a new case lacks its text; the
// empty string is for values outside the enum.
QString describe(ClaudeSettingsFile::Failure::Case kind, const QString &name)
{
    using F = ClaudeSettingsFile::Failure;
    switch (kind) {
    case F::unreadable:
        return QCoreApplication::translate("Settings", "%1 cannot be read — Pebblo has not touched it.").arg(name);
    case F::invalid:
        return QCoreApplication::translate("Settings", "%1 is not valid JSON — Pebblo has not touched it.").arg(name);
    case F::changed:
        return QCoreApplication::translate("Settings", "%1 changed since the preview. Nothing was written — review it again.").arg(name);
    case F::backupFailed:
        return QCoreApplication::translate("Settings", "Could not back up %1. Nothing was written.").arg(name);
    case F::writeFailed:
        return QCoreApplication::translate("Settings", "Could not write %1. The original is untouched.").arg(name);
    case F::duplicateKeys:
        return QCoreApplication::translate("Settings", "%1 names a key twice — Pebblo has not touched it.").arg(name);
    case F::unexpectedHooks:
        return QCoreApplication::translate("Settings", "%1: \"hooks\" has an unexpected type — Pebblo has not touched it.").arg(name);
    }
    return {};
}

// Tests for the four whitespace characters of JSON. Empty input counts as blank.
bool onlyBlanks(const QByteArray &bytes)
{
    for (char c : bytes)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return false;
    return true;
}

} // namespace

// The base class is built before the members, so describe reads the parameter `name` before it is
// moved into the field. Moving it any earlier would leave the message without a file name.
ClaudeSettingsFile::Failure::Failure(Case kind, QString name)
    : InstallerError(QStringLiteral("ClaudeSettingsFile"), int(kind), describe(kind, name)), kind(kind),
      name(std::move(name))
{
}

QByteArray pebbloJson(const QJsonObject &object, bool escapeSlashes)
{
    QByteArray out = QJsonDocument(object).toJson(QJsonDocument::Indented);
    // A slash can occur in JSON text only inside strings, so replacing it after serialising
    // changes no structure: "a/b" becomes "a\/b", which parses to the same value.
    if (escapeSlashes)
        out.replace("/", "\\/");
    return out;
}

ClaudeSettingsFile::Read ClaudeSettingsFile::read(const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    // A missing file yields no bytes at all, which write takes as "must still be missing".
    // exists() follows links, so a dangling link needs the second test; it then fails to open and
    // is reported as unreadable.
    if (!info.exists() && !info.isSymLink())
        return {};
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        throw Failure(Failure::unreadable, name);
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before an error, so without this check a partial read could
    // pass for the file's content.
    if (file.error() != QFileDevice::NoError)
        throw Failure(Failure::unreadable, name);
    // A blank file counts as an empty object but keeps its bytes, so write can tell it from a
    // missing file.
    if (onlyBlanks(bytes))
        return {QJsonObject(), bytes};
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        throw Failure(Failure::invalid, name);
    // Parsing keeps one of the twice-named keys; a rewrite would drop the rest.
    if (jsonHasDuplicateKeys(bytes))
        throw Failure(Failure::duplicateKeys, name);
    return {doc.object(), bytes};
}

QJsonObject ClaudeSettingsFile::hooks(const QJsonObject &settings, const QString &name)
{
    // Only an absent member means "no hooks"; one that is present but null or a list throws.
    if (!settings.contains(QStringLiteral("hooks")))
        return {};
    const QJsonValue v = settings.value(QStringLiteral("hooks"));
    if (!v.isObject())
        throw Failure(Failure::unexpectedHooks, name);
    return v.toObject();
}

QJsonArray ClaudeSettingsFile::hookGroups(const QJsonObject &hooks, const QString &event, const QString &name)
{
    if (!hooks.contains(event))
        return {};
    const QJsonValue v = hooks.value(event);
    // An absent event gives an empty array, while a present one that fails isObjectList throws, so
    // the caller cannot mistake unusable content for none.
    if (!isObjectList(v))
        throw Failure(Failure::unexpectedHooks, name);
    return v.toArray();
}

std::optional<QString> ClaudeSettingsFile::write(const QByteArray &bytes, const QString &path,
                                                 const std::optional<QByteArray> &expecting)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    std::optional<QByteArray> current;
    if (info.exists()) {
        QFile file(path);
        if (info.isDir() || !file.open(QIODevice::ReadOnly))
            throw Failure(Failure::unreadable, name);
        current = file.readAll();
    }
    // Existence and content must both match. If the caller saw no file and an empty one has
    // appeared since, this is a change as well, because no bytes and zero bytes differ.
    if (current.has_value() != expecting.has_value() || (current && *current != *expecting))
        throw Failure(Failure::changed, name);
    AgentFileWriter::Options options;
    options.backupStem = name;
    const AgentFileWriter::Outcome out = AgentFileWriter::replace(path, bytes, options);
    if (!out.ok) {
        // Only a failed backup has its own case; a failure in another step is reported as
        // writeFailed.
        if (out.failedStep == AgentFileWriter::Step::Backup)
            throw Failure(Failure::backupFailed, name);
        throw Failure(Failure::writeFailed, name);
    }
    return out.backupPath;
}
