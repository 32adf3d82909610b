#!/usr/bin/python3
"""Looks at the test keyring from outside the program, through the Secret Service's own D-Bus
interface (python3-dbus), so that tests do not check the keyring layer with itself.

  items SCHEMA KEY=VALUE...           JSON list of matching items: label, attributes, locked
  secret-sha256 SCHEMA KEY=VALUE...   "<length> <sha256 hex>" of the first unlocked match
  create SCHEMA LABEL KEY=VALUE...    creates an item in the default collection; the secret
                                      comes on standard input
"""
import hashlib
import json
import sys

import dbus

BUS_NAME = "org.freedesktop.secrets"
SERVICE_PATH = "/org/freedesktop/secrets"
SERVICE = "org.freedesktop.Secret.Service"
ITEM = "org.freedesktop.Secret.Item"
PROPS = "org.freedesktop.DBus.Properties"


def attributes(schema, pairs):
    found = {"xdg:schema": schema}
    for pair in pairs:
        key, _, value = pair.partition("=")
        found[key] = value
    return found


def main():
    bus = dbus.SessionBus()
    service = dbus.Interface(bus.get_object(BUS_NAME, SERVICE_PATH), SERVICE)
    command, schema = sys.argv[1], sys.argv[2]
    if command == "items":
        unlocked, locked = service.SearchItems(attributes(schema, sys.argv[3:]))
        out = []
        for path, is_locked in [(p, False) for p in unlocked] + [(p, True) for p in locked]:
            props = dbus.Interface(bus.get_object(BUS_NAME, path), PROPS)
            out.append({
                "label": str(props.Get(ITEM, "Label")),
                "attributes": {str(k): str(v) for k, v in props.Get(ITEM, "Attributes").items()},
                "locked": is_locked,
            })
        print(json.dumps(out, sort_keys=True))
    elif command == "secret-sha256":
        unlocked, _ = service.SearchItems(attributes(schema, sys.argv[3:]))
        if not unlocked:
            sys.exit(3)
        _, session = service.OpenSession("plain", dbus.String("", variant_level=1))
        item = dbus.Interface(bus.get_object(BUS_NAME, unlocked[0]), ITEM)
        secret = bytes(item.GetSecret(session, byte_arrays=True)[2])
        print(len(secret), hashlib.sha256(secret).hexdigest())
    elif command == "create":
        label, secret = sys.argv[3], sys.stdin.buffer.read()
        _, session = service.OpenSession("plain", dbus.String("", variant_level=1))
        collection_path = service.ReadAlias("default")
        collection = dbus.Interface(bus.get_object(BUS_NAME, collection_path), "org.freedesktop.Secret.Collection")
        properties = {
            ITEM + ".Label": dbus.String(label),
            ITEM + ".Attributes": dbus.Dictionary(attributes(schema, sys.argv[4:]), signature="ss"),
        }
        collection.CreateItem(properties, (session, dbus.ByteArray(b""), dbus.ByteArray(secret), "application/octet-stream"), False)
    else:
        sys.exit(2)


main()
