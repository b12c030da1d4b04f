#include "engine/DiffFinder.h"

#include <cassert>
#include <cstdint>

#include "engine/CompareSettings.h"
#include "engine/LineStore.h"
#include "engine/TDiff.h"

namespace {

// From this look-ahead limit on (the fourth search of a mismatch) file 2's
// pair index is used; below it the 8-bit buckets are short enough.
constexpr int kIndexedLookAhead = 400;

// Failed run checks in one search, beyond a few per line of the look-ahead,
// after which a narrower search goes on through the pair index too. A
// search fails that many when file 2 has been read far beyond its start and
// its lines share only a few common lines with file 1's, such as a closing
// brace; ordinary searches fail a few.
constexpr long kFailedChecksPerLine = 4;
constexpr long kFailedChecksAtLeast = 64;

// While a search goes through the pair index, the records read join it.
struct PairIndexInUse {
  bool on = false;
  void start(LineRec* from) {
    use_pair_index(2, from);
    on = true;
  }
  ~PairIndexInUse() {
    if (on) end_pair_index(2);
  }
};

// The next line of file f that takes part in matching, or null at the end.
LineRec* next_comparable(int f) {
  LineRec* rec;
  do rec = next_line(f);
  while (is_skippable(rec));
  return rec;
}

// Reads file f to its end and returns the last record returned, or last
// when there is none after the cursor.
LineRec* read_to_end(int f, LineRec* last) {
  while (LineRec* rec = next_line(f)) last = rec;
  return last;
}

// Whether the files line up from (c1, h), which are equal: with a0 = c1,
// a1, ... the comparable lines of file 1 and b0 = h, b1, ... those of file
// 2, a(j) equals b(j) for j < R - 1 and both a(R - 1) and b(R - 1) exist.
// It reads what the check that starts by comparing c1 and h would read:
// setting the cursors before c1 and h and taking them again leaves the
// cursors on them, and their comparison is the caller's.
bool run_holds_after_equal(LineRec* c1, LineRec* h) {
  assert(lines_equal(c1, h));
  const int needed = compare_settings.resync_lines;
  if (needed <= 0) return true;
  line_store.cursor[1] = c1;
  line_store.cursor[2] = h;
  int k = 1;
  while (k < needed) {
    const LineRec* m1 = next_comparable(1);
    const LineRec* m2 = next_comparable(2);
    if (!m1 || !m2) break;
    ++k;
    if (k < needed && !lines_equal(m1, m2)) break;
  }
  return k == needed;
}

}  // namespace

void skip_leading_pages() {
  const int skip[3] = {0, compare_settings.skip_pages_1, compare_settings.skip_pages_2};
  for (int f = 1; f <= 2; ++f) {
    LineRec* rec;
    while ((rec = next_line(f)) && record_page(rec) <= skip[f]) discard_line(f, rec);
    if (rec) reposition(f, rec);
  }
}

Position next_look_ahead_limit(Position limit) {
  if (limit > INT64_MAX / 2) return INT64_MAX;
  limit *= 2;
  return limit == 80 ? 400 : limit;
}

