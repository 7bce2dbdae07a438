// Gemini CLI, Codex, Muse Code, Antigravity and Copilot CLI installers on
// real files in a temporary home.
#include "installer_test_home.h"

#include "model/json_record.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <functional>

namespace {

// One agent's installer as a table row, so that the tests can run the same steps for each agent.
// The calls are used in pairs: preview() builds the change, with true for installing and false for
// removing, and write() carries out the change previewed last.
struct Agent
{
    const char *name;
    // Relative to the temporary home, whereas label below is the same place as the messages to the
    // user write it, with a leading "~".
    const char *file;
    const char *goldenName;
    std::function<QString(HookInstaller &, bool)> preview;
    std::function<void(HookInstaller &)> write;
    std::function<bool(HookInstaller &)> installed;
    const char *label;
    const char *noop;
};

// A row added here takes part in every test that loops over the table. The install-and-remove test
// also looks at the names "copilot" and "antigravity", whose removal works differently.
const Agent kAgents[] = {
    {"gemini", ".gemini/settings.json", "gemini.settings.json",
     [](HookInstaller &i, bool b) { return i.previewGeminiHooks(b); }, [](HookInstaller &i) { i.writeGeminiHooks(); },
     [](HookInstaller &i) { return i.geminiHooksInstalled(); }, "~/.gemini/settings.json", "No Gemini CLI hooks to remove."},
    {"codex", ".codex/hooks.json", "codex.hooks.json", [](HookInstaller &i, bool b) { return i.previewCodexHooks(b); },
     [](HookInstaller &i) { i.writeCodexHooks(); }, [](HookInstaller &i) { return i.codexHooksInstalled(); },
     "~/.codex/hooks.json", "No Codex hooks to remove."},
    {"muse", ".config/muse/settings.json", "muse.settings.json",
     [](HookInstaller &i, bool b) { return i.previewMuseHooks(b); }, [](HookInstaller &i) { i.writeMuseHooks(); },
     [](HookInstaller &i) { return i.museHooksInstalled(); }, "~/.config/muse/settings.json", "No Muse Code hooks to remove."},
    {"antigravity", ".gemini/config/hooks.json", "antigravity.hooks.json",
     [](HookInstaller &i, bool b) { return i.previewAgyHooks(b); }, [](HookInstaller &i) { i.writeAgyHooks(); },
     [](HookInstaller &i) { return i.agyHooksInstalled(); }, "~/.gemini/config/hooks.json", "No Antigravity hooks to remove."},
    {"copilot", ".copilot/hooks/pebblo.json", "copilot.pebblo.json",
     [](HookInstaller &i, bool b) { return i.previewCopilotHooks(b); }, [](HookInstaller &i) { i.writeCopilotHooks(); },
     [](HookInstaller &i) { return i.copilotHooksInstalled(); }, "~/.copilot/hooks/pebblo.json", "No Copilot hooks to remove."},
};

// Runs f and hands back a copy of the InstallerError it threw. When nothing is thrown, the result
// has code -1 and a text that no test expects, so the caller's comparison fails with a readable
// message. Exceptions of other types pass through.
InstallerError errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const InstallerError &e) {
        return e;
    }
    return InstallerError(QStringLiteral("none"), -1, QStringLiteral("<no error>"));
}

// Splits off the folder for the backup lookup: ".codex/hooks.json" gives ".codex", and nameOf()
// gives "hooks.json".
QString dirOf(const char *file)
{
    return QFileInfo(QString::fromLatin1(file)).path();
}

QString nameOf(const char *file)
{
    return QFileInfo(QString::fromLatin1(file)).fileName();
}

} // namespace

