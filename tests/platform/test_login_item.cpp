/*
 * Checks the autostart entry that makes the program start at login, using a temporary folder in
 * place of the user's own. Turning the item on writes a desktop file and turning it off removes
 * it; both return an empty optional on success and an error otherwise. Whether it counts as
 * enabled is read from the file itself, so an entry written by other means is respected. The
 * failure tests force a write and a removal to go wrong on a real file system.
 */
#include "platform/login_item.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A file that cannot be opened gives a marker text, so a missing entry is not mistaken for an
// empty one.
QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(XdgAutostartItem, WritesAnEntryThatStartsTheProgramAndRemovesIt)
{
    QTemporaryDir dir;
    // This subfolder does not exist yet, so turning the item on has to create it.
    const QString folder = dir.path() + "/autostart";
    XdgAutostartItem item("/opt/My Apps/pebblo \"dev\" $HOME 100%", folder);
    EXPECT_FALSE(item.enabled());
    EXPECT_EQ(item.setEnabled(true), std::nullopt);
    EXPECT_TRUE(item.enabled());
    const QByteArray text = read(item.entryPath());
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("Type=Application\n"));
    // Quoted as one argument, with the characters the format escapes.
    EXPECT_TRUE(text.contains("Exec=\"/opt/My Apps/pebblo \\\"dev\\\" \\$HOME 100%%\"\n")) << text.constData();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"pebblo.desktop"}); // no temporary left

    EXPECT_EQ(item.setEnabled(false), std::nullopt);
    EXPECT_FALSE(QFile::exists(item.entryPath()));
    EXPECT_EQ(item.setEnabled(false), std::nullopt); // nothing to remove is no failure
}

TEST(XdgAutostartItem, AHiddenEntryIsOff)
{
    QTemporaryDir dir;
    XdgAutostartItem item("/usr/bin/pebblo", dir.path());
    QFile f(item.entryPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Desktop Entry]\nType=Application\nHidden=true\n");
    f.close();
    EXPECT_FALSE(item.enabled());
}

TEST(XdgAutostartItem, AWriteThatFailsIsReportedAndLeavesTheOldEntry)
{
    QTemporaryDir dir;
    XdgAutostartItem item("/usr/bin/pebblo", dir.path());
    ASSERT_EQ(item.setEnabled(true), std::nullopt);
    const QByteArray before = read(item.entryPath());
    // In a child whose files may not grow past 16 bytes, the new entry's
    // write fails (EFBIG, SIGXFSZ ignored).
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The limit applies to a whole process, so it is set in the child and the parent's own files
    // stay unaffected.
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        // The header line "[Desktop Entry]" with its line break already fills the 16 bytes, so the
        // entry cannot be completed.
        rlimit limit{16, 16};
        setrlimit(RLIMIT_FSIZE, &limit);
        XdgAutostartItem other("/usr/local/bin/a-much-longer-program-path", dir.path());
        // _exit skips destructors, so the child does not delete the temporary folder the parent
        // still needs. Exit code 0 means the error was reported.
        _exit(other.setEnabled(true).has_value() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write was reported as done";
    EXPECT_EQ(read(item.entryPath()), before);
    // The half-written replacement must be gone as well, leaving just the old entry.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"pebblo.desktop"});
}

TEST(XdgAutostartItem, AnEntryThatCannotBeRemovedIsReported)
{
    QTemporaryDir dir;
    XdgAutostartItem item("/usr/bin/pebblo", dir.path());
    // A folder in the entry's place cannot be removed as a file.
    ASSERT_TRUE(QDir().mkpath(item.entryPath() + "/inside"));
    // Unlike a missing entry, something that is still there after the attempt has to be an error.
    EXPECT_TRUE(item.setEnabled(false).has_value());
}

} // namespace
