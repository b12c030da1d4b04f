#!/usr/bin/env python3
"""Times the start-up of mivra-diff: each program compares a small pair of
files (two lines that differ, as a script's loop over many pairs meets
them) many times over, and the median over rounds of its mean time per run
is printed, wall-clock and on the processor (user and system time of the
runs, which other work on a shared machine disturbs less), with GNU diff
and /bin/true beside it for scale. The programs take turns, a round each in
every order, so that all see the same machine.

  bench/engine/startup.py [--mivra-diff build/bin/mivra-diff]
                          [--also NAME=PATH ...] [--rounds 15] [--runs 200]

--also adds builds to compare, for one linked another way, say.
"""
import argparse
import os
import statistics
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def spawn_many(argv, runs, null):
    """Wall-clock and processor seconds per run of argv, over runs runs one
    after another."""
    cpu = 0.0
    start = time.perf_counter()
    for _ in range(runs):
        pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=[
            (os.POSIX_SPAWN_DUP2, null, 1), (os.POSIX_SPAWN_DUP2, null, 2)])
        _, status, usage = os.wait4(pid, 0)
        cpu += usage.ru_utime + usage.ru_stime
        code = os.waitstatus_to_exitcode(status)
        if code not in (0, 1):
            sys.exit("%s failed with status %d" % (" ".join(argv), code))
    return (time.perf_counter() - start) / runs, cpu / runs


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--mivra-diff", default=os.path.join(ROOT, "build", "bin", "mivra-diff"))
    parser.add_argument("--also", action="append", default=[], metavar="NAME=PATH")
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--runs", type=int, default=200, help="runs of each program in a round")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="mivra-startup-") as folder:
        one, two = os.path.join(folder, "one"), os.path.join(folder, "two")
        with open(one, "w") as f:
            f.write("alpha\nbeta\n")
        with open(two, "w") as f:
            f.write("alpha\ngamma\n")
        programs = [("mivra-diff", args.mivra_diff)]
        for extra in args.also:
            name, _, path = extra.partition("=")
            programs.append((name, path))
        programs += [("GNU diff", "/usr/bin/diff"), ("/bin/true", "/bin/true")]
        walls = {name: [] for name, _ in programs}
        cpus = {name: [] for name, _ in programs}
        null = os.open(os.devnull, os.O_WRONLY)
        for round_ in range(args.rounds):
            order = programs if round_ % 2 == 0 else list(reversed(programs))
            for name, path in order:
                wall, cpu = spawn_many([path, one, two], args.runs, null)
                walls[name].append(wall)
                cpus[name].append(cpu)
        os.close(null)
        print("start-up on a two-line pair: median of %d rounds of %d runs each, microseconds per run"
              % (args.rounds, args.runs))
        print("  %-30s %8s %8s" % ("program", "wall", "cpu"))
        for name, path in programs:
            print("  %-30s %8.0f %8.0f   %s" % (name, statistics.median(walls[name]) * 1e6,
                                              statistics.median(cpus[name]) * 1e6, path))


if __name__ == "__main__":
    main()
