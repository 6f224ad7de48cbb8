#!/usr/bin/env python3
"""The wizard as a screen reader reads it, over the real AT-SPI bus.

Starts Xvfb, a D-Bus session bus and the AT-SPI bus launcher of its own, runs
`ostrel FILE` on them with Qt's AT-SPI bridge switched on, and reads the
accessible tree with libatspi (gi.repository.Atspi):
  - the county list is named by its label and gives the entry shown as its text;
  - the Variant menu lists the file's variants, the shown one checked;
  - every tab set is named by the caption of the page it shows;
  - every frame of options, the shape frames of pages 1.1 and 1.2 among them,
    has a name.

usage: atspi_test.py OSTREL FILE WORK_DIR
FILE is tests/gui/wizard/atspi/county-and-typed-ng.ostrel. Exits 77 (skipped)
when Xvfb, dbus-daemon, the AT-SPI bus launcher or libatspi's Python binding is
missing. Every process it starts is ended before it exits, whatever happens,
and the whole run is bounded by DEADLINE seconds.
"""
import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import warnings

SKIP = 77
DEADLINE = 240  # seconds for the whole run; CTest's TIMEOUT (300) is larger
SYSTEM_PYTHON = "/usr/bin/python3"  # where Debian's python3-gi is
LAUNCHERS = ["/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"]

# What the file shows: its variants in order, and the county at "Combo1": 21
# of the first (core/catalogue/counties.cpp).
VARIANTS = ["County list", "Typed Ng"]
COUNTY = "Ioanninon"
COUNTY_LIST = "Ng / Td for Greek counties"
NO_COUNTY = "-----"  # the list's start, where the second variant leaves it
PAGE_3 = "3. Environmental Influences"
SHAPE_FRAMES = ["Shape of the basic structure", "Shape of the adjacent structure"]


def import_atspi():
    try:
        import gi

        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, Gio, GLib

        return Atspi, Gio, GLib
    except (ImportError, ValueError):
        return None


def skip(why):
    print(f"SKIP: {why}")
    sys.exit(SKIP)


class Timeout(Exception):
    pass


def on_alarm(*_):
    raise Timeout(f"the run took longer than {DEADLINE} s")


def descendants():
    """Every process below this one (orphans come back here: a subreaper)."""
    parents = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                stat = f.read()
        except OSError:
            continue
        # pid (comm) state ppid ...; comm may hold spaces and parentheses.
        parents[int(entry)] = int(stat[stat.rindex(")") + 2:].split()[1])
    found, todo = [], [os.getpid()]
    while todo:
        pid = todo.pop()
        children = [c for c, p in parents.items() if p == pid]
        found += children
        todo += children
    return found


def end_children():
    for sig, grace in ((signal.SIGTERM, 3.0), (signal.SIGKILL, 2.0)):
        pids = descendants()
        for pid in pids:
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass
        end = time.monotonic() + grace
        while descendants() and time.monotonic() < end:
            reap()
            time.sleep(0.05)
    reap()


def reap():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def read_line(fd, seconds, what):
    """The first line written to `fd`, waiting at most `seconds`."""
    data = b""
    end = time.monotonic() + seconds
    while b"\n" not in data:
        left = end - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise Timeout(f"no answer from {what} in {seconds} s")
        chunk = os.read(fd, 256)
        if not chunk:
            raise RuntimeError(f"{what} ended before answering")
        data += chunk
    return data.split(b"\n", 1)[0].decode().strip()


def wait_for(what, seconds, test, step=0.1):
    end = time.monotonic() + seconds
    while True:
        value = test()
        if value:
            return value
        if time.monotonic() > end:
            raise Timeout(f"waited {seconds} s for {what}")
        time.sleep(step)


