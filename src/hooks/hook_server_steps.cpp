// The step line of a tool call and the file diff of an edit tool.

#include "hooks/hook_server.h"
#include "model/text_rules.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonValue>
#include <QTextBoundaryFinder>

namespace {

const QString kSeparator = QStringLiteral(" \u00B7 ");

// Localized step verb: the translation of key when the catalogue has one,
// else the English default.
QString stepText(const char *key, const char *fallback)
{
    // With no catalogue entry, translate() hands back the key itself, so a result equal to the key
    // means that no translation was found. The fallback is then decoded as UTF-8.
    const QString translated = QCoreApplication::translate("step", key);
    return translated == QLatin1String(key) ? QString::fromUtf8(fallback) : translated;
}

// Keeps "absent" apart from "empty": a missing key or a value of another JSON type gives nullopt,
// while "" comes back as a present, empty string. Callers that care about emptiness test for it
// themselves.
std::optional<QString> stringAt(const QJsonObject &input, QLatin1String key)
{
    const QJsonValue value = input.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

QString verbFor(const QString &tool)
{
    struct Row
    {
        const char *tool;
        const char *key;
        const char *fallback;
    };
    // QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for Qt's string extraction,
    // which can't see keys that reach translate() through a variable. Several tools may share a
    // key, as Glob and Grep do.
    static const Row rows[] = {
        {"Bash", QT_TRANSLATE_NOOP("step", "step.runs"), "Runs"},
        {"Read", QT_TRANSLATE_NOOP("step", "step.reads"), "Reads"},
        {"Write", QT_TRANSLATE_NOOP("step", "step.writes"), "Writes"},
        {"Edit", QT_TRANSLATE_NOOP("step", "step.edits"), "Edits"},
        {"Glob", QT_TRANSLATE_NOOP("step", "step.searches"), "Searches"},
        {"Grep", QT_TRANSLATE_NOOP("step", "step.searches"), "Searches"},
        {"WebSearch", QT_TRANSLATE_NOOP("step", "step.web-search"), "Searches the web"},
        {"WebFetch", QT_TRANSLATE_NOOP("step", "step.fetches"), "Fetches"},
        {"TodoWrite", QT_TRANSLATE_NOOP("step", "step.tasks"), "Tasks"},
        {"Task", QT_TRANSLATE_NOOP("step", "step.agent"), "Agent"},
        {"LS", QT_TRANSLATE_NOOP("step", "step.lists"), "Lists"},
        {"MultiEdit", QT_TRANSLATE_NOOP("step", "step.edits"), "Edits"},
        {"NotebookEdit", QT_TRANSLATE_NOOP("step", "step.notebook"), "Notebook"},
        {"apply_patch", QT_TRANSLATE_NOOP("step", "step.edits"), "Edits"},
        {"update_plan", QT_TRANSLATE_NOOP("step", "step.tasks"), "Tasks"},
        {"spawn_agent", QT_TRANSLATE_NOOP("step", "step.agent"), "Agent"},
    };
    for (const Row &row : rows)
        if (tool == QLatin1String(row.tool))
            return stepText(row.key, row.fallback);
    // A tool without a row is shown under its raw name; localizedStep replaces that for names
    // starting with "mcp__".
    return tool;
}

bool isLineBreak(char16_t c)
{
    return c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' || c == 0x0085 || c == 0x2028
        || c == 0x2029;
}

} // namespace

// Breaks the text at line breaks and tabs, drops the empty pieces and joins the rest with one
// space, so "a\n\n\tb" becomes "a b". Ordinary spaces are kept as they are. The limit counts
// graphemes, not UTF-16 units, so a cut doesn't split a combined character; the ellipsis comes on
// top of the limit.
QString HookServer::oneLine(const QString &text, qsizetype limit)
{
    QStringList pieces;
    QString current;
    for (QChar c : text) {
        if (isLineBreak(c.unicode()) || c == QLatin1Char('\t')) {
            if (!current.isEmpty())
                pieces.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    // The last piece has no break after it, so the loop hasn't stored it yet.
    if (!current.isEmpty())
        pieces.append(current);
    const QString joined = pieces.join(QLatin1Char(' '));
    // A negative limit acts as 0. Empty text still passes the size test below and returns without
    // an ellipsis.
    if (limit < 0)
        limit = 0;
    // Counting graphemes of a huge text is wasted work past the limit.
    if (joined.size() <= limit || graphemeCount(joined) <= limit)
        return joined;
    return graphemePrefix(joined, limit) + QStringLiteral("\u2026");
}

// Picks the verb from the first word, then from test runner names anywhere in the command. The
// first word wins: "cat pytest.ini" gives Reads, while "cd app && npm test" matches neither word
// list and gives Tests. An empty or blank command yields an empty word and ends at Runs.
QString HookServer::bashVerb(const QString &command)
{
    qsizetype start = 0;
    while (start < command.size() && command.at(start).isSpace())
        ++start;
    qsizetype end = start;
    while (end < command.size() && !command.at(end).isSpace())
        ++end;
    const QString word = command.mid(start, end - start);
    static const QStringList readWords = {"cat", "bat", "head", "tail", "less", "more", "nl"};
    static const QStringList searchWords = {"rg", "grep", "find", "fd", "ls", "tree", "wc"};
    static const QStringList testMarkers = {"pytest", "vitest", "jest", "npm test", "npm run test",
                                            "cargo test", "go test", "swift test", "make test",
                                            "xcodebuild test", "unittest"};
    // The whole word must match, so "catalog" isn't taken for "cat".
    if (readWords.contains(word))
        return stepText(QT_TRANSLATE_NOOP("step", "step.reads"), "Reads");
    if (searchWords.contains(word))
        return stepText(QT_TRANSLATE_NOOP("step", "step.searches"), "Searches");
    for (const QString &marker : testMarkers)
        if (command.contains(marker))
            return stepText(QT_TRANSLATE_NOOP("step", "step.tests"), "Tests");
    return stepText(QT_TRANSLATE_NOOP("step", "step.runs"), "Runs");
}

// Builds "verb · detail", or the verb alone when the input offers no usable detail. The branches
// run from the most specific to the most general, and the first match returns, so their order
// decides what is shown.
QString HookServer::localizedStep(const QString &tool, const QJsonObject &input)
{
    QString verb = verbFor(tool);
    // The prefix is 5 characters long. "mcp__files__read__all" splits into files, read and all;
    // the first piece stands alone and the others are joined again, giving "files · read__all". A
    // name with a single piece, such as "mcp__files", shows just "files".
    if (tool.startsWith(QLatin1String("mcp__"))) {
        const QStringList pieces = tool.mid(5).split(QStringLiteral("__"));
        if (pieces.size() < 2)
            verb = pieces.value(0);
        else
            verb = pieces.first() + kSeparator + pieces.mid(1).join(QStringLiteral("__"));
    }

    const auto command = stringAt(input, QLatin1String("command"));
    // bashVerb gets the raw command, and only the displayed detail is flattened to one line. Bash
    // input without a string command falls through to the general keys below with the table's
    // verb.
    if (tool == QLatin1String("Bash") && command)
        return bashVerb(*command) + kSeparator + oneLine(*command);

    // The command here is a whole patch, so only a file name is taken from it. Lines are tried
    // from the top and the first header wins: a patch touching several files shows the first one.
    if (tool == QLatin1String("apply_patch") && command) {
        static const QStringList markers = {"*** Update File: ", "*** Add File: ", "*** Delete File: "};
        const QStringList lines = command->split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            for (const QString &marker : markers) {
                if (line.startsWith(marker))
                    return verb + kSeparator + lastPathComponent(line.mid(marker.size()));
            }
        }
        // Returning here keeps a patch without a file header from reaching the general command
        // branch, which would print the patch text.
        return verb;
    }

    // From here on any tool can match. The keys are tried as command, path, file_path, query, and
    // the first one holding a string is used, even if that string is empty.
    if (command)
        return verb + kSeparator + oneLine(*command);
    if (const auto path = stringAt(input, QLatin1String("path")))
        return verb + kSeparator + lastPathComponent(*path);
    if (const auto path = stringAt(input, QLatin1String("file_path")))
        return verb + kSeparator + lastPathComponent(*path);
    if (const auto query = stringAt(input, QLatin1String("query")))
        return verb + kSeparator + oneLine(*query);
    return verb;
}

// Gives a diff only for Edit, MultiEdit and Write, and only when at least one line was added or
// removed. Missing or mistyped fields lead to nullopt rather than an empty diff, so a returned
// value has something to show.
std::optional<FileDiff> HookServer::buildFileDiff(const QString &tool, const QJsonObject &input)
{
    const auto path = stringAt(input, QLatin1String("file_path"));
    if (tool == QLatin1String("Edit")) {
        const auto oldText = stringAt(input, QLatin1String("old_string"));
        const auto newText = stringAt(input, QLatin1String("new_string"));
        if (!oldText || !newText || !path)
            return std::nullopt;
        // One empty side is valid, as in a pure insertion or deletion; only two empty sides are
        // turned away.
        if (oldText->isEmpty() && newText->isEmpty())
            return std::nullopt;
        FileDiff diff = DiffEngine::fromEdit(*oldText, *newText, *path);
        if (diff.added > 0 || diff.removed > 0)
            return diff;
        return std::nullopt;
    }
    if (tool == QLatin1String("MultiEdit")) {
        if (!path)
            return std::nullopt;
        const QJsonValue edits = input.value(QLatin1String("edits"));
        if (!edits.isArray() || edits.toArray().isEmpty())
            return std::nullopt;
        // Collects the edits into one diff for the shared path. Parts of +2/-1 and +3/-0 add up to
        // added 5 and removed 1, with hunks kept in the order of the edits.
        FileDiff total;
        total.path = *path;
        for (const QJsonValue &element : edits.toArray()) {
            // A malformed element is skipped on its own, so the remaining edits still count.
            if (!element.isObject())
                continue;
            const QJsonObject edit = element.toObject();
            const auto oldText = stringAt(edit, QLatin1String("old_string"));
            const auto newText = stringAt(edit, QLatin1String("new_string"));
            if (!oldText || !newText)
                continue;
            const FileDiff part = DiffEngine::fromEdit(*oldText, *newText, *path);
            total.added += part.added;
            total.removed += part.removed;
            total.hunks.append(part.hunks);
            // Once one part is too large, the total stays marked, whatever the later parts report.
            total.tooLarge = total.tooLarge || part.tooLarge;
        }
        // Also covers the case where each element was skipped, since the counts then never left
        // zero.
        if (total.added < 1 && total.removed < 1)
            return std::nullopt;
        return total;
    }
    if (tool == QLatin1String("Write")) {
        const auto content = stringAt(input, QLatin1String("content"));
        if (!path || !content || content->isEmpty())
            return std::nullopt;
        // Only the new content is passed on; this call knows nothing of text the file may have
        // held before.
        FileDiff diff = DiffEngine::fromNew(*content, *path);
        if (diff.added > 0 || diff.removed > 0)
            return diff;
        return std::nullopt;
    }
    return std::nullopt;
}
