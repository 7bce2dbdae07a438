#!/usr/bin/env python3
"""A stand-in for the desktop's ScreenCast portal on a private bus.

argv: MODE LOG. MODE is how the user answers the dialog at Start:
"cancel" (response 1) or "deny" (response 2). Each call is logged to LOG as
one JSON line, so the test can check what was asked.
"""
import json
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

MODE, LOG = sys.argv[1], sys.argv[2]
IFACE = "org.freedesktop.portal.ScreenCast"


def log(**fields):
    with open(LOG, "a") as out:
        out.write(json.dumps(fields) + "\n")


def plain(value):
    if isinstance(value, (dbus.Boolean,)):
        return bool(value)
    if isinstance(value, (dbus.UInt32, dbus.Int32, dbus.UInt64, dbus.Int64)):
        return int(value)
    if isinstance(value, dbus.Dictionary):
        return {str(k): plain(v) for k, v in value.items()}
    return str(value)


class Request(dbus.service.Object):
    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, code, results):
        pass


class Session(dbus.service.Object):
    @dbus.service.method("org.freedesktop.portal.Session", in_signature="", out_signature="")
    def Close(self):
        log(call="Close")
        self.remove_from_connection()


class Portal(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.bus = bus
        self.keep = []

    def answer(self, sender, options, code, results):
        token = str(options.get("handle_token", "t"))
        path = "/org/freedesktop/portal/desktop/request/%s/%s" % (sender[1:].replace(".", "_"), token)
        request = Request(self.bus, path)
        self.keep.append(request)
        GLib.timeout_add(20, lambda: request.Response(dbus.UInt32(code), dbus.Dictionary(results, signature="sv")) and False)
        return dbus.ObjectPath(path)

    @dbus.service.method(IFACE, in_signature="a{sv}", out_signature="o", sender_keyword="sender")
    def CreateSession(self, options, sender=None):
        log(call="CreateSession", options=plain(options))
        handle = "/org/freedesktop/portal/desktop/session/%s/%s" % (
            sender[1:].replace(".", "_"), str(options.get("session_handle_token", "s")))
        self.keep.append(Session(self.bus, handle))
        return self.answer(sender, options, 0, {"session_handle": dbus.String(handle)})

    @dbus.service.method(IFACE, in_signature="oa{sv}", out_signature="o", sender_keyword="sender")
    def SelectSources(self, session, options, sender=None):
        log(call="SelectSources", options=plain(options))
        return self.answer(sender, options, 0, {})

    @dbus.service.method(IFACE, in_signature="osa{sv}", out_signature="o", sender_keyword="sender")
    def Start(self, session, parent, options, sender=None):
        log(call="Start")
        return self.answer(sender, options, 1 if MODE == "cancel" else 2, {})

    @dbus.service.method(IFACE, in_signature="oa{sv}", out_signature="h")
    def OpenPipeWireRemote(self, session, options):
        log(call="OpenPipeWireRemote")
        raise dbus.exceptions.DBusException("not started", name="org.freedesktop.portal.Error.Failed")


DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
portal = Portal(bus)
name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
print("ready", flush=True)
GLib.MainLoop().run()
