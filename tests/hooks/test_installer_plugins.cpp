// OpenCode, Amp and Hermes plugins: the installers' protocol on real files,
// and the generated plugins run by node and python3 against a recording relay.
#include "installer_test_home.h"
#include "relay_test_peer.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <functional>

namespace {

// Runs f and hands back the InstallerError it throws, so that a test can check its domain, code or
// description in one expression. If f throws nothing, the caller gets a marker error (domain
// "none", code -1, "<no error>") that matches none of the expected values, so a missing refusal
// fails the comparison. Other exception types pass through to the test framework.
InstallerError errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const InstallerError &e) {
        return e;
    }
    return InstallerError(QStringLiteral("none"), -1, QStringLiteral("<no error>"));
}

// A stand-in relay that logs its arguments and input line by line and
// answers permission requests with what the test asks for.
void putRecordingRelay(const QString &supportDir, const QByteArray &answer)
{
    QDir().mkpath(supportDir);
    QFile f(supportDir + QStringLiteral("/bl-hook"));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // The script takes all of its input into one variable, then appends path, arguments and input,
    // separated by tabs, to relay.log in its own folder. A newline in its path becomes "~",
    // otherwise one call would spread over two log lines. It logs before it answers, so a caller
    // that has the answer can count on the entry. The answer sits between single quotes in the
    // script and must not contain one itself.
    f.write("#!/bin/sh\nline=$(cat)\nlog=\"${0%/*}/relay.log\"\nme=$(printf '%s' \"$0\" | tr '\\n' '~')\n"
            "printf '%s\\t%s\\t%s\\n' \"$me\" \"$*\" \"$line\" >> \"$log\"\n"
            "case $line in *PermissionRequest*) printf '%s\\n' '" + answer + "' ;; esac\n");
    // Closing flushes the script to disk; it has to be complete before it is made executable and a
    // plugin starts it.
    f.close();
    ::chmod(QFile::encodeName(f.fileName()).constData(), 0755);
}

// Rereads relay.log up to 200 times, 20 ms apart, so for about 4 seconds, because a relay process
// may still append after the tool that led to its start has ended. It returns as soon as there are
// at least the wanted number of lines. When the time runs out it returns what it last read,
// possibly nothing, so the caller has to check the size.
QStringList waitForLog(const QString &supportDir, int lines)
{
    QStringList out;
    for (int i = 0; i < 200; ++i) {
        QFile f(supportDir + QStringLiteral("/relay.log"));
        if (f.open(QIODevice::ReadOnly)) {
            // Each entry ends in a newline; skipping empty parts keeps "a\nb\n" at two entries
            // instead of three, which the size checks depend on.
            out = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            if (out.size() >= lines)
                return out;
        }
        ::usleep(20000);
    }
    return out;
}

// What a finished tool left behind: its exit code, or -1 if it crashed, and its two output streams
// kept apart, so that error text can be shown without disturbing the JSON on standard output.
struct Ran
{
    int code;
    QByteArray out, err;
};

// Runs a program to its end, for at most 30 seconds, and collects its output. The arguments go
// over as a list with no shell between, so paths with quotes, backslashes or newlines arrive
// unchanged. The entries of env are laid over the inherited environment and win over equal names;
// an empty cwd keeps the current folder.
Ran runTool(const QString &program, const QStringList &args, const QString &cwd = QString(),
            const QMap<QString, QString> &env = {})
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (auto it = env.begin(); it != env.end(); ++it)
        e.insert(it.key(), it.value());
    p.setProcessEnvironment(e);
    if (!cwd.isEmpty())
        p.setWorkingDirectory(cwd);
    p.start(program, args);
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(), p.readAllStandardError()};
}

// Creates the parent folders and replaces any former content. The file is flushed and closed when
// f goes out of scope, so the caller may run or import it right after the call.
void writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(text);
}

