// The program's entry in the application list: what it says, where it
// goes, a user's own entry left alone, and a write that fails.
#include "app/desktop_entry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

namespace {

// The marker makes a missing entry differ from an empty one when contents are compared.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(DesktopEntry, StartsTheProgramAndItsSettingsActionOpensTheSettingsWindow)
{
    const QString text = QString::fromUtf8(DesktopEntry::content(QStringLiteral("/opt/pebblo/bin/pebblo")));
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("\nType=Application\n"));
    EXPECT_TRUE(text.contains("\nName=Pebblo\n"));
    EXPECT_TRUE(text.contains("\nExec=\"/opt/pebblo/bin/pebblo\"\n"));
    EXPECT_TRUE(text.contains("\nActions=Settings;\n"));
    // The id listed in Actions has to match the name of this group, or the desktop would not find
    // the action. Only the action's Exec carries --settings.
    EXPECT_TRUE(text.contains("\n[Desktop Action Settings]\nName=Settings\nExec=\"/opt/pebblo/bin/pebblo\" --settings\n"));
}

TEST(DesktopEntry, ExecArgumentsQuoteWhatDesktopFilesReserve)
{
    // Two layers of escaping add up. Quoting an Exec argument turns $ into \$, and the escaping of
    // string values then doubles the backslash, giving \\$. A single backslash therefore becomes
    // four. A percent sign is doubled because it would otherwise start a field code.
    struct Case
    {
        const char *path;
        const char *expected;
    } cases[] = {
        {"/home/ana/My Tools/pebblo", R"("/home/ana/My Tools/pebblo")"},
        {"/a$b/pebblo", R"("/a\\$b/pebblo")"},
        {"/a\"b`c/pebblo", R"("/a\\"b\\`c/pebblo")"},
        {"/a\\b/pebblo", R"("/a\\\\b/pebblo")"},
        {"/100%/pebblo", R"("/100%%/pebblo")"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DesktopEntry::execArgument(QString::fromUtf8(c.path)), QString::fromUtf8(c.expected)) << c.path;
}

TEST(DesktopEntry, InstallWritesOnceReplacesItsOwnAndLeavesAUsersEntry)
{
    QTemporaryDir home;
    const QString dir = home.path() + QStringLiteral("/applications");
    const QString file = dir + QStringLiteral("/pebblo.desktop");
    QString error;
    // The applications folder does not exist yet, so install() has to create it as well.
    ASSERT_TRUE(DesktopEntry::install(dir, QStringLiteral("/old/pebblo"), &error)) << error.toStdString();
    EXPECT_EQ(readAll(file), DesktopEntry::content(QStringLiteral("/old/pebblo")));
    // The program moved: its own entry follows it.
    ASSERT_TRUE(DesktopEntry::install(dir, QStringLiteral("/new/pebblo")));
    EXPECT_EQ(readAll(file), DesktopEntry::content(QStringLiteral("/new/pebblo")));
    // An entry the user wrote stays theirs.
    QFile own(file);
    ASSERT_TRUE(own.open(QIODevice::WriteOnly | QIODevice::Truncate));
    own.write("[Desktop Entry]\nName=My Pebblo\nExec=/usr/local/bin/pebblo-wrapper\n");
    own.close();
    // Leaving the user's entry alone counts as success, so the return value does not tell whether
    // anything was written.
    EXPECT_TRUE(DesktopEntry::install(dir, QStringLiteral("/new/pebblo")));
    EXPECT_EQ(readAll(file), "[Desktop Entry]\nName=My Pebblo\nExec=/usr/local/bin/pebblo-wrapper\n");
}

TEST(DesktopEntry, AFailedWriteIsReportedAndKeepsTheOldEntry)
{
    QTemporaryDir home;
    // The folder cannot be made: a file stands in its place.
    const QString blocked = home.path() + QStringLiteral("/blocked");
    // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
    // the statement.
    QFile(blocked).open(QIODevice::WriteOnly);
    QString error;
    EXPECT_FALSE(DesktopEntry::install(blocked, QStringLiteral("/p/pebblo"), &error));
    EXPECT_FALSE(error.isEmpty());

    // The disk fills up mid-write (a file size limit in a child): the old
    // entry stays whole and the failure is reported.
    const QString dir = home.path() + QStringLiteral("/applications");
    ASSERT_TRUE(DesktopEntry::install(dir, QStringLiteral("/old/pebblo")));
    const QByteArray before = readAll(dir + QStringLiteral("/pebblo.desktop"));
    // The size limit applies to a whole process, so it is set in a child and the test runner keeps
    // its own. The child leaves through _exit, which runs no destructors; otherwise it would
    // delete the temporary folder that the parent still checks.
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // 64 bytes is less than the entry's text, so the write fails part way. With SIGXFSZ
        // ignored the write returns an error; by default the signal would kill the child before
        // install() could report anything.
        rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool ok = DesktopEntry::install(dir, QStringLiteral("/a/much/longer/path/to/the/program/pebblo"));
        ::_exit(ok ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code to read, so a normal exit is required first.
    // Code 3 then means that install() returned false.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << "the failed write was reported as success";
    EXPECT_EQ(readAll(dir + QStringLiteral("/pebblo.desktop")), before);
    // Hidden files are listed too, so a leftover temporary file with a leading dot would also be
    // found.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("pebblo.desktop")});
}

} // namespace
