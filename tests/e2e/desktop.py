"""A private desktop session for running the real program from outside.

Everything lives under one temporary folder: an X server (Xvfb) on a free display, a session bus
and a system bus of our own, the accessibility bus, gnome-keyring with an unlocked test keyring,
a StatusNotifierWatcher with a registered host, logind and the screen saver as dbusmock objects,
a PAM configuration under pam_wrapper with a test password, and PulseAudio with a null sink.
Every process started here is stopped by stop(), also when a scenario fails; each one also dies
with the driver (PR_SET_PDEATHSIG), so a killed driver leaves nothing behind.
"""

import ctypes
import glob
import os
import pwd
import secrets
import shutil
import signal
import subprocess
import tempfile
import time

import dbus

PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL("libc.so.6", use_errno=True)


def _die_with_parent():
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)


def wait_until(predicate, timeout, step=0.05):
    """Polls predicate until it answers something true; answers its last answer."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(step)


class HarnessError(RuntimeError):
    pass


BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>{kind}</type>
  <keep_umask/>
  <listen>unix:dir={folder}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
    <allow user="*"/>
  </policy>
</busconfig>
"""

WATCHER = ("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher", "org.kde.StatusNotifierWatcher")

# fprintd as the program asks it: the default reader, and the fingers enrolled for a user.
FPRINTD_TEMPLATE = """
import dbus
BUS_NAME = 'net.reactivated.Fprint'
MAIN_OBJ = '/net/reactivated/Fprint/Manager'
MAIN_IFACE = 'net.reactivated.Fprint.Manager'
SYSTEM_BUS = True

def load(mock, parameters):
    mock.AddMethod(MAIN_IFACE, 'GetDefaultDevice', '', 'o',
                   'ret = dbus.ObjectPath("/net/reactivated/Fprint/Device/0")')
    fingers = parameters.get('fingers', [])
    code = ('if args[0] != %r or not %r: raise dbus.exceptions.DBusException("No fingerprints enrolled", '
            'name="net.reactivated.Fprint.Error.NoEnrolledPrints")\\n' % (parameters['user'], fingers))
    code += 'ret = %r' % fingers
    mock.AddObject('/net/reactivated/Fprint/Device/0', 'net.reactivated.Fprint.Device', {},
                   [('ListEnrolledFingers', 's', 'as', code)])
"""
MOCK_INTERFACE = "org.freedesktop.DBus.Mock"