// Feeds the plugin the events OpenCode really sent, then prints the posts
// it made through the client as JSON.
const char kOpenCodeHarness[] = R"JS(
import { copyFileSync, readFileSync } from "node:fs";
import { fileURLToPath, pathToFileURL } from "node:url";
const [plugin, fixture] = process.argv.slice(2);
const posts = [];
const ctx = { client: { _client: { post: async (req) => { posts.push(req); return { data: true }; } } } };
// OpenCode loads plugins as modules; Node before 22 takes a .js file outside
// a "type": "module" package for CommonJS, so import a .mjs copy.
const copy = process.argv[1].replace(/[^/]*$/, "opencode-plugin.mjs");
copyFileSync(plugin.startsWith("file:") ? fileURLToPath(plugin) : plugin, copy);
const mod = await import(pathToFileURL(copy));
const hooks = await mod.PebbloPlugin(ctx);
if (Object.keys(hooks).sort().join(",") !== "event,tool.execute.after,tool.execute.before") throw new Error("handlers");
for (const line of readFileSync(fixture, "utf8").split("\n")) {
  if (!line) continue;
  const rec = JSON.parse(line);
  let r;
  if (rec.kind === "event") r = hooks.event({ event: rec.event });
  else if (rec.kind === "tool.execute.before") r = hooks["tool.execute.before"](rec.input, rec.output);
  else if (rec.kind === "tool.execute.after") r = hooks["tool.execute.after"](rec.input, rec.output);
  else continue;
  if ((await r) !== undefined) throw new Error("a handler steered the agent");
}
setTimeout(() => { console.log(JSON.stringify(posts)); }, 1500);
)JS";

// Amp's plugins are TypeScript; strip the few annotations the module uses so
// that node can load it, then drive it through a fake plugin interface.
const char kAmpHarness[] = R"JS(
import { readFileSync, writeFileSync } from "node:fs";
const [plugin, out] = process.argv.slice(2);
const js = readFileSync(plugin, "utf8")
  .replace(/^import type .*$/m, "")
  .replace(/ as Writable/g, "")
  .replace(/\(event_name: string, fields: Record<string, any>\): void/g, "(event_name, fields)")
  .replace(/\(e: any\): string/g, "(e)")
  .replace(/\(amp: any\): void/g, "(amp)")
  .replace(/\((\w+): any\)/g, "($1)");
writeFileSync(out, js);
const mod = await import(out);
const handlers = {};
mod.default({ on: (name, fn) => { handlers[name] = fn; } });
const results = {};
const thread = { thread: { id: "T-1" } };
for (const name of Object.keys(handlers).sort()) results[name] = handlers[name]({ ...thread, tool: "Bash" }) ?? null;
results.toolCallWithoutThread = handlers["tool.call"]({}) ?? null;
console.log(JSON.stringify(results));
)JS";

} // namespace

