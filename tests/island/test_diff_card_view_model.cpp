/*
 * Covers how a changed file is opened in an editor and how its diff is shown on the card. The plan
 * receives the candidate launchers and two callbacks, one for runnable launchers and one for
 * harmless documents, so its table needs nothing on disk. The real versions of those callbacks are
 * then tried on temporary files. The view model joins the parts: it builds the candidates from the
 * home folder, plans and hands the start to a recorder.
 */
#include "island/diff_card_view_model.h"

#include "session_views_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Counts and hunks keep their defaults, so a test sets only the ones it looks at.
FileDiff diffOf(const QString &path, bool isNew = false)
{
    FileDiff d;
    d.id = 7;
    d.path = path;
    d.isNewFile = isNew;
    return d;
}

TEST(EditorOpening, PlanTable)
{
    // The launcher in the home folder is the last candidate, so it is used only when none of the
    // three fixed places has one.
    const QStringList candidates = EditorOpening::candidates(QStringLiteral("/home/u"));
    ASSERT_EQ(candidates.size(), 4);
    EXPECT_EQ(candidates[3], QStringLiteral("/home/u/.nvm/current/bin/code"));
    struct Case
    {
        const char *name;
        FileDiff diff;
        QStringList launchers; // the candidates that are executables
        bool safe;
        EditorOpening expected;
    };
    using K = EditorOpening::Kind;
    // "--" ends the launcher's options, so the path after it can't be read as one. A new file adds
    // "-g" and ":1" to open at the first line. Without a launcher the default application gets the
    // file only if the second callback agrees; otherwise the plan is empty. Paths that are not
    // absolute give an empty plan even when a launcher exists.
    const QList<Case> cases = {
        {"first launcher wins", diffOf("/p/a.txt"), {"/opt/homebrew/bin/code", "/usr/local/bin/code"}, true,
         {K::launcher, "/opt/homebrew/bin/code", {"--", "/p/a.txt"}, {}}},
        {"new file goes to line 1", diffOf("/p/new.txt", true), {"/usr/bin/code"}, true,
         {K::launcher, "/usr/bin/code", {"-g", "--", "/p/new.txt:1"}, {}}},
        {"path normalised", diffOf("/p/x/../a.txt"), {"/usr/bin/code"}, true,
         {K::launcher, "/usr/bin/code", {"--", "/p/a.txt"}, {}}},
        {"no launcher: default application", diffOf("/p/a.txt"), {}, true, {K::defaultApplication, {}, {}, "/p/a.txt"}},
        {"no launcher, file would run: nothing", diffOf("/p/run.sh"), {}, false, {}},
        {"option-like path refused", diffOf("--install-extension=evil"), {"/usr/bin/code"}, true, {}},
        {"relative path refused", diffOf("src/a.txt"), {"/usr/bin/code"}, true, {}},
    };
    for (const Case &c : cases) {
        // The callbacks answer from the row itself, so the result is the same on every machine.
        const auto plan = EditorOpening::plan(
            c.diff, candidates, [&](const QString &p) { return c.launchers.contains(p); },
            [&](const QString &) { return c.safe; });
        EXPECT_EQ(plan, c.expected) << c.name;
    }
}

TEST(EditorOpening, FileChecksOnDisk)
{
    QTemporaryDir dir;
    const QString doc = dir.filePath("notes.txt");
    const QString script = dir.filePath("run.sh");
    const QString entry = dir.filePath("app.desktop");
    const QString source = dir.filePath("main.cpp");
    for (const QString &p : {doc, script, entry, source}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    const QString archive = dir.filePath("tool.jar");
    {
        QFile f(archive);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("PK\x03\x04", 4) + QByteArray(60, '\0'));
    }
    // Only the script gets the execute permission. The archive and the desktop entry are refused
    // without it, so the check must look at more than permissions, while the source file still
    // passes. A folder and a missing path are refused as well.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(EditorOpening::safeDocument(doc));
    EXPECT_TRUE(EditorOpening::safeDocument(source));
    EXPECT_FALSE(EditorOpening::safeDocument(archive));
    EXPECT_FALSE(EditorOpening::safeDocument(script));
    EXPECT_FALSE(EditorOpening::safeDocument(entry));
    EXPECT_FALSE(EditorOpening::safeDocument(dir.path()));
    EXPECT_FALSE(EditorOpening::safeDocument(dir.filePath("missing")));
    EXPECT_TRUE(EditorOpening::executableFile(script));
    EXPECT_FALSE(EditorOpening::executableFile(doc));
}

