// Claude Code hooks and status line on real files in a temporary home.
#include "installer_test_home.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

#include <functional>

namespace {

// Relative to the temporary home: get, put, mode and path all take it in this form, so no test
// touches the real settings of whoever runs it.
const QString kSettings = QStringLiteral(".claude/settings.json");

// Turns a refusal into its message so that a test can compare it in one line. If f does not throw,
// the marker text comes back and the comparison fails visibly; an exception of another type is not
// caught here and fails the test by itself.
QString describeThrow(const std::function<void()> &f)
{
    try {
        f();
    } catch (const InstallerError &e) {
        return e.description;
    }
    return QStringLiteral("<no error>");
}

} // namespace

TEST(ClaudeHooksInstaller, InstallIntoMissingFileWritesTheGoldenFileWithoutBackup)
{
    InstallerTestHome home;
    HookInstaller installer(home.paths());
    // The preview returns the whole text the file would have, yet leaves the disk alone: get still
    // answers "<missing>" afterwards. Only the write that follows creates the file.
    const QString preview = installer.previewClaudeHooks();
    EXPECT_EQ(preview.toUtf8(), golden(QStringLiteral("claude.settings.json")));
    EXPECT_EQ(home.get(kSettings), "<missing>");
    installer.writeClaudeHooks();
    EXPECT_EQ(home.get(kSettings), golden(QStringLiteral("claude.settings.json")));
    EXPECT_EQ(home.mode(kSettings), 0600);
    // There was no earlier file to preserve, so a backup here would be wrong.
    EXPECT_TRUE(home.backups(QStringLiteral(".claude"), QStringLiteral("settings.json")).isEmpty());
    EXPECT_TRUE(installer.claudeHooksInstalled());
    EXPECT_FALSE(installer.hooksNeedUpdate());
    // A second confirmation has nothing pending and writes nothing.
    home.put(kSettings, "{}", 0600);
    // The file was just swapped for "{}" so that a stray write would show up. The first write used
    // up the preview, and a call with none pending returns quietly and does not throw.
    installer.writeClaudeHooks();
    EXPECT_EQ(home.get(kSettings), "{}");
}

TEST(ClaudeHooksInstaller, UsersHooksSurviveInstallAndRemoval)
{
    InstallerTestHome home;
    home.put(kSettings, golden(QStringLiteral("claude.user-settings.json")), 0600);
    HookInstaller installer(home.paths());
    // The text is not needed here, but the call is: it sets up the pending change that
    // writeClaudeHooks carries out.
    installer.previewClaudeHooks();
    installer.writeClaudeHooks();
    EXPECT_EQ(home.get(kSettings), golden(QStringLiteral("claude.user-settings.installed.json")));
    EXPECT_EQ(home.mode(kSettings), 0600);
    ASSERT_EQ(home.backups(QStringLiteral(".claude"), QStringLiteral("settings.json")).size(), 1);
    // Installing again gives the same file.
    installer.previewClaudeHooks();
    installer.writeClaudeHooks();
    EXPECT_EQ(home.get(kSettings), golden(QStringLiteral("claude.user-settings.installed.json")));
    // The second backup within the same second takes the next free name.
    const QStringList backups = home.backups(QStringLiteral(".claude"), QStringLiteral("settings.json"));
    // Must be an ASSERT, since the next line indexes both entries and would read out of range with
    // fewer.
    ASSERT_EQ(backups.size(), 2);
    EXPECT_NE(backups[0], backups[1]);

    // Removal has no preview step and changes the file at once. The result has its own golden file
    // and is not compared with the bytes the test started from.
    installer.uninstallClaudeHooks();
    EXPECT_EQ(home.get(kSettings), golden(QStringLiteral("claude.user-settings.removed.json")));
    EXPECT_FALSE(installer.claudeHooksInstalled());
}

