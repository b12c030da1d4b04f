#!/usr/bin/env python3
"""Times programs from process start until their main window is up.

startup_time.py [--runs N] -- NAME TITLE COMMAND... [-- NAME TITLE COMMAND...]

Every COMMAND runs with no files, under one private Xvfb server. A program
counts as up once one of its windows whose title matches the regular
expression TITLE is visible and the program has then stopped using the
processor for IDLE seconds, so that the window's first painting, which comes
after the window is mapped, is included: the time is that of the program's
last CPU use (or of the window's showing, if later). The peak resident memory
comes from GNU time. Prints per program the median and minimum start time and
the median peak memory over N runs (runs alternate between the programs, so
that all of them meet the same machine load).
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

POLL = 0.005      # seconds between two looks at the window list
TIMEOUT = 60.0    # a run that shows nothing by then has failed
IDLE = 0.3        # seconds without CPU use that mean the start is over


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


def one_run(env, command, title):
    with tempfile.NamedTemporaryFile("r", suffix=".time") as tf:
        t0 = time.perf_counter()
        proc = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", tf.name] + command, env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        shown = None
        while time.perf_counter() - t0 < TIMEOUT and proc.poll() is None:
            if window_shown(env, title):
                shown = time.perf_counter() - t0
                break
            time.sleep(POLL)
        pid = program_pid(proc.pid)
        if shown is not None and pid is not None:
            ticks, last_busy = cpu_ticks(pid), time.perf_counter()
            while time.perf_counter() - last_busy < IDLE and proc.poll() is None:
                time.sleep(POLL)
                now = cpu_ticks(pid)
                if now != ticks:
                    ticks, last_busy = now, time.perf_counter()
            shown = max(shown, last_busy - t0)
        if pid is not None:
            subprocess.run(["kill", "-TERM", str(pid)])
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            if pid is not None:
                subprocess.run(["kill", "-KILL", str(pid)])
            proc.wait()
        lines = tf.read().strip().splitlines()
        rss = int(lines[-1]) if lines and lines[-1].isdigit() else None
    return shown, rss


def main():
    argv = sys.argv[1:]
    runs = 5
    if argv[:1] == ["--runs"]:
        runs, argv = int(argv[1]), argv[2:]
    groups = []
    for a in argv:
        if a == "--":
            groups.append([])
        else:
            groups[-1].append(a)
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display)
    env.pop("QT_QPA_PLATFORM", None)
    results = {name: ([], []) for name, *_ in groups}
    try:
        for _ in range(runs):
            for name, title, *cmd in groups:
                t, m = one_run(env, cmd, title)
                if t is not None:
                    results[name][0].append(t)
                if m is not None:
                    results[name][1].append(m)
        print("%-10s %10s %10s %14s" % ("program", "median s", "min s", "peak RSS MiB"))
        for name, *_ in groups:
            times, mems = results[name]
            if not times:
                print("%-10s %10s" % (name, "not shown"))
                continue
            print("%-10s %10.3f %10.3f %14.1f" % (name, statistics.median(times), min(times),
                                                statistics.median(mems) / 1024 if mems else 0))
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
