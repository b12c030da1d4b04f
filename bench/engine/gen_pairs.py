#!/usr/bin/env python3
"""Writes the benchmark's pairs of files into a folder, the same every time
for the same seed.

  a  30,000 lines of text, 1% of them changed, inserted or deleted, scattered
  b  two identical 30,000-line files
  c  two unrelated 30,000-line files
  d  300,000 lines of text with 1% changes
  e  30,000 lines of code-like text, many of them "}" or blank, with changes
"""
import argparse
import os
import random

WORDS = ("the of and to in is that for it as was with be by on not he this are or his from at "
         "which but have an they you were her she there been one all we their has would when "
         "what will who more if out so said can about no up them some could him into its then "
         "two may only first other time these new like over such after also did many before "
         "must through years where much your way well down should because each just those").split()


def text_line(rng):
    return " ".join(rng.choice(WORDS) for _ in range(rng.randint(3, 12)))


def code_line(rng, depth):
    kind = rng.random()
    indent = "    " * depth
    if kind < 0.18:
        return indent + "}"
    if kind < 0.33:
        return ""
    if kind < 0.40:
        return indent + "return 0;"
    if kind < 0.47:
        return indent + "if (%s_%d) {" % (rng.choice(WORDS), rng.randint(0, 99))
    name = rng.choice(WORDS) + "_" + str(rng.randint(0, 999))
    return indent + "%s = %s(%s, %d);" % (name, rng.choice(WORDS), rng.choice(WORDS), rng.randint(0, 9999))


def make_lines(rng, count, code):
    if code:
        return [code_line(rng, rng.randint(0, 3)) for _ in range(count)]
    return [text_line(rng) for _ in range(count)]


def edited(rng, lines, fraction, code):
    """A copy with about fraction of the lines changed, inserted or deleted."""
    out = []
    for line in lines:
        if rng.random() >= fraction:
            out.append(line)
            continue
        action = rng.randrange(3)
        new = code_line(rng, 1) if code else text_line(rng)
        if action == 0:
            out.append(new)                # changed
        elif action == 1:
            out.extend((line, new))        # inserted after
        # action 2: deleted
    return out


def write(path, lines):
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    os.makedirs(args.folder, exist_ok=True)
    rng = random.Random(args.seed)
    pairs = {}
    base = make_lines(rng, 30000, False)
    pairs["a"] = (base, edited(rng, base, 0.01, False))
    pairs["b"] = (base, list(base))
    pairs["c"] = (make_lines(rng, 30000, False), make_lines(rng, 30000, False))
    big = make_lines(rng, 300000, False)
    pairs["d"] = (big, edited(rng, big, 0.01, False))
    code = make_lines(rng, 30000, True)
    pairs["e"] = (code, edited(rng, code, 0.01, True))
    for name, (one, two) in pairs.items():
        write(os.path.join(args.folder, name + "1.txt"), one)
        write(os.path.join(args.folder, name + "2.txt"), two)


if __name__ == "__main__":
    main()
