/*
 * Registers the enabled shortcut actions with a hot-key service and turns a press back into its
 * action. An action's enum value is its hot-key number throughout: registerOne files it in the
 * table, handlePress looks it up, and the KDE service asks for names by it. m_refs and m_table are
 * filled and emptied together, while a refused action is only in m_conflicts. start() connects the
 * service to the callback.
 */
#include "app/hot_key_center.h"

#include "platform/kglobalaccel_hot_key_service.h"
#include "platform/session_bus.h"
#include "platform/x11_hot_key_service.h"
#include "settings/settings_view.h"
#include "state/app_state.h"
#include "state/shortcut_logic.h"

namespace {

// Either sign is enough, so a session that sets only one of the two variables still counts as
// Wayland.
bool waylandSession()
{
    return qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Under Wayland XWayland sees no key while a native window has focus: on
// Plasma the desktop's shortcut daemon takes the keys instead. Elsewhere,
// and in every X11 session, the X grabs. (The GlobalShortcuts portal is no
// way in: the portal gives a program outside a sandbox no app id, and KDE's
// backend then binds nothing.)
HotKeyService &sessionHotKeys()
{
    if (waylandSession()) {
        QDBusConnection bus = sessionBusIfAny();
        if (KGlobalAccelHotKeyService::available(bus)) {
            // Built on the first call that reaches this line and kept until the program exits, so
            // callers may hold the reference.
            static KGlobalAccelHotKeyService kde(bus, [](quint32 id) {
                for (ShortcutAction a : allCases<ShortcutAction>())
                    if (static_cast<quint32>(a) == id)
                        return KGlobalAccelHotKeyService::Names{rawValue(a),
                                                               SettingsView::text(ShortcutLogic::displayName(a))};
                // A number that matches no action gets empty names.
                return KGlobalAccelHotKeyService::Names{};
            });
            return kde;
        }
    }
    static X11HotKeyService x11;
    return x11;
}

} // namespace

HotKeyCenter::HotKeyCenter(HotKeyService &service, const SettingsStore &settings)
    : m_service(service)
    , m_settings(settings)
{
}

// The installed handler captures this, so it must not outlive the centre. A centre that was never
// started leaves the service's handler alone.
HotKeyCenter::~HotKeyCenter()
{
    if (m_handlerInstalled)
        m_service.onPressed = nullptr;
}

HotKeyCenter &HotKeyCenter::shared()
{
    static HotKeyCenter center(sessionHotKeys(), AppState::shared().settings());
    return center;
}

void HotKeyCenter::start(std::function<void(ShortcutAction)> onAction)
{
    m_onAction = std::move(onAction);
    if (!m_handlerInstalled) {
        // Set before registerAll, so a press that follows a registration at once already finds its
        // handler.
        m_service.onPressed = [this](quint32 signature, quint32 number) { handlePress(signature, number); };
        m_handlerInstalled = true;
    }
    registerAll();
}

bool HotKeyCenter::handlePress(quint32 /*signature*/, quint32 number)
{
    // The number alone decides, as for the system's own handler.
    const auto it = m_table.find(number);
    if (it == m_table.end())
        return false;
    if (m_onAction)
        m_onAction(it->second);
    return true;
}

void HotKeyCenter::registerAll()
{
    // Dropping the old registrations first keeps a second call from registering an action twice,
    // and lets go of actions switched off since.
    unregisterAll();
    m_conflicts.clear();
    for (ShortcutAction action : allCases<ShortcutAction>())
        if (ShortcutLogic::isEnabled(action, m_settings))
            registerOne(action);
}

void HotKeyCenter::unregisterAll()
{
    for (const auto &[action, ref] : m_refs) {
        m_service.unregisterHotKey(ref);
        m_table.erase(static_cast<quint32>(action));
    }
    // Cleared after the loop, because erasing entries inside it would invalidate the iterator.
    m_refs.clear();
}

void HotKeyCenter::reregister(ShortcutAction action)
{
    if (const auto it = m_refs.find(action); it != m_refs.end()) {
        m_service.unregisterHotKey(it->second);
        m_table.erase(static_cast<quint32>(action));
        m_refs.erase(it);
    }
    // The old mark goes first: if the new key is accepted, or the action is now off, no stale
    // conflict remains.
    m_conflicts.erase(action);
    if (ShortcutLogic::isEnabled(action, m_settings))
        registerOne(action);
}

void HotKeyCenter::registerOne(ShortcutAction action)
{
    const ShortcutSpec key = ShortcutLogic::hotKey(action, m_settings);
    const quint32 number = static_cast<quint32>(action);
    const auto ref = m_service.registerHotKey(key.keyCode, ShortcutLogic::carbonModifiers(key.nsFlags), kSignature,
                                              number);
    // A refusal is recorded and the action stays out of both maps, so unregisterAll has nothing to
    // release for it.
    if (!ref) {
        m_conflicts.insert(action);
        return;
    }
    m_refs[action] = *ref;
    m_table[number] = action;
}
