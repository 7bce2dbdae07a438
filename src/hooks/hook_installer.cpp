/*
 * Adds and removes this program's relay command in Claude Code's settings.json, both as event
 * hooks and as the status line. Every command is built from hookBase(), and commandIsOurs()
 * recognises it again by taking the shell text apart, so the writing and the parsing side must
 * change together. Installing takes two steps: a preview computes the new bytes and keeps them in
 * pending members together with the bytes it read, and the matching write call stores them. Hook
 * removal reads and writes in one call, while status line removal goes through the preview. The
 * status queries read the file afresh and change nothing.
 */
#include "hooks/hook_installer.h"

#include <QCoreApplication>

#include "hooks/agent_file_writer.h"
#include "model/json_record.h"
#include "hooks/relay_files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStandardPaths>

#include <unistd.h>

// Lenient reader for status queries and the saved status line: a missing, unreadable or malformed
// file, or one whose top level is not an object, gives nothing instead of an exception.
// strictReadJSONObject() is the throwing counterpart.
std::optional<QJsonObject> parseObjectFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

namespace {


// One hook event to register, with the timeout that goes unchanged into its settings entry.
struct ClaudeEvent
{
    const char *name;
    int timeout;
};

// The 120 for PermissionRequest is tied to hooksNeedUpdate(), which reports a smaller whole number
// there as outdated. Raise both together, or existing installs will not be offered the new value.
const ClaudeEvent kClaudeEvents[] = {
    {"SessionStart", 10}, {"SessionEnd", 10}, {"UserPromptSubmit", 10}, {"PreToolUse", 10},
    {"PostToolUse", 10}, {"PostToolUseFailure", 10}, {"PermissionRequest", 120}, {"Notification", 10},
    {"Stop", 10}, {"StopFailure", 10}, {"SubagentStart", 10}, {"SubagentStop", 10},
};

QJsonObject entry(const QString &command, int timeout)
{
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("command")},
                       {QStringLiteral("command"), command},
                       {QStringLiteral("timeout"), timeout}};
}

// Decodes and encodes again to detect bytes that are not valid UTF-8: those become replacement
// characters, the round trip differs and the result is a null string rather than altered text.
QString readableText(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes)
        return QString();
    return text;
}

} // namespace

HookInstallerPaths HookInstallerPaths::fromEnvironment()
{
    HookInstallerPaths p;
    p.home = QDir::homePath();
    // The same folder as the hook server's: the relay finds the socket beside itself.
    p.supportDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Brimlet");
    return p;
}

HookInstaller::HookInstaller(HookInstallerPaths paths) : m_paths(std::move(paths)) {}

HookInstaller &HookInstaller::shared()
{
    // Built on first use and kept for the life of the process. Pending previews live in the
    // instance, so a preview and its write must go through the same one.
    static HookInstaller instance;
    return instance;
}

// `relative` is joined with a slash, so it must not start with one, and it is read as Latin-1, so
// keep it ASCII.
QString HookInstaller::home(const char *relative) const
{
    return m_paths.home + QLatin1Char('/') + QLatin1String(relative);
}

void HookInstaller::installHookScript()
{
    RelayFiles::install(m_paths.supportDir);
}

// ---- shared helpers ----

