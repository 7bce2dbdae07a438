// The one writer of agents' files: symlinked dotfiles, permission bits,
// backup names, exclusive temporary files and a write killed midway.
#include "installer_test_home.h"

#include "hooks/agent_file_writer.h"
#include "hooks/relay_files.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <sys/wait.h>
#include <unistd.h>

// Drives the file writer both directly and through the installers, then inspects the disk:
// content, permission bits, backups and left-over temporary files. Each test builds its own
// temporary home, so no state on disk passes between tests. Failures are produced in two ways: the
// process-wide beforeStep() hook refuses a chosen step or kills the process there, and
// runWithFileSizeLimit() makes the system refuse the bytes. An installer needs its preview call
// before the matching write call, and a preview whose write failed can be confirmed again.
TEST(AgentFileWriter, SymlinkedDotfileIsWrittenThroughAndStaysALink)
{
    // Pass 0 goes through Gemini's settings path, pass 1 through Claude's. Both links point at the
    // one dotfiles/gemini.json, so the checks below need no branch.
    for (int agent = 0; agent < 2; ++agent) {
        InstallerTestHome home;
        home.put(QStringLiteral("dotfiles/gemini.json"), "{\"theme\": \"dark\"}", 0600);
        const QString rel = agent == 0 ? QStringLiteral(".gemini/settings.json") : QStringLiteral(".claude/settings.json");
        // Creating a link does not create folders, so the link's parent has to exist first.
        QDir().mkpath(QFileInfo(home.path(rel)).absolutePath());
        ASSERT_TRUE(QFile::link(home.path(QStringLiteral("dotfiles/gemini.json")), home.path(rel)));
        HookInstaller installer(home.paths());
        if (agent == 0) {
            installer.previewGeminiHooks(true);
            installer.writeGeminiHooks();
        } else {
            installer.previewClaudeHooks();
            installer.writeClaudeHooks();
        }
        // A rename onto the link's own path would turn the link into a plain file and leave the
        // dotfile stale, so the new content has to appear at the target while the link survives.
        EXPECT_TRUE(QFileInfo(home.path(rel)).isSymLink());
        EXPECT_TRUE(home.get(QStringLiteral("dotfiles/gemini.json")).contains("bl-hook"));
        EXPECT_TRUE(home.get(QStringLiteral("dotfiles/gemini.json")).contains("\"theme\": \"dark\""));
        EXPECT_EQ(home.mode(QStringLiteral("dotfiles/gemini.json")), 0600);
        // The backup lies beside the link, under the link's name, as private
        // as the file it copies.
        const QStringList backups = home.backups(QFileInfo(rel).path(), QStringLiteral("settings.json"));
        // An ASSERT, because backups[0] is read next and an empty list would be indexed out of
        // range.
        ASSERT_EQ(backups.size(), 1);
        const QString backup = QFileInfo(rel).path() + QLatin1Char('/') + backups[0];
        EXPECT_EQ(home.get(backup), "{\"theme\": \"dark\"}");
        EXPECT_EQ(home.mode(backup), 0600);
        // Searches the target's folder, not the link's, for names with the temporary file's mark.
        EXPECT_TRUE(QDir(home.path(QStringLiteral("dotfiles"))).entryList({QStringLiteral("*.pebblo-*")}, QDir::Files).isEmpty());
    }
}

TEST(AgentFileWriter, PermissionBitsAreKeptWithoutSpecialBits)
{
    InstallerTestHome home;
    // 04755 carries the set-user-ID bit: 04755 & 0777 = 0755, so that bit is expected to go while
    // the nine permission bits stay. 0600 and 0644 come out unchanged.
    for (int mode : {0600, 0644, 04755}) {
        home.put(QStringLiteral("f.json"), "old", mode);
        AgentFileWriter::Options o;
        o.backupStem = QStringLiteral("f.json");
        ASSERT_TRUE(AgentFileWriter::replace(home.path(QStringLiteral("f.json")), "new", o).ok);
        EXPECT_EQ(home.mode(QStringLiteral("f.json")), mode & 0777);
        EXPECT_EQ(home.get(QStringLiteral("f.json")), "new");
    }
    // With no old file there is no mode to keep: the writer has to create both folders itself and
    // give the file the private mode 0600.
    AgentFileWriter::Options o;
    ASSERT_TRUE(AgentFileWriter::replace(home.path(QStringLiteral("deep/new/g.json")), "x", o).ok);
    EXPECT_EQ(home.mode(QStringLiteral("deep/new/g.json")), 0600);
}