TEST(AgentHookInstallers, InstallIntoMissingFileWritesTheGoldenFile)
{
    for (const Agent &a : kAgents) {
        InstallerTestHome home;
        HookInstaller installer(home.paths());
        EXPECT_FALSE(a.installed(installer)) << a.name;
        // The preview is the complete future content of the file, so it can be compared with the
        // same golden bytes as the written file.
        const QString preview = a.preview(installer, true);
        EXPECT_EQ(preview.toUtf8(), golden(QLatin1String(a.goldenName))) << a.name;
        a.write(installer);
        EXPECT_EQ(home.get(QLatin1String(a.file)), golden(QLatin1String(a.goldenName))) << a.name;
        EXPECT_EQ(home.mode(QLatin1String(a.file)), 0600) << a.name;
        EXPECT_TRUE(a.installed(installer)) << a.name;
        // Installing twice gives the same content.
        a.preview(installer, true);
        a.write(installer);
        EXPECT_EQ(home.get(QLatin1String(a.file)), golden(QLatin1String(a.goldenName))) << a.name;
        // The first install found no file to save. The second one did, and made a backup although
        // the content stayed the same.
        EXPECT_EQ(home.backups(dirOf(a.file), nameOf(a.file)).size(), 1) << a.name;
    }
}

TEST(AgentHookInstallers, InstallThenRemoveGivesBackTheUsersContent)
{
    // A user's own hook in a shared event, one sharing a group with an old
    // Pebblo entry, and one that merely mentions the word.
    const QByteArray user = R"({
  "theme": "dark",
  "hooks": {
    "BeforeTool": [{"matcher": "*", "hooks": [{"type": "command", "command": "~/bin/audit.sh"}]}],
    "PreToolUse": [{"hooks": [{"type": "command", "command": "~/bin/audit.sh"}, {"type": "command", "command": "/bin/sh '/old/data/Brimlet/bl-hook' --agent codex"}]}],
    "Stop": [{"hooks": [{"type": "command", "command": "/usr/local/bin/tabl-hook"}]}],
    "SessionStart": [{"hooks": [{"type": "command", "command": "echo pebblo starting"}]}],
    "preToolUse": [{"type": "command", "bash": "~/bin/audit.sh"}]
  }
})";
    for (const Agent &a : kAgents) {
        // The user's content in this test would not survive a removal that deletes the file, so
        // Copilot has its own test for that.
        if (QByteArray(a.name) == "copilot")
            continue; // owned whole: removal deletes the file
        InstallerTestHome home;
        home.put(QLatin1String(a.file), user, 0600);
        HookInstaller installer(home.paths());
        a.preview(installer, true);
        a.write(installer);
        const QJsonObject installed = QJsonDocument::fromJson(home.get(QLatin1String(a.file))).object();
        EXPECT_EQ(installed.value(QStringLiteral("theme")).toString(), QStringLiteral("dark")) << a.name;
        a.preview(installer, false);
        a.write(installer);
        // What must be left after removal: the user's JSON without the old Pebblo entry. The group
        // that held it stays, because "~/bin/audit.sh" is in it too. The "tabl-hook" command,
        // which ends like the relay's name, and the echo that contains "pebblo" must both survive.
        QJsonObject expected = QJsonDocument::fromJson(user).object();
        QJsonObject hooks = expected.value(QStringLiteral("hooks")).toObject();
        hooks.insert(QStringLiteral("PreToolUse"),
                     QJsonArray{QJsonObject{{QStringLiteral("hooks"),
                                             QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("command")},
                                                                    {QStringLiteral("command"), QStringLiteral("~/bin/audit.sh")}}}}}});
        expected.insert(QStringLiteral("hooks"), hooks);
        // This agent's hooks live in a top-level "pebblo" member beside "hooks". The old entry
        // under "hooks" is therefore not its own to remove, and the whole of the user's content is
        // expected back.
        if (QByteArray(a.name) == "antigravity")
            expected = QJsonDocument::fromJson(user).object(); // owns only its "pebblo" set
        // Compared as parsed objects, since a rewrite may change spacing and the order of keys.
        EXPECT_EQ(QJsonDocument::fromJson(home.get(QLatin1String(a.file))).object(), expected) << a.name;
        EXPECT_EQ(home.mode(QLatin1String(a.file)), 0600) << a.name;
        EXPECT_FALSE(a.installed(installer)) << a.name;
        // The file existed before both writes, so installing and removing each left a backup.
        EXPECT_EQ(home.backups(dirOf(a.file), nameOf(a.file)).size(), 2) << a.name;
    }
}

