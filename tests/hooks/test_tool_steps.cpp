/*
 * Pins the static HookServer functions that turn a tool call's name and JSON input into a display
 * label, a file diff or an approval key. Inputs are mostly JSON literals parsed by obj, and labels
 * and keys are compared with hand-written text. Where a diff's exact counts or hunks depend on the
 * diff algorithm, DiffEngine supplies the expected values, so those cases check the wiring and not
 * the algorithm. No server object is created, and the cases need no order.
 */
#include "hooks/hook_server.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Malformed text or a top-level array gives an empty object instead of an error, so a typo in a
// literal makes its case behave like {}.
QJsonObject obj(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// One row of the label table. The whole label is compared, including a trailing separator.
struct StepCase
{
    const char *tool;
    QJsonObject input;
    QString expected;
};

// A command outranks file_path: Write shows "echo hi" and not y.txt. It must be a string, though,
// so the Bash row with command 5 falls back to b.txt. Paths shrink to their last component, with a
// trailing slash ignored. A query is shown, while a pattern, url, prompt or description never
// reaches the label.
TEST(ToolSteps, WorkedExamplesAndEdgeCases)
{
    const QString eighty = QString(80, QLatin1Char('q'));
    // An MCP name splits at the first double underscore after the prefix, so mcp__srv__a__b keeps
    // a__b whole. A patch marker counts only at the start of its line and the first one wins: the
    // indented a.py is passed over and b.py beats c.py. A command made only of breaks still leaves
    // "Runs · ", unlike a missing one.
    const std::vector<StepCase> cases = {
        {"Bash", obj(R"({"command":"npm install\nnpm test"})"), "Tests · npm install npm test"},
        {"Bash", obj(R"({"command":"cat README.md"})"), "Reads · cat README.md"},
        {"Bash", {}, "Runs"},
        {"Bash", obj(R"({"command":5,"file_path":"/a/b.txt"})"), "Runs · b.txt"},
        {"Read", obj(R"({"file_path":"/repo/src/index.ts"})"), "Reads · index.ts"},
        {"Grep", obj(R"({"pattern":"needle","path":"/repo/src"})"), "Searches · src"},
        {"Grep", obj(R"({"pattern":"needle","path":"/repo/src/"})"), "Searches · src"},
        {"Grep", obj(R"({"pattern":"needle"})"), "Searches"},
        {"WebFetch", obj(R"({"url":"https://x","prompt":"p"})"), "Fetches"},
        {"WebSearch", QJsonObject{{"query", eighty}}, "Searches the web · " + QString(60, 'q') + "…"},
        {"TodoWrite", obj(R"({"todos":[]})"), "Tasks"},
        {"apply_patch", obj(R"({"command":"*** Begin Patch\n*** Update File: src/app.py\n@@"})"), "Edits · app.py"},
        {"apply_patch", obj(R"({"command":"no markers\nhere"})"), "Edits"},
        {"apply_patch", obj(R"({"command":"  *** Add File: a.py\n*** Delete File: x/b.py\n*** Add File: c.py"})"), "Edits · b.py"},
        {"Frobnicate", obj(R"({"command":"x"})"), "Frobnicate · x"},
        {"mcp__notes__search", obj(R"({"query":"q"})"), "notes · search · q"},
        {"mcp__srv__a__b", {}, "srv · a__b"},
        {"mcp__solo", {}, "solo"},
        {"mcp__", {}, ""},
        {"mcp__a__", {}, "a · "},
        {"Write", obj(R"({"command":"echo hi","file_path":"/x/y.txt"})"), "Writes · echo hi"},
        {"Bash", obj(R"({"command":"\n\t\r\n"})"), "Runs · "},
        {"", {}, ""},
        {"Task", obj(R"({"description":"secret plan"})"), "Agent"},
    };
    for (const StepCase &c : cases)
        EXPECT_EQ(HookServer::localizedStep(QString::fromUtf8(c.tool), c.input), c.expected) << c.tool;
}

// Reading and searching verbs depend on the first word alone, spelled exactly, so CAT, /bin/cat
// and FOO=1 cat all stay at Runs. A test runner is also found later in the line, as in "cd app &&
// npm test", but a first word that already matches wins, as in "rg -n foo && pytest". Leading
// Unicode spaces are skipped.
TEST(ToolSteps, BashVerbTable)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"", "Runs"},
        {"   ", "Runs"},
        {"python -m unittest", "Tests"},
        {"rg -n foo && pytest", "Searches"},
        {"grep pytest notes.txt", "Searches"},
        {"cd app && npm test", "Tests"},
        {"/bin/cat x", "Runs"},
        {"CAT x", "Runs"},
        {"FOO=1 cat x", "Runs"},
        {"\u00A0\u2028 tail -f log", "Reads"},
        {"make", "Runs"},
        {"PYTEST", "Runs"},
    };
    for (const auto &[command, verb] : cases)
        EXPECT_EQ(HookServer::bashVerb(command), verb) << command.toStdString();
}

