/*
 * Hands out one process-wide hub, made on the first call.
 */
#include "mascot/mascot_notifications.h"

MascotNotifications &MascotNotifications::shared()
{
    static MascotNotifications hub;
    return hub;
}