// Takes both single-file plugins through the same life: nothing there, installed, changed by the
// user, replaced, removed. The steps build on each other, since each one starts from the file the
// step before left on disk, so they cannot be reordered freely.
TEST(PluginInstallers, OpenCodeAndAmpPreviewWriteAndRemove)
{
    // One row per plugin. The function members wrap the installer's differently named methods so
    // that one loop body serves both; label is the path as error messages show it, and marker is a
    // text the generated plugin must contain.
    struct Member
    {
        const char *rel, *label, *noop, *marker;
        std::function<QString(HookInstaller &, bool)> preview;
        std::function<void(HookInstaller &)> write, remove;
        std::function<bool(HookInstaller &)> installed;
    } members[] = {
        {".config/opencode/plugins/pebblo.js", "~/.config/opencode/plugins/pebblo.js", "No OpenCode plugin to remove.",
         "opencode", [](HookInstaller &i, bool b) { return i.previewOpenCodePlugin(b); },
         [](HookInstaller &i) { i.writeOpenCodePlugin(); }, [](HookInstaller &i) { i.removeOpenCodePlugin(); },
         [](HookInstaller &i) { return i.openCodePluginInstalled(); }},
        {".config/amp/plugins/pebblo.ts", "~/.config/amp/plugins/pebblo.ts", "No Amp plugin to remove.", "'amp'",
         [](HookInstaller &i, bool b) { return i.previewAmpPlugin(b); }, [](HookInstaller &i) { i.writeAmpPlugin(); },
         [](HookInstaller &i) { i.removeAmpPlugin(); }, [](HookInstaller &i) { return i.ampPluginInstalled(); }},
    };
    for (const Member &m : members) {
        // A fresh home for each plugin, so the second round also starts with no plugin file and no
        // backups.
        InstallerTestHome home;
        HookInstaller installer(home.paths());
        const QString rel = QLatin1String(m.rel);
        // Previewing a removal with nothing installed is reported as an error with its own domain,
        // not as an empty preview.
        EXPECT_EQ(errorOf([&] { m.preview(installer, false); }).domain, QStringLiteral("PebbloNoop"));
        const QString text = m.preview(installer, true);
        // A preview alone writes nothing that changes the next one: asking twice gives the same
        // text, and the write below must put exactly that text on disk.
        EXPECT_EQ(text, m.preview(installer, true));
        EXPECT_TRUE(text.contains(QStringLiteral("generated by Pebblo")));
        EXPECT_TRUE(text.contains(QLatin1String(m.marker)));
        m.write(installer);
        EXPECT_EQ(home.get(rel), text.toUtf8());
        EXPECT_EQ(home.mode(rel), 0600);
        EXPECT_TRUE(m.installed(installer));
        // The first install replaced no file, so there is nothing to back up.
        EXPECT_TRUE(home.backups(QFileInfo(rel).path(), QFileInfo(rel).fileName()).isEmpty());

        // Changed since the preview: refused, file kept.
        m.preview(installer, true);
        // The change has to come after the preview: the write compares the file with what the
        // preview saw and refuses with code 1 if they differ.
        home.put(rel, "// mine\n");
        EXPECT_EQ(errorOf([&] { m.write(installer); }).code, 1);
        EXPECT_EQ(home.get(rel), "// mine\n");
        // A foreign file is backed up before an install replaces it, and a
        // removal refuses it.
        EXPECT_EQ(errorOf([&] { m.remove(installer); }).description,
                  QLatin1String(m.label) + QStringLiteral(" was not generated by Pebblo \u2014 not deleting it."));
        // The refused write needs a new preview, which now takes "// mine" as the known state;
        // only then may the write replace it.
        m.preview(installer, true);
        m.write(installer);
        const QStringList backups = home.backups(QFileInfo(rel).path(), QFileInfo(rel).fileName());
        // An assertion that stops the test, because the next line reads backups[0].
        ASSERT_EQ(backups.size(), 1);
        EXPECT_EQ(home.get(QFileInfo(rel).path() + QLatin1Char('/') + backups[0]), "// mine\n");

        // The removal preview names the file; the write after it writes nothing.
        EXPECT_EQ(m.preview(installer, false), QStringLiteral("(will delete ") + home.path(rel) + QStringLiteral(")"));
        m.write(installer);
        EXPECT_TRUE(m.installed(installer));
        // Only this call deletes the file, which is why the plugin still counted as installed
        // after the write above.
        m.remove(installer);
        EXPECT_FALSE(QFileInfo::exists(home.path(rel)));
        EXPECT_NO_THROW(m.remove(installer)); // already gone
    }
}

