#pragma once

#include "platform/hot_key_service.h"
#include "state/shortcut_action.h"

#include <functional>
#include <map>
#include <set>

class SettingsStore;

// The user's global shortcuts: registers every enabled action with the
// system's hot-key service and hands each press to one callback as its
// action. Main thread only.
class HotKeyCenter
{
public:
    // "PEBB", first letter in the most significant byte.
    static constexpr quint32 kSignature = (quint32('P') << 24) | (quint32('E') << 16) | (quint32('B') << 8) | 'B';

    HotKeyCenter(HotKeyService &service, const SettingsStore &settings);
    ~HotKeyCenter();

    // The program's one centre, on the X display and the program's settings.
    static HotKeyCenter &shared();

    // Stores the callback (replacing an earlier one), hooks up the press
    // handler once, then registers everything.
    void start(std::function<void(ShortcutAction)> onAction);
    void registerAll();
    void unregisterAll();
    // Drops one action's registration and mark; registers it again when on.
    void reregister(ShortcutAction action);

    const std::map<ShortcutAction, HotKeyService::Ref> &refs() const { return m_refs; }
    // Actions the system refused since the last full registration.
    const std::set<ShortcutAction> &conflicts() const { return m_conflicts; }
    // Hot-key number to action, for every registered action.
    const std::map<quint32, ShortcutAction> &hotKeyTable() const { return m_table; }

    // What a press of the identifier does: true when it was ours.
    bool handlePress(quint32 signature, quint32 number);

private:
    void registerOne(ShortcutAction action);

    HotKeyService &m_service;
    const SettingsStore &m_settings;
    std::map<ShortcutAction, HotKeyService::Ref> m_refs;
    std::set<ShortcutAction> m_conflicts;
    std::map<quint32, ShortcutAction> m_table;
    std::function<void(ShortcutAction)> m_onAction;
    bool m_handlerInstalled = false;
};
