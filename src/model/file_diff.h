#pragma once

// Line diffs of files an agent changed, the engine that builds them, the
// flattening of an agent's markdown message into one short line, and the
// diff step: the step text that names a stored diff inside a task's steps.

#include <QChar>
#include <QList>
#include <QString>

#include <optional>

struct DiffLine
{
    enum class Kind {
        context,
        added,
        removed,
    };

    Kind kind = Kind::context;
    QString text;      // without its line break
    qint64 origLine = -1; // from 1 in the old text; -1 for an added line
    qint64 newLine = -1;  // from 1 in the new text; -1 for a removed line

    bool operator==(const DiffLine &) const = default;
};

struct DiffHunk
{
    qint64 origStart = 1;
    qint64 newStart = 1;
    QList<DiffLine> lines;

    bool operator==(const DiffHunk &) const = default;
};

struct FileDiff
{
    static constexpr qsizetype maxBytes = 204800; // UTF-8 bytes of both texts together
    static constexpr qsizetype maxLines = 4000;   // lines of both texts together

    qint64 id = 0; // given by the session diff store; the engine leaves 0
    QString path;  // as the agent named it
    qint64 added = 0;
    qint64 removed = 0;
    QList<DiffHunk> hunks; // empty when tooLarge
    bool tooLarge = false;
    bool isNewFile = false;

    // Last path component: "/a/b/notes.txt" -> "notes.txt", "/a/b/" -> "b".
    QString name() const;

    bool operator==(const FileDiff &) const = default;
};

// Stateless operations; there are no instances.
struct DiffEngine
{
    DiffEngine() = delete;

    static FileDiff fromEdit(const QString &oldText, const QString &newText, const QString &path);
    static FileDiff fromNew(const QString &content, const QString &path);

    // The first paragraph of a markdown message that has words, as plain
    // text of at most maxChars user-perceived characters (maxChars >= 0).
    // Every kind of line end counts as one ("\r\n", "\r", U+0085, U+2028...),
    // and the result never holds the diff-step marker.
    static QString toOneLine(const QString &text, qsizetype maxChars = 200);

    // "\r\n" folded to "\n", split at "\n", one empty last piece dropped.
    static QList<QString> splitLines(const QString &text);

    // The UTF-8 size of a text, counted without encoding it.
    static qsizetype utf8Size(const QString &text);
};

// The last component of a file-system path, the way file names are shown.
QString lastPathComponent(const QString &path);

// Marks a step text as a diff step (U+E001, private use: never typed text).
inline constexpr QChar diffStepMarker = QChar(char16_t(0xE001));

struct DiffStep
{
    QString filename;
    qint64 added = 0;
    qint64 removed = 0;
    qint64 diffId = 0;

    bool operator==(const DiffStep &) const = default;
};

// Marker, file name, tab, "added:removed:diffId". Tabs and line breaks in
// the name become spaces, so the name can neither end early nor carry
// a second step line.
QString makeDiffStep(const QString &filename, qint64 added, qint64 removed, qint64 diffId);

// A text to append as a plain step: without the marker, so that no outside
// text (an agent's message, a tool summary) can pass for a diff step.
QString plainStepText(const QString &text);

// Only a well-formed step counts: a plain text that happens to begin with
// the marker is not a diff step.
bool isDiffStep(const QString &text);
std::optional<DiffStep> parseDiffStep(const QString &text);