// Follows an event all the way round: the harness feeds recorded events to the plugin's handlers,
// the plugin starts the relay, the relay logs its input and answers the permission request, and
// the plugin posts that answer through the fake client. The harness prints the posts, and the test
// compares both them and the relay's log.
TEST(PluginInstallers, OpenCodePluginRunsInNodeAndForwardsRealEvents)
{
    InstallerTestHome home;
    HookInstallerPaths p = home.paths();
    // A relay path with every character that could break a JS literal.
    p.supportDir = home.path(QStringLiteral("sup'port \\ $x \"q\" \u2028\nBrimlet"));
    putRecordingRelay(p.supportDir, R"({"reply":"once"})");
    HookInstaller installer(p);
    installer.previewOpenCodePlugin(true);
    installer.writeOpenCodePlugin();
    const QString harness = home.path(QStringLiteral("harness.mjs"));
    writeText(harness, kOpenCodeHarness);
    // The harness imports an .mjs copy that it puts beside itself, and it accepts the plugin as a
    // file URL or as a plain path.
    const Ran ran = runTool(QStringLiteral("node"),
                            {harness, installer.openCodePluginURL(),
                             QStringLiteral(PEBBLO_FIXTURES "/agents/opencode.serve-reply-once.plugin.jsonl")});
    // Exit code 0 covers more than a clean load: the harness throws, and node then exits with an
    // error, if the plugin offers other handlers than the expected three or if a handler returns a
    // value.
    ASSERT_EQ(ran.code, 0) << ran.err.constData();
    // The decision went back to OpenCode through its reply route.
    const QJsonArray posts = QJsonDocument::fromJson(ran.out).array();
    ASSERT_EQ(posts.size(), 1) << ran.out.constData();
    const QJsonObject post = posts.at(0).toObject();
    // The URL stays a template; the request's ID travels separately in "path" and the decision in
    // "body", so all three are checked.
    EXPECT_EQ(post.value(QStringLiteral("url")).toString(), QStringLiteral("/permission/{requestID}/reply"));
    EXPECT_EQ(post.value(QStringLiteral("path")).toObject().value(QStringLiteral("requestID")).toString(),
              QStringLiteral("per_2c994e7d4001oTKBXByXI8CYNH"));
    EXPECT_EQ(post.value(QStringLiteral("body")).toObject().value(QStringLiteral("reply")).toString(), QStringLiteral("once"));

    // Waiting for one line is enough here because the harness has already held on for 1.5 seconds
    // before printing its result; the comparison of event names below needs five different events
    // in this log.
    QStringList log = waitForLog(p.supportDir, 1);
    QMap<QString, QJsonObject> byEvent;
    for (const QString &line : log) {
        const QStringList cols = line.split(QLatin1Char('\t'));
        // The three columns are relay path, arguments and JSON input. The split is reliable
        // because JSON text escapes tabs and newlines inside strings.
        ASSERT_EQ(cols.size(), 3) << line.toStdString();
        // The folder name holds a real newline, which the relay logs as "~", so the expected path
        // gets the same replacement.
        EXPECT_EQ(cols[0], QString(p.hookScriptPath()).replace(QLatin1Char('\n'), QLatin1Char('~')));
        EXPECT_EQ(cols[1], QStringLiteral("--agent opencode"));
        const QJsonObject o = QJsonDocument::fromJson(cols[2].toUtf8()).object();
        EXPECT_EQ(o.keys().first(), QStringLiteral("cwd")); // sorted by Qt; order checked below
        EXPECT_TRUE(cols[2].startsWith(QStringLiteral("{\"hook_event_name\":")));
        // A repeated event overwrites the earlier one, so the field checks below look at the last
        // logged entry of each name.
        byEvent.insert(o.value(QStringLiteral("hook_event_name")).toString(), o);
    }
    // Only mapped event types start the relay.
    EXPECT_EQ(QStringList(byEvent.keys()),
              (QStringList{QStringLiteral("PermissionRequest"), QStringLiteral("PostToolUse"), QStringLiteral("PreToolUse"),
                           QStringLiteral("SessionStart"), QStringLiteral("Stop")}));
    const QString session = QStringLiteral("ses_d366b1c1fffeHID5gh7sUttwdA");
    for (const QJsonObject &o : byEvent)
        EXPECT_EQ(o.value(QStringLiteral("session_id")).toString(), session);
    EXPECT_EQ(byEvent[QStringLiteral("SessionStart")].value(QStringLiteral("cwd")).toString(), QStringLiteral("/home/user/project"));
    EXPECT_EQ(byEvent[QStringLiteral("PreToolUse")].value(QStringLiteral("tool_name")).toString(), QStringLiteral("bash"));
    EXPECT_EQ(byEvent[QStringLiteral("PreToolUse")].value(QStringLiteral("tool_input")).toObject().value(QStringLiteral("command")).toString(),
              QStringLiteral("echo pebble-test > out.txt"));
    EXPECT_EQ(byEvent[QStringLiteral("PermissionRequest")].value(QStringLiteral("tool_name")).toString(), QStringLiteral("bash"));
    // The tool's input goes out with PreToolUse and is not repeated after the call.
    EXPECT_FALSE(byEvent[QStringLiteral("PostToolUse")].contains(QStringLiteral("tool_input")));
}

// Same events as in the test before, but the relay's answer is empty. Its script still prints a
// bare newline for a permission request, and the plugin must not take that for a decision.
TEST(PluginInstallers, OpenCodeKeepsItsOwnPromptWithoutADecision)
{
    InstallerTestHome home;
    HookInstallerPaths p = home.paths();
    p.supportDir = home.path(QStringLiteral("support"));
    putRecordingRelay(p.supportDir, ""); // the relay prints nothing: left to OpenCode
    HookInstaller installer(p);
    installer.previewOpenCodePlugin(true);
    installer.writeOpenCodePlugin();
    const QString harness = home.path(QStringLiteral("harness.mjs"));
    writeText(harness, kOpenCodeHarness);
    const Ran ran = runTool(QStringLiteral("node"),
                            {harness, installer.openCodePluginURL(),
                             QStringLiteral(PEBBLO_FIXTURES "/agents/opencode.serve-reply-once.plugin.jsonl")});
    ASSERT_EQ(ran.code, 0) << ran.err.constData();
    // An empty array means no reply was posted up to the moment the harness printed, so OpenCode's
    // own prompt stays open.
    EXPECT_EQ(ran.out.trimmed(), "[]");
}

