#!/usr/bin/python3
"""The running program, end to end: starts the real binary in a private desktop (see desktop.py)
and drives it from outside only: the session bus, keys and clicks through XTest at places the
accessibility tree names, and signals. Screenshots go to the shots folder.

Exit status: 0 passed, 1 failed.
"""

import argparse
import csv
import glob
import os
import secrets
import signal
import subprocess
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Desktop, HarnessError, wait_until  # noqa: E402

TITLE = "Kestravond® Password"
# Generous: the program may be built with the address and behaviour sanitizers.
START_TIMEOUT = 60


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Run:
    """One scenario: the desktop, the program in it and the pictures taken."""

    def __init__(self, desktop, shots, scenario):
        self.desktop = desktop
        self.shots = shots
        self.scenario = scenario
        self.pictures = []
        # The folder shows this run's pictures only.
        for old in glob.glob(os.path.join(shots, scenario + "-*.png")):
            os.remove(old)
        self.program = None
        self.panel = None
        import a11y
        a11y.start(desktop)
        self.a11y = a11y
        # Listening before any program starts, so that the program sends these from its start.
        self.events = a11y.Recorder("object:text-changed:insert", "object:state-changed:focused", "window:activate")

    # --- pictures -------------------------------------------------------------------------

    def shot(self, label):
        path = os.path.join(self.shots, "%s-%02d-%s.png" % (self.scenario, len(self.pictures) + 1, label))
        try:
            self.desktop.screenshot(path)
            self.pictures.append(path)
        except (subprocess.CalledProcessError, ValueError, OSError) as error:
            print("screenshot %s failed: %s" % (label, error))

    # --- the program ----------------------------------------------------------------------

    def start(self):
        self.program = self.desktop.launch()
        check(wait_until(lambda: self.desktop.program_on_bus() or self.program.poll() is not None, START_TIMEOUT),
              "the program did not take its name on the session bus")
        check(self.program.poll() is None, "the program ended at start: " + self.desktop.log("program")[-2000:])
        check(wait_until(self.main_window, START_TIMEOUT), "the program showed no window")
        return self.program

    @property
    def pid(self):
        return self.program.pid

    def main_window(self, visible=True):
        for window in self.desktop.windows_of(self.pid, visible):
            # The toolkit adds the program's display name: "<title> — Kestravond Password".
            if self.desktop.window_name(window).startswith(TITLE):
                return window
        return None

    def find(self, **query):
        return self.a11y.find(self.pid, **query)

    def wait_for(self, timeout=20, **query):
        return self.a11y.wait_for(self.pid, timeout=timeout, **query)

    def need(self, what, timeout=20, **query):
        node = self.wait_for(timeout, **query)
        if node is None:
            raise Failure("%s did not show; showing: %s" % (what, self.a11y.names(self.pid)))
        return node

    def click(self, node):
        x, y = self.a11y.centre(node)
        self.desktop.xdotool("mousemove", "--sync", x, y)
        self.desktop.xdotool("click", 1)

    def focus_window_at(self, node):
        """Gives the keyboard to the top-level window that holds node (there is no window manager)."""
        x, y = self.a11y.centre(node)
        self.desktop.xdotool("mousemove", "--sync", x, y)
        out = subprocess.run(["xdotool", "getmouselocation", "--shell"], env=self.desktop.environment(),
                             capture_output=True, text=True).stdout
        window = dict(line.split("=", 1) for line in out.split() if "=" in line).get("WINDOW")
        if window:
            self.desktop.xdotool("windowfocus", "--sync", window)

    def type_text(self, text):
        # Typed as keys, never through a command line another process could read: xdotool reads
        # it from its standard input.
        subprocess.run(["xdotool", "type", "--delay", "15", "--file", "-"], input=text.encode(),
                       env=self.desktop.environment(), check=True)

    def key(self, *keys):
        self.desktop.xdotool("key", "--delay", "30", *keys)

    # --- what the window shows ------------------------------------------------------------

    def window_kind(self, timeout=30):
        """welcome, door or vault: what the vault window shows now."""
        def look():
            names = set(n for _, n in self.a11y.names(self.pid))
            if names & {"Continue", "Open vault", "Skip intro", "Open the vault door"}:
                return "welcome"
            if "Unlock…" in names:
                return "door"
            if names & {"Add Login", "Search logins", "Your vault is empty"}:
                return "vault"
            return None
        return wait_until(look, timeout, 0.2)

    def require_real_window(self):
        kind = self.window_kind()
        check(kind is not None, "the vault window shows nothing this harness knows: %s" % self.a11y.names(self.pid))
        return kind

    def owner_check(self):
        """Answers the owner check with the test password."""
        field = self.need("the owner check's password field", 30, role="password text")
        self.shot("owner-check")
        self.click(field)
        self.focus_window_at(field)
        # What accessibility clients hear while the password is typed: bullets, never the text.
        start = self.events.mark()
        password = self.desktop.password
        self.type_text(password)

        roles = {}  # each event's source asked once, not on every look

        def typed():
            found = []
            for index in range(start, len(self.events.seen)):
                kind, detail, source = self.events.seen[index]
                if not kind.startswith("object:text-changed:insert"):
                    continue
                if index not in roles:
                    roles[index] = self.a11y.role_of(source)
                if roles[index] == "password text":
                    found.append(detail)
            return found

        # One event per key, each in its own time on a loaded machine: all of them are waited for.
        self.events.wait_until(lambda: sum(len(detail) for detail in typed()) >= len(password), 30)
        heard = typed()
        check(heard, "typing the password raised no text event to check")
        check(all(detail and set(detail) == {"\u2022"} for detail in heard),
              "the password field told accessibility clients more than bullets")
        check(sum(len(detail) for detail in heard) == len(password),
              "typing %d characters raised text events for %d" % (len(password), sum(len(d) for d in heard)))
        self.key("Return")

    def finish_tour(self):
        for _ in range(12):
            last = self.find(name="Open vault", role="push button")
            if last is not None:
                self.shot("welcome-last-page")
                self.click(last)
                return
            step = self.need("the welcome tour's Continue", 20, name="Continue", role="push button")
            page = self.need("the welcome tour's progress", 20, contains="Step ", role="label")
            page_name = self.a11y.name_of(page)
            self.click(step)
            # The next page's button is looked up once that page shows.
            check(wait_until(lambda: self.find(name=page_name, role="label") is None, 20),
                  "Continue did not move the tour on from %s" % page_name)
        raise Failure("the welcome tour never reached its last page")

    def unlock(self):
        """From whatever the window shows to an unlocked vault."""
        kind = self.window_kind()
        if kind == "welcome":
            self.finish_tour()
        elif kind == "door":
            # The door shows its controls while it still swings shut; they take clicks once it has.
            unlock = self.need("the door's Unlock…", name="Unlock…")
            check(wait_until(lambda: self.a11y.sensitive(unlock), 20), "the door's Unlock… stayed disabled")
            self.click(unlock)
        elif kind == "vault":
            return
        self.owner_check()
        check(wait_until(lambda: self.window_kind(1) == "vault", 60), "the vault did not open after the owner check")

    def shows_locked(self):
        return self.window_kind(5) == "door"

    # --- the tray panel -------------------------------------------------------------------

    def open_panel(self):
        """Clicks the tray icon (as the host would, through the item's Activate) and answers the
        panel's window on the accessibility bus. The toolkit leaves popups out of the program's
        tree, so the panel is found through the focus event it sends when it opens."""
        items = wait_until(self.desktop.registered_tray_items, 20)
        check(items, "the program registered no tray icon")
        start = self.events.mark()
        item = self.desktop.session_bus.get_object(items[-1], "/StatusNotifierItem")
        item.Activate(640, 10, dbus_interface="org.kde.StatusNotifierItem")

        def shown_panel():
            for kind, _detail, source in self.events.seen[start:]:
                if source is None or not kind.startswith(("object:state-changed:focused", "window:activate")):
                    continue
                top = self.a11y.top_of(source)
                if self.a11y.find(self.pid, name="Quit Kestravond Password", root=top) is not None:
                    return top
            return None

        # Each look walks whole windows: a few times a second is enough.
        panel = self.events.wait_until(shown_panel, 20, step=0.2)
        check(panel is not None, "the tray panel did not show")
        self.panel = panel
        return panel

    def in_panel(self, what, timeout=20, **query):
        deadline = time.monotonic() + timeout
        while True:
            node = self.a11y.find(self.pid, root=self.panel, **query)
            if node is not None:
                return node
            if time.monotonic() >= deadline:
                raise Failure("%s is not in the panel" % what)
            time.sleep(0.1)

    # --- the clipboard --------------------------------------------------------------------

    def clipboard(self, target="UTF8_STRING"):
        result = subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", target],
                                env=self.desktop.environment(), capture_output=True, timeout=10)
        return result.stdout if result.returncode == 0 else None


