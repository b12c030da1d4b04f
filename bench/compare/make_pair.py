#!/usr/bin/env python3
"""Writes two versions of a code-like text file, for timing comparisons.

make_pair.py OUT1 OUT2 [--bytes N] [--changes K] [--seed S]

OUT1 gets about N bytes of C-like lines; OUT2 is OUT1 with K changes spread
evenly through it (a changed line, an inserted pair, a deleted line, in turn),
so that a comparison finds about K differences.
"""
import argparse
import random


def code_lines(rng, nbytes):
    lines, size, n = [], 0, 0
    while size < nbytes:
        n += 1
        kind = rng.randrange(6)
        if kind == 0:
            line = "int function_%d(int a, int b) {" % n
        elif kind == 1:
            line = "    value_%d = compute(a + %d, b * %d);" % (n, rng.randrange(100), rng.randrange(100))
        elif kind == 2:
            line = "    if (value_%d > %d) return %d;" % (n, rng.randrange(1000), n)
        elif kind == 3:
            line = "}"
        elif kind == 4:
            line = ""
        else:
            line = "    // step %d of the computation" % n
        lines.append(line)
        size += len(line) + 1
    return lines


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out1")
    ap.add_argument("out2")
    ap.add_argument("--bytes", type=int, default=60000)
    ap.add_argument("--changes", type=int, default=40)
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    rng = random.Random(args.seed)
    one = code_lines(rng, args.bytes)
    two = list(one)
    step = max(len(one) // (args.changes + 1), 4)
    # Walk from the end so that earlier indices stay valid.
    for k, at in enumerate(range(len(one) - step, 0, -step)[: args.changes]):
        if k % 3 == 0:
            two[at] = two[at] + " /* changed %d */" % k
        elif k % 3 == 1:
            two[at:at] = ["    inserted_%d();" % k, "    inserted_%d_too();" % k]
        else:
            del two[at]
    for path, lines in ((args.out1, one), (args.out2, two)):
        with open(path, "w") as f:
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
