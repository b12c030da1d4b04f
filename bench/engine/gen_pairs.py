#!/usr/bin/env python3
"""Writes the benchmark's pairs of files into a folder, the same every time
for the same seed.

  a  30,000 lines of text, 1% of them changed, inserted or deleted, scattered
  b  two identical 30,000-line files
  c  two unrelated 30,000-line files
  d  300,000 lines of text with 1% changes
  e  30,000 lines of code-like text, many of them "}" or blank, with changes

and, for the scaling rows, one pair per family and size (NAME-LINES):

  braces      two unrelated files that share only a line "}" on every
              fourth line, as two unrelated C files do
  repetitive  90% of the lines from a few strings, 1% changes
  code        brace- and blank-heavy code (switch tables, tiny accessors,
              guards), 1% edited
  scattered   text with 1% scattered changes
  unrelated   two unrelated text files
  moved       text with a tenth of it moved elsewhere and 0.1% changes

and, for the engine's classes (CLASS-LINES, LINES from 32,000 to 2,048,000
doubling; bench/engine/run.py --classes), inputs aimed at the bound on the
finder's searches and at the memory it keeps:

  farprefix        file 2 starts with 0.4 N lines file 1 lacks, then follows
                   file 1 with 5% of its lines changed one by one
  farprefix-xor    the same with lines whose bytes cancel in the 8-bit hash
                   (a token written twice), so that they share one bucket
  x-xx             N lines "x" against 2 N lines "xx"
  reverse          a file against its reverse
  shuffled         distinct lines against the same lines shuffled
  blankruns        text broken by runs of up to 20,000 blank lines, 1% of the
                   lines changed; file 2 ends in N blank lines
  repeated-pairs   far prefix of a few two-line pairs repeated, so that the
                   pair index holds long chains of one key before the search
                   positions
  bucket-cap       lines of one 8-bit hash, file 1 with a 6-line deletion
                   every 50 lines: searches that pass the bucket visit cap
                   and switch to the pair index at every mismatch
  blank-tail       file 2 ends in "A", "B" and N/2 blank lines; file 1 is
                   pairs "A", "B" broken by unmatched lines: run checks that
                   fail at the end of file 2 behind a long blank run
  formfeed         every line begins with a form feed, 1% changed
  crlf             CR LF lines against the same with LF, 1% changed
  long-lines       lines of 254 to 900 characters, 1% changed
  every-10th       every 10th line deleted
  doubled          every line of file 1 twice in file 2

  gen_pairs.py FOLDER [--seed 1] [--only NAME ...] [--sizes]
"""
import argparse
import os
import random

WORDS = ("the of and to in is that for it as was with be by on not he this are or his from at "
         "which but have an they you were her she there been one all we their has would when "
         "what will who more if out so said can about no up them some could him into its then "
         "two may only first other time these new like over such after also did many before "
         "must through years where much your way well down should because each just those").split()

# Lines per file of each scaling family.
SIZES = {
    "braces": (1000, 10000, 30000, 100000, 300000, 1000000, 3000000),
    "repetitive": (10000, 100000, 1000000, 3000000),
    "code": (30000, 300000, 3000000),
    "scattered": (30000, 300000, 3000000),
    "unrelated": (30000, 300000, 3000000),
    "moved": (30000, 300000, 3000000),
}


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


def edited(rng, lines, fraction, new_line):
    """A copy with about fraction of the lines changed, inserted or deleted."""
    out = []
    for line in lines:
        if rng.random() >= fraction:
            out.append(line)
            continue
        action = rng.randrange(3)
        new = new_line()
        if action == 0:
            out.append(new)                # changed
        elif action == 1:
            out.extend((line, new))        # inserted after
        # action 2: deleted
    return out


def braces(rng, count):
    return ["}" if i % 4 == 3 else "    v%d = call_%d(%d);" % (rng.getrandbits(30), rng.getrandbits(20), i)
            for i in range(count)]


REPEATED = ("}", "{", "", "break;", "return 0;", "    i++;", "end", "x = 0;")


def repetitive_line(rng):
    if rng.random() < 0.9:
        return rng.choice(REPEATED)
    return "item %d" % rng.getrandbits(24)