int resync(LineRec*& line1, LineRec*& line2, Position limit) {
  LineRec* const start1 = line1;
  LineRec* const start2 = line2;
  assert(start1 && start2 && !lines_equal(start1, start2));
  LineStore& store = line_store;

  // Make sure at least limit lines of file 2 have been read from start2 on,
  // so that their comparable ones are in file 2's buckets. A wider search
  // from the same line goes on from where the last one stopped.
  ReadAhead& ahead = store.read_ahead;
  if (ahead.from != start2) ahead = {start2, start2, 1};
  if (ahead.count < limit) {
    store.cursor[2] = ahead.last;
    for (; ahead.count < limit; ++ahead.count) {
      LineRec* rec = next_line(2);
      if (!rec) {
        ahead.count = INT64_MAX;  // the whole file is read
        break;
      }
      ahead.last = rec;
    }
  }

  const Position start2_position = line_position(start2);
  // Wide searches try many lines of file 1 against long buckets, and
  // searches whose candidates keep failing try them in vain; the pair index
  // then leads straight to the lines from which a run can hold. It needs
  // runs that compare the lines after the candidates.
  const bool pairs_decide = compare_settings.resync_lines >= 3;
  PairIndexInUse by_pairs;
  if (pairs_decide && limit >= kIndexedLookAhead) by_pairs.start(start2);
  const Position failures_allowed = kFailedChecksPerLine * limit + kFailedChecksAtLeast;
  Position failed = 0;
  LineRec* last_tried = nullptr;
  LineRec* found = nullptr;
  // Checks the run at (c1, h) when they are equal; sets found when it holds.
  auto holds = [&](LineRec* c1, LineRec* h) {
    if (!lines_equal(h, c1)) return false;
    if (run_holds_after_equal(c1, h)) {
      found = h;
      return true;
    }
    ++failed;
    return false;
  };
  reposition(1, start1);
  for (Position tried = 0; tried < limit; ++tried) {
    LineRec* c1 = next_comparable(1);
    if (!c1) {
      // File 1 ran out: the rest of both files is one difference.
      reposition(1, start1);
      LineRec* last1 = read_to_end(1, nullptr);
      reposition(2, start2);
      LineRec* last2 = read_to_end(2, nullptr);
      line1 = last1;
      line2 = last2;
      return kRanOutOfFile1;
    }
    if (pairs_decide && !by_pairs.on && failed > failures_allowed) by_pairs.start(start2);
    if (by_pairs.on) {
      // A run needs c1's next comparable line to equal h's. The pair index
      // gives, in file order, the candidates for which that can be so,
      // among those whose next comparable line has been read; the others
      // fail without reading anything. From the last comparable line read
      // on, the bucket is walked as it grows.
      store.cursor[1] = c1;
      LineRec* const after1 = next_comparable(1);
      // The next candidate line is after1: its bucket of the index is
      // fetched from memory while this one is searched, since the index is
      // mostly too large for the caches. Reading file 1 ahead changes
      // nothing that the search sees.
      if (after1)
        if (const LineRec* after2 = next_comparable(1)) prefetch_pair_candidates(2, after1, after2);
      if (after1) {
        for (CandidateWalk walk = first_pair_candidate_from(2, c1, after1, start2_position); walk.current;
             next_candidate(walk))
          if (holds(c1, walk.current)) break;
      }
      LineRec* const tail = store.last_comparable[2];
      if (!found && tail && tail->hash == c1->hash && line_position(tail) >= start2_position)
        for (CandidateWalk walk = candidates_from_last(2, c1->hash); walk.current; next_candidate(walk))
          if (holds(c1, walk.current)) break;
    } else {
      // The candidates are file 2's bucket for c1's hash from start2
      // on, in file order. Entries read while checking runs join the end
      // of their buckets and are tried as the walk reaches them.
      for (CandidateWalk walk = first_candidate_from(2, c1, start2_position); walk.current; next_candidate(walk))
        if (holds(c1, walk.current)) break;
    }
    if (found) {
      reposition(1, c1);
      reposition(2, found);
      if (last_tried) discard_line(1, last_tried);
      if (LineRec* before = previous_record(2, found)) discard_line(2, before);
      line1 = c1;
      line2 = found;
      return kResynchronised;
    }
    // Leave file 1's cursor on c1, so that the next candidate follows it:
    // as setting it before c1 and taking c1 again would.
    store.cursor[1] = c1;
    last_tried = c1;
  }
  return kNotWithinLimit;
}

void find_differences(TDiff* diff) {
  LineRec* current1 = nullptr;
  LineRec* current2 = nullptr;
  LineRec* previous1 = nullptr;
  LineRec* previous2 = nullptr;
  for (;;) {
    previous1 = current1;
    current1 = next_comparable(1);
    if (!current1) {
      // File 1 has no more comparable lines.
      LineRec* last_taken2 = current2;
      LineRec* extra2 = next_comparable(2);
      if (!extra2) return;  // both ended together
      LineRec* last2 = read_to_end(2, extra2);
      const Position before1 = line_position(previous1);
      add_difference(diff, before1, line_position(last_taken2), before1 + 1, line_position(last2) + 1);
      return;
    }
    previous2 = current2;
    current2 = next_comparable(2);
    if (lines_equal(current1, current2)) {
      discard_line(1, current1);
      discard_line(2, current2);
      continue;
    }
    if (!current2) {
      // File 2 has no more comparable lines; file 1 has.
      LineRec* unmatched1 = current1;
      LineRec* last1 = read_to_end(1, current1);
      const Position before2 = line_position(previous2);
      add_difference(diff, line_position(unmatched1) - 1, before2, line_position(last1) + 1, before2 + 1);
      return;
    }
    Position limit = 10;  // the first look-ahead; every new mismatch starts again here
    int outcome;
    LineRec* mismatch1;
    LineRec* mismatch2;
    do {
      mismatch1 = current1;
      mismatch2 = current2;
      outcome = resync(current1, current2, limit);
      limit = next_look_ahead_limit(limit);
    } while (outcome == kNotWithinLimit);

    const Position before1 = line_position(mismatch1) - 1;
    const Position before2 = line_position(mismatch2) - 1;
    if (outcome == kResynchronised) {
      // The next pass takes the two new current lines again; they are equal.
      add_difference(diff, before1, before2, line_position(current1), line_position(current2));
      continue;
    }
    add_difference(diff, before1, before2, line_position(current1) + 1, line_position(current2) + 1);
    return;
  }
}
