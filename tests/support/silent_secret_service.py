#!/usr/bin/python3
"""Owns the Secret Service's name on the session bus and never answers: every method call sent
to it is swallowed, as a hung keyring daemon would. Prints "ready" once it owns the name and
runs until its standard input closes."""
import sys
import time

import dbus
import dbus.lowlevel
import dbus.mainloop.glib
from gi.repository import GLib

dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()


def swallow(_bus, message):
    if message.get_type() == dbus.lowlevel.MESSAGE_TYPE_METHOD_CALL and message.get_interface() != "org.freedesktop.DBus":
        return dbus.lowlevel.HANDLER_RESULT_HANDLED
    return dbus.lowlevel.HANDLER_RESULT_NOT_YET_HANDLED


bus.add_message_filter(swallow)
# The keyring that was stopped just before may still hold the name for a moment.
deadline = time.monotonic() + 10
while bus.request_name("org.freedesktop.secrets", dbus.bus.NAME_FLAG_DO_NOT_QUEUE) != dbus.bus.REQUEST_NAME_REPLY_PRIMARY_OWNER:
    if time.monotonic() > deadline:
        sys.exit(1)
    time.sleep(0.05)
print("ready", flush=True)
loop = GLib.MainLoop()
GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, lambda *_: (loop.quit(), False)[1])
loop.run()