TEST(AgentHookInstallers, ChangedAfterPreviewIsRefusedAndUntouched)
{
    for (const Agent &a : kAgents) {
        InstallerTestHome home;
        home.put(QLatin1String(a.file), "{}");
        HookInstaller installer(home.paths());
        a.preview(installer, true);
        // Stands for an edit made between the preview and the user's confirmation. Writing the
        // previewed text now would wipe out that edit.
        home.put(QLatin1String(a.file), "{\"x\": 1}");
        const InstallerError e = errorOf([&] { a.write(installer); });
        EXPECT_EQ(e.domain, QStringLiteral("Pebblo")) << a.name;
        EXPECT_EQ(e.code, 1) << a.name;
        EXPECT_EQ(e.description, QLatin1String(a.label) + QStringLiteral(" changed since preview. Refresh and try again."));
        EXPECT_EQ(home.get(QLatin1String(a.file)), "{\"x\": 1}") << a.name;
        // Put back as previewed, the same confirmation goes through.
        home.put(QLatin1String(a.file), "{}");
        // The refused write has kept the pending change, so no new preview is needed. It also
        // shows that the content decides and not the time of the last change, as the file has been
        // written twice since the preview.
        EXPECT_NO_THROW(a.write(installer)) << a.name;
        EXPECT_TRUE(a.installed(installer)) << a.name;
    }
}

TEST(AgentHookInstallers, FilesThatDoNotParseAreReportedAndUntouched)
{
    for (const Agent &a : kAgents) {
        InstallerTestHome home;
        HookInstaller installer(home.paths());
        // A cut object, a valid document whose root is an array, and an empty file. The empty file
        // counts as damaged and not as missing; a missing one would be installed into.
        for (const QByteArray bad : {QByteArray("{\"hooks\": {"), QByteArray("[]"), QByteArray("")}) {
            home.put(QLatin1String(a.file), bad);
            const InstallerError e = errorOf([&] { a.preview(installer, true); });
            EXPECT_EQ(e.code, 2) << a.name;
            EXPECT_EQ(e.description, QLatin1String(a.label) + QStringLiteral(" is not valid JSON \u2014 Pebblo has not touched it."));
            // Does nothing and throws nothing. If a failed preview left a change pending, this
            // call would overwrite the file that could not be read.
            a.write(installer); // nothing pending from a failed build
            EXPECT_EQ(home.get(QLatin1String(a.file)), bad) << a.name;
            EXPECT_FALSE(a.installed(installer));
        }
        // Nothing to remove.
        QFile::remove(home.path(QLatin1String(a.file)));
        const InstallerError e = errorOf([&] { a.preview(installer, false); });
        // A separate domain lets a caller tell "there was nothing to do" from a real failure.
        EXPECT_EQ(e.domain, QStringLiteral("PebbloNoop")) << a.name;
        EXPECT_EQ(e.description, QLatin1String(a.noop));
    }
}

TEST(AgentHookInstallers, UnexpectedMemberTypesNameTheMember)
{
    InstallerTestHome home;
    HookInstaller installer(home.paths());
    // Both members have a wrong type, an object and a number where a list of groups belongs; the
    // message names the first, "BeforeTool".
    home.put(QStringLiteral(".gemini/settings.json"), R"({"hooks": {"BeforeTool": {}, "AfterAgent": 3}})");
    EXPECT_EQ(errorOf([&] { installer.previewGeminiHooks(true); }).description,
              QStringLiteral("~/.gemini/settings.json: \"hooks\"[\"BeforeTool\"] has an unexpected type \u2014 Pebblo has not touched it."));
    EXPECT_NO_THROW(installer.previewGeminiHooks(false)); // removal leaves such a member alone
    // The tolerance shown above is for a single event. When "hooks" itself is not an object,
    // removal refuses as well.
    home.put(QStringLiteral(".codex/hooks.json"), R"({"hooks": []})");
    EXPECT_EQ(errorOf([&] { installer.previewCodexHooks(false); }).description,
              QStringLiteral("~/.codex/hooks.json: \"hooks\" has an unexpected type \u2014 Pebblo has not touched it."));
    home.put(QStringLiteral(".copilot/hooks/pebblo.json"), R"({"hooks": []})");
    // The Copilot file is checked too, although Pebblo owns it whole.
    EXPECT_EQ(errorOf([&] { installer.previewCopilotHooks(true); }).code, 2);
}

