#pragma once

#include <QDBusConnection>
#include <QString>

// The user's session bus, as the program asks for it. Without a bus address
// and without the user bus's socket no session bus can be reached, and every
// ask would only start D-Bus's X11 autolaunch helper (a fork of the whole
// program, several ms each); then a connection that is not connected is
// answered at once.
bool sessionBusMayExist();

// QDBusConnection::sessionBus(), or a disconnected connection.
QDBusConnection sessionBusIfAny();

// A private connection of the given name to the session bus, or a
// disconnected one.
QDBusConnection connectToSessionBus(const QString &name);
