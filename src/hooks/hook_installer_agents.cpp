// Installers of the agents configured through a JSON file of hook entries:
// Gemini CLI, Codex and Muse Code (one family), Antigravity and Copilot CLI.
#include "hooks/hook_installer.h"

#include <QCoreApplication>

#include "hooks/agent_file_writer.h"
#include "model/json_record.h"
#include "hooks/codex_plan_gauge.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QProcess>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString kRelayName = QStringLiteral("bl-hook");

struct FamilyEvent
{
    const char *fileEvent;
    const char *relayEvent; // passed after the agent name; nullptr for none
    int timeout;
    const char *statusMessage;
};

struct HookFamily
{
    const char *relPath;
    const char *label;
    const char *agent;
    const char *suffix;
    const char *noop;
    bool matcher;
    bool groupCommandCounts;
    bool schemaVersion;
    std::vector<FamilyEvent> events;
};

const HookFamily &familyOf(int which)
{
    static const HookFamily specs[] = {
        {".gemini/settings.json", "~/.gemini/settings.json", "gemini", "settings.json",
         "No Gemini CLI hooks to remove.", true, true, false,
         {{"SessionStart", "SessionStart", 10000, nullptr},
          {"SessionEnd", "SessionEnd", 10000, nullptr},
          {"BeforeTool", "PreToolUse", 5000, nullptr},
          {"AfterTool", "PostToolUse", 5000, nullptr},
          {"BeforeAgent", "UserPromptSubmit", 5000, nullptr},
          {"AfterAgent", "Stop", 5000, nullptr}}},
        {".codex/hooks.json", "~/.codex/hooks.json", "codex", "hooks.json", "No Codex hooks to remove.", false,
         false, false,
         {{"SessionStart", nullptr, 10, nullptr},
          {"UserPromptSubmit", nullptr, 10, nullptr},
          {"PreToolUse", nullptr, 10, nullptr},
          {"PermissionRequest", nullptr, 120, "Waiting for your answer in the notch (Pebblo)"},
          {"PostToolUse", nullptr, 10, nullptr},
          {"Stop", nullptr, 10, nullptr},
          {"SubagentStart", nullptr, 10, nullptr},
          {"SubagentStop", nullptr, 10, nullptr},
          {"Interrupt", nullptr, 3, nullptr},
          {"SessionEnd", nullptr, 3, nullptr}}},
        {".config/muse/settings.json", "~/.config/muse/settings.json", "muse", "settings.json",
         "No Muse Code hooks to remove.", true, true, true,
         {{"SessionStart", "SessionStart", 10000, nullptr},
          {"UserPromptSubmit", "UserPromptSubmit", 5000, nullptr},
          {"PreToolUse", "PreToolUse", 5000, nullptr},
          {"PermissionRequest", "PermissionRequest", 120000, nullptr},
          {"PostToolUse", "PostToolUse", 5000, nullptr},
          {"Stop", "Stop", 5000, nullptr},
          {"SessionEnd", "SessionEnd", 3000, nullptr}}},
    };
    return specs[which];
}

QByteArray currentBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Bytes for the fingerprint at a preview: a missing file is zero bytes, an
// unreadable one is an error.
QByteArray previewBytes(const QString &path, const QString &label)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        throw InstallerError(QStringLiteral("Pebblo"), 2,
                             QCoreApplication::translate("Settings", "%1 cannot be read — Pebblo has not touched it.").arg(label));
    return file.readAll();
}

InstallerError hooksTypeError(const QString &label)
{
    return InstallerError(QStringLiteral("Pebblo"), 2,
                          QCoreApplication::translate("Settings", "%1: \"hooks\" has an unexpected type — Pebblo has not touched it.").arg(label));
}

InstallerError eventTypeError(const QString &label, const QString &event)
{
    return InstallerError(QStringLiteral("Pebblo"), 2,
                          QCoreApplication::translate("Settings", "%1: \"hooks\"[\"%2\"] has an unexpected type — Pebblo has not touched it.").arg(label, event));
}

InstallerError changedError(const QString &label)
{
    return InstallerError(QStringLiteral("Pebblo"), 1,
                          QCoreApplication::translate("Settings", "%1 changed since preview. Refresh and try again.").arg(label));
}

QString readableText(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    return text.toUtf8() == bytes ? text : QString();
}

QString snakeCase(const QString &event)
{
    QString out;
    for (int i = 0; i < event.size(); ++i) {
        const QChar c = event.at(i);
        if (c.isUpper() && i > 0)
            out += QLatin1Char('_');
        out += c.toLower();
    }
    return out;
}

} // namespace

