#!/usr/bin/env python3
"""Checks that two builds of mivra-diff give the same records: --records in
both argument orders, byte for byte, on seeded pairs of small files made
here and on the benchmark's pairs in a folder (gen_pairs.py writes them).
Use it to hold a change to the engine's speed to the records of the build
before it.

  bench/engine/check_records.py REFERENCE [--mivra-diff build/bin/mivra-diff]
                                [--seeded 300] [--folder DIR] [--timeout 60]

A pair on which REFERENCE takes longer than --timeout seconds is left out
and named; any difference is named, and the exit status is 1. With
--outputs the normal and the unified output are compared as well.
"""
import argparse
import glob
import os
import random
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def seeded_line(rng):
    """Lines that reach every way the finder finds candidates: repeated
    short ones, lines of one 8-bit hash, blank ones, long ones, form feeds
    and carriage returns."""
    kind = rng.random()
    if kind < 0.25:
        line = rng.choice(("}", "{", "break;", "return 0;", "x = 0;", "BREAK;"))
    elif kind < 0.35:
        line = rng.choice(("", " ", "\t"))
    elif kind < 0.45:
        token = "t%d" % rng.randrange(50)
        line = token + " " + token
    elif kind < 0.47:
        line = "w" * rng.randint(250, 600)
    elif kind < 0.48:
        line = "\fpage %d" % rng.randrange(10)
    else:
        line = "line %d" % rng.randrange(400)
    return line + ("\r" if rng.random() < 0.02 else "")


def seeded_pair(rng):
    one = [seeded_line(rng) for _ in range(rng.choice((5, 50, 500, 3000)))]
    if rng.random() < 0.2:
        one[rng.randrange(len(one)):0] = [""] * rng.randint(16, 400)
    two = list(one)
    for _ in range(rng.randint(1, 8)):
        at = rng.randrange(len(two) + 1)
        n = rng.choice((1, 3, 12, 60, 700))
        action = rng.randrange(4)
        if action == 0:
            two[at:at] = [seeded_line(rng) for _ in range(n)]
        elif action == 1:
            del two[at:at + n]
        elif action == 2:
            two[at:at + n] = [seeded_line(rng) for _ in range(n)]
        else:
            block = two[at:at + n]
            del two[at:at + n]
            to = rng.randrange(len(two) + 1)
            two[to:to] = block
    if rng.random() < 0.3:
        two = [seeded_line(rng) for _ in range(len(two) * 2 // 5)] + two
    end1 = "" if rng.random() < 0.15 else "\n"
    end2 = "" if rng.random() < 0.15 else "\n"
    return "\n".join(one) + end1, "\n".join(two) + end2


def output(binary, option, one, two, timeout):
    return subprocess.run([binary] + ([option] if option else []) + [one, two], stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, timeout=timeout).stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("reference")
    parser.add_argument("--mivra-diff", default=os.path.join(ROOT, "build", "bin", "mivra-diff"))
    parser.add_argument("--seeded", type=int, default=300)
    parser.add_argument("--seed", type=int, default=16)
    parser.add_argument("--folder", help="the benchmark's pairs, NAME1.txt and NAME2.txt")
    parser.add_argument("--timeout", type=int, default=60)
    parser.add_argument("--outputs", action="store_true", help="also the normal and the unified output")
    args = parser.parse_args()
    options = ["--records"] + (["", "-u"] if args.outputs else [])

    pairs = []
    scratch = tempfile.mkdtemp(prefix="mivra-records-")
    rng = random.Random(args.seed)
    for i in range(args.seeded):
        one, two = seeded_pair(rng)
        paths = [os.path.join(scratch, "seeded-%d-%d.txt" % (i, k)) for k in (1, 2)]
        for path, text in zip(paths, (one, two)):
            with open(path, "w", newline="") as f:
                f.write(text)
        pairs.append(("seeded-%d" % i, paths[0], paths[1]))
    if args.folder:
        for second in sorted(glob.glob(os.path.join(args.folder, "*2.txt"))):
            first = second[:-5] + "1.txt"
            if os.path.exists(first):
                pairs.append((os.path.basename(second[:-5]), first, second))

    different, skipped, same = [], [], 0
    for name, one, two in pairs:
        for order, (a, b) in (("1 2", (one, two)), ("2 1", (two, one))):
            for option in options:
                what = "%s (%s%s)" % (name, order, ", " + option if option else ", normal")
                try:
                    want = output(args.reference, option, a, b, args.timeout)
                except subprocess.TimeoutExpired:
                    skipped.append(what)
                    break
                if output(args.mivra_diff, option, a, b, None) == want:
                    same += 1
                else:
                    different.append(what)
        for path in (one, two):
            if path.startswith(scratch):
                os.remove(path)
    os.rmdir(scratch)
    print("%d runs with the same output" % same)
    if skipped:
        print("left out, the reference took over %ds: %s" % (args.timeout, ", ".join(skipped)))
    if different:
        print("DIFFERENT: %s" % ", ".join(different))
        sys.exit(1)


if __name__ == "__main__":
    main()