# --- scenarios ---------------------------------------------------------------------------------

def scenario_harness(run):
    """Every piece of the private desktop answers; stopping it is checked by the caller."""
    d = run.desktop
    check(subprocess.run(["xdpyinfo"], env=d.environment(), capture_output=True).returncode == 0, "no X server")
    for name in ("org.freedesktop.secrets", "org.kde.StatusNotifierWatcher", "org.gnome.ScreenSaver", "org.a11y.Bus"):
        check(d.has_name(d.session_bus, name), name + " is not on the session bus")
    check(d.has_name(d.system_bus, "org.freedesktop.login1"), "logind is not on the system bus")
    watcher = d.session_bus.get_object("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher")
    check(watcher.Get("org.kde.StatusNotifierWatcher", "IsStatusNotifierHostRegistered",
                      dbus_interface="org.freedesktop.DBus.Properties"), "the watcher has no host")
    if d.sound_note is None:
        info = subprocess.run(["pactl", "info"], env=d.environment(), capture_output=True, text=True).stdout
        check("Default Sink: e2e" in info, "PulseAudio has no null sink: " + info)
    else:
        print("sound: " + d.sound_note)
    # The real home is never the session's.
    check(d.environment()["HOME"].startswith(d.root), "the session's HOME is not private")
    run.shot("empty-desktop")