const QString HookInstaller::codexTrustNotice = QStringLiteral(
    "Codex runs new hooks only after you trust them: at its next interactive start, choose "
    "\"Trust all and continue\" when it says \"Hooks need review\". Until then Codex sends nothing to Pebblo.");

QString HookInstaller::codexHooksURL() const { return home(".codex/hooks.json"); }
QString HookInstaller::museSettingsURL() const { return home(".config/muse/settings.json"); }
QString HookInstaller::copilotHooksURL() const { return home(".copilot/hooks/pebblo.json"); }

HookInstaller::Pending &HookInstaller::pendingOf(Family f)
{
    switch (f) {
    case Family::Gemini: return _pendingGemini;
    case Family::Codex: return _pendingCodex;
    case Family::Muse: break;
    }
    return _pendingMuse;
}

bool HookInstaller::familyInstalled(Family f) const
{
    const HookFamily &s = familyOf(int(f));
    const auto object = parseObjectFile(home(s.relPath));
    if (!object)
        return false;
    const QJsonValue hv = object->value(QStringLiteral("hooks"));
    if (!hv.isObject())
        return false;
    const QString marker = QStringLiteral("--agent ") + QLatin1String(s.agent);
    const QJsonObject hooks = hv.toObject();
    for (const QJsonValue &list : hooks) {
        if (!isObjectList(list))
            continue;
        for (const QJsonValue &g : list.toArray()) {
            const QJsonObject group = g.toObject();
            const QJsonValue entries = group.value(QStringLiteral("hooks"));
            if (isObjectList(entries))
                for (const QJsonValue &e : entries.toArray())
                    if (commandIsOurs(e.toObject().value(QStringLiteral("command")), marker))
                        return true;
            if (s.groupCommandCounts && commandIsOurs(group.value(QStringLiteral("command")), marker))
                return true;
        }
    }
    return false;
}

QByteArray HookInstaller::buildFamilyData(Family f) const
{
    const HookFamily &s = familyOf(int(f));
    const QString path = home(s.relPath);
    const QString label = QLatin1String(s.label);
    QJsonObject object = strictReadJSONObject(path, label);
    if (object.contains(QStringLiteral("hooks")) && !object.value(QStringLiteral("hooks")).isObject())
        throw hooksTypeError(label);
    if (s.schemaVersion && !QFileInfo::exists(path))
        object.insert(QStringLiteral("schema_version"), 1);
    const QString base = hookBase();
    QJsonObject hooks = object.value(QStringLiteral("hooks")).toObject();
    for (const FamilyEvent &ev : s.events) {
        const QString event = QLatin1String(ev.fileEvent);
        if (hooks.contains(event) && !isObjectList(hooks.value(event)))
            throw eventTypeError(label, event);
        QJsonArray list = removeBlHookEntries(hooks.value(event).toArray());
        QString command = base + QStringLiteral(" --agent ") + QLatin1String(s.agent);
        if (ev.relayEvent)
            command += QLatin1Char(' ') + QLatin1String(ev.relayEvent);
        QJsonObject hook{{QStringLiteral("type"), QStringLiteral("command")},
                         {QStringLiteral("command"), command},
                         {QStringLiteral("timeout"), ev.timeout}};
        if (ev.statusMessage)
            hook.insert(QStringLiteral("statusMessage"), QLatin1String(ev.statusMessage));
        QJsonObject group{{QStringLiteral("hooks"), QJsonArray{hook}}};
        if (s.matcher)
            group.insert(QStringLiteral("matcher"), QStringLiteral("*"));
        list.append(group);
        hooks.insert(event, list);
    }
    object.insert(QStringLiteral("hooks"), hooks);
    return pebbloJson(object, false);
}

QByteArray HookInstaller::withoutFamilyHooks(Family f) const
{
    const HookFamily &s = familyOf(int(f));
    const QString label = QLatin1String(s.label);
    QJsonObject object = strictReadJSONObject(home(s.relPath), label);
    if (object.contains(QStringLiteral("hooks"))) {
        const QJsonValue hv = object.value(QStringLiteral("hooks"));
        if (!hv.isObject())
            throw hooksTypeError(label);
        QJsonObject hooks = hv.toObject();
        for (const QString &key : hooks.keys()) {
            if (!isObjectList(hooks.value(key)))
                continue;
            const QJsonArray kept = removeBlHookEntries(hooks.value(key).toArray());
            if (kept.isEmpty())
                hooks.remove(key);
            else
                hooks.insert(key, kept);
        }
        if (hooks.isEmpty())
            object.remove(QStringLiteral("hooks"));
        else
            object.insert(QStringLiteral("hooks"), hooks);
    }
    return pebbloJson(object, false);
}