TEST(ClaudeHooksInstaller, RefusalsLeaveTheFileUntouched)
{
    InstallerTestHome home;
    HookInstaller installer(home.paths());
    // The cases go from the outside in: text cut off, a root that is an array, "hooks" as an
    // array, and one event's value as a string. Valid JSON with the wrong root, such as [1,2],
    // gets the same message as broken JSON.
    struct Case
    {
        QByteArray content;
        QString message;
    } cases[] = {
        {"{\"hooks\": [", QStringLiteral("settings.json is not valid JSON \u2014 Pebblo has not touched it.")},
        {"[1,2]", QStringLiteral("settings.json is not valid JSON \u2014 Pebblo has not touched it.")},
        {"{\"hooks\": []}", QStringLiteral("settings.json: \"hooks\" has an unexpected type \u2014 Pebblo has not touched it.")},
        {"{\"hooks\": {\"PermissionRequest\": \"x\"}}",
         QStringLiteral("settings.json: \"hooks\" has an unexpected type \u2014 Pebblo has not touched it.")},
    };
    for (const Case &c : cases) {
        home.put(kSettings, c.content);
        // The refusal already comes at the preview, before anything could be written. The streamed
        // content tells which case failed.
        EXPECT_EQ(describeThrow([&] { installer.previewClaudeHooks(); }), c.message) << c.content.constData();
        EXPECT_EQ(home.get(kSettings), c.content);
    }
    // Removal leaves a "hooks" that is not an object alone.
    home.put(kSettings, "{\"hooks\": []}");
    // Unlike the preview, removal does not refuse this file with an error; a throw here would fail
    // the test.
    installer.uninstallClaudeHooks();
    EXPECT_EQ(home.get(kSettings), "{\"hooks\": []}");
    // Covers the whole test: neither the refused previews nor the removal left a backup behind.
    EXPECT_TRUE(home.backups(QStringLiteral(".claude"), QStringLiteral("settings.json")).isEmpty());
}

TEST(ClaudeHooksInstaller, FileChangedAfterPreviewIsRefusedAndKept)
{
    InstallerTestHome home;
    HookInstaller installer(home.paths());
    installer.previewClaudeHooks(); // no file yet
    home.put(kSettings, "");        // an empty file is not a missing one
    // The preview was made against a missing file, and the write compares that state with the
    // disk. Treating empty as missing would let the write replace a file the user had just
    // created.
    EXPECT_EQ(describeThrow([&] { installer.writeClaudeHooks(); }),
              QStringLiteral("settings.json changed since the preview. Nothing was written \u2014 review it again."));
    EXPECT_EQ(home.get(kSettings), "");
    // The pending preview stays: with the file gone again the write goes through.
    QFile::remove(home.path(kSettings));
    installer.writeClaudeHooks();
    EXPECT_EQ(home.get(kSettings), golden(QStringLiteral("claude.settings.json")));
}

TEST(ClaudeHooksInstaller, OutdatedTest)
{
    InstallerTestHome home;
    HookInstaller installer(home.paths());
    // With no file nothing is installed, so nothing can be out of date.
    EXPECT_FALSE(installer.hooksNeedUpdate());
    QByteArray installed = golden(QStringLiteral("claude.settings.json"));
    // replace() edits in place, so it works on a copy and leaves installed intact for the next
    // case. One changed number, 120 to 119, is enough to make the hooks outdated.
    home.put(kSettings, QByteArray(installed).replace("\"timeout\": 120", "\"timeout\": 119"));
    EXPECT_TRUE(installer.hooksNeedUpdate());
    home.put(kSettings, QByteArray(installed).replace("\"matcher\": \"AskUserQuestion\"", "\"matcher\": \"Ask\""));
    EXPECT_TRUE(installer.hooksNeedUpdate());
    // This entry differs from the expected hooks too, but its command is not the relay, so it does
    // not count as an outdated installation.
    home.put(kSettings, R"({"hooks":{"PermissionRequest":[{"hooks":[{"command":"other","timeout":1}]}]}})");
    EXPECT_FALSE(installer.hooksNeedUpdate());
    // Installed means a relay entry under SessionStart, and only there.
    home.put(kSettings, R"({"hooks":{"Stop":[{"hooks":[{"command":"'/x/Brimlet/bl-hook'"}]}]}})");
    EXPECT_FALSE(installer.claudeHooksInstalled());
    home.put(kSettings, R"({"hooks":{"SessionStart":[{"hooks":[{"command":"'/x/Brimlet/bl-hook'"}]}]}})");
    EXPECT_TRUE(installer.claudeHooksInstalled());
    // A user's hook that merely mentions the product is not Pebblo's.
    home.put(kSettings, R"({"hooks":{"SessionStart":[{"hooks":[{"command":"~/pebblo/Brimlet-notes.sh"}]}]}})");
    EXPECT_FALSE(installer.claudeHooksInstalled());
}

