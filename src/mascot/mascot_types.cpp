/*
 * Registers the four canvas classes with QML, once per process however often it is called.
 */
#include "mascot/mascot_types.h"

#include "mascot/bot_canvas_view.h"
#include "mascot/greeting_canvas_view.h"
#include "mascot/mini_bot_canvas_view.h"
#include "mascot/tolvo_view.h"

#include <QtQml/qqml.h>

void registerMascotTypes()
{
    // Later calls return early, so no type is registered twice.
    static bool done = false;
    if (done)
        return;
    done = true;
    const char *uri = "Pebblo.Mascot";
    qmlRegisterType<BotCanvasView>(uri, 1, 0, "BotCanvasView");
    qmlRegisterType<MiniBotCanvasView>(uri, 1, 0, "MiniBotCanvasView");
    qmlRegisterType<TolvoView>(uri, 1, 0, "TolvoView");
    qmlRegisterType<GreetingCanvasView>(uri, 1, 0, "GreetingCanvasView");
}