// The harness calls each registered handler once, in sorted order, and then "tool.call" again with
// an empty event. Both tool calls must come back as "allow", whatever the relay does, and even
// when the event names no thread.
TEST(PluginInstallers, AmpModuleLoadsAndNeverBlocksAToolCall)
{
    InstallerTestHome home;
    HookInstallerPaths p = home.paths();
    p.supportDir = home.path(QStringLiteral("sup'port \\ $x"));
    putRecordingRelay(p.supportDir, "");
    HookInstaller installer(p);
    installer.previewAmpPlugin(true);
    installer.writeAmpPlugin();
    const QString harness = home.path(QStringLiteral("amp-harness.mjs"));
    writeText(harness, kAmpHarness);
    const QString stripped = home.path(QStringLiteral("amp-plugin.mjs"));
    const Ran ran = runTool(QStringLiteral("node"), {harness, installer.ampPluginURL(), stripped});
    ASSERT_EQ(ran.code, 0) << ran.err.constData();
    // Only parses the stripped copy, without running it, to confirm that removing the annotations
    // left valid JavaScript.
    EXPECT_EQ(runTool(QStringLiteral("node"), {QStringLiteral("--check"), stripped}).code, 0);
    const QJsonObject results = QJsonDocument::fromJson(ran.out).object();
    // Qt returns the keys sorted, so this is the full set of five handlers plus the harness's
    // extra entry.
    EXPECT_EQ(results.keys(), (QStringList{QStringLiteral("agent.end"), QStringLiteral("agent.start"), QStringLiteral("session.start"),
                                           QStringLiteral("tool.call"), QStringLiteral("tool.result"),
                                           QStringLiteral("toolCallWithoutThread")}));
    EXPECT_EQ(results.value(QStringLiteral("tool.call")).toObject().value(QStringLiteral("action")).toString(), QStringLiteral("allow"));
    EXPECT_EQ(results.value(QStringLiteral("toolCallWithoutThread")).toObject().value(QStringLiteral("action")).toString(),
              QStringLiteral("allow"));
    // The harness turns a handler's undefined result into null. A missing key would read as
    // undefined in Qt and fail here, so this also shows that the handler was called.
    EXPECT_TRUE(results.value(QStringLiteral("agent.end")).isNull());
    // Five handlers plus the extra "tool.call" make six relay starts.
    const QStringList log = waitForLog(p.supportDir, 6);
    ASSERT_EQ(log.size(), 6);
    bool sawTool = false;
    for (const QString &line : log) {
        const QStringList cols = line.split(QLatin1Char('\t'));
        // This path contains no newline, so the relay logs it unchanged and it can be compared
        // directly.
        EXPECT_EQ(cols[0], p.hookScriptPath());
        EXPECT_EQ(cols[1], QStringLiteral("--agent amp"));
        const QJsonObject o = QJsonDocument::fromJson(cols[2].toUtf8()).object();
        // The relays are separate processes and may log in any order, and the call without a
        // thread is logged too, so the entry is picked by event and session instead of by
        // position.
        if (o.value(QStringLiteral("hook_event_name")) == QJsonValue(QStringLiteral("PreToolUse"))
            && o.value(QStringLiteral("session_id")) == QJsonValue(QStringLiteral("T-1"))) {
            sawTool = true;
            EXPECT_EQ(o.value(QStringLiteral("tool_name")).toString(), QStringLiteral("Bash"));
        }
    }
    // Without this flag the loop would pass even if no entry had matched.
    EXPECT_TRUE(sawTool);
}

