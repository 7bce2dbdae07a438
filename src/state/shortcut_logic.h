#pragma once

#include "state/shortcut_action.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

class SettingsStore;

// A shortcut as stored: macOS virtual key code and AppKit modifier bits.
struct ShortcutSpec
{
    quint16 keyCode = 0;
    quint64 nsFlags = 0;

    static constexpr quint64 shiftBit = 0x20000;
    static constexpr quint64 ctrlBit = 0x40000;
    static constexpr quint64 optBit = 0x80000;
    static constexpr quint64 cmdBit = 0x100000;
    static constexpr quint64 modMask = 0x1E0000;
    static constexpr quint64 cmdShift = 0x120000;
    static constexpr quint64 ctrlOpt = 0xC0000;

    bool hasModifier() const { return (nsFlags & modMask) != 0; }
    bool operator==(const ShortcutSpec &) const = default;
    auto operator<=>(const ShortcutSpec &) const = default;
};

// One key of the open island's own shortcuts, for reference.
struct IslandShortcut
{
    QString key;
    QString description;
};

class SettingsStore;

struct ShortcutLogic
{
    // AppKit modifier bits of stored shortcuts.
    static constexpr quint64 nsShift = 1u << 17;
    static constexpr quint64 nsControl = 1u << 18;
    static constexpr quint64 nsOption = 1u << 19;
    static constexpr quint64 nsCommand = 1u << 20;

    // The action's stored key and modifiers, each falling back to the default
    // when absent or not an integer.
    static ShortcutSpec hotKey(ShortcutAction action, const SettingsStore &settings);
    static ShortcutSpec defaultHotKey(ShortcutAction action);
    // Key code first, then the flags.
    static void save(const ShortcutSpec &combo, ShortcutAction action, SettingsStore &settings);
    static void setEnabled(bool enabled, ShortcutAction action, SettingsStore &settings);
    // Writes the default combination and switch as explicit values.
    static void resetToDefault(ShortcutAction action, SettingsStore &settings);
    static bool enabledByDefault(ShortcutAction action) { return action != ShortcutAction::toggleIsland; }
    // Every action whose combination another action of the map shares.
    static std::set<ShortcutAction> duplicates(const std::map<ShortcutAction, ShortcutSpec> &combos);
    // "⌃⌥⇧⌘" for the modifiers held, in that order.
    static QString modifierSymbols(quint64 nsFlags);
    // "⌃⌥⇧⌘" in that order, then the key's name, no separators.
    static QString displayString(const ShortcutSpec &combo);
    // The name of a key in the shortcut table, "·" for any other code.
    static QString keyCodeToString(quint16 keyCode);
    // The recorder's shorter table: letters, Space, grave and minus.
    static QString recorderKeyName(quint16 keyCode);
    // The localisation key naming an action.
    static QString displayName(ShortcutAction action);
    static const QList<IslandShortcut> &islandShortcuts();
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
