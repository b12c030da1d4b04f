#!/usr/bin/env python3
"""Times programs from process start until their window is shown and painted.

shown_time.py [--runs N] [--watcher PATH] [--files FILE1 FILE2] [--ratio NAME:BASE]... -- NAME TITLE COMMAND... [-- NAME TITLE COMMAND...]

Every COMMAND runs under one private Xvfb server. With --files, FILE1 and
FILE2 are appended to it (unless it contains {1} and {2}, which are replaced
by them); without, it starts with no files. A program counts as shown once one
of its windows whose title matches the regular expression TITLE is visible and
the program has then stopped using the processor for IDLE seconds, so that
painting and any work done after the window is mapped are included: the time
is that of the last CPU use (or of the window's showing, if later). The peak
resident memory comes from GNU time. With --watcher, the moment the window
is shown is heard from the X server by that program (mivra_window_watch,
bench/compare/WindowWatch.cpp), started before each run; without, the window
list is polled with xdotool, one process per look, some 35 ms apart, which
makes every time a multiple of that step. Prints per program the median and
minimum time and the median peak memory over N runs. Runs alternate between
the programs, so that all of them meet the same machine load. Each --ratio
prints NAME's median time over BASE's, when both were shown.
"""
import os
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

POLL = 0.005      # seconds between two looks at the window list
TIMEOUT = 60.0    # a run that shows nothing by then has failed
IDLE = 0.3        # seconds without CPU use that mean the work is done
GRACE = 2.0       # seconds a run's leftover processes have to end on SIGTERM


def start_xvfb():
    r, w = os.pipe()
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1600x1000x24",
                             "-nolisten", "tcp"], pass_fds=(w,), stderr=subprocess.DEVNULL)
    os.close(w)
    display = os.read(r, 16).decode().strip()
    os.close(r)
    return proc, ":" + display


def window_shown(env, title):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                         env=env, capture_output=True, text=True).stdout.split()
    return bool(out)


def program_pid(time_pid):
    """The program that GNU time started."""
    try:
        with open("/proc/%d/task/%d/children" % (time_pid, time_pid)) as f:
            kids = f.read().split()
        return int(kids[0]) if kids else None
    except OSError:
        return None


def cpu_ticks(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])
    except (OSError, IndexError):
        return None


def signal_group(pgid, sig):
    """Sends sig to the process group pgid; False when it has no process."""
    try:
        os.killpg(pgid, sig)
        return True
    except ProcessLookupError:
        return False


def end_group(proc, pid):
    """Ends the run: the program (pid, when known) first, so that GNU time
    outlives it and writes its figure, then whatever is left of the process
    group that proc leads, such as processes the program forked. Never the
    benchmark's own group."""
    pgid = proc.pid
    assert pgid != os.getpgrp(), "the run shares the benchmark's process group"
    try:
        if pid is not None:
            os.kill(pid, signal.SIGTERM)
        else:
            signal_group(pgid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    try:
        proc.wait(10)
    except subprocess.TimeoutExpired:
        signal_group(pgid, signal.SIGKILL)
        proc.wait()
    signal_group(pgid, signal.SIGTERM)
    deadline = time.perf_counter() + GRACE
    while signal_group(pgid, 0) and time.perf_counter() < deadline:
        time.sleep(POLL)
    signal_group(pgid, signal.SIGKILL)


def start_watcher(env, watcher, title):
    """The watcher, listening: it has written "ready"."""
    watch = subprocess.Popen([watcher, title], env=env, stdout=subprocess.PIPE, text=True)
    if watch.stdout.readline().strip() != "ready":
        watch.kill()
        watch.wait()
        sys.exit("shown_time.py: %s did not start" % watcher)
    return watch


def heard_shown(watch, timeout):
    """True once the watcher says "shown", within timeout seconds; None when
    it has ended without (its connection to the display went)."""
    ready, _, _ = select.select([watch.stdout], [], [], timeout)
    if not ready:
        return False
    line = watch.stdout.readline()
    return True if line.strip() == "shown" else (None if not line else False)


def one_run(env, command, title, watcher=None):
    with tempfile.NamedTemporaryFile("r", suffix=".time") as tf:
        watch = start_watcher(env, watcher, title) if watcher else None
        t0 = time.perf_counter()
        # A session of its own: the program, and whatever it forks (Meld
        # does), share a process group that ends with it.
        proc = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", tf.name] + command, env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                start_new_session=True)
        shown = None
        while time.perf_counter() - t0 < TIMEOUT and proc.poll() is None:
            if watch:
                heard = heard_shown(watch, POLL)
                if heard:
                    shown = time.perf_counter() - t0
                if heard is not False:
                    break
                continue
            if window_shown(env, title):
                shown = time.perf_counter() - t0
                break
            time.sleep(POLL)
        if watch:
            watch.kill()
            watch.wait()
        pid = program_pid(proc.pid)
        if shown is not None and pid is not None:
            ticks, last_busy = cpu_ticks(pid), time.perf_counter()
            while time.perf_counter() - last_busy < IDLE and proc.poll() is None:
                time.sleep(POLL)
                now = cpu_ticks(pid)
                if now != ticks:
                    ticks, last_busy = now, time.perf_counter()
            shown = max(shown, last_busy - t0)
        end_group(proc, pid)
        kb = tf.read().strip().splitlines()
        rss = int(kb[-1]) if kb and kb[-1].isdigit() else None
    return shown, rss


def main():
    argv = sys.argv[1:]
    runs, files, ratios, watcher = 5, [], [], None
    while argv and argv[0] != "--":
        if argv[0] == "--runs":
            runs, argv = int(argv[1]), argv[2:]
        elif argv[0] == "--watcher":
            watcher, argv = argv[1], argv[2:]
        elif argv[0] == "--files":
            files, argv = argv[1:3], argv[3:]
        elif argv[0] == "--ratio":
            ratios.append(argv[1].split(":", 1))
            argv = argv[2:]
        else:
            sys.exit("usage: shown_time.py [--runs N] [--watcher PATH] [--files FILE1 FILE2] [--ratio NAME:BASE]... "
                     "-- NAME TITLE COMMAND...")
    groups = []
    for a in argv:
        if a == "--":
            groups.append([])
        else:
            groups[-1].append(a)
    commands = {}
    for name, title, *cmd in groups:
        if files and "{1}" in cmd:
            cmd = [c.replace("{1}", files[0]).replace("{2}", files[1]) for c in cmd]
        else:
            cmd = cmd + files
        commands[name] = (title, cmd)
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display)
    env.pop("QT_QPA_PLATFORM", None)
    results = {name: ([], []) for name in commands}
    try:
        for _ in range(runs):
            for name, (title, cmd) in commands.items():
                t, m = one_run(env, cmd, title, watcher)
                if t is not None:
                    results[name][0].append(t)
                if m is not None:
                    results[name][1].append(m)
        print("%-16s %12s %12s %14s" % ("program", "median s", "min s", "peak RSS MiB"))
        for name, (times, mems) in results.items():
            if not times:
                print("%-16s %12s" % (name, "not shown"))
                continue
            print("%-16s %12.3f %12.3f %14.1f" % (name, statistics.median(times), min(times),
                                                  statistics.median(mems) / 1024 if mems else 0))
        for name, base in ratios:
            if results.get(name, ([],))[0] and results.get(base, ([],))[0]:
                print("%s / %s: %.2f (median over median)"
                      % (name, base, statistics.median(results[name][0]) / statistics.median(results[base][0])))
            elif base in results or name in results:
                print("%s / %s: not measured (one of them was not shown)" % (name, base))
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
