"""The program's widgets as the accessibility bus shows them, for finding what to click or read.

Import only after the desktop is up: the client finds the accessibility bus through the session
bus named in this process's environment.
"""

import os
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

_started = False


def start(desktop):
    global _started
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = desktop.session_address
    os.environ["DISPLAY"] = desktop.display
    if not _started:
        Atspi.init()
        _started = True


def pump():
    """Hands the events that have arrived to the listeners. Waiting for more is the caller's
    business, with a deadline (Recorder.wait_until)."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except GLib.Error:
            continue
    return None


def _name(node):
    try:
        return node.get_name() or ""
    except GLib.Error:
        return ""


def _role(node):
    try:
        return node.get_role_name() or ""
    except GLib.Error:
        return ""


def name_of(node):
    return _name(node) if node is not None else ""


def role_of(node):
    return _role(node) if node is not None else ""


def showing(node):
    try:
        states = node.get_state_set()
        return states.contains(Atspi.StateType.SHOWING) and states.contains(Atspi.StateType.VISIBLE)
    except GLib.Error:
        return False


def sensitive(node):
    """Whether the control takes input now (a disabled one ignores a click)."""
    try:
        return node.get_state_set().contains(Atspi.StateType.SENSITIVE)
    except GLib.Error:
        return False


def walk(root, limit=5000):
    """Every node under root, depth first (at most limit)."""
    if root is None:
        return
    stack = [root]
    seen = 0
    while stack and seen < limit:
        node = stack.pop()
        seen += 1
        yield node
        try:
            count = node.get_child_count()
        except GLib.Error:
            continue
        for i in reversed(range(count)):
            try:
                child = node.get_child_at_index(i)
            except GLib.Error:
                continue
            if child is not None:
                stack.append(child)


def top_of(node):
    """The top-level window that holds node."""
    for _ in range(100):
        try:
            parent = node.get_parent()
        except GLib.Error:
            return node
        if parent is None or _role(parent) == "application":
            return node
        node = parent
    return node


def find_all(pid, name=None, role=None, only_showing=True, contains=None, root=None):
    app = root if root is not None else application(pid)
    if app is None:
        return []
    app.clear_cache()
    found = []
    for node in walk(app):
        if name is not None and _name(node) != name:
            continue
        if contains is not None and contains not in _name(node):
            continue
        if role is not None and _role(node) != role:
            continue
        if only_showing and not showing(node):
            continue
        found.append(node)
    return found


def find(pid, name=None, role=None, only_showing=True, contains=None, root=None):
    nodes = find_all(pid, name, role, only_showing, contains, root)
    return nodes[0] if nodes else None


def wait_for(pid, timeout=10, **query):
    deadline = time.monotonic() + timeout
    while True:
        node = find(pid, **query)
        if node is not None or time.monotonic() >= deadline:
            return node
        time.sleep(0.1)


def names(pid, only_showing=True):
    """(role, name) of every named node: for failure messages."""
    app = application(pid)
    if app is None:
        return []
    app.clear_cache()
    return [(_role(n), _name(n)) for n in walk(app) if _name(n) and (not only_showing or showing(n))]


def centre(node):
    rect = node.get_extents(Atspi.CoordType.SCREEN)
    return rect.x + rect.width // 2, rect.y + rect.height // 2


def text_of(node):
    try:
        text = node.get_text_iface()
        if text is not None:
            return text.get_text(0, text.get_character_count())
    except (GLib.Error, AttributeError):
        pass
    return _name(node)


class Recorder:
    """Collects events of the given kinds as (kind, detail text, source) triples.

    The toolkit asks which events anyone listens to when it joins the accessibility bus, and
    hears of a later listener only once its event loop reaches the registry's signal: events
    raised before then are never sent. A recorder made before the program starts hears all."""

    def __init__(self, *kinds):
        self.seen = []
        self._listener = Atspi.EventListener.new(self._record)
        self._kinds = kinds
        for kind in kinds:
            self._listener.register(kind)

    def _record(self, event):
        detail = event.any_data
        if hasattr(detail, "get_value"):
            try:
                detail = detail.get_value()
            except (TypeError, GLib.Error):
                detail = None
        if not isinstance(detail, str):
            detail = ""
        # The toolkit's name events carry no text; the source is the same object as found before.
        self.seen.append((event.type, detail, event.source))

    def close(self):
        for kind in self._kinds:
            self._listener.deregister(kind)

    def mark(self):
        """Where the events still to come will start in seen: what has arrived is taken first."""
        pump()
        return len(self.seen)

    def wait_until(self, condition, timeout, step=0.02):
        """Takes events as they come until condition() answers something true or the time is up;
        answers its last answer."""
        deadline = time.monotonic() + timeout
        while True:
            pump()
            value = condition()
            if value or time.monotonic() >= deadline:
                return value
            time.sleep(step)

    def wait_for(self, predicate, timeout, since=0):
        """predicate(kind, detail, source); true once an event from index since on matched."""
        return self.wait_until(lambda: any(predicate(*seen) for seen in self.seen[since:]), timeout)
