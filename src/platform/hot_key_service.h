#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

// System-wide hot keys. Keys and modifiers are given as the stored shortcut
// values: a macOS virtual key code and Carbon modifier bits, mapped to the
// local keyboard at this edge (command to Super, option to Alt).
class HotKeyService
{
public:
    using Ref = quint64;

    static constexpr quint32 carbonCmd = 256;
    static constexpr quint32 carbonShift = 512;
    static constexpr quint32 carbonOption = 2048;
    static constexpr quint32 carbonControl = 4096;

    virtual ~HotKeyService() = default;

    // A reference, or none when the combination cannot be had: another
    // program holds it, this program registered it already, or the key does
    // not exist on this keyboard.
    virtual std::optional<Ref> registerHotKey(quint16 keyCode, quint32 carbonModifiers, quint32 signature,
                                              quint32 id) = 0;
    virtual void unregisterHotKey(Ref ref) = 0;

    // Set by the owner; called on the main thread with the identifier of a
    // pressed hot key.
    std::function<void(quint32 signature, quint32 id)> onPressed;
};

// The X11 keysym of a macOS virtual key code (US layout), or 0 when the key
// has no counterpart here.
quint32 keysymForMacKeyCode(quint16 keyCode);
// The macOS virtual key code of an X11 keysym (letters in either case), or
// none when the key has no code in the table.
std::optional<quint16> macKeyCodeForKeysym(quint32 keysym);
// The macOS virtual key code of the key at an X11 key code's place on the
// keyboard (evdev positions, whatever the layout), or none.
std::optional<quint16> macKeyCodeForX11Keycode(quint32 x11Keycode);
// X11 modifier mask (Shift, Control, Mod1 = Alt, Mod4 = Super) of Carbon bits.
quint16 x11ModifiersForCarbon(quint32 carbonModifiers);