// Replaces one file three times in quick succession and collects the backup names the writer
// reports. A name used twice would mean that an earlier backup was overwritten.
TEST(AgentFileWriter, BackupNamesTakeTheNextFreeSuffix)
{
    InstallerTestHome home;
    home.put(QStringLiteral("h.json"), "v0");
    AgentFileWriter::Options o;
    o.backupStem = QStringLiteral("h.json");
    QStringList made;
    for (int i = 1; i <= 3; ++i) {
        const auto out = AgentFileWriter::replace(home.path(QStringLiteral("h.json")), "v" + QByteArray::number(i), o);
        ASSERT_TRUE(out.ok);
        // The dereference rests on a stem being set and an old file being there, which holds in
        // each round: v0 is backed up first, then v1, then v2.
        made << QFileInfo(*out.backupPath).fileName();
    }
    // Two rounds sharing a name would leave 2 entries here instead of 3.
    made.removeDuplicates();
    EXPECT_EQ(made.size(), 3);
    for (const QString &name : made)
        EXPECT_TRUE(name.startsWith(QStringLiteral("h.json.bak-"))) << name.toStdString();
    // Two installs within a second no longer refuse: the JSON installers use
    // the same writer.
    HookInstaller installer(home.paths());
    // The argument runs true, false, true, and each write gets a preview of its own.
    for (int i = 0; i < 3; ++i) {
        installer.previewGeminiHooks(i % 2 == 0);
        EXPECT_NO_THROW(installer.writeGeminiHooks());
    }
}

// Plants a link under the very name the writer picks for its temporary file. A writer that simply
// opened that name would truncate the file behind the link.
TEST(AgentFileWriter, StaleTemporaryFileOrPlantedLinkIsNeverFollowed)
{
    InstallerTestHome home;
    home.put(QStringLiteral("victim"), "keep");
    home.put(QStringLiteral("t.json"), "old");
    // The temporary name is the target path plus the mark and the process id, so the test can
    // foretell it only because the writer runs in this same process.
    const QString temp = home.path(QStringLiteral("t.json.pebblo-") + QString::number(::getpid()));
    ASSERT_TRUE(QFile::link(home.path(QStringLiteral("victim")), temp));
    ASSERT_TRUE(AgentFileWriter::replace(home.path(QStringLiteral("t.json")), "new", {}).ok);
    EXPECT_EQ(home.get(QStringLiteral("victim")), "keep");
    EXPECT_EQ(home.get(QStringLiteral("t.json")), "new");
}

// Refuses one step per pass and expects the same outcome: an InstallerError, the old content, no
// temporary file, and a retry that works without another preview.
TEST(AgentFileWriter, FailedStepsLeaveTheOldFileAndNoTemporaryFile)
{
    using Step = AgentFileWriter::Step;
    for (Step step : {Step::Backup, Step::CreateTemp, Step::WriteTemp, Step::Chmod, Step::Rename}) {
        // A fresh home per pass, since the retry at the end installs the hooks and would spoil the
        // old-content check of the next pass.
        InstallerTestHome home;
        home.put(QStringLiteral(".codex/hooks.json"), "{}");
        HookInstaller installer(home.paths());
        installer.previewCodexHooks(true);
        // Returning false refuses the step. The hook is stored beyond this statement, so the
        // lambda takes step by copy.
        AgentFileWriter::beforeStep() = [step](Step s) { return s != step; };
        const bool threw = [&] {
            try {
                installer.writeCodexHooks();
            } catch (const InstallerError &e) {
                // Code 3 belongs to a failed backup alone: the comparison also fails if one of the
                // other four steps reports 3.
                EXPECT_EQ(e.code == 3, step == Step::Backup) << e.description.toStdString();
                return true;
            }
            return false;
        }();
        // Left set, the hook would refuse the retry below and reach into later tests.
        AgentFileWriter::beforeStep() = nullptr;
        EXPECT_TRUE(threw);
        EXPECT_EQ(home.get(QStringLiteral(".codex/hooks.json")), "{}");
        EXPECT_TRUE(QDir(home.path(QStringLiteral(".codex"))).entryList({QStringLiteral("*.pebblo-*")}, QDir::Files).isEmpty());
        // The pending preview stays for another confirmation.
        EXPECT_NO_THROW(installer.writeCodexHooks());
        EXPECT_TRUE(installer.codexHooksInstalled());
    }
}

