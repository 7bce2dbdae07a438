// The installers' shared helpers: removal of Pebblo's own entries, the
// quoting of the relay path, fingerprints and the strict read.
#include "installer_test_home.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

QJsonArray arr(const char *json)
{
    return QJsonDocument::fromJson(json).array();
}

} // namespace

TEST(InstallerHelpers, RemoveBlHookEntriesTakesOnlyPebblosEntries)
{
    HookInstallerPaths paths;
    paths.supportDir = QStringLiteral("/srv/pebblo/Brimlet");
    const HookInstaller installer(paths);
    const struct
    {
        const char *in, *out;
    } cases[] = {
        {"[]", "[]"},
        // A flat group of ours goes even with foreign entries beside it.
        {R"([{"command":"/bin/sh '/srv/pebblo/Brimlet/bl-hook' --agent x","hooks":[{"command":"mine"}]}])", "[]"},
        // Only our entries leave a shared group (in the form written now and
        // the older ones); a group left empty goes.
        {R"([{"matcher":"*","hooks":[{"command":"mine"},{"command":"'/srv/pebblo/Brimlet/bl-hook' --ask"}]},)"
         R"({"hooks":[{"command":"[ ! -f '/srv/pebblo/Brimlet/bl-hook' ] || /bin/sh '/srv/pebblo/Brimlet/bl-hook'"}]}])",
         R"([{"matcher":"*","hooks":[{"command":"mine"}]}])"},
        // Ours from another data folder.
        {R"([{"hooks":[{"command":"'/home/u/.local/share/Brimlet/bl-hook'"}]}])", "[]"},
        // Entries without a text command stay; so do groups we do not understand.
        {R"([{"hooks":[{"type":"prompt"},{"command":7}]},{"hooks":"bl-hook"},{"hooks":[1,{"command":"bl-hook"}]}])",
         R"([{"hooks":[{"type":"prompt"},{"command":7}]},{"hooks":"bl-hook"},{"hooks":[1,{"command":"bl-hook"}]}])"},
        // Other programs whose names hold the relay's name, a longer file name,
        // another file in our folder and a command that only starts with ours
        // are the user's.
        {R"([{"hooks":[{"command":"/usr/local/bin/tabl-hook"},{"command":"/opt/bl-hook-old.sh"},)"
         R"({"command":"'/srv/pebblo/Brimlet/bl-hook.sh'"},{"command":"'/srv/pebblo/Brimlet/bl-hook'; rm x"},)"
         R"({"command":"bl-hook"},{"command":"[ ! -f '/a' ] || /bin/sh '/srv/pebblo/Brimlet/bl-hook'"}]}])",
         R"([{"hooks":[{"command":"/usr/local/bin/tabl-hook"},{"command":"/opt/bl-hook-old.sh"},)"
         R"({"command":"'/srv/pebblo/Brimlet/bl-hook.sh'"},{"command":"'/srv/pebblo/Brimlet/bl-hook'; rm x"},)"
         R"({"command":"bl-hook"},{"command":"[ ! -f '/a' ] || /bin/sh '/srv/pebblo/Brimlet/bl-hook'"}]}])"},
        // Merely mentioning the product does not count either.
        {R"([{"hooks":[{"command":"echo pebblo Brimlet"}]}])", R"([{"hooks":[{"command":"echo pebblo Brimlet"}]}])"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(installer.removeBlHookEntries(arr(c.in)), arr(c.out)) << c.in;

    // A quote in the folder's name is read back as the shell reads it.
    paths.supportDir = QStringLiteral("/d/it's");
    const HookInstaller quoted(paths);
    EXPECT_TRUE(quoted.commandIsOurs(quoted.hookBase() + QStringLiteral(" --agent gemini"), QStringLiteral("--agent gemini")));
    EXPECT_FALSE(quoted.commandIsOurs(quoted.hookBase() + QStringLiteral(" --agent gemini"), QStringLiteral("--agent codex")));
    EXPECT_FALSE(quoted.commandIsOlderForm(quoted.hookBase()));
    EXPECT_TRUE(quoted.commandIsOlderForm(QStringLiteral("/bin/sh '/d/it'\\''s/bl-hook'")));
}

TEST(InstallerHelpers, RelayPathIsSafeInShellAndScriptLiterals)
{
    const QString nasty = QStringLiteral("/h/a'b \"c\" $(touch x) `id` \\n\n\u2028/Brimlet/bl-hook");
    // sh reads the quoted text back as exactly the path.
    QProcess sh;
    sh.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("printf '%s' ") + HookInstaller::shellQuoted(nasty)});
    sh.waitForFinished();
    EXPECT_EQ(QString::fromUtf8(sh.readAllStandardOutput()), nasty);
    // node and python3 read the literal back as exactly the path.
    const QString literal = HookInstaller::scriptLiteral(nasty);
    QProcess node;
    node.start(QStringLiteral("node"), {QStringLiteral("-e"), QStringLiteral("process.stdout.write(") + literal + QStringLiteral(")")});
    node.waitForFinished();
    EXPECT_EQ(QString::fromUtf8(node.readAllStandardOutput()), nasty);
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"), QStringLiteral("import sys; sys.stdout.write(") + literal + QStringLiteral(")")});
    py.waitForFinished();
    EXPECT_EQ(QString::fromUtf8(py.readAllStandardOutput()), nasty);

    HookInstallerPaths p;
    p.supportDir = QStringLiteral("/d/it's");
    EXPECT_EQ(HookInstaller(p).hookBase(), QStringLiteral("[ ! -f '/d/it'\\''s/bl-hook' ] || /bin/sh '/d/it'\\''s/bl-hook'"));
}