def brace_code(rng, count):
    """Switch tables, tiny accessors and guards: mostly "}", "{", "break;"
    and blank lines."""
    out = []
    while len(out) < count:
        kind = rng.random()
        if kind < 0.4:
            out.append("switch (%s) {" % rng.choice(WORDS))
            for _ in range(rng.randint(2, 12)):
                out.append("case %d:" % rng.randint(0, 40))
                out.append("    %s = %d;" % (rng.choice(WORDS), rng.randint(0, 9)))
                out.append("    break;")
            out.extend(("}", ""))
        elif kind < 0.75:
            name = rng.choice(WORDS)
            out.extend(("int get_%s() const" % name, "{", "    return %s_;" % name, "}", ""))
        else:
            out.extend(("if (!%s)" % rng.choice(WORDS), "{", "    return;", "}", ""))
    return out[:count]


def family_pair(rng, family, count):
    if family == "braces":
        return braces(rng, count), braces(rng, count)
    if family == "repetitive":
        one = [repetitive_line(rng) for _ in range(count)]
        return one, edited(rng, one, 0.01, lambda: repetitive_line(rng))
    if family == "code":
        one = brace_code(rng, count)
        return one, edited(rng, one, 0.01, lambda: code_line(rng, 1))
    if family == "scattered":
        one = make_lines(rng, count, False)
        return one, edited(rng, one, 0.01, lambda: text_line(rng))
    if family == "unrelated":
        return make_lines(rng, count, False), make_lines(rng, count, False)
    if family == "moved":
        one = make_lines(rng, count, False)
        two = edited(rng, one, 0.001, lambda: text_line(rng))
        start, length = len(two) // 5, len(two) // 10
        block = two[start:start + length]
        del two[start:start + length]
        to = len(two) * 7 // 10
        two[to:to] = block
        return one, two
    raise ValueError(family)


CLASS_SIZES = tuple(32000 * 2 ** k for k in range(7))
CLASSES = ("farprefix", "farprefix-xor", "x-xx", "reverse", "shuffled", "blankruns", "repeated-pairs",
           "bucket-cap", "blank-tail", "formfeed", "crlf", "long-lines", "every-10th", "doubled")


def xor_line(rng):
    """A line whose bytes cancel in the 8-bit XOR hash but for the space
    and the line feed: one token written twice."""
    token = "%s%d" % (rng.choice(WORDS), rng.getrandbits(24))
    return token + " " + token


def single_changes(rng, lines, fraction, new_line):
    return [new_line() if rng.random() < fraction else line for line in lines]


