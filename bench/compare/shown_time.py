#!/usr/bin/env python3
"""Times programs from start until their comparison of two files is shown.

shown_time.py [--runs N] FILE1 FILE2 -- NAME TITLE COMMAND... [-- NAME TITLE COMMAND...]

Every COMMAND runs under one private Xvfb server, FILE1 and FILE2 appended to
it (unless it contains {1} and {2}, which are replaced by them). A program's
comparison counts as shown once one of its windows whose title matches the
regular expression TITLE is visible and the program has then stopped using
the processor (no CPU time used for IDLE seconds): programs that map their
window first and compare afterwards are timed to the end of their work. The
time is that of the last CPU use (or of the window, if later). Prints, per
program, the median and minimum time from start to shown and the median peak
resident memory (from GNU time), over N runs; the process is ended right
after.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

POLL = 0.005      # seconds between two looks at the window list
TIMEOUT = 60.0    # a run that shows nothing by then has failed
IDLE = 0.3        # seconds without CPU use that mean the work is done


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
        subprocess.run(["pkill", "-TERM", "-P", str(proc.pid)])
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            subprocess.run(["pkill", "-KILL", "-P", str(proc.pid)])
            proc.wait()
        kb = tf.read().strip().splitlines()
        rss = int(kb[-1]) if kb and kb[-1].isdigit() else None
    return shown, rss


def main():
    argv = sys.argv[1:]
    runs = 5
    if argv[:1] == ["--runs"]:
        runs, argv = int(argv[1]), argv[2:]
    f1, f2 = argv[0], argv[1]
    groups, cur = [], None
    for a in argv[2:]:
        if a == "--":
            cur = []
            groups.append(cur)
        else:
            cur.append(a)
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display)
    env.pop("QT_QPA_PLATFORM", None)
    try:
        print("%-10s %12s %12s %14s" % ("program", "median s", "min s", "peak RSS MiB"))
        for name, title, *cmd in groups:
            if "{1}" in cmd:
                cmd = [c.replace("{1}", f1).replace("{2}", f2) for c in cmd]
            else:
                cmd = cmd + [f1, f2]
            times, mems = [], []
            for _ in range(runs):
                t, m = one_run(env, cmd, title)
                if t is not None:
                    times.append(t)
                if m is not None:
                    mems.append(m)
            if not times:
                print("%-10s %12s" % (name, "not shown"))
                continue
            print("%-10s %12.3f %12.3f %14.1f" % (name, statistics.median(times), min(times),
                                                  statistics.median(mems) / 1024 if mems else 0))
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