// Lets a child process die once the backup and the temporary file exist, then checks the disk from
// the parent. An exception would still give the writer a chance to clean up, whereas _exit() runs
// no destructors.
TEST(AgentFileWriter, KilledBetweenBackupAndRenameLeavesTheOldFileIntact)
{
    InstallerTestHome home;
    const QByteArray old = "{\"hooks\": {}, \"mine\": true}";
    home.put(QStringLiteral(".claude/settings.json"), old, 0600);
    HookInstaller installer(home.paths());
    // Previewed before the fork, so parent and child each hold the pending preview: the child uses
    // up its copy in the killed write, the parent keeps one for the retry.
    installer.previewClaudeHooks();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Set in the child's memory only, so the parent has no hook to reset.
        AgentFileWriter::beforeStep() = [](AgentFileWriter::Step s) {
            if (s == AgentFileWriter::Step::Rename)
                ::_exit(9); // the process dies with the new file written but not in place
            return true;
        };
        // Neither an exception nor a normal return may leave this block, or the child would carry
        // on with the remaining tests as a second copy of the program.
        try {
            installer.writeClaudeHooks();
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit status has a meaning only after a normal exit, so that is checked first. Status 9
    // proves that the Rename step was reached; 0 would mean that the write ended some other way.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 9);
    EXPECT_EQ(home.get(QStringLiteral(".claude/settings.json")), old);
    EXPECT_EQ(home.backups(QStringLiteral(".claude"), QStringLiteral("settings.json")).size(), 1);
    // The next confirmation still succeeds over the left-over temporary file.
    installer.writeClaudeHooks();
    EXPECT_TRUE(installer.claudeHooksInstalled());
    EXPECT_EQ(home.mode(QStringLiteral(".claude/settings.json")), 0600);
}

// Real short writes (the file size limit stands in for a full disk): the
// new file and the backup fail whole, the old file stays, nothing half
// written is left behind, and the failure is reported.
TEST(AgentFileWriter, WritesPastTheFileSizeLimitFailWholeAndKeepTheOldFile)
{
    using Step = AgentFileWriter::Step;
    // old is on disk beforehand, next is the content to write, and failed is the step that should
    // hit the limit.
    struct Case
    {
        QByteArray old;
        QByteArray next;
        Step failed;
    } cases[] = {
        {"{\"small\": true}", QByteArray(16384, 'n'), Step::WriteTemp},
        {QByteArray(16384, 'o'), "{}", Step::Backup},
    };
    // With a limit of 4096 bytes, the first case backs up 15 bytes and fails on 16384 new ones.
    // The second fails on its 16384-byte backup before the 2 new bytes are tried.
    for (const Case &c : cases) {
        InstallerTestHome home;
        // Put in place before the limit applies, as the 16384-byte old file would not fit under
        // it.
        home.put(QStringLiteral(".gemini/settings.json"), c.old, 0600);
        const QString path = home.path(QStringLiteral(".gemini/settings.json"));
        // The lambda reports by number: 0 for the expected failure, 1 for an unexpected success, 2
        // for a wrong step or a wrong errno.
        const int code = runWithFileSizeLimit(4096, [&] {
            AgentFileWriter::Options o;
            o.backupStem = QStringLiteral("settings.json");
            const AgentFileWriter::Outcome out = AgentFileWriter::replace(path, c.next, o);
            if (out.ok)
                return 1;
            return out.failedStep == c.failed && out.error == EFBIG ? 0 : 2;
        });
        EXPECT_EQ(code, 0) << int(c.failed);
        EXPECT_EQ(home.get(QStringLiteral(".gemini/settings.json")), c.old);
        // A backup made before the failed write is a whole copy; a failed
        // backup leaves none.
        const QStringList backups = home.backups(QStringLiteral(".gemini"), QStringLiteral("settings.json"));
        EXPECT_EQ(backups.size(), c.failed == Step::Backup ? 0 : 1);
        for (const QString &b : backups)
            EXPECT_EQ(home.get(QStringLiteral(".gemini/") + b), c.old);
        // Counts everything, hidden names included, so a leftover under an unforeseen name shows
        // too: 2 files in the first case, 1 in the second.
        EXPECT_EQ(QDir(home.path(QStringLiteral(".gemini"))).entryList(QDir::Files | QDir::Hidden).size(),
                  1 + backups.size());
    }
}

// The same for the relay files the program keeps in its support folder.
TEST(RelayFilesWrite, ARelayThatCannotBeWrittenIsReportedAndTheOldOneKept)
{
    InstallerTestHome home;
    home.put(QStringLiteral("support/bl-hook.py"), "old relay", 0755);
    const QString support = home.path(QStringLiteral("support"));
    // The limit falls between the two files: the Python script is too big and fails, the shell
    // wrapper fits and is written, and install() still has to report false for the whole.
    const int code = runWithFileSizeLimit(4096, [&] { return RelayFiles::install(support) ? 1 : 0; });
    EXPECT_EQ(code, 0) << "the failed relay write was reported as success";
    EXPECT_EQ(home.get(QStringLiteral("support/bl-hook.py")), "old relay");
    EXPECT_EQ(home.get(QStringLiteral("support/bl-hook")), RelayFiles::blHookShellWrapper()); // small enough
    EXPECT_TRUE(QDir(support).entryList({QStringLiteral("*.pebblo-*")}, QDir::Files | QDir::Hidden).isEmpty());
    // The same call succeeds without the limit, so the failed one left nothing that blocks the
    // next.
    EXPECT_TRUE(RelayFiles::install(support));
}

// Takes one settings path through its states in turn, then tries writes with a wrong idea of what
// is on disk. The steps build on each other, so their order matters.
TEST(ClaudeSettingsFileEditor, ReadsStrictlyAndTellsMissingFromEmpty)
{
    InstallerTestHome home;
    const QString path = home.path(QStringLiteral("s/settings.json"));
    // A missing file and a blank one both read as an empty object. Only bytes tells them apart:
    // unset here, the exact white space below.
    auto r = ClaudeSettingsFile::read(path);
    EXPECT_TRUE(r.object.isEmpty());
    EXPECT_FALSE(r.bytes.has_value());
    home.put(QStringLiteral("s/settings.json"), " \n\t\r\n");
    r = ClaudeSettingsFile::read(path);
    EXPECT_TRUE(r.object.isEmpty());
    EXPECT_EQ(*r.bytes, " \n\t\r\n");
    // Valid JSON but no object: read as empty settings, it could be overwritten by a later write,
    // so it has to throw.
    home.put(QStringLiteral("s/settings.json"), "null");
    EXPECT_THROW(ClaudeSettingsFile::read(path), ClaudeSettingsFile::Failure);
    // A directory cannot be read as a file whichever user runs the test, while a file with mode 0
    // would still open for root.
    QDir().mkpath(home.path(QStringLiteral("d/settings.json")));
    try {
        ClaudeSettingsFile::read(home.path(QStringLiteral("d/settings.json")));
        // Reached only if read() returned; without it a missing exception would pass unnoticed.
        FAIL();
    } catch (const ClaudeSettingsFile::Failure &f) {
        EXPECT_EQ(f.kind, ClaudeSettingsFile::Failure::unreadable);
        EXPECT_EQ(f.errorDescription(), QStringLiteral("settings.json cannot be read \u2014 Pebblo has not touched it."));
    }
    // Expecting no file succeeds only while there is none.
    EXPECT_THROW(ClaudeSettingsFile::write("{}", path, std::nullopt), ClaudeSettingsFile::Failure);
    home.put(QStringLiteral("s/settings.json"), " \n\t\r\n");
    // The third argument is what the caller believes is on disk. Other bytes are refused here; the
    // next call passes the exact content and goes through.
    EXPECT_THROW(ClaudeSettingsFile::write("{}", path, QByteArray("")), ClaudeSettingsFile::Failure);
    const auto backup = ClaudeSettingsFile::write("{}", path, QByteArray(" \n\t\r\n"));
    ASSERT_TRUE(backup.has_value());
    // Space, newline, tab, carriage return, newline: the backup keeps the raw 5 bytes and not JSON
    // written out afresh.
    EXPECT_EQ(QFile(*backup).size(), 5);
    EXPECT_EQ(home.get(QStringLiteral("s/settings.json")), "{}");
    // One entry that is no object, the number 1, fails the whole event instead of being dropped
    // from the result. An event that is absent, below, just has no groups.
    EXPECT_THROW(ClaudeSettingsFile::hookGroups(QJsonObject{{QStringLiteral("E"), QJsonArray{QJsonObject(), 1}}},
                                                QStringLiteral("E"), QStringLiteral("settings.json")),
                 ClaudeSettingsFile::Failure);
    EXPECT_TRUE(ClaudeSettingsFile::hookGroups(QJsonObject(), QStringLiteral("E"), QStringLiteral("settings.json")).isEmpty());
}
