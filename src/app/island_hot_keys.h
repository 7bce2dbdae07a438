#pragma once

#include "state/shortcut_action.h"

#include <QtGlobal>

class AppRegistry;
class IslandWindowController;
class NotificationCenter;
class SoundEngine;
class WindowSystem;

// What the global shortcuts do to the island. Main thread only.
class IslandHotKeys
{
public:
    struct Dependencies
    {
        IslandWindowController *controller = nullptr; // required
        SoundEngine *sound = nullptr;                 // required
        NotificationCenter *center = nullptr;         // required
        const WindowSystem *windows = nullptr;        // required
        AppRegistry *registry = nullptr;              // required
    };
    explicit IslandHotKeys(Dependencies deps);

    void handleHotKey(ShortcutAction action);
    // A key typed into the island panel (macOS key code, AppKit flags);
    // true when it was used and must not reach the page.
    bool handleIslandKey(quint16 keyCode, quint64 nsFlags);
    void navigateCard(int step);
    // Steps the focus through the pills, wrapping both ways, and shows it.
    void cyclePill(int step);
    void performJumpToTerminal();
    void performAttachFrontWindow();

private:
    void bringForward();
    void complain();

    Dependencies m_deps;
};