QString HookInstaller::shellQuoted(const QString &text)
{
    // Inside single quotes the shell expands nothing, and a quote cannot be escaped there. Each
    // one therefore closes the word, adds an escaped quote and opens it again: it's becomes
    // 'it'\''s'. quotedWord() undoes exactly this form.
    QString out = text;
    out.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

QString HookInstaller::scriptLiteral(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('"'))
            out += QStringLiteral("\\\"");
        else if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (u < 0x20 || u == 0x7f || u == 0x2028 || u == 0x2029)
            out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

QString HookInstaller::hookBase() const
{
    // When the relay file is gone the test succeeds and the command ends with status 0, so a
    // leftover entry does not fail the agent. When it exists, its own status is the result. The
    // path comes last so that callers can append arguments such as " --ask". relayOfCommand()
    // matches this text literally.
    const QString relay = shellQuoted(m_paths.hookScriptPath());
    return QStringLiteral("[ ! -f ") + relay + QStringLiteral(" ] || /bin/sh ") + relay;
}

namespace {

// A single-quoted shell word at `at`, as shellQuoted writes it ('…' pieces
// joined by \'); `at` moves past it. Nothing when there is none.
std::optional<QString> quotedWord(const QString &c, qsizetype &at)
{
    // Works on a copy of the position, so `at` stays put when no complete word is found.
    qsizetype i = at;
    if (i >= c.size() || c.at(i) != QLatin1Char('\''))
        return std::nullopt;
    QString out;
    for (;;) {
        const qsizetype end = c.indexOf(QLatin1Char('\''), i + 1);
        if (end < 0)
            return std::nullopt;
        out += c.mid(i + 1, end - i - 1);
        i = end + 1;
        // After a closing quote, the three characters \'' mean that the word goes on with a
        // literal quote. In 'it'\''s' the first piece ends at index 3, the match starts at 4, and
        // adding 2 puts i on the reopening quote at 6. The next piece ends at 8, giving it's with
        // `at` at 9.
        if (c.mid(i, 3) != QLatin1String("\\''"))
            break;
        out += QLatin1Char('\'');
        i += 2;
    }
    at = i;
    return out;
}

// The relay path of a command in one of the forms the installers have
// written, with `at` just past it.
std::optional<QString> relayOfCommand(const QString &c, qsizetype &at)
{
    qsizetype i = 0;
    if (c.startsWith(QLatin1String("[ ! -f "))) {
        // The length of the prefix just matched, which leaves i on the opening quote of the tested
        // path. The 8 for "/bin/sh " below works the same way.
        i = 7;
        const auto tested = quotedWord(c, i);
        const QLatin1String between(" ] || /bin/sh ");
        if (!tested || c.mid(i, between.size()) != between)
            return std::nullopt;
        i += between.size();
        const auto run = quotedWord(c, i);
        // Both words must name the same file. A command that tests one path and runs another was
        // not written by hookBase().
        if (!run || *run != *tested)
            return std::nullopt;
        at = i;
        return run;
    }
    // The interpreter prefix is optional: without it i stays 0 and a bare quoted path is accepted
    // too.
    if (c.startsWith(QLatin1String("/bin/sh ")))
        i = 8;
    // mid() gives an empty string past the end, so a command that stops right after the prefix
    // falls through to quotedWord(), which finds nothing.
    if (c.mid(i, 1) == QLatin1String("\"")) {
        // An early form: the path in double quotes, with nothing the shell
        // would expand inside.
        const qsizetype end = c.indexOf(QLatin1Char('"'), i + 1);
        const QString word = end < 0 ? QString() : c.mid(i + 1, end - i - 1);
        if (end < 0 || word.contains(QLatin1Char('\\')) || word.contains(QLatin1Char('$')) || word.contains(QLatin1Char('`')))
            return std::nullopt;
        at = end + 1;
        return word;
    }
    const auto word = quotedWord(c, i);
    at = i;
    return word;
}

} // namespace

bool HookInstaller::commandIsOurs(const QJsonValue &command, const QString &marker) const
{
    // Decides ownership by the path that is run, not by a substring search, so a user's command
    // that merely mentions the relay is left alone. An empty marker accepts any arguments;
    // otherwise the marker must occur somewhere in the command.
    if (!command.isString())
        return false;
    const QString c = command.toString();
    qsizetype end = 0;
    const auto relay = relayOfCommand(c, end);
    // The path must be a whole shell word: '/x/bl-hook' --ask passes, while '/x/bl-hook'.old is
    // refused because the shell would join the suffix to the path.
    if (!relay || (end < c.size() && c.at(end) != QLatin1Char(' ')))
        return false;
    // This relay, or ours in the support folder of another data folder (an
    // install made with another XDG_DATA_HOME).
    const bool ours = *relay == m_paths.hookScriptPath()
        || (relay->startsWith(QLatin1Char('/')) && relay->endsWith(QLatin1String("/Brimlet/bl-hook")));
    return ours && (marker.isEmpty() || c.contains(marker));
}

bool HookInstaller::commandIsOlderForm(const QJsonValue &command) const
{
    // Current means exactly hookBase(), or hookBase() followed by a space and arguments. One of
    // ours in today's syntax but with the relay in another data folder counts as older too, since
    // its path differs.
    const QString c = command.toString();
    return commandIsOurs(command) && c != hookBase() && !c.startsWith(hookBase() + QLatin1Char(' '));
}

QJsonArray HookInstaller::removeBlHookEntries(const QJsonArray &groups) const
{
    // Copies the list without our commands, whether a command sits directly in the group or in its
    // nested "hooks" list. Groups of any other shape are passed through unchanged, so user
    // settings not understood here survive.
    QJsonArray out;
    for (const QJsonValue &value : groups) {
        const QJsonObject group = value.toObject();
        if (commandIsOurs(group.value(QStringLiteral("command"))))
            continue;
        const QJsonValue hooks = group.value(QStringLiteral("hooks"));
        if (isObjectList(hooks)) {
            QJsonArray kept;
            for (const QJsonValue &e : hooks.toArray())
                if (!commandIsOurs(e.toObject().value(QStringLiteral("command"))))
                    kept.append(e);
            // A group left with no commands is dropped whole. One shared with user commands keeps
            // those, and its other keys such as "matcher" stay through the copy.
            if (kept.isEmpty())
                continue;
            QJsonObject copy = group;
            copy.insert(QStringLiteral("hooks"), kept);
            out.append(copy);
            continue;
        }
        out.append(value);
    }
    return out;
}

QJsonObject HookInstaller::strictReadJSONObject(const QString &path, const QString &label)
{
    // A missing file counts as an empty object, so a first install can start from nothing. A file
    // that exists must be readable and hold a valid object, otherwise this throws; treating it as
    // empty would let a later write replace the user's content.
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        throw InstallerError(QStringLiteral("Pebblo"), 2,
                             QCoreApplication::translate("Settings", "%1 cannot be read — Pebblo has not touched it.").arg(label));
    QJsonParseError err;
    const QByteArray bytes = file.readAll();
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        throw InstallerError(QStringLiteral("Pebblo"), 2,
                             QCoreApplication::translate("Settings", "%1 is not valid JSON — Pebblo has not touched it.").arg(label));
    // QJsonObject holds one value per key, so writing such a file back would silently drop the
    // other value.
    if (jsonHasDuplicateKeys(bytes))
        throw InstallerError(QStringLiteral("Pebblo"), 2,
                             QCoreApplication::translate("Settings", "%1 names a key twice — Pebblo has not touched it.").arg(label));
    return doc.object();
}

void HookInstaller::writeJSONFile(const QByteArray &bytes, const QString &path, const QString &suffix)
{
    AgentFileWriter::Options options;
    options.backupStem = suffix;
    const AgentFileWriter::Outcome out = AgentFileWriter::replace(path, bytes, options);
    if (out.ok)
        return;
    // A failed backup gets its own code and message. Other failures carry the system error number
    // under the POSIX domain.
    if (out.failedStep == AgentFileWriter::Step::Backup)
        throw InstallerError(QStringLiteral("Pebblo"), 3,
                             QCoreApplication::translate("Settings", "Could not back up %1: %2").arg(QFileInfo(path).fileName(), out.errorText()));
    throw InstallerError(QStringLiteral("POSIX"), out.error,
                         QCoreApplication::translate("Settings", "Could not write %1: %2").arg(path, out.errorText()));
}

QString HookInstaller::sha256Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// ---- Claude Code hooks ----

QString HookInstaller::previewClaudeHooks()
{
    // Computes the new settings and keeps them pending; the file itself is not written here.
    const QString path = home(".claude/settings.json");
    const QString name = QStringLiteral("settings.json");
    const ClaudeSettingsFile::Read read = ClaudeSettingsFile::read(path);
    const QString relay = hookBase();
    QJsonObject settings = read.object;
    QJsonObject hooks = ClaudeSettingsFile::hooks(settings, name);
    for (const ClaudeEvent &ev : kClaudeEvents) {
        const QString event = QLatin1String(ev.name);
        // Our earlier entries go out before the new one is appended, so installing again replaces
        // them instead of running the relay twice per event, and user groups keep their order
        // ahead of ours.
        QJsonArray groups = removeBlHookEntries(ClaudeSettingsFile::hookGroups(hooks, event, name));
        groups.append(QJsonObject{{QStringLiteral("hooks"), QJsonArray{entry(relay, ev.timeout)}}});
        hooks.insert(event, groups);
    }
    // This has to follow the loop, whose removal step for PreToolUse would strip the group again.
    // PreToolUse thus ends with two groups of ours: one without a matcher, and this one for
    // AskUserQuestion with --ask and a longer timeout.
    QJsonArray pre = hooks.value(QStringLiteral("PreToolUse")).toArray();
    pre.append(QJsonObject{{QStringLiteral("matcher"), QStringLiteral("AskUserQuestion")},
                           {QStringLiteral("hooks"), QJsonArray{entry(relay + QStringLiteral(" --ask"), 130)}}});
    hooks.insert(QStringLiteral("PreToolUse"), pre);
    settings.insert(QStringLiteral("hooks"), hooks);
    const QByteArray bytes = pebbloJson(settings, true);
    // The write uses these very bytes, so what is stored is what was shown. The bytes read go
    // along with them to identify the file state the edit was based on.
    _pendingHooksData = bytes;
    _pendingHooksOriginal = read.bytes;
    return readableText(bytes);
}

void HookInstaller::writeClaudeHooks()
{
    // Without a pending preview this does nothing, which also covers a second call after a
    // successful write.
    if (!_pendingHooksData)
        return;
    ClaudeSettingsFile::write(*_pendingHooksData, home(".claude/settings.json"), _pendingHooksOriginal);
    // Reached only when the write did not throw; after a failure the preview stays pending.
    _pendingHooksData.reset();
    _pendingHooksOriginal.reset();
}

void HookInstaller::uninstallClaudeHooks()
{
    const QString path = home(".claude/settings.json");
    const ClaudeSettingsFile::Read read = ClaudeSettingsFile::read(path);
    QJsonObject settings = read.object;
    const QJsonValue hv = settings.value(QStringLiteral("hooks"));
    // With no hooks object there is nothing to remove, and the file is not rewritten.
    if (!hv.isObject())
        return;
    QJsonObject hooks = hv.toObject();
    // keys() returns a separate list, so removing events inside the loop does not disturb the
    // iteration.
    for (const QString &key : hooks.keys()) {
        const QJsonValue v = hooks.value(key);
        if (!isObjectList(v))
            continue;
        const QJsonArray kept = removeBlHookEntries(v.toArray());
        // An event left without groups loses its key instead of staying behind as an empty array.
        // The "hooks" object itself is written back even when it ends up empty.
        if (kept.isEmpty())
            hooks.remove(key);
        else
            hooks.insert(key, kept);
    }
    settings.insert(QStringLiteral("hooks"), hooks);
    ClaudeSettingsFile::write(pebbloJson(settings, true), path, read.bytes);
}

bool HookInstaller::claudeHooksInstalled() const
{
    // SessionStart stands for the whole set: one command of ours in a nested list there counts as
    // installed, and the other events are not looked at. An unreadable file reports false.
    const auto settings = parseObjectFile(home(".claude/settings.json"));
    if (!settings)
        return false;
    const QJsonValue start = settings->value(QStringLiteral("hooks")).toObject().value(QStringLiteral("SessionStart"));
    if (!isObjectList(start))
        return false;
    for (const QJsonValue &g : start.toArray()) {
        const QJsonValue hooks = g.toObject().value(QStringLiteral("hooks"));
        if (!isObjectList(hooks))
            continue;
        for (const QJsonValue &e : hooks.toArray())
            if (commandIsOurs(e.toObject().value(QStringLiteral("command"))))
                return true;
    }
    return false;
}

bool HookInstaller::hooksNeedUpdate() const
{
    // Judges two places. In PermissionRequest, an older command form or a short timeout means an
    // update is due; in PreToolUse, a missing AskUserQuestion entry of ours does. Hooks that are
    // not installed at all give false, not true.
    const auto settings = parseObjectFile(home(".claude/settings.json"));
    if (!settings || !settings->value(QStringLiteral("hooks")).isObject())
        return false;
    const QJsonObject hooks = settings->value(QStringLiteral("hooks")).toObject();
    bool found = false;
    const QJsonValue perm = hooks.value(QStringLiteral("PermissionRequest"));
    if (isObjectList(perm)) {
        for (const QJsonValue &g : perm.toArray()) {
            const QJsonValue list = g.toObject().value(QStringLiteral("hooks"));
            if (!isObjectList(list))
                continue;
            for (const QJsonValue &e : list.toArray()) {
                const QJsonObject o = e.toObject();
                if (!commandIsOurs(o.value(QStringLiteral("command"))))
                    continue;
                // An older command form fails the agent when the relay is gone.
                if (commandIsOlderForm(o.value(QStringLiteral("command"))))
                    return true;
                const QJsonValue t = o.value(QStringLiteral("timeout"));
                // Only whole numbers are compared: 60 asks for an update, 120 does not, and 60.5
                // or a missing timeout is passed over.
                if (t.isDouble() && t.toDouble() == double(qint64(t.toDouble())) && t.toDouble() < 120)
                    return true;
                found = true;
            }
        }
    }
    // No permission hook of ours means not installed, which is a matter for installing rather than
    // updating.
    if (!found)
        return false;
    const QJsonValue pre = hooks.value(QStringLiteral("PreToolUse"));
    const QJsonArray groups = isObjectList(pre) ? pre.toArray() : QJsonArray();
    for (const QJsonValue &g : groups) {
        const QJsonObject o = g.toObject();
        if (o.value(QStringLiteral("matcher")) != QJsonValue(QStringLiteral("AskUserQuestion")))
            continue;
        const QJsonValue list = o.value(QStringLiteral("hooks"));
        if (!isObjectList(list))
            continue;
        for (const QJsonValue &e : list.toArray())
            if (commandIsOurs(e.toObject().value(QStringLiteral("command"))))
                return false;
    }
    // The permission hook is current but no AskUserQuestion group runs our relay, so the install
    // lacks that part.
    return true;
}

// ---- Claude Code status line ----

QString HookInstaller::statusLinePreviousURL() const
{
    // Holds just the former "statusLine" object, not the whole settings file. It is written when
    // ours replaces another command and read back on removal.
    return m_paths.supportDir + QStringLiteral("/statusline-previous.json");
}

// Prepares either the install or, with false, the removal, and returns a before and after text.
// writeStatusLine() then carries out whichever was previewed last.
QString HookInstaller::previewStatusLine(bool install)
{
    const QString path = home(".claude/settings.json");
    const ClaudeSettingsFile::Read read = ClaudeSettingsFile::read(path);
    const QString command = hookBase() + QStringLiteral(" --statusline");
    _pendingPreviousData.reset();
    _pendingDeletePrevious = false;
    QJsonObject settings = read.object;
    const QJsonValue sv = settings.value(QStringLiteral("statusLine"));
    const std::optional<QJsonObject> current = sv.isObject() ? std::optional<QJsonObject>(sv.toObject()) : std::nullopt;
    std::optional<QJsonObject> next;
    std::optional<QByteArray> previous;
    bool deletePrevious = false;
    // Without a status line object this is a null value, which fails both isString() and
    // commandIsOurs() and so leads to the fresh-object case on install.
    const QJsonValue cmd = current ? current->value(QStringLiteral("command")) : QJsonValue();
    if (install) {
        const QFileInfo py(m_paths.python3);
        if (!py.isFile() || !py.isExecutable())
            throw InstallerError(QStringLiteral("Pebblo"), 5,
                                 QCoreApplication::translate("Settings", "Python 3 is required but %1 is missing or not executable. Run: sudo apt install python3").arg(m_paths.python3));
        // Someone else's command is replaced while the object's other keys stay, and the full
        // former object is set aside. If the command is already ours it is merely refreshed and
        // nothing is set aside; otherwise our own line would overwrite the saved former one and
        // removal could not bring it back.
        if (cmd.isString() && !commandIsOurs(cmd)) {
            next = *current;
            next->insert(QStringLiteral("command"), command);
            previous = pebbloJson(*current, true);
        } else if (cmd.isString()) {
            next = *current;
            next->insert(QStringLiteral("command"), command);
        } else {
            next = QJsonObject{{QStringLiteral("type"), QStringLiteral("command")},
                               {QStringLiteral("command"), command}};
        }
    } else if (commandIsOurs(cmd)) {
        // Removal restores the saved line. If none can be read, `next` stays empty and the
        // "statusLine" key is dropped.
        if (const auto saved = parseObjectFile(statusLinePreviousURL())) {
            next = *saved;
            deletePrevious = true;
        }
    } else {
        // The present status line object does not run our relay, so removal keeps it.
        next = current;
    }
    if (next)
        settings.insert(QStringLiteral("statusLine"), *next);
    else
        settings.remove(QStringLiteral("statusLine"));
    _pendingStatusLineData = pebbloJson(settings, false);
    _pendingStatusLineOriginal = read.bytes;
    _pendingPreviousData = previous;
    _pendingDeletePrevious = deletePrevious;
    auto slJSON = [](const std::optional<QJsonObject> &o) {
        if (!o)
            return QStringLiteral("(none)");
        const QString text = readableText(pebbloJson(*o, true)).trimmed();
        return text.isEmpty() ? QStringLiteral("(none)") : text;
    };
    return QStringLiteral("statusLine\nBefore:\n") + slJSON(current) + QStringLiteral("\n\nAfter:\n") + slJSON(next);
}

void HookInstaller::writeStatusLine()
{
    // Nothing previewed, nothing to do.
    if (!_pendingStatusLineData)
        return;
    const QString settingsPath = home(".claude/settings.json");
    if (_pendingPreviousData) {
        // The former line is saved before ours replaces it, so that a failed
        // save cannot lose it; nothing is saved for a file changed since
        // the preview.
        if (ClaudeSettingsFile::read(settingsPath).bytes != _pendingStatusLineOriginal)
            throw ClaudeSettingsFile::Failure(ClaudeSettingsFile::Failure::changed, QStringLiteral("settings.json"));
        // The former command runs in every status line: keep it private.
        AgentFileWriter::Options options;
        // Octal: read and write for the owner, no access for group or others.
        options.mode = 0600;
        options.followLinks = false;
        const AgentFileWriter::Outcome out = AgentFileWriter::replace(statusLinePreviousURL(), *_pendingPreviousData, options);
        if (!out.ok)
            throw InstallerError(QStringLiteral("POSIX"), out.error,
                                 QCoreApplication::translate("Settings", "Could not save the former status line to %1: %2 — Pebblo has not touched settings.json.")
                                     .arg(statusLinePreviousURL(), out.errorText()));
        try {
            ClaudeSettingsFile::write(*_pendingStatusLineData, settingsPath, _pendingStatusLineOriginal);
        } catch (...) {
            // The settings still hold the former line, so the copy just saved has no purpose and
            // is taken back. The exception then goes on to the caller.
            QFile::remove(statusLinePreviousURL());
            throw;
        }
    } else {
        ClaudeSettingsFile::write(*_pendingStatusLineData, settingsPath, _pendingStatusLineOriginal);
    }
    // The saved line is deleted only after the settings that restore it are written. In the
    // opposite order a failed write would lose the sole copy.
    if (_pendingDeletePrevious)
        QFile::remove(statusLinePreviousURL());
    // An exception above skips these resets, so a failed write leaves the preview pending.
    _pendingStatusLineData.reset();
    _pendingStatusLineOriginal.reset();
    _pendingPreviousData.reset();
    _pendingDeletePrevious = false;
}

bool HookInstaller::statusLineInstalled() const
{
    // Ownership is judged by commandIsOurs(), so an older command form or a relay in another data
    // folder also counts as installed.
    const auto settings = parseObjectFile(home(".claude/settings.json"));
    if (!settings)
        return false;
    const QJsonValue sl = settings->value(QStringLiteral("statusLine"));
    return sl.isObject() && commandIsOurs(sl.toObject().value(QStringLiteral("command")));
}