class Desktop:
    """Start with start(), stop with stop(); also a context manager."""

    def __init__(self, program, pam_helper, pam_wrapper_library, pam_wrapper_modules, work_folder,
                 password=None, sound=True):
        self.program = os.path.abspath(program)
        self.pam_helper = os.path.abspath(pam_helper)
        self.pam_wrapper_library = pam_wrapper_library
        self.pam_wrapper_modules = pam_wrapper_modules
        self.work_folder = os.path.abspath(work_folder)
        # The test owner's password: made up per run, it only ever reaches pam_matrix's file.
        self.password = password or ("owner " + secrets.token_hex(8))
        self.want_sound = sound
        self.sound_note = None
        self.processes = []  # (name, Popen), in start order
        self.root = None
        self.bin_folder = None
        self.program_path = None
        self.display = None
        self.session_address = None
        self.system_address = None
        self._session_bus = None
        self._system_bus = None

    # --- life -----------------------------------------------------------------------------

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def start(self):
        try:
            self._start()
        except BaseException:
            self.stop()
            raise

    def _start(self):
        # Short socket paths: the folder lives in /tmp, not in a deep build folder.
        self.root = tempfile.mkdtemp(prefix="kv-e2e-")
        for sub in ("home", "config", "data", "cache", "state", "run", "session-bus", "system-bus", "pam/services",
                    "home/Desktop"):
            os.makedirs(os.path.join(self.root, sub), mode=0o700, exist_ok=True)
        self._start_x()
        self.session_address = self._start_bus("session")
        self.system_address = self._start_bus("system")
        self._start_accessibility()
        self._start_keyring()
        self._start_watcher()
        self._start_mock("logind", ["-s", "-t", "logind"], self.system_bus, "org.freedesktop.login1")
        self._start_mock("screensaver", ["--session", "-t", "gnome_screensaver"], self.session_bus,
                         "org.gnome.ScreenSaver")
        self._prepare_pam()
        self._start_sound()

    def stop(self):
        """Stops every process this desktop started (the program too), newest first."""
        for name, process in reversed(self.processes):
            self._end(process)
        self.processes = []
        for bus in (self._session_bus, self._system_bus):
            try:
                if bus is not None:
                    bus.close()
            except Exception:
                pass
        self._session_bus = self._system_bus = None
        self._remove_pam_copies()
        if self.root and os.path.isdir(self.root):
            shutil.rmtree(self.root, ignore_errors=True)
        if self.bin_folder and os.path.isdir(self.bin_folder):
            shutil.rmtree(self.bin_folder, ignore_errors=True)

    def _remove_pam_copies(self):
        """pam_wrapper copies the services into /tmp/pam.<one character> per process and removes
        the copy only when that process exits normally; the helpers the program kills leave
        theirs, and there are only a few dozen such names. Ours name our own password file."""
        if not self.root:
            return
        ours = os.path.join(self.root, "pam").encode()
        for folder in glob.glob("/tmp/pam.?"):
            try:
                with open(os.path.join(folder, "kestravond-password"), "rb") as f:
                    if ours not in f.read():
                        continue
            except OSError:
                continue
            shutil.rmtree(folder, ignore_errors=True)

    @staticmethod
    def _end(process, grace=5.0):
        if process.poll() is not None:
            return
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait(grace)

    def running_pids(self):
        return [p.pid for _, p in self.processes if p.poll() is None]

    # --- environment ----------------------------------------------------------------------

    def environment(self, **extra):
        """The environment of a process in this session: nothing of the real one but PATH."""
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "LANG": "C.UTF-8",
            "HOME": os.path.join(self.root, "home"),
            "XDG_CONFIG_HOME": os.path.join(self.root, "config"),
            "XDG_DATA_HOME": os.path.join(self.root, "data"),
            "XDG_CACHE_HOME": os.path.join(self.root, "cache"),
            "XDG_STATE_HOME": os.path.join(self.root, "state"),
            "XDG_RUNTIME_DIR": os.path.join(self.root, "run"),
            "TMPDIR": self.root,
        }
        if self.display:
            env["DISPLAY"] = self.display
        if self.session_address:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.session_address
        if self.system_address:
            env["DBUS_SYSTEM_BUS_ADDRESS"] = self.system_address
        env.update(extra)
        return env

    def program_environment(self):
        return self.environment(
            QT_QPA_PLATFORM="xcb",
            # Qt exports its widgets on the accessibility bus only when asked.
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
            QT_ACCESSIBILITY="1",
            # libxkbcommon-x11 hands strings without a terminator; leaks of system libraries are
            # not this harness's business (the unit tests check ours).
            ASAN_OPTIONS="detect_leaks=0:strict_string_checks=0:detect_stack_use_after_return=1",
        )

    def spawn(self, name, argv, env=None, stdin=None, stdout=subprocess.DEVNULL, stderr=None, pass_fds=(),
              keep=True):
        """Starts a process in its own process group that dies with the driver."""
        log = None
        if stderr is None:
            log = open(os.path.join(self.root, name + ".log"), "ab")
            stderr = log
        process = subprocess.Popen(argv, env=env if env is not None else self.environment(), stdin=stdin,
                                   stdout=stdout, stderr=stderr, pass_fds=pass_fds, start_new_session=True,
                                   preexec_fn=_die_with_parent)
        if log:
            log.close()
        if keep:
            self.processes.append((name, process))
        return process

    def log(self, name):
        try:
            with open(os.path.join(self.root, name + ".log"), "rb") as f:
                return f.read().decode("utf-8", "replace")
        except OSError:
            return ""

    # --- pieces ---------------------------------------------------------------------------

    def _start_x(self):
        read_end, write_end = os.pipe()
        try:
            # No key repeat: on a loaded machine xdotool may be held up between pressing a key
            # and letting it go for longer than the repeat delay, and the key would type again.
            self.spawn("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24", "-nolisten",
                                "tcp", "-noreset", "+extension", "XTEST", "-r"],
                       pass_fds=(write_end,))
            os.close(write_end)
            write_end = -1
            number = b""
            deadline = time.monotonic() + 20
            while not number.endswith(b"\n") and time.monotonic() < deadline:
                chunk = os.read(read_end, 16)
                if not chunk:
                    break
                number += chunk
        finally:
            if write_end >= 0:
                os.close(write_end)
            os.close(read_end)
        if not number.strip().isdigit():
            raise HarnessError("Xvfb did not start: " + self.log("xvfb")[-500:])
        self.display = ":" + number.strip().decode()

    def _start_bus(self, kind):
        folder = os.path.join(self.root, kind + "-bus")
        config = os.path.join(self.root, kind + "-bus.conf")
        with open(config, "w") as f:
            f.write(BUS_CONFIG.format(kind=kind, folder=folder))
        process = self.spawn(kind + "-bus", ["dbus-daemon", "--config-file=" + config, "--print-address", "--nofork"],
                             stdout=subprocess.PIPE)
        address = process.stdout.readline().decode().strip()
        process.stdout.close()
        if not address:
            raise HarnessError("dbus-daemon (%s) printed no address" % kind)
        return address

    @property
    def session_bus(self):
        if self._session_bus is None:
            self._session_bus = dbus.bus.BusConnection(self.session_address)
        return self._session_bus

    @property
    def system_bus(self):
        if self._system_bus is None:
            self._system_bus = dbus.bus.BusConnection(self.system_address)
        return self._system_bus

    def has_name(self, bus, name):
        try:
            return bool(bus.name_has_owner(name))
        except dbus.DBusException:
            return False

    def _start_accessibility(self):
        launcher = "/usr/libexec/at-spi-bus-launcher"
        if not os.path.exists(launcher):
            raise HarnessError("at-spi-bus-launcher is missing (package at-spi2-core)")
        self.spawn("at-spi", [launcher, "--launch-immediately"])
        if not wait_until(lambda: self.has_name(self.session_bus, "org.a11y.Bus"), 15):
            raise HarnessError("the accessibility bus did not start: " + self.log("at-spi")[-500:])

    def _start_keyring(self):
        env = self.environment(GNOME_KEYRING_TEST_PROMPTER="org.example.KestravondTest.NoPrompter")
        process = self.spawn("keyring", ["gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"],
                             env=env, stdin=subprocess.PIPE)
        # A throwaway keyring password, on the daemon's standard input only.
        process.stdin.write(secrets.token_hex(16).encode())
        process.stdin.close()

        def default_collection():
            try:
                service = self.session_bus.get_object("org.freedesktop.secrets", "/org/freedesktop/secrets")
                path = service.ReadAlias("default", dbus_interface="org.freedesktop.Secret.Service")
                return str(path) != "/"
            except dbus.DBusException:
                return False

        if not wait_until(default_collection, 20, 0.1):
            raise HarnessError("gnome-keyring served no default collection: " + self.log("keyring")[-500:])

    def _mock_call(self, bus, name, path, method, *args):
        obj = bus.get_object(name, path)
        return obj.get_dbus_method(method, MOCK_INTERFACE)(*args)

    def _start_watcher(self):
        name, path, interface = WATCHER
        self.spawn("watcher", ["/usr/bin/python3", "-m", "dbusmock", "--session", name, path, interface])
        if not wait_until(lambda: self.has_name(self.session_bus, name), 20, 0.1):
            raise HarnessError("the StatusNotifierWatcher did not start: " + self.log("watcher")[-500:])
        self._mock_call(self.session_bus, name, path, "AddProperty", "", "IsStatusNotifierHostRegistered",
                        dbus.Boolean(True, variant_level=1))
        self._mock_call(self.session_bus, name, path, "AddProperty", "", "ProtocolVersion",
                        dbus.Int32(0, variant_level=1))
        self._mock_call(self.session_bus, name, path, "AddProperty", "", "RegisteredStatusNotifierItems",
                        dbus.Array([], signature="s", variant_level=1))
        self._mock_call(self.session_bus, name, path, "AddMethod", "", "RegisterStatusNotifierItem", "s", "", "")
        self._mock_call(self.session_bus, name, path, "AddMethod", "", "RegisterStatusNotifierHost", "s", "", "")

    def registered_tray_items(self):
        """The services the program registered with the watcher."""
        name, path, _ = WATCHER
        calls = self._mock_call(self.session_bus, name, path, "GetMethodCalls", "RegisterStatusNotifierItem")
        return [str(arguments[0]) for _, arguments in calls if arguments]

    def _start_mock(self, label, arguments, bus, name):
        self.spawn(label, ["/usr/bin/python3", "-m", "dbusmock"] + arguments)
        if not wait_until(lambda: self.has_name(bus, name), 20, 0.1):
            raise HarnessError("the %s mock did not start: %s" % (label, self.log(label)[-500:]))

    def start_fprintd(self, fingers):
        """fprintd on the system bus: one reader with these fingers enrolled for the running user."""
        import json
        template = os.path.join(self.root, "fprintd_template.py")
        with open(template, "w") as f:
            f.write(FPRINTD_TEMPLATE)
        parameters = {"user": pwd.getpwuid(os.getuid()).pw_name, "fingers": list(fingers)}
        self._start_mock("fprintd", ["--system", "-t", template, "-p", json.dumps(parameters)], self.system_bus,
                         "net.reactivated.Fprint")

    def store_settings(self, values):
        """Writes the program's settings file before it starts (the program keeps what is there)."""
        import json
        folder = os.path.join(self.root, "config", "Kestravond Password")
        os.makedirs(folder, mode=0o700, exist_ok=True)
        path = os.path.join(folder, "settings.json")
        with open(path, "w") as f:
            os.fchmod(f.fileno(), 0o600)
            json.dump(values, f)

    def window_geometry(self, window):
        """(x, y, width, height) of an X window on the screen."""
        out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(window)], env=self.environment(),
                             capture_output=True, text=True, check=True).stdout
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def screen_size(self):
        out = subprocess.run(["xdotool", "getdisplaygeometry"], env=self.environment(), capture_output=True,
                             text=True, check=True).stdout.split()
        return int(out[0]), int(out[1])

    def screenshot_windows(self, path):
        """The screen as the owner sees it, written to path as PNG: the root's picture with every
        mapped top-level window laid over it from its own picture, bottom to top (the root's
        picture alone leaves dialogs black on this server)."""
        import shots
        env = self.environment()

        def grab(*target):
            return subprocess.run(["xwd", "-silent", "-display", self.display] + list(target), env=env,
                                  capture_output=True, check=True).stdout

        width, height, canvas = shots.xwd_pixels(grab("-root"))
        tree = subprocess.run(["xwininfo", "-root", "-children"], env=env, capture_output=True, text=True,
                              check=True).stdout
        # xwininfo lists the children from the top of the stack down.
        children = [line.split()[0] for line in tree.splitlines() if line.strip().startswith("0x")]
        for window in reversed(children):
            info = subprocess.run(["xwininfo", "-id", window], env=env, capture_output=True, text=True).stdout
            if "IsViewable" not in info:
                continue
            values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
            try:
                x = int(values["Absolute upper-left X"])
                y = int(values["Absolute upper-left Y"])
                w, h, rgb = shots.xwd_pixels(grab("-id", window))
            except (KeyError, ValueError, subprocess.CalledProcessError):
                continue
            shots.paste(canvas, width, height, x, y, w, h, rgb)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        shots.rgb_to_png(width, height, canvas, path)
        return path

    def emit_prepare_for_sleep(self, starting=True):
        self._mock_call(self.system_bus, "org.freedesktop.login1", "/org/freedesktop/login1", "EmitSignal",
                        "org.freedesktop.login1.Manager", "PrepareForSleep", "b", [dbus.Boolean(starting)])

    def _prepare_pam(self):
        """pam_matrix with the test password for the running user, and the program in a folder of
        its own whose PAM helper starts the real one under pam_wrapper: the program runs its
        helper by a fixed name next to itself with a clean environment, so the wrapper's
        variables can only reach PAM this way."""
        services = os.path.join(self.root, "pam", "services")
        passdb = os.path.join(self.root, "pam", "passdb")
        user = pwd.getpwuid(os.getuid()).pw_name
        with open(passdb, "w") as f:
            os.fchmod(f.fileno(), 0o600)
            f.write("%s:%s:kestravond-password\n" % (user, self.password))
        with open(os.path.join(services, "kestravond-password"), "w") as f:
            f.write("auth required {m}/pam_matrix.so passdb={p}\n"
                    "account required {m}/pam_matrix.so passdb={p}\n".format(m=self.pam_wrapper_modules, p=passdb))
        # The build folder holds the program: a hard link there costs nothing.
        self.bin_folder = tempfile.mkdtemp(prefix="bin-", dir=self.work_folder)
        program = os.path.join(self.bin_folder, os.path.basename(self.program))
        try:
            os.link(self.program, program)
        except OSError:
            shutil.copy2(self.program, program)
        helper = os.path.join(self.bin_folder, os.path.basename(self.pam_helper))
        with open(helper, "w") as f:
            f.write("#!/bin/sh\n"
                    "export LD_PRELOAD='{lib}' PAM_WRAPPER=1 PAM_WRAPPER_SERVICE_DIR='{services}' "
                    "PAM_WRAPPER_DISABLE_DEEPBIND=1 UID_WRAPPER_DISABLE_DEEPBIND=1 "
                    "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0\n"
                    "exec '{real}' \"$@\"\n".format(lib=self.pam_wrapper_library, services=services,
                                                   real=self.pam_helper))
        os.chmod(helper, 0o755)
        self.program_path = program

    def _start_sound(self):
        if not self.want_sound:
            self.sound_note = "sound not wanted"
            return
        if not shutil.which("pulseaudio"):
            self.sound_note = "pulseaudio is not installed"
            return
        socket = os.path.join(self.root, "run", "pulse", "native")
        self.spawn("pulseaudio", ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
                                  "--use-pid-file=no", "-L", "module-native-protocol-unix",
                                  "-L", "module-null-sink sink_name=e2e rate=48000"])
        if not wait_until(lambda: os.path.exists(socket), 10, 0.1):
            # Root may be refused by some builds: the program then runs without sound.
            self.sound_note = "pulseaudio did not start: " + self.log("pulseaudio")[-300:]
            return
        self.sound_note = None

    # --- the program ----------------------------------------------------------------------

    def launch(self, name="program", keep=True):
        return self.spawn(name, [self.program_path], env=self.program_environment(), keep=keep)

    def program_on_bus(self):
        return self.has_name(self.session_bus, "com.kestravond.Password")

    def windows_of(self, pid, visible=True):
        args = ["xdotool", "search"] + (["--onlyvisible"] if visible else []) + ["--pid", str(pid)]
        result = subprocess.run(args, env=self.environment(), capture_output=True, text=True)
        return [int(w) for w in result.stdout.split()]

    def window_name(self, window):
        result = subprocess.run(["xdotool", "getwindowname", str(window)], env=self.environment(),
                                capture_output=True, text=True)
        return result.stdout.strip()

    def xdotool(self, *args):
        subprocess.run(["xdotool"] + [str(a) for a in args], env=self.environment(), check=True,
                       capture_output=True)

    def screenshot(self, path):
        """Writes the whole screen to path as PNG (from xwd)."""
        import shots
        data = subprocess.run(["xwd", "-root", "-silent", "-display", self.display], env=self.environment(),
                              capture_output=True, check=True).stdout
        os.makedirs(os.path.dirname(path), exist_ok=True)
        shots.xwd_to_png(data, path)
        return path