QString HookInstaller::previewFamily(Family f, bool install)
{
    const HookFamily &s = familyOf(int(f));
    const QString path = home(s.relPath);
    if (!install && !QFileInfo::exists(path))
        throw InstallerError(QStringLiteral("PebbloNoop"), 0, QLatin1String(s.noop));
    Pending &pending = pendingOf(f);
    // A failed preview leaves nothing to confirm: neither an older content
    // nor a fingerprint that no longer belongs to it.
    pending = Pending();
    const QString fingerprint = sha256Hex(previewBytes(path, QLatin1String(s.label)));
    const QByteArray data = install ? buildFamilyData(f) : withoutFamilyHooks(f);
    pending.fingerprint = fingerprint;
    pending.data = data;
    return readableText(data);
}

void HookInstaller::writeFamily(Family f)
{
    const HookFamily &s = familyOf(int(f));
    Pending &pending = pendingOf(f);
    if (!pending.data || !pending.fingerprint)
        return;
    const QString path = home(s.relPath);
    if (sha256Hex(currentBytes(path)) != *pending.fingerprint)
        throw changedError(QLatin1String(s.label));
    writeJSONFile(*pending.data, path, QLatin1String(s.suffix));
    pending = Pending();
}

bool HookInstaller::geminiHooksInstalled() const { return familyInstalled(Family::Gemini); }
QString HookInstaller::previewGeminiHooks(bool install) { return previewFamily(Family::Gemini, install); }
void HookInstaller::writeGeminiHooks() { writeFamily(Family::Gemini); }
bool HookInstaller::codexHooksInstalled() const { return familyInstalled(Family::Codex); }
QString HookInstaller::previewCodexHooks(bool install) { return previewFamily(Family::Codex, install); }
void HookInstaller::writeCodexHooks() { writeFamily(Family::Codex); }
bool HookInstaller::museHooksInstalled() const { return familyInstalled(Family::Muse); }
QString HookInstaller::previewMuseHooks(bool install) { return previewFamily(Family::Muse, install); }
void HookInstaller::writeMuseHooks() { writeFamily(Family::Muse); }

namespace {

QString codexConfigPath(const QString &codexDir)
{
    QString codexHome = qEnvironmentVariable("CODEX_HOME");
    return (codexHome.isEmpty() ? codexDir : codexHome) + QStringLiteral("/config.toml");
}

// A TOML basic string.
QString tomlString(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\') + QString(c);
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

// Every object holding a text "key" and "currentHash", wherever it sits.
void collectHandlers(const QJsonValue &v, QList<QJsonObject> *out)
{
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        if (o.value(QStringLiteral("key")).isString() && o.value(QStringLiteral("currentHash")).isString())
            out->append(o);
        for (const QJsonValue &child : o)
            collectHandlers(child, out);
    } else if (v.isArray()) {
        for (const QJsonValue &child : v.toArray())
            collectHandlers(child, out);
    }
}

} // namespace