TEST(AgentHookInstallers, InstalledTestsLookForTheRelayAndTheAgent)
{
    InstallerTestHome home;
    HookInstaller installer(home.paths());
    home.put(QStringLiteral(".gemini/settings.json"), R"({"hooks":{"X":[{"command":"/bin/sh '/a/Brimlet/bl-hook' --agent gemini"}]}})");
    EXPECT_TRUE(installer.geminiHooksInstalled());
    // The agent name alone is not enough: without the relay's name in the command, the hooks do
    // not count as installed.
    home.put(QStringLiteral(".gemini/settings.json"), R"({"hooks":{"X":[{"command":"/bin/sh relay --agent gemini"}]}})");
    EXPECT_FALSE(installer.geminiHooksInstalled());
    home.put(QStringLiteral(".codex/hooks.json"), R"({"hooks":{"X":[{"command":"/bin/sh '/a/Brimlet/bl-hook' --agent codex"}]}})");
    EXPECT_FALSE(installer.codexHooksInstalled()); // flat groups do not count for Codex
    // The relay's name occurs in the text, but "pebblo" has to be an object with events in it, so
    // a plain search of the file would give the wrong answer.
    home.put(QStringLiteral(".gemini/config/hooks.json"), R"({"pebblo":"bl-hook"})");
    EXPECT_FALSE(installer.agyHooksInstalled());
    // Here the relay's name is enough; the command needs no agent argument.
    home.put(QStringLiteral(".gemini/config/hooks.json"), R"({"pebblo":{"Stop":[{"command":"bl-hook"}]}})");
    EXPECT_TRUE(installer.agyHooksInstalled());
    // The right relay called for a different agent must not count as Copilot's.
    home.put(QStringLiteral(".copilot/hooks/pebblo.json"), R"({"hooks":{"x":[{"bash":"bl-hook --agent other"}]}})");
    EXPECT_FALSE(installer.copilotHooksInstalled());
    // "tabl-hook" ends in the letters of the relay's name, so the name has to match from its
    // beginning and not just as a part of the command.
    home.put(QStringLiteral(".gemini/settings.json"), R"({"hooks":{"X":[{"command":"/usr/local/bin/tabl-hook --agent gemini"}]}})");
    EXPECT_FALSE(installer.geminiHooksInstalled());
}

namespace {

// Every hook command in a JSON value, under "command" or (Copilot) "bash".
void collectCommands(const QJsonValue &v, QList<QPair<QString, QString>> &out)
{
    // Goes through arrays and objects at any depth, because the agents nest their hooks
    // differently. Other values end the recursion. Results are appended, so one list can collect
    // the commands of several files.
    if (v.isArray()) {
        for (const QJsonValue &e : v.toArray())
            collectCommands(e, out);
    } else if (v.isObject()) {
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            // A key that matches but holds no string is searched like any other value instead of
            // being recorded.
            if ((it.key() == QLatin1String("command") || it.key() == QLatin1String("bash")) && it.value().isString())
                out.append({it.key(), it.value().toString()});
            else
                collectCommands(it.value(), out);
        }
    }
}

} // namespace

