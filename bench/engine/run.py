#!/usr/bin/env python3
"""Runs mivra-diff and GNU diff on the benchmark's pairs and prints, per pair,
the median wall time of each over paired runs (the two programs alternate,
each going first in every other pair of runs, so that both see the same
machine), the median of the runs' ratios, each one's output size and peak
memory; for the identical pair also `cat FILE1 FILE2 >/dev/null`. Then, per
family of scaling rows, how mivra-diff's time grows with the number of lines:
the exponent k of N^k between each size and the next, which should stay at or
below 1.1.

  bench/engine/run.py [--mivra-diff build/bin/mivra-diff] [--runs 7]
                      [--max-lines 3000000] [--only NAME ...] [--folder DIR]
"""
import argparse
import math
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
import gen_pairs  # noqa: E402

PAIRS = [
    ("a", "30k lines, 1% changes"),
    ("b", "30k lines, identical"),
    ("c", "30k lines, unrelated"),
    ("d", "300k lines, 1% changes"),
    ("e", "30k code-like lines"),
]
# Times below this are mostly start-up and noise: the growth exponent is not
# worked out from them.
SCALING_FLOOR_S = 0.02
GROWTH_LIMIT = 1.1


def run_once(argv):
    with open(os.devnull, "wb") as null:
        start = time.perf_counter()
        code = subprocess.call(argv, stdout=null, stderr=null)
        elapsed = time.perf_counter() - start
    if code not in (0, 1):
        sys.exit("%s failed with status %d" % (" ".join(argv), code))
    return elapsed


def peak_kib(argv):
    """The peak resident KiB of argv, from GNU time in a run of its own: a
    child's ru_maxrss would also count the pages of this Python process that
    it started from."""
    if not os.path.exists("/usr/bin/time"):
        return float("nan")
    with open(os.devnull, "wb") as null:
        timed = subprocess.run(["/usr/bin/time", "-f", "%M"] + argv, stdout=null, stderr=subprocess.PIPE,
                               text=True)
    return int(timed.stderr.strip().splitlines()[-1])


def output_bytes(argv):
    return len(subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout)


def paired(first, second, runs):
    """Median seconds of each and the median of their ratios, alternating
    which one goes first."""
    a, b, ratios = [], [], []
    for i in range(runs):
        if i % 2 == 0:
            ta, tb = run_once(first), run_once(second)
        else:
            tb, ta = run_once(second), run_once(first)
        a.append(ta)
        b.append(tb)
        ratios.append(ta / tb)
    return statistics.median(a), statistics.median(b), statistics.median(ratios)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--mivra-diff", default=os.path.join(ROOT, "build", "bin", "mivra-diff"))
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--max-lines", type=int, default=3000000, help="largest scaling row")
    parser.add_argument("--only", nargs="*", help="only these pairs (a..e or NAME-LINES)")
    parser.add_argument("--folder", help="where the pairs go and stay (default: a temporary folder, removed)")
    args = parser.parse_args()

    names = [name for name, _ in PAIRS] + gen_pairs.scaling_names(args.max_lines)
    if args.only is not None:
        names = [n for n in names if n in args.only]
    titles = dict(PAIRS)
    folder = args.folder or tempfile.mkdtemp(prefix="mivra-bench-")
    try:
        subprocess.run([sys.executable, os.path.join(HERE, "gen_pairs.py"), folder, "--seed", str(args.seed),
                        "--only"] + names, check=True)
        print("median of %d paired runs; ratio = median of mivra/diff per pair of runs; out = output bytes "
              "mivra/diff; peak memory is the largest resident set (GNU time; nan without it)" % args.runs)
        print("%-34s %9s %9s %6s %6s %9s %9s %6s" % ("pair", "mivra ms", "diff ms", "ratio", "out", "mivra MiB",
                                                   "diff MiB", "mem"))
        times = {}
        for name in names:
            one = os.path.join(folder, name + "1.txt")
            two = os.path.join(folder, name + "2.txt")
            mivra = [args.mivra_diff, one, two]
            gnu = ["diff", one, two]
            m_time, d_time, ratio = paired(mivra, gnu, args.runs)
            times[name] = m_time
            m_peak, d_peak = peak_kib(mivra), peak_kib(gnu)
            d_out = output_bytes(gnu)
            out_ratio = output_bytes(mivra) / d_out if d_out else float("nan")
            title = "(%s) %s" % (name, titles[name]) if name in titles else name
            print("%-34s %9.1f %9.1f %6.2f %6.2f %9.1f %9.1f %6.2f" % (
                title, m_time * 1e3, d_time * 1e3, ratio, out_ratio, m_peak / 1024, d_peak / 1024, m_peak / d_peak))
            if name == "b":
                c_time, cat_time, c_ratio = paired(mivra, ["cat", one, two], args.runs)
                print("%-34s %9.1f %9s %6.2f   (mivra vs cat FILE1 FILE2)" % (
                    "    cat of pair (b)", cat_time * 1e3, "", c_ratio))
            sys.stdout.flush()

        print("\ngrowth of mivra-diff's time, N^k from each size to the next (k at most %.1f; steps from under "
              "%d ms are not counted)" % (GROWTH_LIMIT, SCALING_FLOOR_S * 1000))
        for family, sizes in gen_pairs.SIZES.items():
            steps = []
            measured = [(n, times["%s-%d" % (family, n)]) for n in sizes if "%s-%d" % (family, n) in times]
            for (n1, t1), (n2, t2) in zip(measured, measured[1:]):
                k = math.log(t2 / t1) / math.log(n2 / n1)
                counted = t1 >= SCALING_FLOOR_S
                steps.append("%d->%d: %.2f%s" % (n1, n2, k, "" if counted else " (not counted)"))
                if counted and k > GROWTH_LIMIT:
                    steps[-1] += " OVER"
            if steps:
                print("  %-11s %s" % (family, ", ".join(steps)))
    finally:
        if not args.folder:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
