/*
 * Makes the task and recap view models available to QML under the import Pebblo.TasksKit 1.0; the
 * share panel's model is registered by name only, so QML can use an instance handed to it but gets
 * the given message when it tries to create one.
 */
#include "tasks/task_types.h"

#include "tasks/recap_share_panel.h"
#include "tasks/task_ticker_model.h"
#include "tasks/tasks_ticker_card_model.h"
#include "tasks/weekly_recap_page_model.h"

#include <QQmlEngine>

void registerTaskTypes(QQmlEngine *)
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const char *uri = "Pebblo.TasksKit";
    qmlRegisterType<TaskTickerModel>(uri, 1, 0, "TaskTickerModel");
    qmlRegisterType<TasksTickerCardModel>(uri, 1, 0, "TasksTickerCardModel");
    qmlRegisterType<WeeklyRecapPageModel>(uri, 1, 0, "WeeklyRecapPageModel");
    qmlRegisterType<RecapImageItem>(uri, 1, 0, "RecapImageItem");
    qmlRegisterUncreatableType<RecapSharePanelModel>(uri, 1, 0, "RecapSharePanelModel",
                                                     QStringLiteral("made by the share panel"));
}