int HookInstaller::trustCodexHooks(const std::optional<QString> &codexPath)
{
    const auto object = parseObjectFile(codexHooksURL());
    if (!object)
        throw InstallerError(QStringLiteral("Pebblo"), 2, QCoreApplication::translate("Settings", "~/.codex/hooks.json cannot be read — Pebblo has not touched it."));
    // Pebblo's own handlers, under the names Codex gives them.
    QSet<QString> own;
    const QJsonObject hooks = object->value(QStringLiteral("hooks")).toObject();
    for (auto it = hooks.begin(); it != hooks.end(); ++it) {
        const QJsonArray groups = it.value().toArray();
        for (int g = 0; g < groups.size(); ++g) {
            const QJsonArray entries = groups.at(g).toObject().value(QStringLiteral("hooks")).toArray();
            for (int h = 0; h < entries.size(); ++h)
                if (commandIsOurs(entries.at(h).toObject().value(QStringLiteral("command")), QStringLiteral("--agent codex")))
                    own.insert(codexHooksURL() + QLatin1Char(':') + snakeCase(it.key()) + QLatin1Char(':')
                               + QString::number(g) + QLatin1Char(':') + QString::number(h));
        }
    }
    if (own.isEmpty())
        return 0;

    const std::optional<QString> codex = codexPath ? codexPath
                                                            : CodexPlanGauge::codexExecutable(m_paths.home, qEnvironmentVariable("PATH"));
    if (!codex)
        throw InstallerError(QStringLiteral("Pebblo"), 5,
                             QCoreApplication::translate("Settings", "Codex was not found. Start Codex once and choose \"Trust all and continue\"."));
    QProcess p;
    p.setProgram(*codex);
    p.setArguments({QStringLiteral("app-server")});
    p.setWorkingDirectory(m_paths.home);
    p.start();
    if (!p.waitForStarted(5000))
        throw InstallerError(QStringLiteral("Pebblo"), 5, QCoreApplication::translate("Settings", "Codex could not be started: %1").arg(p.errorString()));
    const QByteArray cwds = QJsonDocument(QJsonArray{m_paths.home}).toJson(QJsonDocument::Compact);
    p.write("{\"id\":1,\"method\":\"initialize\",\"params\":{\"clientInfo\":{\"name\":\"pebblo\",\"version\":\"1\"}}}\n"
            "{\"method\":\"initialized\"}\n"
            "{\"id\":2,\"method\":\"hooks/list\",\"params\":{\"cwds\":" + cwds + "}}\n");
    std::optional<QJsonObject> answer;
    QByteArray buffer;
    QElapsedTimer timer;
    timer.start();
    while (!answer && timer.elapsed() < 15000 && buffer.size() < (8 << 20)) {
        if (!p.waitForReadyRead(500) && p.state() == QProcess::NotRunning)
            break;
        buffer += p.readAllStandardOutput();
        qsizetype nl;
        while (!answer && (nl = buffer.indexOf('\n')) >= 0) {
            const QJsonObject msg = QJsonDocument::fromJson(buffer.left(nl)).object();
            buffer.remove(0, nl + 1);
            if (msg.value(QStringLiteral("id")) == QJsonValue(2))
                answer = msg;
        }
    }
    p.closeWriteChannel();
    p.kill();
    p.waitForFinished(2000);
    if (!answer || !answer->value(QStringLiteral("result")).isObject())
        throw InstallerError(QStringLiteral("Pebblo"), 5,
                             QCoreApplication::translate("Settings", "Codex did not list its hooks. Start Codex once and choose \"Trust all and continue\"."));

    QList<QJsonObject> handlers;
    collectHandlers(answer->value(QStringLiteral("result")), &handlers);
    const QString configPath = codexConfigPath(home(".codex"));
    QFile config(configPath);
    QByteArray original;
    if (config.exists()) {
        if (!config.open(QIODevice::ReadOnly))
            throw InstallerError(QStringLiteral("Pebblo"), 2, QCoreApplication::translate("Settings", "~/.codex/config.toml cannot be read — Pebblo has not touched it."));
        original = config.readAll();
        config.close();
    }
    QStringList lines = QString::fromUtf8(original).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    int trusted = 0;
    for (const QJsonObject &handler : handlers) {
        const QString key = handler.value(QStringLiteral("key")).toString();
        const QString hash = handler.value(QStringLiteral("currentHash")).toString();
        if (!own.contains(key) || hash.isEmpty())
            continue;
        const QString header = QStringLiteral("[hooks.state.") + tomlString(key) + QLatin1Char(']');
        const QString value = QStringLiteral("trusted_hash = ") + tomlString(hash);
        const int at = lines.indexOf(header);
        if (at < 0) {
            lines << QString() << header << value;
            ++trusted;
            continue;
        }
        int end = at + 1;
        while (end < lines.size() && !lines.at(end).trimmed().startsWith(QLatin1Char('[')))
            ++end;
        bool done = false;
        for (int i = at + 1; i < end; ++i) {
            if (lines.at(i).trimmed().startsWith(QStringLiteral("trusted_hash"))) {
                if (lines.at(i) != value) {
                    lines[i] = value;
                    ++trusted;
                }
                done = true;
            }
        }
        if (!done) {
            lines.insert(at + 1, value);
            ++trusted;
        }
    }
    if (trusted == 0)
        return 0;
    AgentFileWriter::Options options;
    options.backupStem = QStringLiteral("config.toml");
    const AgentFileWriter::Outcome out = AgentFileWriter::replace(configPath, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), options);
    if (!out.ok)
        throw InstallerError(out.failedStep == AgentFileWriter::Step::Backup ? QStringLiteral("Pebblo") : QStringLiteral("POSIX"),
                             out.failedStep == AgentFileWriter::Step::Backup ? 3 : out.error,
                             QCoreApplication::translate("Settings", "Could not write ~/.codex/config.toml: %1").arg(out.errorText()));
    return trusted;
}