def main():
    ostrel, document, work = sys.argv[1:4]
    modules = import_atspi()
    if modules is None and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON) \
            and os.access(SYSTEM_PYTHON, os.X_OK) and not os.environ.get("OSTREL_ATSPI_REEXEC"):
        # A Python of its own (pyenv, a virtual environment) lacks Debian's gi.
        os.environ["OSTREL_ATSPI_REEXEC"] = "1"
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, __file__, *sys.argv[1:]])
    if modules is None:
        skip("no libatspi for Python (gir1.2-atspi-2.0, python3-gi)")
    Atspi, Gio, GLib = modules
    launcher = next((p for p in LAUNCHERS if os.access(p, os.X_OK)), None)
    for tool, path in (("Xvfb", shutil.which("Xvfb")), ("dbus-daemon", shutil.which("dbus-daemon")),
                       ("at-spi-bus-launcher", launcher)):
        if not path:
            skip(f"no {tool}")

    # Orphaned grandchildren (the accessibility bus, the registry) are
    # reparented here, so that they are found and ended too.
    libc = ctypes.CDLL(None, use_errno=True)
    PR_SET_CHILD_SUBREAPER = 36
    libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    signal.signal(signal.SIGALRM, on_alarm)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("ended by SIGTERM"))
    signal.alarm(DEADLINE)
    os.makedirs(work, exist_ok=True)
    scratch = tempfile.mkdtemp(prefix="atspi-", dir=work)
    status = None
    try:
        status = run(Atspi, Gio, GLib, ostrel, document, launcher, scratch)
        return status
    finally:
        signal.alarm(0)
        end_children()
        if status != 0:
            # What Xvfb, the buses and the program said, for the failure.
            try:
                with open(os.path.join(scratch, "log.txt"), errors="replace") as f:
                    print("--- their output ---\n" + f.read()[-20000:])
            except OSError:
                pass
        shutil.rmtree(scratch, ignore_errors=True)


def run(Atspi, Gio, GLib, ostrel, document, launcher, scratch):
    log = open(os.path.join(scratch, "log.txt"), "w")
    env = {k: v for k, v in os.environ.items()
           if k not in ("WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS",
                        "SESSION_MANAGER", "QT_QPA_PLATFORM", "QT_ACCESSIBILITY",
                        "OSTREL_ATSPI_REEXEC")}
    for name in ("home", "config", "runtime"):
        os.makedirs(os.path.join(scratch, name), mode=0o700)
    # The settings (recent files) and runtime files stay in the scratch folder.
    env.update(HOME=os.path.join(scratch, "home"), XDG_CONFIG_HOME=os.path.join(scratch, "config"),
               XDG_RUNTIME_DIR=os.path.join(scratch, "runtime"))

    read_fd, write_fd = os.pipe()
    subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24",
                      "-nolisten", "tcp", "-noreset"],
                     pass_fds=(write_fd,), stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                     env=env)
    os.close(write_fd)
    env["DISPLAY"] = ":" + read_line(read_fd, 20, "Xvfb")

    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                            "--print-address=1"],
                           stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=log, env=env)
    env["DBUS_SESSION_BUS_ADDRESS"] = read_line(bus.stdout.fileno(), 20, "dbus-daemon")

    subprocess.Popen([launcher, "--launch-immediately"], stdin=subprocess.DEVNULL, stdout=log,
                     stderr=log, env=env)
    session = Gio.DBusConnection.new_for_address_sync(
        env["DBUS_SESSION_BUS_ADDRESS"],
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def call(dest, path, interface, method, args=None):
        return session.call_sync(dest, path, interface, method, args, None,
                                 Gio.DBusCallFlags.NO_AUTO_START, 5000, None).unpack()

    # Asked only once the launcher owns its name: asking earlier would start
    # another launcher through D-Bus activation.
    wait_for("the AT-SPI bus launcher", 20, lambda: call(
        "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
        GLib.Variant("(s)", ("org.a11y.Bus",)))[0])
    # For this script only: Qt 6.4 given AT_SPI_BUS_ADDRESS never registers
    # with the registry; it asks the session bus, as on a desktop.
    a11y_address = call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress")[0]

    env.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    app_process = subprocess.Popen([ostrel, document], stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=log, env=env)

    # Registered with the registry of the accessibility bus: asked there
    # directly, since libatspi keeps the list of applications it read first.
    a11y = Gio.DBusConnection.new_for_address_sync(
        a11y_address,
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def registered():
        if app_process.poll() is not None:
            raise RuntimeError(f"ostrel ended with {app_process.returncode}")
        apps = a11y.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                              "org.a11y.atspi.Accessible", "GetChildren", None, None,
                              Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        for bus_name, _ in apps:
            pid = a11y.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                 "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                 GLib.Variant("(s)", (bus_name,)), None, Gio.DBusCallFlags.NONE,
                                 5000, None).unpack()[0]
            if pid == app_process.pid:
                return True
        return False

    wait_for("ostrel on the AT-SPI bus", 60, registered, step=0.25)
    for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
        os.environ[key] = env[key]
    os.environ["AT_SPI_BUS_ADDRESS"] = a11y_address
    Atspi.init()
    Atspi.set_timeout(10000, 20000)
    desktop = Atspi.get_desktop(0)
    apps = [desktop.get_child_at_index(i) for i in range(desktop.get_child_count())]
    app = next((a for a in apps if a and a.get_process_id() == app_process.pid), None)
    if app is None:
        raise RuntimeError("libatspi does not list ostrel")
    app.set_cache_mask(Atspi.Cache.NONE)
    return check(Atspi, GLib, app, os.path.basename(document))


def walk(node, parent=None, found=None, limit=50000):
    """(accessible, parent) for every node under `node`."""
    found = [] if found is None else found
    found.append((node, parent))
    if len(found) > limit:
        raise RuntimeError(f"more than {limit} accessible objects")
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, node, found, limit)
    return found


