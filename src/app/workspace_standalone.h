#pragma once

#include <QString>
#include <QStringList>

// The web workspace on its own, without the island: its page in a panel at
// a screen edge and a tray icon with its menu. Returns the exit code.
int runStandaloneWorkspace(const QStringList &arguments);

// What keeps the standalone workspace from starting with this project
// folder and node program, in a sentence that says how to get it; empty
// when both are there.
QString standaloneMissingText(const QString &projectRoot, const QString &nodePath);
