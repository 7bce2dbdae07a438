#pragma once

#include "state/shortcut_action.h"

#include <QtGlobal>

#include <algorithm>
#include <optional>

class SettingsStore;

// A shortcut as stored: macOS virtual key code and AppKit modifier bits.
struct HotKey
{
    quint16 keyCode = 0;
    quint64 flags = 0;
    bool operator==(const HotKey &) const = default;
};

struct ShortcutLogic
{
    // AppKit modifier bits of stored shortcuts.
    static constexpr quint64 nsShift = 1u << 17;
    static constexpr quint64 nsControl = 1u << 18;
    static constexpr quint64 nsOption = 1u << 19;
    static constexpr quint64 nsCommand = 1u << 20;

    // The action's stored key and modifiers, each falling back to the default
    // when absent or not an integer.
    static HotKey hotKey(ShortcutAction action, const SettingsStore &settings);
    static HotKey defaultHotKey(ShortcutAction action);
    // The stored switch when it is a Boolean, else the default: every action
    // is on except toggleIsland.
    static bool isEnabled(ShortcutAction action, const SettingsStore &settings);
    // Command, shift, option and control to the Carbon bits; the rest dropped.
    static quint32 carbonModifiers(quint64 nsFlags);
    // The settings keys of an action: "hotkeyCode"/"hotkeyFlags"/"hotkeyEnabled"
    // for toggleIsland, "shortcut.<action>.keyCode" and so on for the others.
    static QString keyCodeKey(ShortcutAction action);
    static QString flagsKey(ShortcutAction action);
    static QString enabledKey(ShortcutAction action);

    // Keyboard movement through the items of a card. From no selection a
    // forward step picks the first item and any other step the last.
    static std::optional<qint64> navigate(std::optional<qint64> selection, qint64 delta,
                                          qint64 itemCount)
    {
        if (itemCount <= 0)
            return std::nullopt;
        if (!selection)
            return delta > 0 ? 0 : itemCount - 1;
        return std::clamp<qint64>(*selection + delta, 0, itemCount - 1);
    }
};
