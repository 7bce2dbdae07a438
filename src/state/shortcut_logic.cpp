#include "state/shortcut_logic.h"

#include "platform/settings_store.h"

namespace {

QString actionKey(ShortcutAction action, const char *suffix)
{
    return QStringLiteral("shortcut.") + rawValue(action) + QLatin1String(suffix);
}

} // namespace

QString ShortcutLogic::keyCodeKey(ShortcutAction action)
{
    return action == ShortcutAction::toggleIsland ? QStringLiteral("hotkeyCode") : actionKey(action, ".keyCode");
}

QString ShortcutLogic::flagsKey(ShortcutAction action)
{
    return action == ShortcutAction::toggleIsland ? QStringLiteral("hotkeyFlags") : actionKey(action, ".flags");
}

QString ShortcutLogic::enabledKey(ShortcutAction action)
{
    return action == ShortcutAction::toggleIsland ? QStringLiteral("hotkeyEnabled") : actionKey(action, ".enabled");
}

HotKey ShortcutLogic::defaultHotKey(ShortcutAction action)
{
    constexpr quint64 ctrlOpt = nsControl | nsOption;
    switch (action) {
    case ShortcutAction::toggleIsland: return {45, nsCommand | nsShift};
    case ShortcutAction::openChat: return {49, ctrlOpt};
    case ShortcutAction::goToAlert: return {0, ctrlOpt};
    case ShortcutAction::jumpToTerminal: return {17, ctrlOpt};
    case ShortcutAction::attachFrontWindow: return {13, ctrlOpt};
    case ShortcutAction::nextPill: return {30, ctrlOpt};
    case ShortcutAction::prevPill: return {33, ctrlOpt};
    case ShortcutAction::muteToggle: return {46, ctrlOpt};
    case ShortcutAction::desktopToggle: return {2, ctrlOpt};
    case ShortcutAction::wardrobeToggle: return {5, ctrlOpt};
    case ShortcutAction::openPanorama: return {30, ctrlOpt | nsShift};
    case ShortcutAction::openCentro: return {1, ctrlOpt | nsShift};
    }
    return {};
}

HotKey ShortcutLogic::hotKey(ShortcutAction action, const SettingsStore &settings)
{
    HotKey key = defaultHotKey(action);
    if (const auto code = settings.intValue(keyCodeKey(action)); code && *code >= 0 && *code <= 0xffff)
        key.keyCode = static_cast<quint16>(*code);
    if (const auto flags = settings.intValue(flagsKey(action)); flags && *flags >= 0)
        key.flags = static_cast<quint64>(*flags);
    return key;
}

bool ShortcutLogic::isEnabled(ShortcutAction action, const SettingsStore &settings)
{
    if (const auto on = settings.boolValue(enabledKey(action)))
        return *on;
    return action != ShortcutAction::toggleIsland;
}

quint32 ShortcutLogic::carbonModifiers(quint64 nsFlags)
{
    quint32 carbon = 0;
    if (nsFlags & nsCommand)
        carbon |= 256;
    if (nsFlags & nsShift)
        carbon |= 512;
    if (nsFlags & nsOption)
        carbon |= 2048;
    if (nsFlags & nsControl)
        carbon |= 4096;
    return carbon;
}
