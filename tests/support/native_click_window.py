#!/usr/bin/python3
"""A native Wayland window for desktop tests (Debian's python3, for its gi): it fills the output it opens on
(or the size given), writes each button press and key press it receives to a
log file, one JSON object a line, and writes "ready" once it is mapped.

    native_click_window.py LOG [--title T] [--size WxH] [--app-id ID]

Lines: {"event": "ready", "width": W, "height": H}
       {"event": "press", "button": B, "x": X, "y": Y}   (window coordinates)
       {"event": "key", "keyval": "a", "state": 12}
       {"event": "size", "width": W, "height": H}       (the compositor resized it)
       {"event": "focus", "in": true}                  (false when it loses it)
"""
import argparse
import json
import os
import sys

os.environ["GDK_BACKEND"] = "wayland"  # a native surface, never XWayland

import gi  # noqa: E402

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("log")
    parser.add_argument("--title", default="native click window")
    parser.add_argument("--size", default="")
    parser.add_argument("--app-id", default="pebblo.test.native")
    args = parser.parse_args()

    GLib.set_prgname(args.app_id)
    if not Gtk.init_check(sys.argv)[0]:
        print("native_click_window: no Wayland display", file=sys.stderr)
        return 2
    display = Gdk.Display.get_default()
    if display is None or "Wayland" not in type(display).__name__:
        print("native_click_window: not a Wayland display", file=sys.stderr)
        return 2

    log = open(args.log, "a", buffering=1)

    def write(record):
        log.write(json.dumps(record) + "\n")

    window = Gtk.Window(title=args.title)
    area = Gtk.DrawingArea()
    area.set_can_focus(True)
    area.add_events(Gdk.EventMask.BUTTON_PRESS_MASK | Gdk.EventMask.KEY_PRESS_MASK)
    window.add(area)

    # A flat green the tests can find in pictures (CSS: no cairo binding needed).
    css = Gtk.CssProvider()
    css.load_from_data(b"window, drawingarea { background-color: #268c40; }")
    Gtk.StyleContext.add_provider_for_screen(Gdk.Screen.get_default(), css,
                                             Gtk.STYLE_PROVIDER_PRIORITY_APPLICATION)

    def on_press(_widget, event):
        write({"event": "press", "button": event.button, "x": round(event.x), "y": round(event.y)})
        return True

    def on_key(_widget, event):
        write({"event": "key", "keyval": Gdk.keyval_name(event.keyval) or "", "state": int(event.state)})
        return True

    def on_focus(_widget, event):
        write({"event": "focus", "in": bool(event.in_)})
        return False

    reported = {"done": False}

    def on_configure(_widget, event):
        size = (event.width, event.height)
        if not reported["done"]:
            reported["done"] = True
            reported["size"] = size
            GLib.idle_add(lambda: write({"event": "ready", "width": size[0], "height": size[1]}) and False)
        elif size != reported["size"]:
            # The compositor's own size (a tiling one changes the first).
            reported["size"] = size
            write({"event": "size", "width": size[0], "height": size[1]})
        return False

    window.connect("button-press-event", on_press)
    window.connect("key-press-event", on_key)
    window.connect("focus-in-event", on_focus)
    window.connect("focus-out-event", on_focus)
    window.connect("configure-event", on_configure)
    window.connect("destroy", Gtk.main_quit)
    window.add_events(Gdk.EventMask.BUTTON_PRESS_MASK | Gdk.EventMask.KEY_PRESS_MASK)

    if args.size:
        w, h = (int(v) for v in args.size.lower().split("x"))
        window.set_default_size(w, h)
    else:
        window.maximize()
    window.show_all()
    Gtk.main()
    return 0


if __name__ == "__main__":
    sys.exit(main())
