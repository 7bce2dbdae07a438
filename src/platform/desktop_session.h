#pragma once

// The kind of desktop session the program runs in, as the session's own
// variables tell it.
namespace DesktopSession {

// WAYLAND_DISPLAY set, or XDG_SESSION_TYPE=wayland.
bool isWayland();
// XDG_CURRENT_DESKTOP names GNOME (it is a colon-separated list).
bool isGnome();
// Whether a program may bring another program's window forward: GNOME's
// Wayland session gives no program a way to.
inline bool raisesOtherWindows() { return !(isWayland() && isGnome()); }
// Whether a program may learn which window lies under a point: there
// neither (only XWayland's own windows are known).
inline bool findsWindowsUnderPoint() { return !(isWayland() && isGnome()); }

} // namespace DesktopSession