// Goes through refused write, install, removal and refused removal against a fake hermes command
// that only records its arguments, so the log at the end shows which steps called it and in what
// order.
TEST(HermesPlugin, WriteEnablesRemoveDisablesAndBackupsStay)
{
    InstallerTestHome home;
    HookInstallerPaths p = home.paths();
    p.supportDir = home.path(QStringLiteral("support"));
    p.which = home.path(QStringLiteral("no-which")); // only the fixed places are tried
    HookInstaller installer(p);
    // Has to be in place before the write and the removal, which run the command found here; each
    // run appends one line.
    home.put(QStringLiteral(".local/bin/hermes"),
             "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + QFile::encodeName(home.path(QStringLiteral("hermes-calls.log"))) + "'\n", 0755);
    EXPECT_EQ(installer.hermesExecutablePath(), home.path(QStringLiteral(".local/bin/hermes")));
    EXPECT_EQ(errorOf([&] { installer.previewHermesPlugin(false); }).description, QStringLiteral("No Hermes plugin to remove."));
    const QString module = installer.previewHermesPlugin(true);
    EXPECT_TRUE(module.startsWith(QStringLiteral("# Pebblo hook plugin for Hermes Agent \u2014 generated by Pebblo.app\n")));
    // Appears after the preview, so the next write must refuse it. It also serves as the old
    // content that the later, accepted write has to back up.
    home.put(QStringLiteral(".hermes/plugins/pebblo/__init__.py"), "old = 1\n");
    EXPECT_EQ(errorOf([&] { installer.writeHermesPlugin(); }).description,
              QStringLiteral("~/.hermes/plugins/pebblo/__init__.py changed since preview. Refresh and try again."));
    installer.previewHermesPlugin(true);
    installer.writeHermesPlugin();
    EXPECT_TRUE(installer.hermesPluginInstalled());
    EXPECT_EQ(home.get(QStringLiteral(".hermes/plugins/pebblo/plugin.yaml")), HookInstaller::hermesPluginYaml.toUtf8());
    const QStringList backups = home.backups(QStringLiteral(".hermes/plugins/pebblo"), QStringLiteral("__init__.py"));
    ASSERT_EQ(backups.size(), 1);
    installer.removeHermesPlugin();
    // Removal takes both generated files but leaves the folder's backup, which must still hold the
    // content from before the install.
    EXPECT_FALSE(QFileInfo::exists(installer.hermesInitPyURL()));
    EXPECT_FALSE(QFileInfo::exists(installer.hermesPluginYamlURL()));
    EXPECT_EQ(home.get(QStringLiteral(".hermes/plugins/pebblo/") + backups[0]), "old = 1\n");
    // Exactly one line each: the refused write did not enable anything, and disabling came after
    // enabling.
    EXPECT_EQ(home.get(QStringLiteral("hermes-calls.log")), "plugins enable pebblo\nplugins disable pebblo\n");
    // A module without the generated text counts as the user's: removal stops with code 3 and the
    // file stays.
    home.put(QStringLiteral(".hermes/plugins/pebblo/__init__.py"), "# someone else's\n");
    EXPECT_EQ(errorOf([&] { installer.removeHermesPlugin(); }).code, 3);
    EXPECT_TRUE(QFileInfo::exists(installer.hermesInitPyURL()));
}

// Loads the generated module as a real Python package and drives it through a fake context: two
// hooks, then one approval. The content is built directly, without preview and write, because only
// its behaviour under python3 matters here.
TEST(HermesPlugin, ModuleRunsUnderPython3AndCarriesApprovals)
{
    InstallerTestHome home;
    HookInstallerPaths p = home.paths();
    p.supportDir = home.path(QStringLiteral("sup'port \"q\" \\n"));
    putRecordingRelay(p.supportDir, R"({"choice":"once"})");
    HookInstaller installer(p);
    writeText(home.path(QStringLiteral("pkg/pebblo/__init__.py")), installer.buildHermesPluginContent().toUtf8());
    writeText(home.path(QStringLiteral("pkg/hermes_cli/__init__.py")), "");
    writeText(home.path(QStringLiteral("pkg/hermes_cli/approval_transport.py")), "class ApprovalRequest: pass\n");
    // respond() puts "responded:" in front of the choice, so the printed answer shows whether the
    // plugin really went through it or just returned the bare word.
    writeText(home.path(QStringLiteral("drive.py")), R"PY(
import json, sys, time
sys.path.insert(0, sys.argv[1])
import pebblo
hooks, transports = {}, {}
class Ctx:
    def register_hook(self, name, fn): hooks[name] = fn
    def register_approval_transport(self, name, fn): transports[name] = fn
pebblo.register(Ctx())
hooks["on_session_start"](session_id="S1", cwd="/w")
hooks["pre_tool_call"](session_id="S1", tool_name="terminal", args={"command": "ls"})
class Request:
    command = "rm -rf build"
    session_id = "S1"
    choices = ("once", "session", "always", "deny")
    def respond(self, choice): return "responded:" + choice
print(json.dumps({"hooks": sorted(hooks), "transports": sorted(transports),
                  "answer": transports["pebblo"](Request())}))
)PY");
    const Ran ran = runTool(QStringLiteral("/usr/bin/python3"), {home.path(QStringLiteral("drive.py")), home.path(QStringLiteral("pkg"))});
    ASSERT_EQ(ran.code, 0) << ran.err.constData();
    const QJsonObject out = QJsonDocument::fromJson(ran.out).object();
    // The relay answers only input that contains "PermissionRequest", so getting "once" back also
    // proves that the approval was sent under that name.
    EXPECT_EQ(out.value(QStringLiteral("answer")).toString(), QStringLiteral("responded:once"));
    EXPECT_EQ(out.value(QStringLiteral("transports")).toArray(), QJsonArray{QStringLiteral("pebblo")});
    // One line each for the session start, the tool call and the approval.
    const QStringList log = waitForLog(p.supportDir, 3);
    ASSERT_EQ(log.size(), 3);
    for (const QString &line : log) {
        // The \\n in the folder name is a backslash and the letter n, not a newline, so nothing is
        // replaced in the logged path.
        EXPECT_EQ(line.section(QLatin1Char('\t'), 0, 0), p.hookScriptPath());
        EXPECT_EQ(line.section(QLatin1Char('\t'), 1, 1), QStringLiteral("--agent hermes"));
    }
    // The space after the colon belongs to the search text: Python's json module writes it by
    // default.
    EXPECT_TRUE(log.join(QLatin1Char('\n')).contains(QStringLiteral("\"pebblo_has_transport\": true")));
}

TEST(HermesLookups, InterpreterFromShebang)
{
    InstallerTestHome home;
    HookInstaller installer(home.paths());
    // Each case is the start of a script and the interpreter it should give, or nothing.
    // Surrounding blanks are trimmed and arguments are kept, while "env sh" is looked up to a full
    // path and "env -S" is refused. In the last case 10 bytes of first line, 501 of filler and the
    // first byte of é make 512, so the part that is read ends in half a character and gives
    // nothing, although its first line is fine.
    struct Case
    {
        QByteArray head;
        std::optional<QString> expected;
    } cases[] = {
        {"#!/usr/bin/python3\nimport x\n", QStringLiteral("/usr/bin/python3")},
        {"#!  /usr/bin/python3  \t\n", QStringLiteral("/usr/bin/python3")},
        {"#!/usr/bin/python3 -u\n", QStringLiteral("/usr/bin/python3 -u")},
        {"#!/usr/bin/env sh\n", QStringLiteral("/usr/bin/sh")},
        {"#!/usr/bin/env -S sh -u\n", std::nullopt},
        {"#!/usr/bin/env\n", QStringLiteral("/usr/bin/env")},
        {"#!\n", std::nullopt},
        {" #!/bin/sh\n", std::nullopt},
        {"#!/bin/\xff\n", std::nullopt},
        {"#!/bin/sh\n" + QByteArray(501, 'x') + "\xc3\xa9", std::nullopt}, // é cut at byte 512
    };
    for (const Case &c : cases) {
        home.put(QStringLiteral("script"), c.head);
        const auto got = installer.interpreterFromShebang(home.path(QStringLiteral("script")));
        // Both sides turn "no value" into the same visible word, so a mismatch prints readable
        // text.
        QString expected = c.expected.value_or(QStringLiteral("<none>"));
        if (expected == QStringLiteral("/usr/bin/sh") && got && *got == QStringLiteral("/bin/sh"))
            expected = QStringLiteral("/bin/sh"); // which may prefer /bin on merged-usr systems
        EXPECT_EQ(got.value_or(QStringLiteral("<none>")), expected) << c.head.left(30).constData();
    }
    // A missing script gives no interpreter and throws nothing.
    EXPECT_FALSE(installer.interpreterFromShebang(home.path(QStringLiteral("missing"))));
}

TEST(HermesLookups, ApprovalTransportCheckRunsTheScriptsInterpreter)
{
    InstallerTestHome home;
    HookInstallerPaths p = home.paths();
    p.which = home.path(QStringLiteral("no-which"));
    HookInstaller installer(p);
    EXPECT_FALSE(installer.hermesSupportsApprovalTransport()); // no hermes at all
    // A fake interpreter that succeeds only for the import the check runs.
    home.put(QStringLiteral("py/interp"),
             "#!/bin/sh\n[ \"$1\" = -c ] && [ \"$2\" = 'from hermes_cli.approval_transport import ApprovalRequest' ] && exit 0\nexit 1\n",
             0755);
    // The check takes the interpreter from this first line, so swapping py/interp below changes
    // the outcome without touching the hermes script.
    home.put(QStringLiteral(".hermes/bin/hermes"), "#!" + QFile::encodeName(home.path(QStringLiteral("py/interp"))) + "\n", 0755);
    EXPECT_TRUE(installer.hermesSupportsApprovalTransport());
    // The same installer object must now say no, so an earlier yes may not be remembered.
    home.put(QStringLiteral("py/interp"), "#!/bin/sh\nexit 1\n", 0755);
    EXPECT_FALSE(installer.hermesSupportsApprovalTransport());
    home.put(QStringLiteral("py/interp"), "#!/bin/sh\nsleep 10\n", 0755);
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(installer.hermesSupportsApprovalTransport());
    // Left alone, the script would end with success after 10 seconds and count as support. A false
    // result in under 6 seconds therefore comes from the check giving up by itself.
    EXPECT_LT(t.elapsed(), 6000);
}

TEST(HermesConfig, MergeAddsThePluginAndTheApprovalTransport)
{
    // A missing "in" stands for no config file, a missing "out" for a refusal. Existing text keeps
    // its layout: "enabled: [a, b]" becomes "[a, b, pebblo]" in place with its indentation, an
    // empty "[]" turns into a block list, and a plugin already listed is not added twice. With
    // approvals off, both transport lines go but their parent keys stay. Inline maps, anchors and
    // several documents in one file are refused.
    struct Case
    {
        std::optional<QString> in;
        bool approvals;
        std::optional<QString> out;
    } cases[] = {
        {std::nullopt, false, QStringLiteral("plugins:\n  enabled:\n    - pebblo\n")},
        {QStringLiteral("model: x\n"), true,
         QStringLiteral("model: x\nplugins:\n  enabled:\n    - pebblo\n\nsecurity:\n  approval:\n    transport: pebblo\n"
                        "    transport_fallback: builtin\n")},
        {QStringLiteral("plugins:\n    enabled: [a, b]\n"), false, QStringLiteral("plugins:\n    enabled: [a, b, pebblo]\n")},
        {QStringLiteral("plugins:\n  enabled: []\n"), false, QStringLiteral("plugins:\n  enabled:\n    - pebblo\n")},
        {QStringLiteral("plugins:\n  enabled:\n    - a\n    - pebblo\n"), false,
         QStringLiteral("plugins:\n  enabled:\n    - a\n    - pebblo\n")},
        {QStringLiteral("security:\n  approval:\n    transport: other\n"), true,
         QStringLiteral("security:\n  approval:\n    transport: pebblo\n    transport_fallback: builtin\nplugins:\n  enabled:\n"
                        "    - pebblo\n")},
        {QStringLiteral("plugins:\n  enabled:\n    - pebblo\nsecurity:\n  approval:\n    transport: pebblo\n"
                        "    transport_fallback: builtin\n"),
         false, QStringLiteral("plugins:\n  enabled:\n    - pebblo\nsecurity:\n  approval:\n")},
        {QStringLiteral("a: {b: 1}\n"), false, std::nullopt},
        {QStringLiteral("a: &x 1\n"), false, std::nullopt},
        {QStringLiteral("a: 1\n---\nb: 2\n"), false, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HookInstaller::mergedHermesConfig(c.in, c.approvals).value_or(QStringLiteral("<refused>")).toStdString(),
                  c.out.value_or(QStringLiteral("<refused>")).toStdString())
            << c.in.value_or(QStringLiteral("<none>")).toStdString();

    InstallerTestHome home;
    HookInstaller installer(home.paths());
    home.put(QStringLiteral(".hermes/config.yaml"), "a: {b: 1}\n");
    // The merge's refusal reaches the caller as an error with code 4 at preview time, before
    // anything is written.
    EXPECT_EQ(errorOf([&] { installer.previewHermesConfig(true, true); }).code, 4);
    home.put(QStringLiteral(".hermes/config.yaml"), "model: x\n", 0600);
    installer.previewHermesConfig(true, false); // no transport: no approval lines
    installer.writeHermesConfig();
    EXPECT_EQ(home.get(QStringLiteral(".hermes/config.yaml")), "model: x\nplugins:\n  enabled:\n    - pebblo\n");
    // The rewritten file keeps its private mode.
    EXPECT_EQ(home.mode(QStringLiteral(".hermes/config.yaml")), 0600);
    // Only the successful write leaves a backup; the refused preview before it made none.
    EXPECT_EQ(home.backups(QStringLiteral(".hermes"), QStringLiteral("config.yaml")).size(), 1);
}