def class_pair(rng, name, count):
    """Both files of class name with count lines in file 1, as lists of
    lines without their line feeds, or bytes for crlf."""
    if name in ("farprefix", "farprefix-xor"):
        make = text_line if name == "farprefix" else xor_line
        one = [make(rng) for _ in range(count)]
        prefix = [make(rng) for _ in range(count * 2 // 5)]
        return one, prefix + single_changes(rng, one, 0.05, lambda: make(rng))
    if name == "x-xx":
        return ["x"] * count, ["xx"] * (2 * count)
    if name == "reverse":
        one = ["%s %d" % (text_line(rng), i) for i in range(count)]
        return one, one[::-1]
    if name == "shuffled":
        one = ["%s %d" % (text_line(rng), i) for i in range(count)]
        two = list(one)
        rng.shuffle(two)
        return one, two
    if name == "blankruns":
        one = []
        while len(one) < count:
            one.extend(text_line(rng) for _ in range(rng.randint(1, 200)))
            one.extend([""] * min(count - len(one), rng.choice((1, 3, 50, 2000, 20000))))
        one = one[:count]
        return one, edited(rng, one, 0.01, lambda: text_line(rng)) + [""] * count
    if name == "repeated-pairs":
        pairs = [("}", "{"), ("break;", "}"), ("return 0;", "}"), ("x = 0;", "y = 0;")]
        one = []
        for _ in range(count // 2):
            one.extend(rng.choice(pairs))
        one = single_changes(rng, one, 0.02, lambda: text_line(rng))
        prefix = []
        for _ in range(count // 5):
            prefix.extend(rng.choice(pairs))
        return one, prefix + single_changes(rng, one, 0.02, lambda: text_line(rng))
    if name == "bucket-cap":
        two = [xor_line(rng) for _ in range(count)]
        one = []
        for i in range(0, count, 50):
            one.extend(two[i:i + 50])
            one[len(one) - 6:len(one) - 3] = []  # three lines of file 2 ...
            one.extend(xor_line(rng) for _ in range(3))  # ... and three of file 1's own
        return one, two
    if name == "blank-tail":
        one = []
        while len(one) < count:
            one.extend(("A", "B", text_line(rng)))
        return one[:count], [text_line(rng) for _ in range(count // 10)] + ["A", "B"] + [""] * (count // 2)
    if name == "formfeed":
        one = ["\f" + text_line(rng) for _ in range(count)]
        return one, single_changes(rng, one, 0.01, lambda: "\f" + text_line(rng))
    if name == "crlf":
        one = [text_line(rng) for _ in range(count)]
        two = single_changes(rng, one, 0.01, lambda: text_line(rng))
        return ("\r\n".join(one) + "\r\n").encode(), ("\n".join(two) + "\n").encode()
    if name == "long-lines":
        def long_line():
            words = []
            target = rng.randint(254, 900)
            while sum(len(w) + 1 for w in words) < target:
                words.append(rng.choice(WORDS))
            return " ".join(words)[:target]
        one = [long_line() for _ in range(count)]
        return one, edited(rng, one, 0.01, long_line)
    if name == "every-10th":
        one = [text_line(rng) for _ in range(count)]
        return one, [line for i, line in enumerate(one) if i % 10 != 9]
    if name == "doubled":
        one = [text_line(rng) for _ in range(count)]
        return one, [line for line in one for _ in range(2)]
    raise ValueError(name)


# Classes whose series stops earlier: 512,000 lines of 254 to 900
# characters are 300 MB a file already, and GNU diff takes half a minute
# and more on a file against its reverse or shuffled from 512,000 lines on.
CLASS_MAX_LINES = {"long-lines": 512000, "reverse": 512000, "shuffled": 512000}


def class_names(max_lines):
    return ["%s-%d" % (name, n) for name in CLASSES for n in CLASS_SIZES
            if n <= min(max_lines, CLASS_MAX_LINES.get(name, max_lines))]


def write(path, lines):
    if isinstance(lines, bytes):
        with open(path, "wb") as f:
            f.write(lines)
        return
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def scaling_names(max_lines):
    return ["%s-%d" % (family, n) for family, sizes in SIZES.items() for n in sizes if n <= max_lines]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--only", nargs="*", help="write only these pairs (a..e or NAME-LINES)")
    args = parser.parse_args()
    os.makedirs(args.folder, exist_ok=True)
    wanted = set(args.only) if args.only is not None else None

    def emit(name, one, two):
        write(os.path.join(args.folder, name + "1.txt"), one)
        write(os.path.join(args.folder, name + "2.txt"), two)

    rng = random.Random(args.seed)
    if wanted is None or wanted & set("abcde"):
        pairs = {}
        base = make_lines(rng, 30000, False)
        pairs["a"] = (base, edited(rng, base, 0.01, lambda: text_line(rng)))
        pairs["b"] = (base, list(base))
        pairs["c"] = (make_lines(rng, 30000, False), make_lines(rng, 30000, False))
        big = make_lines(rng, 300000, False)
        pairs["d"] = (big, edited(rng, big, 0.01, lambda: text_line(rng)))
        code = make_lines(rng, 30000, True)
        pairs["e"] = (code, edited(rng, code, 0.01, lambda: code_line(rng, 1)))
        for name, (one, two) in pairs.items():
            if wanted is None or name in wanted:
                emit(name, one, two)
    for family, sizes in SIZES.items():
        for n in sizes:
            name = "%s-%d" % (family, n)
            if wanted is not None and name not in wanted:
                continue
            # Each pair has its own seed, so that it is the same whichever
            # others are written.
            emit(name, *family_pair(random.Random("%d-%s" % (args.seed, name)), family, n))
    for cls in CLASSES:
        for n in CLASS_SIZES:
            name = "%s-%d" % (cls, n)
            if (wanted is None and n <= CLASS_MAX_LINES.get(cls, n)) or (wanted is not None and name in wanted):
                emit(name, *class_pair(random.Random("%d-%s" % (args.seed, name)), cls, n))


if __name__ == "__main__":
    main()