def scenario_first_launch(run):
    run.start()
    kind = run.require_real_window()
    check(kind == "welcome", "a first launch shows the welcome tour, not: %s" % kind)
    run.shot("welcome")
    run.finish_tour()
    run.owner_check()
    run.need("the empty vault", 60, name="Your vault is empty")
    run.need("the empty vault's invitation to import", 5, name="Import Logins…")
    run.shot("empty-vault")


def scenario_add_lock_copy(run):
    run.start()
    run.unlock()
    website = "login-%s.example" % secrets.token_hex(3)
    password = "pw-" + secrets.token_urlsafe(12)
    run.click(run.need("Add Login", name="Add Login", role="push button"))
    field = run.need("the sheet's Website field", name="Website")
    run.click(field)
    run.focus_window_at(field)
    run.type_text(website)
    field = run.need("the sheet's Password field", name="Password")
    run.click(field)
    run.type_text(password)
    shot_windows(run, "add-sheet")
    run.click(run.need("the sheet's Save", name="Save", role="push button"))
    run.need("the new login in the list", 20, contains=website)
    run.shot("login-added")

    run.open_panel()
    run.click(run.in_panel("Lock Vault", name="Lock Vault"))
    check(wait_until(run.shows_locked, 20), "Lock Vault in the panel did not lock the vault")
    run.shot("locked-from-panel")

    run.unlock()
    run.need("the login after unlocking again", 20, contains=website)
    run.shot("login-kept")

    run.open_panel()
    row = run.in_panel("the panel's copy row", name="Copy password, " + website)
    run.shot("panel")
    run.click(row)
    check(wait_until(lambda: run.clipboard() == password.encode(), 10), "the clipboard does not hold the password")
    copied = time.monotonic()
    targets = (run.clipboard("TARGETS") or b"").decode(errors="replace").split()
    check("x-kde-passwordManagerHint" in targets, "the copy carries no concealed marker: %s" % targets)
    check(run.clipboard("x-kde-passwordManagerHint") == b"secret", "the concealed marker is not 'secret'")
    # The one real wait of the harness: the copy is cleared a minute later.
    check(wait_until(lambda: run.clipboard() != password.encode(), 80, 0.5), "the clipboard was never cleared")
    after = time.monotonic() - copied
    check(55 <= after <= 75, "the clipboard was cleared after %.1f s, not after a minute" % after)