TEST(ToolSteps, OneLineCountsUserPerceivedCharacters)
{
    EXPECT_EQ(HookServer::oneLine(QString(60, 'a')), QString(60, 'a'));
    // The ellipsis comes on top of the limit, so a cut label holds 61 characters.
    EXPECT_EQ(HookServer::oneLine(QString(61, 'a')), QString(60, 'a') + "…");
    // A family emoji (ZWJ sequence) and an e with a combining accent are one character each.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    QString sixtyOne;
    for (int i = 0; i < 61; ++i)
        sixtyOne += family;
    const QString cut = HookServer::oneLine(sixtyOne);
    // One family is 8 UTF-16 units, three surrogate pairs and two joiners. The cut must therefore
    // fall at unit 480 of 488, never inside a sequence.
    EXPECT_EQ(cut, sixtyOne.left(60 * family.size()) + "…");
    const QString accented = QStringLiteral("e\u0301");
    // These are 120 UTF-16 units but 60 characters, so nothing is cut.
    EXPECT_EQ(HookServer::oneLine(accented.repeated(60)), accented.repeated(60));
    // Every line break kind and tabs split; empty pieces vanish; spaces stay.
    EXPECT_EQ(HookServer::oneLine(QStringLiteral("a\r\nb\u2028c\u0085d\u2029e\vf\fg\th\n\n")),
              QStringLiteral("a b c d e f g h"));
    EXPECT_EQ(HookServer::oneLine(QStringLiteral("  a   b ")), QStringLiteral("  a   b "));
    EXPECT_EQ(HookServer::oneLine(QStringLiteral("abcdef"), 3), QStringLiteral("abc…"));
}

TEST(FileDiffs, EditToolsAndTheirRefusals)
{
    // Identical texts, two empty texts, a missing path and a text that is not a string each refuse
    // the diff.
    EXPECT_FALSE(HookServer::buildFileDiff("Edit", obj(R"({"old_string":"a","new_string":"a","file_path":"/f"})")));
    EXPECT_FALSE(HookServer::buildFileDiff("Edit", obj(R"({"old_string":"","new_string":"","file_path":"/f"})")));
    EXPECT_FALSE(HookServer::buildFileDiff("Edit", obj(R"({"old_string":"a","new_string":"b"})")));
    EXPECT_FALSE(HookServer::buildFileDiff("Edit", obj(R"({"old_string":1,"new_string":"b","file_path":"/f"})")));

    // An empty old_string means pure insertion. The final newline closes the second line and does
    // not open a third, hence 2 added.
    const auto added = HookServer::buildFileDiff("Edit", obj(R"({"old_string":"","new_string":"x\ny\n","file_path":"/r/f.txt"})"));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->added, 2);
    EXPECT_EQ(added->removed, 0);
    EXPECT_EQ(added->path, QStringLiteral("/r/f.txt"));
    const auto removed = HookServer::buildFileDiff("Edit", obj(R"({"old_string":"x\n","new_string":"","file_path":"/f"})"));
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->added, 0);
    EXPECT_EQ(removed->removed, 1);

    for (const char *tool : {"Edit", "MultiEdit", "Write", "apply_patch", "NotebookEdit", "Bash"})
        EXPECT_FALSE(HookServer::buildFileDiff(tool, {})) << tool;
    // Writing empty content is refused as well, even with a valid path.
    EXPECT_FALSE(HookServer::buildFileDiff("Write", obj(R"({"file_path":"/f","content":""})")));
    const auto written = HookServer::buildFileDiff("Write", obj(R"({"file_path":"/f","content":"a\nb\nc"})"));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->added, DiffEngine::fromNew("a\nb\nc", "/f").added);
    EXPECT_EQ(written->removed, 0);
    EXPECT_TRUE(written->isNewFile);
}

