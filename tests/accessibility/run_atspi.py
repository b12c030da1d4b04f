#!/usr/bin/env python3
"""Runs a test program on an accessibility bus of its own.

    run_atspi.py PROGRAM [ARGUMENT...]

The program runs on the X server that DISPLAY names, inside a private
session bus (dbus-run-session) with a private accessibility bus
(at-spi-bus-launcher), whose address it gets in MIVRA_ATSPI_BUS, and with
Qt's accessibility bridge always on. HOME and the XDG folders point into a
scratch folder, so nothing is written into the user's; the desktop's own
buses, and a screen reader listening on them, never see the test. The
launcher runs without DISPLAY, so it leaves no property on the X server's
root window. Every process started here is stopped before the runner ends,
and the scratch folder is removed.

Ends with the program's status; with 77 (the test's SKIP_RETURN_CODE) and a
message when there is no X server to run on.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def skip_reason():
    if os.environ.get("QT_QPA_PLATFORM", "offscreen") != "xcb":
        return "QT_QPA_PLATFORM is not xcb"
    if not os.environ.get("DISPLAY"):
        return "DISPLAY is not set"
    return None


def session_call(*arguments):
    """A method call on the session bus through dbus-send; its reply or None."""
    result = subprocess.run(["dbus-send", "--session", "--print-reply", *arguments],
                            capture_output=True, text=True, timeout=10)
    return result.stdout if result.returncode == 0 else None


def wait_for_a11y_bus(launcher):
    """The accessibility bus's address once the launcher owns its name."""
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline and launcher.poll() is None:
        # Asking before the name is owned would start a second launcher by
        # bus activation.
        owner = session_call("--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                             "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus")
        if owner and "boolean true" in owner:
            reply = session_call("--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")
            if reply and '"' in reply:
                return reply.split('"')[1]
        time.sleep(0.1)
    return None


def stop(process):
    """Stops process and every other process of the group it leads: the
    accessibility bus's daemon and the registry that the launcher started."""
    group = process.pid

    def signal_group(number):
        try:
            os.killpg(group, number)
            return True
        except ProcessLookupError:
            return False

    signal_group(signal.SIGTERM)
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        signal_group(signal.SIGKILL)
        process.wait()
    deadline = time.monotonic() + 10
    while signal_group(0) and time.monotonic() < deadline:
        signal_group(signal.SIGTERM)
        time.sleep(0.05)
    signal_group(signal.SIGKILL)


def inside(program):
    """Runs inside the private session bus."""
    env = dict(os.environ)
    launcher_env = {k: v for k, v in env.items() if k != "DISPLAY"}
    launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"], env=launcher_env,
                                stdin=subprocess.DEVNULL, start_new_session=True)
    try:
        address = wait_for_a11y_bus(launcher)
        if not address:
            print("The accessibility bus did not start.", file=sys.stderr)
            return 1
        # Qt and the reader find the bus as a desktop program does, through
        # the session bus; Qt 6.4 does not take it from AT_SPI_BUS_ADDRESS
        # (it misses the connection it makes while starting up).
        env["MIVRA_ATSPI_BUS"] = address
        return subprocess.run(program, env=env).returncode
    finally:
        stop(launcher)


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--inside":
        return inside(sys.argv[2:])
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    reason = skip_reason()
    if reason:
        print("SKIPPED: the screen-reader test reads windows on an X server over AT-SPI, "
              "and %s (scripts/test runs it on its Xvfb)." % reason)
        return SKIP
    for tool in ("dbus-run-session", "dbus-send", LAUNCHER):
        if not shutil.which(tool):
            print("%s is missing (scripts/packages.txt names its package)." % tool, file=sys.stderr)
            return 1
    scratch = tempfile.mkdtemp(prefix="mivra-atspi-")
    try:
        env = dict(os.environ)
        for name, folder in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"),
                             ("XDG_CACHE_HOME", "cache"), ("XDG_DATA_HOME", "data"),
                             ("XDG_STATE_HOME", "state"), ("XDG_RUNTIME_DIR", "runtime")):
            path = os.path.join(scratch, folder)
            os.mkdir(path, 0o700)
            env[name] = path
        env.pop("AT_SPI_BUS_ADDRESS", None)
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["QT_ACCESSIBILITY"] = "1"
        command = ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "--inside",
                   *sys.argv[1:]]
        return subprocess.run(command, env=env).returncode
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