def scenario_sleep_locks(run):
    run.start()
    run.unlock()
    run.shot("unlocked")
    run.desktop.emit_prepare_for_sleep(True)
    check(wait_until(run.shows_locked, 20), "PrepareForSleep did not lock the vault")
    run.shot("locked-after-sleep")
    run.need("the door", 10, name="Unlock…")
    run.shot("door-after-sleep")
    run.desktop.emit_prepare_for_sleep(False)


def scenario_import_csv(run):
    home = run.desktop.environment()["HOME"]
    path = os.path.join(home, "Desktop", "exported-logins.csv")
    logins = [("Alpha", "https://alpha.example", "ann", "a-" + secrets.token_hex(6)),
              ("Beta", "https://beta.example", "bob", "b-" + secrets.token_hex(6)),
              ("Gamma", "https://gamma.example", "cy", "c-" + secrets.token_hex(6))]
    with open(path, "w", newline="") as f:
        writer = csv.writer(f)
        writer.writerow(["name", "url", "username", "password"])
        writer.writerows(logins)
    run.start()
    run.require_real_window()
    run.unlock()
    run.click(run.need("Import Logins…", name="Import Logins…", role="push button"))
    run.need("the import guide", 20, name="Where are your passwords now?")
    run.shot("import-guide")
    choose = run.wait_for(5, name="Choose File…", role="push button")
    if choose is None:
        run.click(run.need("the guide's Other app", 10, contains="Other app"))
        choose = run.need("the guide's Choose File…", 10, name="Choose File…", role="push button")
    run.click(choose)
    # The toolkit's own file dialog: its name field is named after its label.
    name_field = run.need("the file dialog's name field", 30, contains="File name", role="text")
    run.click(name_field)
    run.focus_window_at(name_field)
    run.type_text(path)
    run.key("Return")
    notice = run.need("the import notice", 30, contains="Logins imported: %d" % len(logins))
    run.shot("import-notice")
    for title, *_ in logins:
        run.need("the imported login " + title, 10, contains=title)
    del notice


