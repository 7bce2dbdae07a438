#pragma once

// The record of one agent turn: the prompt, the tool actions, the changed
// files with a bounded excerpt of their diffs, the final message and the
// times. Keyed JSON; dates in the form of record_codec.h.

#include "model/file_diff.h"
#include "model/json_record.h"
#include "model/raw_enum.h"

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

struct TurnAction
{
    QString tool;
    QString summary;
    QString output;
    bool failed = false;
    QDateTime date;
    std::optional<qint64> fileIndex; // position in the turn's files

    TurnAction() = default;
    TurnAction(QString tool, QString summary, QDateTime date,
               std::optional<qint64> fileIndex = std::nullopt);
    TurnAction(QString tool, QString summary, QString output, bool failed, QDateTime date,
               std::optional<qint64> fileIndex = std::nullopt);

    QJsonValue toJson() const;
    static Decoded<TurnAction> fromJson(const QJsonValue &json);
    bool operator==(const TurnAction &) const = default;
};

struct TurnDiffLine
{
    enum class Kind {
        context,
        added,
        removed,
        gap, // stands between two hunks, with empty text
    };

    Kind kind = Kind::context;
    QString text;

    QJsonValue toJson() const;
    static Decoded<TurnDiffLine> fromJson(const QJsonValue &json);
    bool operator==(const TurnDiffLine &) const = default;
};

PEBBLO_RAW_ENUM_TRAITS(TurnDiffLine::Kind, true, "context", "added", "removed", "gap")

struct TurnFile
{
    // Longest excerpt line kept, in user-perceived characters.
    static constexpr qsizetype maxLineCharacters = 400;

    QString path;
    qint64 added = 0;   // of the whole diff
    qint64 removed = 0; // of the whole diff
    bool isNew = false;
    QList<TurnDiffLine> lines;
    bool truncated = false; // the excerpt does not hold the whole diff

    TurnFile() = default;
    TurnFile(QString path, qint64 added, qint64 removed, bool isNew, QList<TurnDiffLine> lines,
             bool truncated = false);
    // At most maxLines diff lines, plus one gap line before every later hunk.
    TurnFile(const FileDiff &diff, qsizetype maxLines);

    QString name() const { return lastPathComponent(path); }

    QJsonValue toJson() const;
    static Decoded<TurnFile> fromJson(const QJsonValue &json);
    bool operator==(const TurnFile &) const = default;
};

struct TurnSnapshot
{
    QString pillId;
    QString sessionId;
    QString project;
    QString prompt;
    QList<TurnAction> actions;
    QList<TurnFile> files;
    QString finalMessage;
    QDateTime startedAt;
    std::optional<QDateTime> endedAt; // absent while the turn runs

    static const QString &recordType(); // "Turn"
    // "turn-" + pill id, unescaped: check it before using it as a file name.
    static QString recordName(const QString &pillId);
    // The pill id back from a record name; none without the "turn-" prefix.
    static std::optional<QString> pillIdFromRecordName(const QString &recordName);

    QJsonValue toJson() const;
    static Decoded<TurnSnapshot> fromJson(const QJsonValue &json);
    bool operator==(const TurnSnapshot &) const = default;
};