def check(Atspi, GLib, app, file_name):
    failures = []

    # The county list's text changes as a screen reader hears them. Listened
    # to from the start: the program sends only the events someone listens to.
    text_changes = []

    def on_text_changed(event):
        if event.source is not None and event.source.get_name() == COUNTY_LIST:
            text_changes.append((event.type, event.any_data))

    listener = Atspi.EventListener.new(on_text_changed)
    listener.register("object:text-changed")

    def pump():
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def expect(ok, what):
        print(("ok   " if ok else "FAIL ") + what)
        if not ok:
            failures.append(what)

    def named(node):
        return node.get_name() or ""

    def role(node):
        return node.get_role_name()

    def state(node, s):
        return node.get_state_set().contains(s)

    def text_of(node):
        if "Text" not in node.get_interfaces():
            return None
        return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))

    def press(node):
        """Runs the node's "Press" action, as a screen reader's command does."""
        for i in range(Atspi.Action.get_n_actions(node)):
            with warnings.catch_warnings():
                # Deprecated for atspi_action_get_name, which Python cannot reach.
                warnings.simplefilter("ignore", DeprecationWarning)
                name = Atspi.Action.get_action_name(node, i)
            if name.lower() == "press":
                return Atspi.Action.do_action(node, i)
        return False

    def wizard():
        for i in range(app.get_child_count()):
            window = app.get_child_at_index(i)
            if window and file_name in named(window):
                return window
        return None

    # The wizard's window, once the file is open and walked to its results.
    window = wait_for(f"a window titled with {file_name}", 30, wizard, step=0.25)
    print(f"window: {named(window)!r}")
    nodes = walk(window)
    print(f"{len(nodes)} accessible objects in the window")

    # (a) The county list: named by its label, the entry shown as its text.
    lists = [n for n, _ in nodes if role(n) == "combo box" and named(n) == COUNTY_LIST]
    expect(len(lists) == 1, f"one combo box named {COUNTY_LIST!r} (found {len(lists)})")
    for county in lists:
        entry = text_of(county)
        expect(entry == COUNTY, f"its text is the entry shown, {COUNTY!r} (read {entry!r})")

    # (b) The Variant menu: its title in the menu bar, the menu, its items.
    def variant_items():
        bars = [n for n, _ in walk(window) if role(n) == "menu bar"]
        titles = [n for bar in bars for n, _ in walk(bar)
                  if role(n) == "menu item" and named(n) == "Variant"]
        if len(titles) != 1:
            return None
        return [item for menu, _ in walk(titles[0]) if role(menu) == "popup menu"
                for item, _ in walk(menu)[1:] if role(item) == "menu item"]

    items = variant_items()
    expect(items is not None, "one menu title \"Variant\" in one menu bar")
    names = [named(i) for i in items or []]
    print(f"Variant menu: {names}")
    expect(names[-len(VARIANTS):] == VARIANTS, f"the Variant menu ends with {VARIANTS}")
    expect("Assessment" not in names, "the Variant menu no longer lists \"Assessment\"")
    checked = [named(i) for i in items or [] if state(i, Atspi.StateType.CHECKED)]
    expect(checked == VARIANTS[:1], f"only {VARIANTS[0]!r} is checked (checked: {checked})")

    # (c) Every tab set by the caption of the page it shows.
    tab_lists = [(n, p) for n, p in nodes if role(n) == "page tab list"]
    expect(len(tab_lists) == 5, f"five tab sets (found {len(tab_lists)})")
    for tabs, tab_set in tab_lists:
        shown = [named(t) for t, _ in walk(tabs)[1:] if state(t, Atspi.StateType.SELECTED)]
        print(f"tab set {named(tab_set)!r}, page shown {shown}")
        expect(len(shown) == 1 and named(tab_set) == shown[0],
               f"the tab set {named(tab_set)!r} is named by its page shown {shown}")

    # (d) Every frame of options, the shape frames among them, has a name.
    frames = {p for n, p in nodes if role(n) == "radio button" and p is not None}
    unnamed = [f for f in frames if not named(f)]
    expect(not unnamed, f"every frame of options has a name ({len(unnamed)} of {len(frames)} "
                        "lack one)")
    frame_names = {named(f) for f in frames}
    for name in SHAPE_FRAMES:
        expect(name in frame_names, f"a frame of options named {name!r}")

    # (e) Another page chosen by its tab: the tab set takes its name.
    outer = next((p for n, p in tab_lists
                  if any(named(t) == PAGE_3 for t, _ in walk(n)[1:])), None)
    tab = next((t for n, p in tab_lists if p is outer for t, _ in walk(n)[1:]
                if named(t) == PAGE_3), None)
    expect(tab is not None and press(tab), f"the tab {PAGE_3!r} pressed")
    if tab is not None:
        try:
            wait_for(f"the tab set named {PAGE_3!r}", 10, lambda: named(outer) == PAGE_3)
            expect(True, f"the tab set is named {PAGE_3!r} once its page is shown")
        except Timeout:
            expect(False, f"the tab set is named {PAGE_3!r} once its page is shown "
                          f"(named {named(outer)!r})")

    # (f) The other variant chosen from the menu: the menu, the title and the
    # county list follow.
    other = next((i for i in items or [] if named(i) == VARIANTS[1]), None)
    expect(other is not None and press(other), f"the menu item {VARIANTS[1]!r} pressed")
    if other is not None:
        def shows_other():
            pump()
            now = variant_items() or []
            return f"[{VARIANTS[1]}]" in named(window) and \
                [named(i) for i in now if state(i, Atspi.StateType.CHECKED)] == VARIANTS[1:]
        try:
            wait_for(f"the variant {VARIANTS[1]!r} shown", 10, shows_other)
            expect(True, f"the window and the menu show {VARIANTS[1]!r} as the variant shown")
        except Timeout:
            expect(False, f"the window and the menu show {VARIANTS[1]!r} as the variant shown "
                          f"(window {named(window)!r})")
        entry = text_of(lists[0]) if lists else None
        expect(entry == NO_COUNTY, f"the county list then shows {NO_COUNTY!r} (read {entry!r})")
        inserted = ("object:text-changed:insert", NO_COUNTY)
        try:
            wait_for("the county list's text change", 10,
                     lambda: pump() or inserted in text_changes)
        except Timeout:
            pass
        expect(inserted in text_changes,
               f"the county list announced {NO_COUNTY!r} as its text (heard {text_changes})")
    listener.deregister("object:text-changed")

    print(f"{len(failures)} failed" if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
