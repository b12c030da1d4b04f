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

With --classes it runs the engine's classes instead (gen_pairs.py lists
them), each as a doubling series from 32,000 to 2,048,000 lines (or
--max-lines), and prints per size the same columns, then per class the
growth exponent fitted over the series (least squares of log time against
log lines, over the sizes whose time passes SCALING_FLOOR_S), the ratio to
GNU diff at the largest size and the largest one at any size, and the
largest peak-memory ratio among the sizes of 100,000 lines or more. A run
that takes longer than --timeout seconds is stopped and shown as such, and
the larger sizes of its class are left out. Pin it to one core (taskset -c
N) and read the load (uptime) beside it.

With --classes --instructions it counts mivra-diff's instructions instead
(valgrind's callgrind; slow, so --max-lines 512000 is a good limit) and
fits the exponent to them: repeatable where times are not, on a shared
machine, though blind to cache misses.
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


class TimedOut(Exception):
    pass


TIMEOUT_S = None


def run_once(argv):
    with open(os.devnull, "wb") as null:
        start = time.perf_counter()
        try:
            code = subprocess.call(argv, stdout=null, stderr=null, timeout=TIMEOUT_S)
        except subprocess.TimeoutExpired:
            raise TimedOut()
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
                               text=True, timeout=TIMEOUT_S)
    return int(timed.stderr.strip().splitlines()[-1])


def output_bytes(argv):
    """Bytes written, counted through a pipe so that no output is kept."""
    proc = subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    total = 0
    while True:
        piece = proc.stdout.read(1 << 20)
        if not piece:
            break
        total += len(piece)
    proc.wait()
    return total


def fitted_exponent(points):
    """The slope of log time against log lines over (lines, seconds) points."""
    xs = [math.log(n) for n, _ in points]
    ys = [math.log(t) for _, t in points]
    mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
    den = sum((x - mx) ** 2 for x in xs)
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / den if den else float("nan")


def measure(mivra, gnu, runs):
    """Median times and their ratio, peak KiB of each and the ratio of their
    output bytes, for one pair."""
    m_time, d_time, ratio = paired(mivra, gnu, runs)
    m_peak, d_peak = peak_kib(mivra), peak_kib(gnu)
    d_out = output_bytes(gnu)
    out_ratio = output_bytes(mivra) / d_out if d_out else float("nan")
    return m_time, d_time, ratio, m_peak, d_peak, out_ratio


def print_header(runs, width):
    print("median of %d paired runs; ratio = median of mivra/diff per pair of runs; out = output bytes "
          "mivra/diff; mem = peak resident set mivra/diff (GNU time; nan without it)" % runs)
    print("%-*s %9s %9s %6s %6s %9s %9s %6s" % (width, "pair", "mivra ms", "diff ms", "ratio", "out", "mivra MiB",
                                              "diff MiB", "mem"))


def print_row(width, title, m_time, d_time, ratio, m_peak, d_peak, out_ratio):
    print("%-*s %9.1f %9.1f %6.2f %6.2f %9.1f %9.1f %6.2f" % (
        width, title, m_time * 1e3, d_time * 1e3, ratio, out_ratio, m_peak / 1024, d_peak / 1024, m_peak / d_peak))


# Classes whose peak memory counts: from this many lines on.
MEMORY_FROM_LINES = 100000


def instructions(argv):
    """mivra-diff's instruction count under callgrind."""
    run = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"] + argv,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    for line in run.stderr.splitlines():
        if "Collected :" in line:
            return int(line.split(":")[-1].strip())
    sys.exit("no instruction count from valgrind for %s" % " ".join(argv))


def count_classes(names, args, folder):
    print("instructions of mivra-diff (callgrind), per class and size, and the exponent fitted to them")
    counts = {}
    for name in names:
        cls, lines = name.rsplit("-", 1)
        n = instructions([args.mivra_diff, os.path.join(folder, name + "1.txt"), os.path.join(folder, name + "2.txt")])
        counts.setdefault(cls, []).append((int(lines), n))
        print("%-26s %14d %8.1f per line" % (name, n, n / int(lines)))
        sys.stdout.flush()
    print("\n%-16s %6s" % ("class", "k"))
    for cls in gen_pairs.CLASSES:
        if cls in counts and len(counts[cls]) >= 2:
            k = fitted_exponent(counts[cls])
            print("%-16s %6.2f%s" % (cls, k, " OVER" if k > GROWTH_LIMIT else ""))


