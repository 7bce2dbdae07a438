#pragma once

#include <QString>

// Whether the Claude status-line relay is installed: ~/.claude/settings.json
// is a JSON object whose "statusLine" is an object with a text "command" that
// contains "bl-hook". Reads only; a missing, unreadable, oversized or
// malformed file gives false. `homeDir` empty means the user's home folder.
bool statusLineInstalled(const QString &homeDir = QString());
