#pragma once

class AppState;
class NotificationCenter;
class QQmlEngine;
class Scheduler;
class SessionActions;

// What the session views built from QML work on: the program's shared
// services unless a host (a test, a benchmark) installs others first.
struct SessionViewServices
{
    static AppState &state();
    static SessionActions &actions();
    static NotificationCenter &notifications();
    static Scheduler &scheduler();
    // Null restores the shared service. The services must outlive the views.
    static void install(AppState *state, SessionActions *actions, NotificationCenter *notifications = nullptr,
                        Scheduler *scheduler = nullptr);
};

// Registers the session views' C++ types under "Pebblo.Session" (view
// models, the TickerLook singleton). Call once per process
// before loading the views.
void registerSessionViewTypes(QQmlEngine *engine = nullptr);