def scenario_second_launch_and_sigterm(run):
    d = run.desktop
    first = run.start()
    window = run.main_window()
    run.shot("first-launch")
    check(wait_until(d.registered_tray_items, 20), "the program registered no tray icon")
    run.unlock()
    run.shot("unlocked")

    # With a tray, closing the window (Ctrl+W) locks the vault and hides the window; the program stays.
    d.xdotool("windowfocus", "--sync", window)
    run.key("ctrl+w")
    check(wait_until(lambda: run.main_window() is None, 20), "Ctrl+W did not close the window")
    check(first.poll() is None, "closing the window with a tray ended the program")

    # A second launch asks the first to show its window and ends by itself.
    second = d.launch("second-launch", keep=True)
    try:
        code = second.wait(START_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("the second launch did not end")
    check(code == 0, "the second launch ended with %d: %s" % (code, d.log("second-launch")[-2000:]))
    # The first program's own vault window (closing may have given it a new X window).
    check(wait_until(lambda: run.main_window() is not None, 20), "the second launch did not show the first one's window")
    check(first.poll() is None, "the first program ended")
    check(wait_until(run.shows_locked, 10), "closing the window did not lock the vault")
    run.shot("shown-by-second-launch")

    # SIGTERM: the vault locks and the program ends within two seconds.
    run.unlock()
    started = time.monotonic()
    os.kill(first.pid, signal.SIGTERM)
    try:
        code = first.wait(10)
    except subprocess.TimeoutExpired:
        raise Failure("SIGTERM did not end the program")
    took = time.monotonic() - started
    check(code == 0, "after SIGTERM the program ended with %d: %s" % (code, d.log("program")[-2000:]))
    check(took <= 2.0, "the program took %.2f s to end after SIGTERM" % took)
    # The door only starts to close before the program is gone. Exit status 0 shows that the
    # signal went through the program's own quit, the one path that locks first (the delegate's
    # tests hold it to that).
    check(not d.program_on_bus(), "the program's name is still on the bus")


def scenario_first_clicks(run):
    """The first click on each of the window's screens and on the tray icon: the program must
    live through each and show what was asked for."""
    def alive(after):
        check(run.program.poll() is None, "the program ended after %s: %s" % (after, run.desktop.log("program")[-3000:]))

    def toggle_settings(where):
        run.click(run.need("Settings" + where, name="Settings", role="push button"))
        alive("opening Settings" + where)
        run.need("the settings panel" + where, 20, name="Appearance")
        run.shot("settings" + where.replace(" ", "-"))
        # The button closes what it opened.
        run.click(run.need("Settings" + where, name="Settings", role="push button"))
        check(wait_until(lambda: run.find(name="Appearance") is None, 10), "Settings%s did not close" % where)
        alive("closing Settings" + where)

    run.start()
    run.unlock()
    alive("unlocking")

    website = "first-click-%s.example" % secrets.token_hex(3)
    run.click(run.need("Add Login", name="Add Login", role="push button"))
    alive("Add Login")
    field = run.need("the sheet's Website field", name="Website")
    run.click(field)
    run.focus_window_at(field)
    run.type_text(website)
    field = run.need("the sheet's Password field", name="Password")
    run.click(field)
    run.type_text("pw-" + secrets.token_urlsafe(12))
    run.click(run.need("the sheet's Save", name="Save", role="push button"))
    row = run.need("the new login in the list", 20, contains=website)
    run.shot("added")

    run.click(row)
    alive("selecting a login")
    run.need("the login's details", 20, name="Edit…", role="push button")
    run.shot("selected")

    toggle_settings("")

    # Within the verification window of the unlock, so the sheet opens without asking again.
    run.click(run.need("Sync", name="Sync", role="push button"))
    alive("opening Sync")
    done = run.need("the sync sheet", 20, name="Done", role="push button")
    # The sheet is a window of its own: the screen's root picture shows it black without a compositor.
    shot_windows(run, "sync")
    run.click(done)
    check(wait_until(lambda: run.find(name="Done", role="push button") is None, 10), "Done did not close the sync sheet")
    alive("closing Sync")

    run.click(run.need("Lock", name="Lock", role="push button"))
    check(wait_until(run.shows_locked, 20), "Lock did not lock the vault")
    toggle_settings(" at the door")

    run.open_panel()
    alive("opening the tray panel")
    run.in_panel("the panel's Open action", contains="Open")
    run.shot("panel")
    run.key("Escape")
    alive("closing the tray panel")
    run.need("the door after the panel closed", 10, name="Unlock…")


PASSWORD_DOOR = "Verify with your login password to open it."
FINGERPRINT_DOOR = "Verify with your fingerprint or your login password to open it."
SOURCE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def extents(run, node):
    rect = node.get_extents(run.a11y.Atspi.CoordType.SCREEN)
    return rect.x, rect.y, rect.width, rect.height


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return ox <= x and oy <= y and x + w <= ox + ow and y + h <= oy + oh


def has_focus(run, node):
    try:
        return node.get_state_set().contains(run.a11y.Atspi.StateType.FOCUSED)
    except Exception:
        return False


def shot_windows(run, label):
    """A picture of the screen with the program's dialogs in it."""
    path = os.path.join(run.shots, "%s-%02d-%s.png" % (run.scenario, len(run.pictures) + 1, label))
    try:
        run.desktop.screenshot_windows(path)
        run.pictures.append(path)
    except (subprocess.CalledProcessError, ValueError, OSError) as error:
        print("screenshot %s failed: %s" % (label, error))


def stop_program(run):
    run.program.send_signal(signal.SIGTERM)
    try:
        run.program.wait(20)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end after SIGTERM")


def project_version():
    import re
    with open(os.path.join(SOURCE, "CMakeLists.txt")) as f:
        found = re.search(r"project\(\S+\s+VERSION\s+([0-9][0-9.]*)", f.read())
    check(found, "CMakeLists.txt names no project version")
    return found.group(1)


def table_text(code, key):
    """The translation of key in the interface table of a language, as the tables hold it."""
    sys.path.insert(0, os.path.join(SOURCE, "tools", "i18n"))
    import ts_tables
    table = ts_tables.load(os.path.join(SOURCE, "resources", "i18n", code + ".ts"))
    for messages in table.contexts.values():
        for message in messages:
            if message.source == key:
                return message.translation
    raise Failure("the %s table has no %r" % (code, key))


def scenario_fingerprint_door(run):
    """The door words itself after fprintd: the password alone while fprintd is not there, the
    fingerprint as well once fprintd reports an enrolled finger."""
    d = run.desktop
    d.store_settings({"passwordWelcomeCompleted.v1": True})
    run.start()
    check(run.require_real_window() == "door", "the program did not open at the door")
    run.need("the door's password wording", 30, name=PASSWORD_DOOR)
    run.shot("door-without-fprintd")
    stop_program(run)

    d.start_fprintd(["right-index-finger"])
    run.start()
    check(run.require_real_window() == "door", "the program did not open at the door")
    run.need("the door's fingerprint wording", 30, name=FINGERPRINT_DOOR)
    check(run.find(name=PASSWORD_DOOR) is None, "the door still shows the password wording")
    run.shot("door-with-fprintd")


def scenario_sheets(run):
    """On the 800-pixel screen: the add sheet starts in Website; the delete confirmation answers
    Return with Cancel; the settings show the version; the owner check raised by the sync sheet
    takes clicks, keys and Cancel at once; the add and sync sheets stay inside the window below
    its menu bar with their footers in view."""
    d = run.desktop
    screen = (0, 0) + d.screen_size()
    run.start()
    run.unlock()
    unlocked = time.monotonic()
    window = run.main_window()
    frame = d.window_geometry(window)
    bar = extents(run, run.need("the window's menu bar", role="menu bar"))
    room = (frame[0], bar[1] + bar[3], frame[2], frame[1] + frame[3] - (bar[1] + bar[3]))

    def placed(what, node):
        sheet = extents(run, run.a11y.top_of(node))
        check(inside(sheet, room), "%s %s is not inside the window's content %s" % (what, sheet, room))
        check(inside(sheet, screen), "%s %s runs off the screen" % (what, sheet))

    # The add sheet: the keyboard starts in Website.
    run.click(run.need("Add Login", name="Add Login", role="push button"))
    website = run.need("the sheet's Website field", name="Website")
    check(wait_until(lambda: has_focus(run, website), 10), "the add sheet did not give Website the keyboard")
    placed("the add sheet", website)
    save = run.need("the sheet's Save", name="Save", role="push button")
    check(inside(extents(run, save), room), "the add sheet's Save is out of view")
    name = "sheet-%s.example" % secrets.token_hex(3)
    run.focus_window_at(website)
    run.type_text(name)
    check(wait_until(lambda: run.a11y.text_of(website) == name, 10), "typing did not reach the Website field")
    shot_windows(run, "add-sheet")
    password = run.need("the sheet's Password field", name="Password")
    run.click(password)
    run.type_text("pw-" + secrets.token_urlsafe(10))
    run.click(save)
    row = run.need("the new login in the list", 20, contains=name)

    # The delete confirmation: Return answers with Cancel.
    run.click(row)
    run.click(run.need("the detail's Delete…", 20, name="Delete…", role="push button"))
    alert = run.need("the delete confirmation", 20, name="Delete this login?")
    run.need("its Delete", 5, name="Delete", role="push button")
    shot_windows(run, "delete-confirmation")
    run.focus_window_at(alert)
    run.key("Return")
    check(wait_until(lambda: run.find(name="Delete this login?") is None, 10), "Return did not answer the confirmation")
    check(run.find(contains=name) is not None, "Return deleted the login")

    # The settings' foot: the product and its short version.
    run.click(run.need("the Settings button", name="Settings", role="push button"))
    run.need("the settings' version", 20, name="Kestravond\u00ae Password " + project_version())
    shot_windows(run, "settings")
    run.click(run.need("the Settings button", name="Settings", role="push button"))

    # The sync sheet asks for the owner only once the last check is two minutes old: the one
    # real wait of this scenario.
    time.sleep(max(0.0, unlocked + 125 - time.monotonic()))

    # The sync sheet asks for the owner over itself; Cancel there answers at once.
    sync = run.need("the Sync button", name="Sync", role="push button")
    run.click(sync)
    run.need("the owner check over the sync sheet", 30, role="password text")
    shot_windows(run, "sync-owner-check")
    run.click(run.need("the owner check's Cancel", name="Cancel", role="push button"))
    check(wait_until(lambda: run.find(role="password text") is None, 10), "Cancel in the owner check did nothing")
    run.click(run.need("the sync sheet's Done", name="Done", role="push button"))
    check(wait_until(lambda: run.find(name="Done", role="push button") is None, 10), "Done did not close the sheet")

    # Again: the password typed into the check opens the sheet's settings.
    run.click(sync)
    run.owner_check()
    sync_now = run.need("the sync sheet's Sync now", 30, name="Sync now", role="push button")
    shot_windows(run, "sync-sheet")
    placed("the sync sheet", sync_now)
    check(inside(extents(run, sync_now), room), "Sync now %s is out of view" % (extents(run, sync_now),))
    run.click(run.need("the sync sheet's Done", name="Done", role="push button"))
    check(wait_until(lambda: run.find(name="Sync now") is None, 10), "Done did not close the sync sheet")


def scenario_owner_prompt_language(run):
    """The owner check speaks the chosen language: its heading says who asks and why, and its
    buttons are translated."""
    d = run.desktop
    d.store_settings({"passwordWelcomeCompleted.v1": True, "vaultLanguage": "de"})
    run.start()
    window = run.main_window()
    check(wait_until(window_has_door(run, "de"), 30), "the German door did not show")
    d.xdotool("windowfocus", "--sync", window)
    run.key("Return")
    field = run.need("the owner check's password field", 30, role="password text")
    heading = table_text("de", "Kestravond Password wants to %@.").replace(
        "%@", table_text("de", "unlock your password vault"))
    run.need("the owner check's heading", 10, name=heading)
    for key in ("Cancel", "Continue"):
        run.need("the owner check's " + key, 10, name=table_text("de", key), role="push button")
    check(run.find(name="Continue", role="push button") is None, "the owner check still reads Continue")
    shot_windows(run, "owner-check-german")
    run.click(field)
    run.focus_window_at(field)
    run.type_text(d.password)
    run.key("Return")
    check(wait_until(lambda: run.find(role="password text") is None, 30), "the German owner check did not pass")


def window_has_door(run, code):
    unlock = table_text(code, "Unlock…")
    return lambda: run.find(name=unlock) is not None


SCENARIOS = {
    "harness": scenario_harness,
    "first_launch": scenario_first_launch,
    "add_lock_copy": scenario_add_lock_copy,
    "sleep_locks": scenario_sleep_locks,
    "import_csv": scenario_import_csv,
    "second_launch": scenario_second_launch_and_sigterm,
    "first_clicks": scenario_first_clicks,
    "fingerprint_door": scenario_fingerprint_door,
    "sheets": scenario_sheets,
    "owner_prompt_language": scenario_owner_prompt_language,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    parser.add_argument("--program", required=True)
    parser.add_argument("--pam-helper", required=True)
    parser.add_argument("--pam-wrapper-library", required=True)
    parser.add_argument("--pam-wrapper-modules", required=True)
    parser.add_argument("--work", required=True, help="a folder on the program's file system")
    parser.add_argument("--shots", required=True)
    options = parser.parse_args()

    # ctest's timeout sends SIGTERM: stop the desktop on the way out.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    os.makedirs(options.work, exist_ok=True)
    os.makedirs(options.shots, exist_ok=True)
    desktop = Desktop(options.program, options.pam_helper, options.pam_wrapper_library, options.pam_wrapper_modules,
                      options.work)
    status = 1
    pids = []
    root = None
    try:
        desktop.start()
        root = desktop.root
        run = Run(desktop, options.shots, options.scenario)
        try:
            SCENARIOS[options.scenario](run)
            status = 0
            print("passed")
        except Failure as failure:
            run.shot("failure")
            print("FAILED: %s" % failure)
        for picture in run.pictures:
            print("screenshot: " + picture)
        pids = desktop.running_pids()
    except HarnessError as error:
        print("FAILED to set up the desktop: %s" % error)
    except Exception:
        traceback.print_exc()
        if desktop.root:
            print(desktop.log("program")[-3000:])
    finally:
        desktop.stop()
    # Nothing the harness started outlives it.
    left = [pid for pid in pids if os.path.exists("/proc/%d" % pid) and not _zombie(pid)]
    if left or (root and os.path.exists(root)):
        print("FAILED: the desktop did not stop cleanly (processes %s, folder %s)" % (left, root))
        status = 1
    return status


def _zombie(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] in ("Z", "X")
    except OSError:
        return True


if __name__ == "__main__":
    sys.exit(main())