// The support folder deleted while agents run: every installed command
// (each agent's, Claude Code's hooks and status line) ends with status 0
// and prints nothing, so no agent denies or blocks a tool for it.
TEST(AgentHookInstallers, WithTheRelayGoneEveryInstalledCommandLetsTheAgentGoOn)
{
    InstallerTestHome home;
    HookInstallerPaths p = home.paths();
    // The space and the apostrophe in this path would break a command that was quoted carelessly,
    // and the shell would then fail or print an error.
    p.supportDir = home.path(QStringLiteral("gone/it's here/Brimlet"));
    HookInstaller installer(p);
    QList<QPair<QString, QString>> commands;
    for (const Agent &a : kAgents) {
        a.preview(installer, true);
        a.write(installer);
        collectCommands(QJsonDocument::fromJson(home.get(QLatin1String(a.file))).object(), commands);
    }
    installer.previewClaudeHooks();
    installer.writeClaudeHooks();
    installer.previewStatusLine(true);
    installer.writeStatusLine();
    collectCommands(QJsonDocument::fromJson(home.get(QStringLiteral(".claude/settings.json"))).object(), commands);
    // Guards the loop below: if the collector found nothing, the loop would run no command and the
    // test would pass without checking anything.
    ASSERT_GT(commands.size(), 40);
    // Installing must not have created the folder, or the commands would not be tested with the
    // relay gone.
    ASSERT_FALSE(QFileInfo::exists(p.supportDir));
    for (const auto &[key, command] : commands) {
        ASSERT_TRUE(installer.commandIsOurs(command)) << command.toStdString();
        QProcess sh;
        // Copilot runs its "bash" entries with bash, the others use sh -c.
        sh.start(key == QLatin1String("bash") ? QStringLiteral("/bin/bash") : QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), command});
        ASSERT_TRUE(sh.waitForStarted());
        sh.write("{\"hook_event_name\":\"PreToolUse\"}");
        // Closes the command's input as an agent does after sending its event; a command that
        // reads to the end would otherwise wait until the time-out.
        sh.closeWriteChannel();
        ASSERT_TRUE(sh.waitForFinished(5000));
        EXPECT_EQ(sh.exitCode(), 0) << command.toStdString();
        EXPECT_EQ(sh.readAllStandardOutput(), QByteArray()) << command.toStdString();
        EXPECT_EQ(sh.readAllStandardError(), QByteArray()) << command.toStdString();
    }
}