// Unusable edits are skipped without failing the batch. The whole call is refused when no usable
// edit remains, when edits is not an array or when the path is missing.
TEST(FileDiffs, MultiEditSumsGoodEditsInOrder)
{
    EXPECT_FALSE(HookServer::buildFileDiff("MultiEdit", obj(R"({"file_path":"/f","edits":[{"old_string":"a"},{"old_string":"b"}]})")));
    EXPECT_FALSE(HookServer::buildFileDiff("MultiEdit", obj(R"({"file_path":"/f","edits":[]})")));
    EXPECT_FALSE(HookServer::buildFileDiff("MultiEdit", obj(R"({"file_path":"/f","edits":{}})")));
    EXPECT_FALSE(HookServer::buildFileDiff("MultiEdit", obj(R"({"edits":[{"old_string":"a","new_string":"b"}]})")));

    // The edit without new_string and the bare 7 drop out, so the result must equal a single x to
    // y edit.
    const auto one = HookServer::buildFileDiff(
        "MultiEdit", obj(R"({"file_path":"/p/m.cpp","edits":[{"old_string":"a"},7,{"old_string":"x","new_string":"y"}]})"));
    ASSERT_TRUE(one);
    const FileDiff alone = DiffEngine::fromEdit("x", "y", "/p/m.cpp");
    EXPECT_EQ(one->added, alone.added);
    EXPECT_EQ(one->removed, alone.removed);
    EXPECT_EQ(one->hunks, alone.hunks);
    EXPECT_EQ(one->path, QStringLiteral("/p/m.cpp"));
    EXPECT_FALSE(one->isNewFile);
    EXPECT_EQ(one->id, 0);

    const auto two = HookServer::buildFileDiff(
        "MultiEdit", obj(R"({"file_path":"/f","edits":[{"old_string":"a","new_string":"b\nc"},{"old_string":"","new_string":""},{"old_string":"d\ne","new_string":""}]})"));
    ASSERT_TRUE(two);
    const FileDiff first = DiffEngine::fromEdit("a", "b\nc", "/f");
    const FileDiff second = DiffEngine::fromEdit("d\ne", "", "/f");
    EXPECT_EQ(two->added, first.added + second.added);
    EXPECT_EQ(two->removed, first.removed + second.removed);
    // Hunks are joined in the order of the edits; the empty middle edit adds nothing.
    EXPECT_EQ(two->hunks, first.hunks + second.hunks);
    EXPECT_FALSE(two->tooLarge);

    // One oversized edit marks the whole result as too large, though the other edit is tiny. The
    // diff is still returned, not refused.
    const QString huge = QString(FileDiff::maxBytes, 'z');
    QJsonObject big{{"file_path", "/f"},
                    {"edits", QJsonArray{QJsonObject{{"old_string", "a"}, {"new_string", "b"}},
                                         QJsonObject{{"old_string", huge}, {"new_string", "y"}}}}};
    const auto large = HookServer::buildFileDiff("MultiEdit", big);
    ASSERT_TRUE(large);
    EXPECT_TRUE(large->tooLarge);
}

// Key order in the request must not matter, so both spellings give the same key. Empty input gives
// an empty string and not "{}".
TEST(ApprovalInputKey, SortedCompactAndEmptyForEmpty)
{
    EXPECT_EQ(HookServer::approvalInputKey(obj(R"({"b":1,"a":"x"})")), QStringLiteral(R"({"a":"x","b":1})"));
    EXPECT_EQ(HookServer::approvalInputKey(obj(R"({"a":"x","b":1})")), QStringLiteral(R"({"a":"x","b":1})"));
    EXPECT_EQ(HookServer::approvalInputKey({}), QString());
}

} // namespace