def run_classes(args, folder):
    names = gen_pairs.class_names(args.max_lines)
    if args.only is not None:
        names = [n for n in names if n in args.only or n.rsplit("-", 1)[0] in args.only]
    missing = [n for n in names if not os.path.exists(os.path.join(folder, n + "2.txt"))]
    if missing:
        subprocess.run([sys.executable, os.path.join(HERE, "gen_pairs.py"), folder, "--seed", str(args.seed),
                        "--only"] + missing, check=True)
    if args.instructions:
        count_classes(names, args, folder)
        return
    print_header(args.runs, 26)
    results = {}
    for name in names:
        cls, lines = name.rsplit("-", 1)
        if any(not r for _, r in results.get(cls, [])):
            continue  # a smaller size took too long already
        one = os.path.join(folder, name + "1.txt")
        two = os.path.join(folder, name + "2.txt")
        mivra = [args.mivra_diff, one, two]
        gnu = ["diff", one, two]
        try:
            m_time, d_time, ratio, m_peak, d_peak, out_ratio = measure(mivra, gnu, args.runs)
        except TimedOut:
            print("%-26s   over %ds" % (name, args.timeout))
            sys.stdout.flush()
            results.setdefault(cls, []).append((int(lines), None))
            continue
        results.setdefault(cls, []).append((int(lines), (m_time, ratio, out_ratio, m_peak / d_peak)))
        print_row(26, name, m_time, d_time, ratio, m_peak, d_peak, out_ratio)
        sys.stdout.flush()

    print("\nper class: k = fitted growth exponent of mivra's time (at most %.1f); ratio at the largest size and "
          "the largest at any size; mem = largest peak-memory ratio from %d lines; out at the largest size"
          % (GROWTH_LIMIT, MEMORY_FROM_LINES))
    print("%-16s %6s %8s %8s %6s %6s %s" % ("class", "k", "ratio", "max", "mem", "out", "sizes"))
    for cls in gen_pairs.CLASSES:
        if cls not in results:
            continue
        done = [(n, r) for n, r in results[cls] if r]
        timed = [(n, r[0]) for n, r in done if r[0] >= SCALING_FLOOR_S]
        k = fitted_exponent(timed) if len(timed) >= 2 else float("nan")
        mems = [r[3] for n, r in done if n >= MEMORY_FROM_LINES]
        last = done[-1][1] if done else None
        over = [n for n, r in results[cls] if not r]
        print("%-16s %6.2f %8.2f %8.2f %6.2f %6.2f %d..%d%s%s" % (
            cls, k, last[1] if last else float("nan"), max(r[1] for _, r in done) if done else float("nan"),
            max(mems) if mems else float("nan"), last[2] if last else float("nan"),
            done[0][0] if done else 0, done[-1][0] if done else 0,
            " (over the timeout from %d)" % over[0] if over else "",
            " OVER" if k > GROWTH_LIMIT else ""))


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
    parser.add_argument("--classes", action="store_true", help="the engine's classes (see above)")
    parser.add_argument("--timeout", type=int, default=0, help="seconds a run may take (0: no limit)")
    parser.add_argument("--instructions", action="store_true", help="with --classes: instruction counts")
    args = parser.parse_args()
    global TIMEOUT_S
    TIMEOUT_S = args.timeout or None
    if args.classes:
        if args.max_lines == 3000000:
            args.max_lines = max(gen_pairs.CLASS_SIZES)
        folder = args.folder or tempfile.mkdtemp(prefix="mivra-bench-")
        try:
            run_classes(args, folder)
        finally:
            if not args.folder:
                shutil.rmtree(folder, ignore_errors=True)
        return

    names = [name for name, _ in PAIRS] + gen_pairs.scaling_names(args.max_lines)
    if args.only is not None:
        names = [n for n in names if n in args.only]
    titles = dict(PAIRS)
    folder = args.folder or tempfile.mkdtemp(prefix="mivra-bench-")
    try:
        missing = [n for n in names if not os.path.exists(os.path.join(folder, n + "2.txt"))]
        if missing:
            subprocess.run([sys.executable, os.path.join(HERE, "gen_pairs.py"), folder, "--seed", str(args.seed),
                            "--only"] + missing, check=True)
        print_header(args.runs, 34)
        times = {}
        for name in names:
            one = os.path.join(folder, name + "1.txt")
            two = os.path.join(folder, name + "2.txt")
            mivra = [args.mivra_diff, one, two]
            gnu = ["diff", one, two]
            m_time, d_time, ratio, m_peak, d_peak, out_ratio = measure(mivra, gnu, args.runs)
            times[name] = m_time
            title = "(%s) %s" % (name, titles[name]) if name in titles else name
            print_row(34, title, m_time, d_time, ratio, m_peak, d_peak, out_ratio)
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