TEST(AgentHookInstallers, CopilotRemovalDeletesTheFileWithoutBackup)
{
    InstallerTestHome home;
    HookInstaller installer(home.paths());
    installer.previewCopilotHooks(true);
    installer.writeCopilotHooks();
    const QString path = home.path(QStringLiteral(".copilot/hooks/pebblo.json"));
    // A removal deletes the file, so there is no new content to show; the preview is a notice with
    // the full path instead.
    EXPECT_EQ(installer.previewCopilotHooks(false), QStringLiteral("(will delete ") + path + QStringLiteral(")"));
    installer.writeCopilotHooks();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(home.backups(QStringLiteral(".copilot/hooks"), QStringLiteral("pebblo.json")).isEmpty());
    // A removal confirmed after the file changed keeps it.
    home.put(QStringLiteral(".copilot/hooks/pebblo.json"), "{}");
    installer.previewCopilotHooks(false);
    home.put(QStringLiteral(".copilot/hooks/pebblo.json"), "{\"v\":2}");
    // Deleting obeys the same rule as writing: content that differs from the previewed one is kept
    // and reported with code 1.
    EXPECT_EQ(errorOf([&] { installer.writeCopilotHooks(); }).code, 1);
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST(AgentHookInstallers, CodexHooksCountAsTrustedOnlyWithCodexsTrustEntries)
{
    InstallerTestHome home;
    HookInstaller installer(home.paths());
    installer.previewCodexHooks(true);
    installer.writeCodexHooks();
    EXPECT_TRUE(installer.codexHooksInstalled());
    EXPECT_FALSE(installer.codexHooksTrusted());
    EXPECT_TRUE(HookInstaller::codexTrustNotice.contains(QStringLiteral("Trust all and continue")));
    QByteArray toml = "model = \"x\"\n";
    const QString file = installer.codexHooksURL();
    // The ten events that Pebblo installs for Codex, spelled as in the trust entries. All ten need
    // an entry before the hooks count as trusted.
    const char *events[] = {"session_start", "user_prompt_submit", "pre_tool_use", "permission_request", "post_tool_use",
                            "stop", "subagent_start", "subagent_stop", "interrupt", "session_end"};
    for (const char *ev : events) {
        // The key is made of the hooks file's path, the event, the index of the group and the
        // index of the handler in it, for example "...hooks.json:stop:0:0".
        toml += "\n[hooks.state.\"" + file.toUtf8() + ":" + ev + ":0:0\"]\ntrusted_hash = \"sha256:ab\"\n";
        // "interrupt" is the ninth of ten, so the file written here lacks only session_end. The
        // text goes on growing and is written in full after the check.
        if (QByteArray(ev) == "interrupt")
            home.put(QStringLiteral(".codex/config.toml"), toml); // all but the last
    }
    EXPECT_FALSE(installer.codexHooksTrusted());
    home.put(QStringLiteral(".codex/config.toml"), toml);
    EXPECT_TRUE(installer.codexHooksTrusted());
}

TEST(AgentHookInstallers, TrustingCodexHooksRecordsOnlyPebblosHandlers)
{
    InstallerTestHome home;
    HookInstaller installer(home.paths());
    // The user's hook takes group 0 of PreToolUse, so Pebblo's own handler lands in group 1. The
    // indexes in the trust keys tell the two apart below.
    home.put(QStringLiteral(".codex/hooks.json"),
             R"({"hooks":{"PreToolUse":[{"hooks":[{"type":"command","command":"~/bin/mine.sh"}]}]}})");
    installer.previewCodexHooks(true);
    installer.writeCodexHooks();
    home.put(QStringLiteral(".codex/config.toml"),
             "model = \"gpt\"\n\n[hooks.state.\"" + home.path(QStringLiteral(".codex/hooks.json")).toUtf8()
                 + ":stop:0:0\"]\ntrusted_hash = \"sha256:stale\"\n",
             0600);
    // A stand-in for `codex app-server`: answers hooks/list with a hash for
    // every handler of the file, the user's own among them.
    const QString file = home.path(QStringLiteral(".codex/hooks.json"));
    // The script answers request 1 first and then the hook list. Event names are turned into the
    // form used in the keys, so PreToolUse becomes pre_tool_use, and each hash is built from
    // event, group and handler: group 1, handler 0 gives "sha256:PreToolUse10". The checks below
    // can thus tell which handler a hash came from.
    home.put(QStringLiteral("bin/codex"), R"PY(#!/usr/bin/python3
import json, sys
hooks = json.load(open(sys.argv[0].rsplit("/bin/", 1)[0] + "/.codex/hooks.json"))["hooks"]
snake = lambda n: "".join("_" + c.lower() if c.isupper() and i else c.lower() for i, c in enumerate(n))
for line in sys.stdin:
    msg = json.loads(line)
    if msg.get("id") == 1:
        print(json.dumps({"id": 1, "result": {}}), flush=True)
    elif msg.get("method") == "hooks/list":
        assert sys.argv[1] == "app-server" and msg["params"]["cwds"]
        handlers = [{"key": "%s:%s:%d:%d" % (FILE, snake(ev), g, h), "currentHash": "sha256:%s%d%d" % (ev, g, h),
                     "trustStatus": "untrusted"}
                    for ev, groups in hooks.items() for g, grp in enumerate(groups) for h, _ in enumerate(grp["hooks"])]
        print(json.dumps({"id": 2, "result": {"data": [{"cwd": "/", "hooks": handlers}]}}), flush=True)
)PY" ,0755);
    QByteArray script = home.get(QStringLiteral("bin/codex"));
    // Puts the quoted path of the hooks file in the place of the bare word FILE. The longer search
    // text makes sure that only this one spot is replaced.
    script.replace("FILE, snake", "\"" + file.toUtf8() + "\", snake");
    home.put(QStringLiteral("bin/codex"), script, 0755);

    EXPECT_FALSE(installer.codexHooksTrusted());
    // The list holds eleven handlers, but only Pebblo's ten are recorded.
    EXPECT_EQ(installer.trustCodexHooks(home.path(QStringLiteral("bin/codex"))), 10);
    EXPECT_TRUE(installer.codexHooksTrusted());
    const QByteArray toml = home.get(QStringLiteral(".codex/config.toml"));
    EXPECT_TRUE(toml.startsWith("model = \"gpt\"\n"));
    // The entry that was there for this key now has the hash reported by the script. Together with
    // the next check it shows that the old entry was replaced and not merely joined by a second
    // one.
    EXPECT_TRUE(toml.contains(":stop:0:0\"]\ntrusted_hash = \"sha256:Stop00\"\n"));
    EXPECT_FALSE(toml.contains("stale"));
    EXPECT_TRUE(toml.contains(":pre_tool_use:1:0\"]\ntrusted_hash = \"sha256:PreToolUse10\""));
    EXPECT_FALSE(toml.contains(":pre_tool_use:0:0")); // the user's own hook stays theirs to trust
    EXPECT_EQ(home.mode(QStringLiteral(".codex/config.toml")), 0600);
    EXPECT_EQ(home.backups(QStringLiteral(".codex"), QStringLiteral("config.toml")).size(), 1);
    // Nothing new to trust: nothing written.
    EXPECT_EQ(installer.trustCodexHooks(home.path(QStringLiteral("bin/codex"))), 0);
    // Still the one backup from the first call, so the second call did not write the file again.
    EXPECT_EQ(home.backups(QStringLiteral(".codex"), QStringLiteral("config.toml")).size(), 1);
    // No codex that answers: a clear refusal, config untouched.
    home.put(QStringLiteral("bin/mute"), "#!/bin/sh\nexit 0\n", 0755);
    // This program exits without a word, so there are no hashes to record. The refusal has its own
    // code, 5, apart from 1 for a changed file and 2 for unreadable JSON.
    EXPECT_EQ(errorOf([&] { installer.trustCodexHooks(home.path(QStringLiteral("bin/mute"))); }).code, 5);
    EXPECT_EQ(home.get(QStringLiteral(".codex/config.toml")), toml);
}

// A key named twice would keep only one of its values through a rewrite: the
// file is left as it is and the user told, as for a file that does not parse.
TEST(AgentHookInstallers, AFileThatNamesAKeyTwiceIsLeftUntouched)
{
    const QByteArray twice = R"({"theme": "dark", "hooks": {}, "th\u0065me": "light"})";
    // Here the repeated key sits in an object inside an array, so looking at the top level alone
    // is not enough.
    const QByteArray nested = R"({"hooks": {"Stop": [{"hooks": [], "matcher": "a", "matcher": "b"}]}})";
    // The same key in different objects is no duplicate, and neither is a quoted "k" inside a
    // string value.
    const QByteArray fine = R"({"a": {"k": 1}, "b": {"k": 2}, "c": [{"k": 1}, {"k": 2}], "d": "\"k\""})";
    EXPECT_FALSE(jsonHasDuplicateKeys(fine));
    for (const QByteArray &bytes : {twice, nested}) {
        for (const Agent &a : kAgents) {
            InstallerTestHome home;
            home.put(QLatin1String(a.file), bytes, 0600);
            HookInstaller installer(home.paths());
            const InstallerError e = errorOf([&] { a.preview(installer, true); });
            EXPECT_EQ(e.description, QLatin1String(a.label) + QStringLiteral(" names a key twice \u2014 Pebblo has not touched it."))
                << a.name;
            EXPECT_EQ(home.get(QLatin1String(a.file)), bytes) << a.name;
            EXPECT_TRUE(home.backups(dirOf(a.file), nameOf(a.file)).isEmpty()) << a.name;
        }
        // Claude Code is not in the table, so its file is checked separately; its message says
        // just "settings.json".
        InstallerTestHome home;
        home.put(QStringLiteral(".claude/settings.json"), bytes, 0600);
        HookInstaller installer(home.paths());
        const InstallerError e = errorOf([&] { installer.previewClaudeHooks(); });
        EXPECT_EQ(e.description, QStringLiteral("settings.json names a key twice \u2014 Pebblo has not touched it."));
        // Uninstalling rewrites the file too and would lose one of the two values just the same,
        // so it has to refuse as well.
        EXPECT_THROW(installer.uninstallClaudeHooks(), InstallerError);
        EXPECT_EQ(home.get(QStringLiteral(".claude/settings.json")), bytes);
    }
}
