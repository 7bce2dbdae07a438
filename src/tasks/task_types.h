#pragma once

class QQmlEngine;

// Registers the task and recap view models under "Pebblo.TasksKit" (once per
// process; the engine argument is for symmetry with the island's kit).
void registerTaskTypes(QQmlEngine *engine = nullptr);