TEST(DiffCardViewModel, OpensWithTheLauncherInTheHomeFolder)
{
    QTemporaryDir home;
    QDir().mkpath(home.filePath(".nvm/current/bin"));
    const QString code = home.filePath(".nvm/current/bin/code");
    QFile f(code);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The file is empty and never started; being an executable file is enough to be chosen.
    QFile::setPermissions(code, QFile::ReadOwner | QFile::ExeOwner);
    RecordingActions actions;
    DiffCardViewModel vm(&actions);
    vm.setHome(home.path());
    // The last part of the path looks like an option. It must reach the launcher whole and after
    // "--".
    vm.setDiff(diffOf("/tmp/-rf"));
    vm.openInEditor();
    // The fixed places are tried before the home folder, so a launcher installed on this machine
    // wins. Its path isn't known here, and then only the end of the call is compared.
    const bool systemLauncher = EditorOpening::executableFile("/usr/bin/code")
        || EditorOpening::executableFile("/usr/local/bin/code") || EditorOpening::executableFile("/opt/homebrew/bin/code");
    if (!systemLauncher)
        EXPECT_EQ(actions.calls, QStringList{"start " + code + " -- /tmp/-rf"});
    else
        EXPECT_TRUE(actions.calls.value(0).endsWith(" -- /tmp/-rf"));
}

TEST(DiffCardViewModel, HeaderAndBody)
{
    FileDiff d = diffOf("/p/src/main.cpp");
    d.added = 2;
    d.removed = 0;
    DiffHunk h1, h2, empty;
    // The side on which a line does not exist has the number -1: an added line has no old number,
    // a removed one no new number.
    h1.lines = {DiffLine{DiffLine::Kind::context, "a", 1, 1}, DiffLine{DiffLine::Kind::added, "b", -1, 2}};
    h2.lines = {DiffLine{DiffLine::Kind::removed, "c", 5, -1}};
    d.hunks = {h1, h2};
    RecordingActions actions;
    DiffCardViewModel vm(&actions);
    vm.setDiff(d);
    EXPECT_EQ(vm.name(), QStringLiteral("main.cpp"));
    EXPECT_EQ(vm.addedText(), QStringLiteral("+2"));
    // A count of zero gives no text at all, not a "0" with a sign.
    EXPECT_EQ(vm.removedText(), QString());
    EXPECT_EQ(vm.body(), QStringLiteral("lines"));
    const QVariantList lines = vm.lines();
    ASSERT_EQ(lines.size(), 3); // two hunks, one list
    EXPECT_EQ(lines[1].toMap().value("symbol").toString(), QStringLiteral("+"));
    // The sign is the real minus U+2212, not a hyphen, here and in the removed count.
    EXPECT_EQ(lines[2].toMap().value("symbol").toString(), QStringLiteral("\u2212"));
    EXPECT_EQ(lines[0].toMap().value("kind").toString(), QStringLiteral("context"));

    d.removed = 4;
    // The hunks are still in place, yet the flag wins: the body changes and the list of lines is
    // empty.
    d.tooLarge = true;
    vm.setDiff(d);
    EXPECT_EQ(vm.removedText(), QStringLiteral("\u22124"));
    EXPECT_EQ(vm.body(), QStringLiteral("tooLarge"));
    EXPECT_TRUE(vm.lines().isEmpty());

    d.tooLarge = false;
    // Two hunks without a line between them still count as empty, so the lines decide and not the
    // number of hunks.
    d.hunks = {empty, empty};
    vm.setDiff(d);
    EXPECT_EQ(vm.body(), QStringLiteral("empty"));
}

} // namespace