bool HookInstaller::codexHooksTrusted() const
{
    const auto object = parseObjectFile(codexHooksURL());
    if (!object)
        return false;
    QFile config(codexConfigPath(home(".codex")));
    if (!config.open(QIODevice::ReadOnly))
        return false;
    const QString toml = QString::fromUtf8(config.read(4 << 20));
    const QJsonObject hooks = object->value(QStringLiteral("hooks")).toObject();
    bool any = false;
    for (auto it = hooks.begin(); it != hooks.end(); ++it) {
        const QJsonArray groups = it.value().toArray();
        for (int g = 0; g < groups.size(); ++g) {
            const QJsonArray entries = groups.at(g).toObject().value(QStringLiteral("hooks")).toArray();
            for (int h = 0; h < entries.size(); ++h) {
                if (!commandIsOurs(entries.at(h).toObject().value(QStringLiteral("command")), QStringLiteral("--agent codex")))
                    continue;
                any = true;
                const QString key = codexHooksURL() + QLatin1Char(':') + snakeCase(it.key()) + QLatin1Char(':')
                                    + QString::number(g) + QLatin1Char(':') + QString::number(h);
                const QRegularExpression section(
                    QStringLiteral("^\\[hooks\\.state\\.\"") + QRegularExpression::escape(key)
                        + QStringLiteral("\"\\]\\s*\\n(?:(?!\\[)[^\\n]*\\n)*?\\s*trusted_hash\\s*="),
                    QRegularExpression::MultilineOption);
                if (!section.match(toml).hasMatch())
                    return false;
            }
        }
    }
    return any;
}

// ---- Antigravity ----

bool HookInstaller::agyHooksInstalled() const
{
    const auto object = parseObjectFile(home(".gemini/config/hooks.json"));
    if (!object || !object->contains(QStringLiteral("pebblo")))
        return false;
    const QJsonValue v = object->value(QStringLiteral("pebblo"));
    QByteArray text;
    if (v.isObject())
        text = QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
    else if (v.isArray())
        text = QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact);
    else
        return false;
    return text.contains(kRelayName.toUtf8());
}

QByteArray HookInstaller::buildAgyHooksData() const
{
    QJsonObject object = strictReadJSONObject(home(".gemini/config/hooks.json"),
                                              QStringLiteral("~/.gemini/config/hooks.json"));
    const QString base = hookBase();
    auto hook = [&](const QString &event) {
        return QJsonObject{{QStringLiteral("type"), QStringLiteral("command")},
                           {QStringLiteral("command"), base + QStringLiteral(" --agent antigravity ") + event},
                           {QStringLiteral("timeout"), 10}};
    };
    QJsonObject set;
    for (const QString &event : {QStringLiteral("PreToolUse"), QStringLiteral("PostToolUse")})
        set.insert(event, QJsonArray{QJsonObject{{QStringLiteral("matcher"), QStringLiteral("*")},
                                                 {QStringLiteral("hooks"), QJsonArray{hook(event)}}}});
    for (const QString &event : {QStringLiteral("PreInvocation"), QStringLiteral("PostInvocation"), QStringLiteral("Stop")})
        set.insert(event, QJsonArray{hook(event)});
    object.insert(QStringLiteral("pebblo"), set);
    return pebbloJson(object, false);
}

QByteArray HookInstaller::withoutAgyHooks() const
{
    QJsonObject object = strictReadJSONObject(home(".gemini/config/hooks.json"),
                                              QStringLiteral("~/.gemini/config/hooks.json"));
    object.remove(QStringLiteral("pebblo"));
    return pebbloJson(object, false);
}

QString HookInstaller::previewAgyHooks(bool install)
{
    const QString path = home(".gemini/config/hooks.json");
    if (!install && !QFileInfo::exists(path))
        throw InstallerError(QStringLiteral("PebbloNoop"), 0, QCoreApplication::translate("Settings", "No Antigravity hooks to remove."));
    _pendingAgy = Pending();
    const QString fingerprint = sha256Hex(previewBytes(path, QStringLiteral("~/.gemini/config/hooks.json")));
    const QByteArray data = install ? buildAgyHooksData() : withoutAgyHooks();
    _pendingAgy.fingerprint = fingerprint;
    _pendingAgy.data = data;
    return readableText(data);
}