TEST(ClaudeHooksInstaller, RelayPathIsQuotedForTheShell)
{
    InstallerTestHome home;
    HookInstallerPaths p = home.paths();
    // Once the C++ escapes are resolved, the folder is named a'b $(touch pwned) `x` \"q". The
    // single quote would end a single-quoted word, the space would split an unquoted one, and $( )
    // and backticks would run even inside double quotes.
    p.supportDir = home.path(QStringLiteral("a'b $(touch pwned) `x` \\\"q\"/Brimlet"));
    HookInstaller installer(p);
    installer.previewClaudeHooks();
    installer.writeClaudeHooks();
    const QJsonObject s = QJsonDocument::fromJson(home.get(kSettings)).object();
    // A missing step in this chain yields an empty value and not an error, so command would end up
    // empty and the output check below would fail.
    const QString command = s.value(QStringLiteral("hooks")).toObject().value(QStringLiteral("Stop")).toArray().at(0)
                                .toObject().value(QStringLiteral("hooks")).toArray().at(0).toObject()
                                .value(QStringLiteral("command")).toString();
    // sh runs exactly the relay at that path, and nothing else.
    home.put(QStringLiteral("a'b $(touch pwned) `x` \\\"q\"/Brimlet/bl-hook"), "printf '%s' \"$0\"\n", 0755);
    QProcess sh;
    // If the shell ran the embedded touch, pwned would appear in this folder, which is where the
    // last check looks.
    sh.setWorkingDirectory(home.dir.path());
    sh.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    sh.waitForFinished();
    // The script put at the relay path prints its own $0 without a newline, so the output equals
    // the path only if the shell read the quoted text as a single word.
    EXPECT_EQ(QString::fromUtf8(sh.readAllStandardOutput()), p.hookScriptPath());
    EXPECT_FALSE(QFileInfo::exists(home.path(QStringLiteral("pwned"))));
}

TEST(ClaudeStatusLine, InstallOverAForeignStatusLineAndRemoveRestoresIt)
{
    InstallerTestHome home;
    QTemporaryDir support;
    HookInstallerPaths p = home.paths();
    p.supportDir = support.path();
    HookInstaller installer(p);
    const QByteArray user = R"({"statusLine":{"type":"command","command":"~/bin/line.sh","padding":2},"theme":"dark"})";
    home.put(kSettings, user, 0600);
    // True previews installing and false previews removing; writeStatusLine then carries out
    // whichever was previewed.
    const QString review = installer.previewStatusLine(true);
    EXPECT_TRUE(review.startsWith(QStringLiteral("statusLine\nBefore:\n{")));
    // The review text shows slashes escaped as \/, while the written file must have them plain, as
    // checked further down.
    EXPECT_TRUE(review.contains(QStringLiteral("\"command\": \"~\\/bin\\/line.sh\"")));
    EXPECT_TRUE(review.contains(QStringLiteral("\n\nAfter:\n")));
    installer.writeStatusLine();
    const QJsonObject after = QJsonDocument::fromJson(home.get(kSettings)).object();
    const QJsonObject sl = after.value(QStringLiteral("statusLine")).toObject();
    EXPECT_EQ(sl.value(QStringLiteral("command")).toString(),
              installer.hookBase() + QStringLiteral(" --statusline"));
    // Only the command is swapped: the user's padding inside the statusLine and the unrelated
    // theme key are carried over.
    EXPECT_EQ(sl.value(QStringLiteral("padding")).toInt(), 2);
    EXPECT_EQ(after.value(QStringLiteral("theme")).toString(), QStringLiteral("dark"));
    EXPECT_FALSE(home.get(kSettings).contains("\\/")); // plain slashes in the file
    EXPECT_TRUE(installer.statusLineInstalled());
    QFile saved(installer.statusLinePreviousURL());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Just the former statusLine object is saved, not the whole settings file. Comparing parsed
    // objects ignores spacing and key order.
    EXPECT_EQ(QJsonDocument::fromJson(saved.readAll()).object(),
              QJsonDocument::fromJson(user).object().value(QStringLiteral("statusLine")).toObject());
    saved.close();
    // Installing again keeps the saved former line.
    installer.previewStatusLine(true);
    installer.writeStatusLine();
    EXPECT_TRUE(saved.exists());

    installer.previewStatusLine(false);
    installer.writeStatusLine();
    // This also proves the second install did not save our own line over the former one, because
    // removal would then have brought back the wrong command.
    EXPECT_EQ(QJsonDocument::fromJson(home.get(kSettings)).object(), QJsonDocument::fromJson(user).object());
    EXPECT_FALSE(saved.exists());
    EXPECT_FALSE(installer.statusLineInstalled());
}

