#pragma once

#include "platform/clock.h"

#include <QString>

// Plain-text diagnostic logs, one file per service in appLogFolder().
// A line is "<timestamp> <escaped message>\n". A file that already holds
// 1 MiB or more is restarted with only the new line. Safe to call from any
// thread; every call opens, writes and closes, and failures are swallowed.

inline constexpr qint64 kAppLogRestartBytes = 1048576;

// $XDG_STATE_HOME/Brimlet, or ~/.local/state/Brimlet when the variable is
// unset or not absolute.
QString appLogFolder();

// Every control (0-31, 127-159) and U+2028, U+2029 becomes \uXXXX
// (upper-case hex); all else passes.
QString escapedForLog(const QString &message);

// fileName must be a plain name inside the log folder ("bl.log"); anything
// with a slash, "." or ".." is refused and nothing is written.
void appendAppLog(const QString &fileName, const QString &message,
                  const QString &timestampFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss"),
                  const Clock &clock = Clock::system());
