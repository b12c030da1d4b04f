#include "engine/DiffFinder.h"

#include <cassert>
#include <cstdint>

#include "engine/CompareSettings.h"
#include "engine/LineStore.h"
#include "engine/TDiff.h"

SearchCounts search_counts;

namespace {

// Bucket entries that a search may visit, a few per line of its look-ahead,
// before it goes on through the pair index. A narrow search visits a
// handful per line tried; a search visits more when file 2 has been read far
// beyond its start (by its own wider look-ahead or by a wider search of an
// earlier mismatch) and the lines tried share a bucket with many of those
// lines, or when they are common lines such as a closing brace whose runs
// fail. The cap is what keeps a search's cost a constant times its
// look-ahead; a search whose lines have no partners at all, such as one
// through lines that file 2 lacks, stays on the buckets and builds no index.
constexpr long kVisitsPerLine = 4;
constexpr long kVisitsAtLeast = 32;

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
LineRec* next_comparable(int f) { return next_comparable_line(f); }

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

namespace {

/*
 * A search's first step. Its candidates in file 2 are the comparable lines
 * in file 2's buckets, so at least limit lines from start2 on must have been
 * read before any is tried. A wider search from the same line goes on from
 * where the last one stopped instead of reading them again.
 */
ReadAhead& read_file2_ahead(LineRec* start2, Position limit) {
  LineStore& store = line_store;
  ReadAhead& ahead = store.read_ahead;
  if (ahead.from != start2) ahead = {start2, start2, 1, false, 0};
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
  return ahead;
}

// What one search keeps while it tries the lines of file 1 in turn.
struct Search {
  Search(LineRec* from2, Position limit, const ReadAhead& ahead)
      : start2(from2),
        start2_position(line_position(from2)),
        pairs_decide(compare_settings.resync_lines >= 3),
        visits_allowed(kVisitsPerLine * limit + kVisitsAtLeast) {
    // A narrower search from start2 reached its cap: this one would reach
    // it too, after visiting as many entries again, since its buckets hold
    // all that the other's did.
    if (pairs_decide && ahead.by_pairs) by_pairs.start(start2);
  }
  Search(const Search&) = delete;
  Search& operator=(const Search&) = delete;

  LineRec* next_tried();
  bool holds(LineRec* c1, LineRec* h);
  void walk_bucket(LineRec* c1, ReadAhead& ahead);
  void walk_pairs(LineRec* c1);