TEST(ClaudeStatusLine, NewStatusLineAndTheMissingPythonRefusal)
{
    InstallerTestHome home;
    HookInstaller installer(home.paths());
    // Removing when there is nothing to remove is not an error; both sides read (none). The next
    // preview takes the place of this one.
    EXPECT_EQ(installer.previewStatusLine(false),
              QStringLiteral("statusLine\nBefore:\n(none)\n\nAfter:\n(none)"));
    installer.previewStatusLine(true);
    installer.writeStatusLine();
    EXPECT_EQ(home.get(kSettings), golden(QStringLiteral("claude.statusline.json")));

    HookInstallerPaths p = home.paths();
    p.python3 = home.path(QStringLiteral("no/python3"));
    HookInstaller without(p);
    // Written out instead of using describeThrow because the domain and code are checked as well
    // as the text.
    try {
        without.previewStatusLine(true);
        FAIL() << "no refusal";
    } catch (const InstallerError &e) {
        EXPECT_EQ(e.domain, QStringLiteral("Pebblo"));
        EXPECT_EQ(e.code, 5); // not the "file changed" code
        EXPECT_TRUE(e.description.contains(p.python3));
    }
    // Removing needs no interpreter.
    EXPECT_NO_THROW(without.previewStatusLine(false));
}

TEST(ClaudeStatusLine, EditAfterPreviewIsRefusedAndNothingIsSaved)
{
    InstallerTestHome home;
    QTemporaryDir support;
    HookInstallerPaths p = home.paths();
    p.supportDir = support.path();
    HookInstaller installer(p);
    home.put(kSettings, R"({"statusLine":{"type":"command","command":"mine"}})");
    installer.previewStatusLine(true);
    home.put(kSettings, R"({"statusLine":{"type":"command","command":"mine2"}})");
    EXPECT_THROW(installer.writeStatusLine(), ClaudeSettingsFile::Failure);
    // The refused write must not leave "mine" behind as a former line, since the user has already
    // moved on to "mine2".
    EXPECT_FALSE(QFileInfo::exists(installer.statusLinePreviousURL()));
    EXPECT_EQ(home.get(kSettings), R"({"statusLine":{"type":"command","command":"mine2"}})");
}

// The former status line is saved before ours takes its place: when it
// cannot be saved (here a folder stands where the file goes), settings.json
// keeps the user's line and the failure is reported.
TEST(ClaudeStatusLine, AFormerLineThatCannotBeSavedIsNotReplaced)
{
    InstallerTestHome home;
    QTemporaryDir support;
    HookInstallerPaths p = home.paths();
    p.supportDir = support.path();
    HookInstaller installer(p);
    const QByteArray user = R"({"statusLine":{"type":"command","command":"~/bin/line.sh"}})";
    home.put(kSettings, user, 0600);
    // The folder makes saving fail. It is an ASSERT because without it the write would succeed and
    // the test would prove nothing.
    ASSERT_TRUE(QDir().mkpath(installer.statusLinePreviousURL()));
    installer.previewStatusLine(true);
    EXPECT_THROW(installer.writeStatusLine(), InstallerError);
    EXPECT_EQ(home.get(kSettings), user);
    EXPECT_FALSE(installer.statusLineInstalled());
    // rmdir removes only an empty folder, so this also shows that the failed attempt left nothing
    // inside.
    ASSERT_TRUE(QDir().rmdir(installer.statusLinePreviousURL()));
    EXPECT_NO_THROW(installer.writeStatusLine()); // the preview is still pending
    EXPECT_TRUE(installer.statusLineInstalled());
    // isFile and not exists, as a folder at that path would satisfy the latter.
    EXPECT_TRUE(QFileInfo(installer.statusLinePreviousURL()).isFile());
}

// A user's status line whose program merely has a similar name is the
// user's: it is saved as the former line and given back on removal.
TEST(ClaudeStatusLine, AUsersSimilarlyNamedStatusLineIsKeptAsTheFormerOne)
{
    InstallerTestHome home;
    QTemporaryDir support;
    HookInstallerPaths p = home.paths();
    p.supportDir = support.path();
    HookInstaller installer(p);
    // tabl-hook ends in the relay's own name, bl-hook, so matching on the end of the command alone
    // would wrongly claim this line as ours.
    const QByteArray user = R"({"statusLine":{"type":"command","command":"/usr/local/bin/tabl-hook"}})";
    home.put(kSettings, user, 0600);
    EXPECT_FALSE(installer.statusLineInstalled());
    installer.previewStatusLine(true);
    installer.writeStatusLine();
    EXPECT_TRUE(installer.statusLineInstalled());
    // Had the line been mistaken for ours, there would be no former line to save and the removal
    // below could not bring it back.
    ASSERT_TRUE(QFileInfo(installer.statusLinePreviousURL()).isFile());
    installer.previewStatusLine(false);
    installer.writeStatusLine();
    EXPECT_EQ(QJsonDocument::fromJson(home.get(kSettings)).object(), QJsonDocument::fromJson(user).object());
}
