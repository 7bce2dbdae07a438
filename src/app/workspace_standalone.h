#pragma once

#include <QStringList>

// The web workspace on its own, without the island: its page in a panel at
// a screen edge and a tray icon with its menu. Returns the exit code.
int runStandaloneWorkspace(const QStringList &arguments);
