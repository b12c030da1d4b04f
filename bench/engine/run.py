#!/usr/bin/env python3
"""Runs mivra-diff and GNU diff on the benchmark's pairs and prints, per pair,
the median wall time of each, their ratio and each one's peak memory; for
the identical pair also `cat FILE1 FILE2 >/dev/null`.

  bench/engine/run.py [--mivra-diff build/bin/mivra-diff] [--runs 11]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
PAIRS = [
    ("a", "30k lines, 1% changes"),
    ("b", "30k lines, identical"),
    ("c", "30k lines, unrelated"),
    ("d", "300k lines, 1% changes"),
    ("e", "30k code-like lines"),
]


def measure(argv, runs):
    """Median wall seconds of argv over runs runs, and its peak resident KiB.

    The peak comes from GNU time in a run of its own: a child's ru_maxrss
    would also count the pages of this Python process that it started from.
    """
    times = []
    with open(os.devnull, "wb") as null:
        for _ in range(runs):
            start = time.perf_counter()
            code = subprocess.call(argv, stdout=null, stderr=null)
            times.append(time.perf_counter() - start)
            if code not in (0, 1):
                sys.exit("%s failed with status %d" % (" ".join(argv), code))
        if not os.path.exists("/usr/bin/time"):
            return statistics.median(times), float("nan")
        timed = subprocess.run(["/usr/bin/time", "-f", "%M"] + argv, stdout=null, stderr=subprocess.PIPE,
                               text=True)
    peak = int(timed.stderr.strip().splitlines()[-1])
    return statistics.median(times), peak


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--mivra-diff", default=os.path.join(ROOT, "build", "bin", "mivra-diff"))
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--folder", help="where the pairs go (default: a temporary folder)")
    args = parser.parse_args()

    folder = args.folder or tempfile.mkdtemp(prefix="mivra-bench-")
    subprocess.run([sys.executable, os.path.join(HERE, "gen_pairs.py"), folder, "--seed", str(args.seed)],
                   check=True)
    print("median of %d runs; peak memory is the largest resident set (GNU time; nan without it)" % args.runs)
    print("%-26s %10s %10s %7s %10s %10s" % ("pair", "mivra ms", "diff ms", "ratio", "mivra MiB", "diff MiB"))
    for name, title in PAIRS:
        one = os.path.join(folder, name + "1.txt")
        two = os.path.join(folder, name + "2.txt")
        m_time, m_peak = measure([args.mivra_diff, one, two], args.runs)
        d_time, d_peak = measure(["diff", one, two], args.runs)
        print("%-26s %10.1f %10.1f %7.2f %10.1f %10.1f" % (
            "(%s) %s" % (name, title), m_time * 1e3, d_time * 1e3, m_time / d_time, m_peak / 1024, d_peak / 1024))
        if name == "b":
            c_time, c_peak = measure(["cat", one, two], args.runs)
            print("%-26s %10.1f %10s %7.2f %10.1f   (mivra vs cat FILE1 FILE2)" % (
                "    cat of pair (b)", c_time * 1e3, "", m_time / c_time, c_peak / 1024))


if __name__ == "__main__":
    main()
