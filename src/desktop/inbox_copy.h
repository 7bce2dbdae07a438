#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Copies a dropped file into the inbox folder under its own name. The name
// comes from another program's drag, so it is checked before it touches the
// file system, and the copy is published only when complete. Paths and
// names are the file system's bytes: a name that is not valid UTF-8 is
// still a legal name.
struct InboxCopy
{
    struct Result
    {
        std::optional<QByteArray> destination; // set on success
        QString error;                         // set on failure, for the log
        QString reason;                        // set on failure, short, for the page
    };

    // A name that can stand for a file in the inbox: not empty, not "." or
    // "..", no "/" and no NUL.
    static bool isSafeName(const QByteArray &name);

    // Makes the inbox (mode 0700), copies source to a unique temporary name
    // there and renames it over inbox/name. Only a regular file or a link
    // already at that name is replaced; anything else is left and refused.
    static Result copy(const QString &inboxDir, const QByteArray &sourcePath, const QByteArray &name);
};