  LineRec* const start2;
  const Position start2_position;
  // The pair index needs runs that compare the lines after the candidates.
  const bool pairs_decide;
  PairIndexInUse by_pairs;
  const Position visits_allowed;
  Position visits = 0;
  LineRec* found = nullptr;
  // The comparable lines of file 1 after the latest c1 that the pair walk
  // has found already (null for the end of the file): the next c1 and the
  // one after it. Taking them from here instead of walking file 1 again
  // reads the same records.
  LineRec* ahead1[2] = {nullptr, nullptr};
  int ahead_known = 0;
};

// The next line of file 1 to try: one the pair walk has found already, or
// the next comparable one.
LineRec* Search::next_tried() {
  if (ahead_known == 0) return next_comparable(1);
  LineRec* c1 = ahead1[0];
  if (c1) line_store.cursor[1] = c1;
  ahead1[0] = ahead1[1];
  --ahead_known;
  return c1;
}

// Checks the run at (c1, h) when they are equal; sets found when it holds.
bool Search::holds(LineRec* c1, LineRec* h) {
  ++search_counts.candidates;
  if (!lines_equal(h, c1)) return false;
  if (run_holds_after_equal(c1, h)) {
    found = h;
    return true;
  }
  ++search_counts.failed_checks;
  return false;
}

/*
 * The candidates for c1 before the cap: file 2's bucket for c1's hash from
 * start2 on, in file order. Entries read while checking runs join the end
 * of their buckets and are tried as the walk reaches them. The visit that
 * would pass the cap is not made; from then on, to the end of the search
 * and for every wider search from start2, the pair index decides.
 */
void Search::walk_bucket(LineRec* c1, ReadAhead& ahead) {
  bool cut_short = false;
  for (CandidateWalk walk = first_candidate_from(2, c1, start2_position); walk.current; next_candidate(walk)) {
    if (pairs_decide && visits >= visits_allowed) {
      cut_short = true;
      break;
    }
    ++visits;
    if (holds(c1, walk.current)) break;
  }
  if (cut_short) {
    by_pairs.start(start2);
    ahead.by_pairs = true;
  }
}

/*
 * The candidates for c1 after the cap. A run needs c1's next comparable
 * line to equal h's. The pair index gives, in file order, the candidates
 * for which that can be so, among those whose next comparable line has been
 * read; the others fail without reading anything. From the last comparable
 * line read on, the bucket is walked as it grows.
 */
void Search::walk_pairs(LineRec* c1) {
  LineStore& store = line_store;
  if (ahead_known == 0) {
    store.cursor[1] = c1;
    ahead1[0] = next_comparable(1);
    ahead_known = 1;
  }
  LineRec* const after1 = ahead1[0];
  // The next candidate line is after1: its bucket of the index is fetched
  // from memory while this one is searched, since the index is mostly too
  // large for the caches. Reading file 1 ahead changes nothing that the
  // search sees.
  if (after1 && ahead_known == 1) {
    store.cursor[1] = after1;
    ahead1[1] = next_comparable(1);
    ahead_known = 2;
  }
  if (after1 && ahead1[1]) prefetch_pair_candidates(2, after1, ahead1[1]);
  if (after1) {
    for (CandidateWalk walk = first_pair_candidate_from(2, c1, after1, start2_position); walk.current;
         next_candidate(walk))
      if (holds(c1, walk.current)) break;
  }
  LineRec* const tail = store.last_comparable[2];
  if (!found && tail && tail->hash == c1->hash && line_position(tail) >= start2_position)
    for (CandidateWalk walk = candidates_from_last(2, c1->hash); walk.current; next_candidate(walk))
      if (holds(c1, walk.current)) break;
}

// File 1 ran out: the rest of both files is one difference, which ends at
// each file's last record.
int take_rest_as_one(LineRec* start1, LineRec* start2, LineRec*& line1, LineRec*& line2) {
  reposition(1, start1);
  LineRec* last1 = read_to_end(1, nullptr);
  reposition(2, start2);
  LineRec* last2 = read_to_end(2, nullptr);
  line1 = last1;
  line2 = last2;
  return kRanOutOfFile1;
}

// The files line up again at (c1, h): the cursors go back to them, and the
// records before them that the search held on to (the last line of file 1
// tried in vain, the record of file 2 before h) are let go.
int resynchronise_at(LineRec* c1, LineRec* h, LineRec* last_tried, LineRec*& line1, LineRec*& line2) {
  reposition(1, c1);
  reposition(2, h);
  if (last_tried) discard_line(1, last_tried);
  if (LineRec* before = previous_record(2, h)) discard_line(2, before);
  line1 = c1;
  line2 = h;
  return kResynchronised;
}

}  // namespace

/*
 * What one search costs, and what a whole run does.
 *
 * A search with look-ahead l walks at most l comparable lines of file 1,
 * reads file 2 ahead to l lines past start2, and for each line c1 it tries
 * it visits candidates in file 2 in one of two ways:
 *
 * - The 8-bit bucket of c1's hash, from start2 on (its finger passes the
 *   entries before start2 by a doubling search). Entries of other texts
 *   share the bucket, and after a wide search of an earlier mismatch the
 *   bucket runs on across everything that search read, which this search
 *   did not. So the visits of all its bucket walks together are capped at
 *   kVisitsPerLine * l + kVisitsAtLeast; the visit that would pass the cap
 *   is not made, and the search goes on through the pair index instead,
 *   trying that c1 again from its start.
 * - The pair index, once the cap is reached, to the end of the search. Its
 *   chain for c1 holds only the records whose own text and whose next
 *   comparable line's text have the wide hashes of c1 and of c1's next
 *   line: with R = 3 those are the candidates whose run can hold, and it
 *   does hold unless a file ends within two lines or the 32-bit hashes of
 *   unequal texts meet. So c1 costs a lookup, one check that succeeds, at
 *   most two checks at each file's end and whatever collisions there are,
 *   plus the walk of the candidates from the last comparable line read,
 *   which grows only by the lines its own checks read. The chains' fingers
 *   only move forward while start2 does, so passing the entries before
 *   start2 costs each entry once over the run.
 *
 * A run check compares at most R - 1 pairs. Every walk over comparable
 * lines (the lines tried, the run checks, the main loop) passes a run of
 * blank lines already read after a few steps with one lookup among the
 * runs (next_comparable_line), so a long blank run costs the same however
 * often a search crosses it. One search therefore costs O(l), times log B
 * for B blank runs crossed, the lines it reads for the first time aside.
 *
 * The run. The searches of one mismatch have limits 10, 20, 40, 400, 800,
 * ..., about 2.2 times the last one together. When the search with limit l
 * succeeds after the one with l' failed, the line of file 1 it found lies
 * beyond the first l' lines tried, or its partner in file 2 lies beyond the
 * l' lines read ahead (else the narrower search would have found that
 * pair); l is at most 10 l', so l is at most 10 times the lines of file 1
 * or of file 2 that the difference takes in. A search that runs out of file
 * 1 has a limit at most 10 times the lines left to it, since the one before
 * did not run out. The finder never goes back over lines a difference took
 * in, so the limits of all searches add up to at most 10 per mismatch plus
 * 22 per line of both files, and every line is read from its file once,
 * joins the pair index at most once (an index built again starts after
 * everything it held) and is passed by the main loop once. A whole run thus
 * costs O(N) in the lines of both files, with a log factor only for blank
 * runs and with hashing that spreads the texts; search_counts counts the
 * visits, so that tests can hold it to that.
 *
 * Memory beyond the records: the 8-bit buckets (one number per comparable
 * line of file 2), the pair index, which holds file 2's comparable lines
 * from the start of the searches that use it (sixteen bytes each and six to
 * twelve of buckets), and two numbers per blank run of four lines or more.
 */
int resync(LineRec*& line1, LineRec*& line2, Position limit) {
  LineRec* const start1 = line1;
  LineRec* const start2 = line2;
  assert(start1 && start2 && !lines_equal(start1, start2));
  ++search_counts.searches;

  ReadAhead& ahead = read_file2_ahead(start2, limit);
  Search search(start2, limit, ahead);
  // With the whole of file 2 read, the candidates of a line tried by a
  // narrower search from start2 are those it had, and they failed then.
  const bool all_read = ahead.count == INT64_MAX;
  const Position failed_before = all_read ? ahead.tried_with_all_read : 0;
  LineRec* last_tried = nullptr;
  reposition(1, start1);
  for (Position tried = 0; tried < limit; ++tried) {
    LineRec* c1 = search.next_tried();
    if (!c1) return take_rest_as_one(start1, start2, line1, line2);
    if (tried >= failed_before) {
      if (!search.by_pairs.on) search.walk_bucket(c1, ahead);
      if (search.by_pairs.on && !search.found) search.walk_pairs(c1);
      if (search.found) return resynchronise_at(c1, search.found, last_tried, line1, line2);
    }
    // Leave file 1's cursor on c1, so that the next candidate follows it:
    // as setting it before c1 and taking c1 again would.
    line_store.cursor[1] = c1;
    last_tried = c1;
  }
  if (all_read) ahead.tried_with_all_read = limit;
  return kNotWithinLimit;
}

void find_differences(TDiff* diff) {
  search_counts = SearchCounts();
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