void HookInstaller::writeAgyHooks()
{
    if (!_pendingAgy.data || !_pendingAgy.fingerprint)
        return;
    const QString path = home(".gemini/config/hooks.json");
    if (sha256Hex(currentBytes(path)) != *_pendingAgy.fingerprint)
        throw changedError(QStringLiteral("~/.gemini/config/hooks.json"));
    writeJSONFile(*_pendingAgy.data, path, QStringLiteral("hooks.json"));
    _pendingAgy = Pending();
}

// ---- Copilot CLI ----

bool HookInstaller::copilotHooksInstalled() const
{
    const auto object = parseObjectFile(copilotHooksURL());
    if (!object)
        return false;
    const QJsonValue hv = object->value(QStringLiteral("hooks"));
    if (!hv.isObject())
        return false;
    for (const QJsonValue &list : hv.toObject()) {
        if (!isObjectList(list))
            continue;
        for (const QJsonValue &e : list.toArray())
            if (commandIsOurs(e.toObject().value(QStringLiteral("bash")), QStringLiteral("--agent copilot")))
                return true;
    }
    return false;
}

QByteArray HookInstaller::buildCopilotHooksData() const
{
    const QString label = QStringLiteral("~/.copilot/hooks/pebblo.json");
    QJsonObject object = strictReadJSONObject(copilotHooksURL(), label);
    if (object.contains(QStringLiteral("hooks")) && !object.value(QStringLiteral("hooks")).isObject())
        throw hooksTypeError(label);
    static const std::pair<const char *, int> events[] = {
        {"sessionStart", 10}, {"userPromptSubmitted", 10}, {"preToolUse", 10}, {"permissionRequest", 120},
        {"postToolUse", 10}, {"agentStop", 10}, {"sessionEnd", 3}, {"notification", 10},
    };
    const QString base = hookBase();
    QJsonObject hooks = object.value(QStringLiteral("hooks")).toObject();
    for (const auto &[name, timeout] : events) {
        const QString event = QLatin1String(name);
        if (hooks.contains(event) && !isObjectList(hooks.value(event)))
            throw eventTypeError(label, event);
        QJsonArray list;
        for (const QJsonValue &e : hooks.value(event).toArray())
            if (!commandIsOurs(e.toObject().value(QStringLiteral("bash")), QString()))
                list.append(e);
        list.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("command")},
                                {QStringLiteral("bash"), base + QStringLiteral(" --agent copilot ") + event},
                                {QStringLiteral("timeoutSec"), timeout}});
        hooks.insert(event, list);
    }
    object.insert(QStringLiteral("hooks"), hooks);
    object.insert(QStringLiteral("version"), 1);
    return pebbloJson(object, false);
}

QString HookInstaller::previewCopilotHooks(bool install)
{
    const QString path = copilotHooksURL();
    if (!install && !QFileInfo::exists(path))
        throw InstallerError(QStringLiteral("PebbloNoop"), 0, QCoreApplication::translate("Settings", "No Copilot hooks to remove."));
    // A failed install preview must not leave the removal state behind (a
    // fingerprint without content), which a confirmation would turn into a
    // deletion of the file.
    _pendingCopilot = Pending();
    const QString fingerprint = sha256Hex(previewBytes(path, QStringLiteral("~/.copilot/hooks/pebblo.json")));
    if (!install) {
        _pendingCopilot.fingerprint = fingerprint;
        return QStringLiteral("(will delete ") + QFileInfo(path).absoluteFilePath() + QLatin1Char(')');
    }
    const QByteArray data = buildCopilotHooksData();
    _pendingCopilot.fingerprint = fingerprint;
    _pendingCopilot.data = data;
    return readableText(data);
}

void HookInstaller::writeCopilotHooks()
{
    if (!_pendingCopilot.fingerprint)
        return;
    const QString path = copilotHooksURL();
    if (sha256Hex(currentBytes(path)) != *_pendingCopilot.fingerprint)
        throw changedError(QStringLiteral("~/.copilot/hooks/pebblo.json"));
    if (_pendingCopilot.data) {
        writeJSONFile(*_pendingCopilot.data, path, QStringLiteral("pebblo.json"));
    } else if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) {
        QFile file(path);
        if (!file.remove())
            throw InstallerError(QStringLiteral("POSIX"), int(file.error()),
                                 QCoreApplication::translate("Settings", "Could not delete %1: %2").arg(path, file.errorString()));
    }
    _pendingCopilot = Pending();
}
