/*
 * Renames the task whose id is the pill's, working on a copy of the state's task list that is then
 * stored back; without such a task the state is left untouched.
 */
#include "music/music_pill_task.h"

#include "model/pill_catalog.h"
#include "state/app_state.h"

#include <algorithm>

void MusicPillTask::setName(AppState &state, const QString &pillId, const QString &title, const QString &fallback)
{
    TaskList tasks = state.tasks();
    const auto it = std::find_if(tasks.begin(), tasks.end(), [&pillId](const AgentTask &t) { return t.id == pillId; });
    if (it == tasks.end())
        return;
    QString name = title;
    if (name.isEmpty()) {
        const auto def = PillCatalog::definition(pillId);
        name = def ? def->name : fallback;
    }
    it->name = name;
    // Stored back even when the name is the same.
    state.setTasks(tasks);
}
