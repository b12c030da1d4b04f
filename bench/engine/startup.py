#!/usr/bin/env python3
"""Times the start-up of mivra-diff: each program compares a small pair of
files (two lines that differ, as a script's loop over many pairs meets
them) many times over, and the median over rounds of its mean time per run
is printed, with GNU diff and /bin/true beside it for scale. The programs
take turns, a round each in every order, so that all see the same machine.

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
    """Seconds per run of argv, over runs runs one after another."""
    start = time.perf_counter()
    for _ in range(runs):
        pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=[
            (os.POSIX_SPAWN_DUP2, null, 1), (os.POSIX_SPAWN_DUP2, null, 2)])
        _, status = os.waitpid(pid, 0)
        code = os.waitstatus_to_exitcode(status)
        if code not in (0, 1):
            sys.exit("%s failed with status %d" % (" ".join(argv), code))
    return (time.perf_counter() - start) / runs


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
        times = {name: [] for name, _ in programs}
        null = os.open(os.devnull, os.O_WRONLY)
        for round_ in range(args.rounds):
            order = programs if round_ % 2 == 0 else list(reversed(programs))
            for name, path in order:
                times[name].append(spawn_many([path, one, two], args.runs, null))
        os.close(null)
        print("start-up on a two-line pair: median of %d rounds of %d runs each, microseconds per run"
              % (args.rounds, args.runs))
        for name, path in programs:
            print("  %-22s %8.0f   %s" % (name, statistics.median(times[name]) * 1e6, path))


if __name__ == "__main__":
    main()