TEST(InstallerHelpers, FingerprintsAndTheStrictRead)
{
    EXPECT_EQ(HookInstaller::sha256Hex(""), QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    EXPECT_EQ(HookInstaller::sha256Hex("abc"), QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    InstallerTestHome home;
    EXPECT_TRUE(HookInstaller::strictReadJSONObject(home.path(QStringLiteral("none.json")), QStringLiteral("~/none.json")).isEmpty());
    QDir().mkpath(home.path(QStringLiteral("dir.json")));
    try {
        HookInstaller::strictReadJSONObject(home.path(QStringLiteral("dir.json")), QStringLiteral("~/dir.json"));
        FAIL();
    } catch (const InstallerError &e) {
        EXPECT_EQ(e.code, 2);
        EXPECT_EQ(e.description, QStringLiteral("~/dir.json cannot be read \u2014 Pebblo has not touched it."));
    }
    // A missing file and an empty one share a fingerprint: a preview of a
    // missing file may be confirmed over an empty one, not over content.
    HookInstaller installer(home.paths());
    installer.previewGeminiHooks(true);
    home.put(QStringLiteral(".gemini/settings.json"), "");
    EXPECT_NO_THROW(installer.writeGeminiHooks());
    installer.previewGeminiHooks(true);
    home.put(QStringLiteral(".gemini/settings.json"), "{}");
    EXPECT_THROW(installer.writeGeminiHooks(), InstallerError);
}

TEST(InstallerHelpers, StatusLineEdgeCases)
{
    InstallerTestHome home;
    QTemporaryDir support;
    HookInstallerPaths p = home.paths();
    p.supportDir = support.path();
    HookInstaller installer(p);
    // Removing with no settings file at all writes an empty object.
    installer.previewStatusLine(false);
    installer.writeStatusLine();
    EXPECT_EQ(QJsonDocument::fromJson(home.get(QStringLiteral(".claude/settings.json"))).object(), QJsonObject());
    // A text status line counts as none: removing drops it.
    home.put(QStringLiteral(".claude/settings.json"), R"({"statusLine":"x","k":1})");
    installer.previewStatusLine(false);
    installer.writeStatusLine();
    EXPECT_EQ(QJsonDocument::fromJson(home.get(QStringLiteral(".claude/settings.json"))).object(),
              (QJsonObject{{QStringLiteral("k"), 1}}));
    // Ours installed but nothing saved: removing drops the member.
    home.put(QStringLiteral(".claude/settings.json"), R"({"statusLine":{"type":"command","command":"'/a/Brimlet/bl-hook' --statusline"}})");
    const QString review = installer.previewStatusLine(false);
    EXPECT_TRUE(review.endsWith(QStringLiteral("\n\nAfter:\n(none)")));
    installer.writeStatusLine();
    EXPECT_EQ(QJsonDocument::fromJson(home.get(QStringLiteral(".claude/settings.json"))).object(), QJsonObject());
    // The saved former status line is private to the user.
    home.put(QStringLiteral(".claude/settings.json"), R"({"statusLine":{"type":"command","command":"mine"}})");
    installer.previewStatusLine(true);
    installer.writeStatusLine();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(installer.statusLinePreviousURL()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}
