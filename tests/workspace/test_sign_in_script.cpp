/*
 * Checks which sign-in scripts signInScript accepts and how signInScriptCommand turns an accepted
 * path into a command. Real files, links and directories in temporary folders stand for each
 * reason to refuse, and the text left in why tells which rule applied.
 */
#include "workspace/sign_in_script.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The mode is set with chmod because the umask does not apply to it, so 0775 really leaves the
// file group-writable. A failed ASSERT here returns from this helper only, not from the calling
// test.
void writeScript(const QString &path, mode_t mode = 0755)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\necho hi\n");
    f.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

TEST(SignInScript, OnlyFixedNamesInsideTheRootThatNobodyElseCanWrite)
{
    QTemporaryDir dir, outside;
    const QString root = dir.path();
    writeScript(root + "/Conectar-Claude.command");
    writeScript(root + "/Conectar-Codex.command", 0775); // group-writable
    writeScript(root + "/other.command");
    writeScript(outside.path() + "/Conectar-GitHub.command");
    // The name is an accepted one and the link sits in the root, so only following it to its
    // target can show that it leads outside.
    ASSERT_TRUE(QFile::link(outside.path() + "/Conectar-GitHub.command", root + "/Conectar-GitHub.command"));

    QString why;
    EXPECT_EQ(signInScript(root, "Conectar-Claude.command").value_or(""),
              QDir(root).canonicalPath() + "/Conectar-Claude.command");
    EXPECT_FALSE(signInScript(root, "Conectar-Codex.command", &why));
    EXPECT_EQ(why, "script writable by others");
    EXPECT_FALSE(signInScript(root, "Conectar-GitHub.command", &why));
    EXPECT_EQ(why, "script lies outside the project");
    // other.command exists with mode 0755, so its name alone refuses it. The others show that a
    // path, another letter case and an empty name do not match either.
    for (const char *name : {"other.command", "../Conectar-Claude.command", "conectar-claude.command", ""})
        EXPECT_FALSE(signInScript(root, name)) << name;
    EXPECT_FALSE(signInScript("", "Conectar-Claude.command"));
    EXPECT_FALSE(signInScript("relative", "Conectar-Claude.command"));

    QDir(root).mkdir("Conectar-Codex.dir");
    QFile::remove(root + "/Conectar-Codex.command");
    ASSERT_TRUE(QDir(root).mkdir("Conectar-Codex.command"));
    EXPECT_FALSE(signInScript(root, "Conectar-Codex.command", &why));
    EXPECT_EQ(why, "script is not a regular file");
}

TEST(SignInScript, RunsAsAnArgumentListThroughTheShellInterpreter)
{
    // The path holds a blank and a semicolon and must stay one element of the list, so that no
    // shell splits it or runs its second half.
    EXPECT_EQ(signInScriptCommand("x-terminal-emulator", "/p/a b;rm -rf ~.command"),
              QStringList({"x-terminal-emulator", "-e", "/bin/sh", "/p/a b;rm -rf ~.command"}));
}

} // namespace
