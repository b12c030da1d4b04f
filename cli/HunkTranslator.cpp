#include "cli/HunkTranslator.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace {

// How records become hunks.
//
// The engine compares records, not lines: a line of 254 characters or more
// is several records, and a form feed begins a new page. Its blocks are
// runs of records, while a hunk must begin and end at whole lines of both
// files. The translator gets from one to the other in three steps, walking
// both files at once, in file order, in one pass.
//
// Units. The records are cut into units, each a stretch of records per side
// that goes together (struct Unit): an engine block, which is changed; one
// pair of records that the engine matched outside the blocks; or one blank
// record outside the blocks, which the engine passes over, on one side
// only. Blank records at a block's edge that share a line with what lies
// outside the block are moved outside it (pass_blank_head,
// pass_blank_rest_of_line), so that the hunk need not take that line in.
//
// Groups. A unit takes in the lines its records lie in; a side without
// records takes in the line it splits, if it splits one, so that no hunk
// ever cuts a line (touches). Units that take in a common line must end in
// the same hunk: a unit joins the group that already holds one of its
// lines, and every group after that one merges into it, so that groups stay
// runs of consecutive units that share no line with their neighbours (add,
// merge_down_to). A group is changed when one of its units is. Only the
// latest group with lines on a side can still share a line with a unit to
// come, and only while the next record of that side lies in the same line
// (still_open); every group before the oldest such holder is finished
// (emit_finished), and the others stay open. So a run of lines that only
// one file has, such as blank lines after the last difference, keeps no
// groups behind it.
//
// Hunks. A finished group that is changed becomes one hunk: per side, its
// lines and their bytes, or, where it has none, the place before which the
// other side's lines go (emit). An unchanged group gives nothing. Replacing
// each hunk's lines of file 1 by its lines of file 2 turns file 1 into
// file 2.
//
// Two rules keep a file's last line last. A hunk that brings in file 2's
// last line without a line feed takes the rest of file 1 with it
// (absorbing), and that hunk also takes file 1's carriage returns after its
// last line feed (takes_cr_tail); a hunk that adds lines after file 1's last
// line without a line feed takes that line in (finish).
//
// Speed: where every record is a line of its own, a stretch of matched
// pairs is a row of unchanged groups of one pair each, of which only the
// first (which closes the groups before it) and the last (which a later
// unit may join) matter; equal_region passes over the rest, which keeps
// long equal stretches from costing a group each.

// A stretch of records taken together: an engine block, one matched pair,
// or one blank record outside the blocks. Per side, the records
// [lo, hi) in file order; an empty side sits before record lo.
struct Unit {
  std::size_t lo[2], hi[2];
  bool changed;
};

class Translator {
 public:
  Translator(const RecordTrace& one, const RecordTrace& two, const LineMap& map1, const LineMap& map2, HunkSink& sink)
      : records{&one, &two}, maps{&map1, &map2}, raw{one.raw(), two.raw()}, out(sink) {
    assert(map1.size() == one.size() && map2.size() == two.size());
    for (int f = 0; f < 2; ++f) {
      // The last line with records lacks a line feed when the data ends in
      // something other than a line feed and carriage returns.
      std::size_t end = raw[f].size();
      while (end > 0 && raw[f][end - 1] == '\r') --end;
      unterminated[f] = end > 0 && raw[f][end - 1] != '\n' && count(f) > 0;
      last_record_line[f] = count(f) ? line_of(f, count(f) - 1) : 0;
      // Carriage returns after the last line feed make a line of the file
      // without records.
      cr_tail[f] = end < raw[f].size() && (end == 0 || raw[f][end - 1] == '\n');
    }
  }

  void run(const TDiff& diff) {
    for (const DiffRec* rec = diff.First(); rec; rec = diff.Next(rec)) {
      equal_region(rec->before1, rec->before2);
      std::size_t end[2] = {first_after(0, rec->after1 - 1), first_after(1, rec->after2 - 1)};
      const DiffRec* following = diff.Next(rec);
      const LineMap::Position limit[2] = {following ? following->before1 : kPastEveryRecord,
                                          following ? following->before2 : kPastEveryRecord};
      for (int f = 0; f < 2; ++f) {
        pass_blank_head(f, end[f], end[1 - f] > next[1 - f]);
        if (end[f] == next[f]) pass_blank_rest_of_line(f, limit[f]);
        end[f] = std::max(end[f], next[f]);
      }
      add({{next[0], next[1]}, {end[0], end[1]}, true});
      next[0] = end[0];
      next[1] = end[1];
    }
    equal_region(kPastEveryRecord, kPastEveryRecord);
    finish();
  }

 private:
  // What a group of units takes in: per side, lines [first, last] when it
  // has any, or else its place before line `place`.
  struct Group {
    bool changed;
    bool has_lines[2];
    std::size_t first[2], last[2];
    std::size_t place[2];
    std::size_t place_offset[2];  // the same place in the data
    // The group's records per side, [first_record, last_record]. They are
    // all the records of its lines: a unit that takes in a line without
    // records of it joins those that hold them.
    bool has_records[2];
    std::size_t first_record[2], last_record[2];
    bool takes_cr_tail;  // also file 1's carriage returns after its last line feed
  };

  std::size_t count(int f) const { return records[f]->size(); }
  std::size_t line_of(int f, std::size_t i) const { return static_cast<std::size_t>(maps[f]->line_of(i)); }
  std::size_t offset_of(int f, std::size_t i) const { return records[f]->offset(i); }
  // The offset just after the line in which offset lies.
  std::size_t line_end(int f, std::size_t offset) const {
    const std::size_t feed = raw[f].find('\n', offset);
    return feed == std::string_view::npos ? raw[f].size() : feed + 1;
  }

  // The first record of side f from next[f] on whose position exceeds limit.
  std::size_t first_after(int f, LineMap::Position limit) const {
    return std::max(next[f], maps[f]->records_through(limit));
  }

  // Whether each of side f's records [i, j) is the only record of its line.
  // Records step on by at most one line each, so it is enough that j - i
  // records cover j - i lines and that neither end shares its line with
  // the record outside.
  bool all_alone(int f, std::size_t i, std::size_t j) const {
    if (i == j) return true;
    return line_of(f, j - 1) - line_of(f, i) == j - 1 - i && (i == 0 || line_of(f, i - 1) != line_of(f, i)) &&
           (j >= count(f) || line_of(f, j) != line_of(f, j - 1));
  }

  // Moves at past n comparable records of side f and the blank ones among
  // them.
  void pass_comparable(int f, std::size_t& at, std::size_t n) const {
    for (; n > 0; ++at)
      if (!records[f]->skippable(at)) --n;
  }

  std::size_t comparable_in(int f, std::size_t i, std::size_t j) const {
    std::size_t n = 0;
    for (; i < j; ++i) n += !records[f]->skippable(i);
    return n;
  }

  // The records outside the blocks up to the given positions: comparable
  // ones pair up in order, since the engine found them equal one by one;
  // blank ones stand alone.
  void equal_region(LineMap::Position limit1, LineMap::Position limit2) {
    const std::size_t end[2] = {first_after(0, limit1), first_after(1, limit2)};
    std::size_t at[2] = {next[0], next[1]};
    auto blank = [&](int f) { return at[f] < end[f] && records[f]->skippable(at[f]); };
    // Where every record is a line of its own, each unit is a group of its
    // own without a change: after the first, which closes the groups before
    // it, all can be passed over but the last pair and what follows it.
    const bool plain = !absorbing && all_alone(0, at[0], end[0]) && all_alone(1, at[1], end[1]);
    bool passed = !plain;
    while (at[0] < end[0] || at[1] < end[1]) {
      if (!passed && (at[0] != next[0] || at[1] != next[1])) {
        passed = true;
        const std::size_t n = std::min(comparable_in(0, at[0], end[0]), comparable_in(1, at[1], end[1]));
        if (n > 1) {
          pass_comparable(0, at[0], n - 1);
          pass_comparable(1, at[1], n - 1);
          continue;
        }
      }
      if (!absorbing && (blank(0) || blank(1))) pass_blank_run(blank(0) ? 0 : 1, at, end);
      Unit u{{at[0], at[1]}, {at[0], at[1]}, false};
      if (blank(0)) {
        u.hi[0] = ++at[0];
      } else if (blank(1)) {
        u.hi[1] = ++at[1];
      } else {
        // A comparable record without a partner would mean the engine's
        // blocks left unequal lines outside; keep them as a change.
        u.changed = !(at[0] < end[0] && at[1] < end[1]);
        if (!u.changed && alone(0, at[0]) && alone(1, at[1])) {
          // A pair of lines of their own shares a line with no other unit:
          // it is a group of its own without a change. The first of a run
          // of them closes the groups before it; the rest change nothing,
          // but for file 1's last line, which a hunk after it may need.
          ++at[0];
          ++at[1];
          if (after_lone_pair && !absorbing && at[0] < count(0)) continue;
          u.hi[0] = at[0];
          u.hi[1] = at[1];
          add(u);
          after_lone_pair = true;
          continue;
        }
        for (int f = 0; f < 2; ++f)
          if (at[f] < end[f]) u.hi[f] = ++at[f];
      }
      add(u);
      after_lone_pair = false;
    }
    next[0] = end[0];
    next[1] = end[1];
  }

  // A run of blank records on side f outside the blocks, each alone in its
  // line, is a row of unchanged groups of one record each, like a stretch
  // of lone pairs: after the first, which closes the groups before it, all
  // but the last can be passed over. Leaves at[f] on the last, for the
  // caller to add.
  void pass_blank_run(int f, std::size_t at[2], const std::size_t end[2]) {
    std::size_t j = at[f];
    while (j < end[f] && records[f]->skippable(j)) ++j;
    if (j - at[f] < 3 || !all_alone(f, at[f], j)) return;
    Unit u{{at[0], at[1]}, {at[0], at[1]}, false};
    u.hi[f] = ++at[f];
    add(u);
    after_lone_pair = false;
    at[f] = j - 1;
  }

  // Blank records at the start of a block's side f, in the line of the
  // record before the block, go with what is before, as records outside
  // the blocks: the engine ignores them, and a hunk then need not take in
  // that line. One record stays unless the other side has some.
  void pass_blank_head(int f, std::size_t end, bool other_has_records) {
    while (next[f] < end && (next[f] + 1 < end || other_has_records) && next[f] > 0 &&
           line_of(f, next[f]) == line_of(f, next[f] - 1) && records[f]->skippable(next[f])) {
      Unit u{{next[0], next[1]}, {next[0], next[1]}, false};
      u.hi[f] = ++next[f];
      add(u);
      after_lone_pair = false;
    }
  }

  // A block that is empty on side f sits before record next[f]. Inside a
  // line whose records from there on are all blank, it may as well sit
  // after that line: the blank records go with what is before, as records
  // outside the blocks, and the hunk keeps off a line that both files have,
  // such as a line of 254 characters whose line feed is a record of its
  // own. Only records up to position limit, where the next block starts,
  // may be passed.
  void pass_blank_rest_of_line(int f, LineMap::Position limit) {
    const std::size_t k = next[f];
    if (k == 0 || k >= count(f) || line_of(f, k - 1) != line_of(f, k)) return;
    const std::size_t passable = maps[f]->records_through(limit);
    std::size_t j = k;
    for (; j < count(f) && line_of(f, j) == line_of(f, k); ++j)
      if (!records[f]->skippable(j) || j >= passable) return;
    while (next[f] < j) {
      Unit u{{next[0], next[1]}, {next[0], next[1]}, false};
      u.hi[f] = ++next[f];
      add(u);
    }
    after_lone_pair = false;
  }

  // Whether record i of side f is the only record of its line.
  bool alone(int f, std::size_t i) const {
    return (i == 0 || line_of(f, i - 1) != line_of(f, i)) && (i + 1 >= count(f) || line_of(f, i + 1) != line_of(f, i));
  }

  // The lines of side f that unit u takes in, [first, last]; false when
  // none. An empty side between two pieces of one long line takes in that
  // line, so that a hunk never splits a line.
  bool touches(const Unit& u, int f, std::size_t& first, std::size_t& last) const {
    if (u.lo[f] < u.hi[f]) {
      first = line_of(f, u.lo[f]);
      last = line_of(f, u.hi[f] - 1);
      return true;
    }
    const std::size_t k = u.lo[f];
    if (k > 0 && k < count(f) && line_of(f, k - 1) == line_of(f, k)) {
      first = last = line_of(f, k);
      return true;
    }
    return false;
  }

  // Units join the group that already takes in one of their lines, and so
  // does every group after it, so that groups stay runs of consecutive
  // units. Groups are kept open while a later unit could still join them:
  // only the latest group with lines on a side can share a line with a
  // later unit on that side.
  void add(const Unit& u) {
    std::size_t first[2], last[2];
    bool has[2];
    std::size_t target = absorbing ? open.size() - 1 : SIZE_MAX;
    for (int f = 0; f < 2; ++f) {
      has[f] = touches(u, f, first[f], last[f]);
      if (has[f] && seen[f] && first[f] == last_line[f]) {
        assert(holder[f] >= base);  // still_open kept it
        target = std::min(target, holder[f] - base);
      }
    }
    if (target == SIZE_MAX) {
      Group g{u.changed,
              {false, false},
              {0, 0},
              {0, 0},
              {place_before(0, u.lo[0]), place_before(1, u.lo[1])},
              {offset_before(0, u.lo[0]), offset_before(1, u.lo[1])},
              {false, false},
              {0, 0},
              {0, 0},
              false};
      open.push_back(g);
    } else {
      merge_down_to(target);
      open.back().changed = open.back().changed || u.changed;
    }
    Group& g = open.back();
    for (int f = 0; f < 2; ++f) {
      frontier[f] = u.hi[f];
      if (u.lo[f] < u.hi[f]) {
        if (!g.has_records[f]) g.first_record[f] = u.lo[f];
        g.last_record[f] = u.hi[f] - 1;
        g.has_records[f] = true;
      }
      if (!has[f]) continue;
      if (!g.has_lines[f]) g.first[f] = first[f];
      g.last[f] = last[f];
      g.has_lines[f] = true;
      seen[f] = true;
      last_line[f] = last[f];
      holder[f] = base + open.size() - 1;
    }
    // A hunk that brings in file 2's unterminated last line takes the rest
    // of file 1 too, so that the line stays last.
    if (g.changed && unterminated[1] && g.has_lines[1] && g.last[1] == last_record_line[1]) absorbing = true;
    emit_finished();
  }

  // The same place as an offset into the data: where record k starts, or
  // after the last record's line.
  std::size_t offset_before(int f, std::size_t k) const {
    return k < count(f) ? offset_of(f, k) : (count(f) ? line_end(f, offset_of(f, count(f) - 1)) : 0);
  }

  // Where a side without lines goes: before the line of record k.
  std::size_t place_before(int f, std::size_t k) const {
    return k < count(f) ? line_of(f, k) : (count(f) ? line_of(f, count(f) - 1) + 1 : 0);
  }

  // Merges the open groups from position target (relative to base) to the
  // last into one.
  void merge_down_to(std::size_t target) {
    Group& into = open[target];
    for (std::size_t i = target + 1; i < open.size(); ++i) {
      const Group& g = open[i];
      into.changed = into.changed || g.changed;
      for (int f = 0; f < 2; ++f) {
        if (g.has_records[f]) {
          if (!into.has_records[f]) into.first_record[f] = g.first_record[f];
          into.last_record[f] = g.last_record[f];
          into.has_records[f] = true;
        }
        if (!g.has_lines[f]) continue;
        if (!into.has_lines[f]) into.first[f] = g.first[f];
        into.last[f] = g.last[f];
        into.has_lines[f] = true;
      }
    }
    open.resize(target + 1);
    for (int f = 0; f < 2; ++f)
      if (seen[f] && holder[f] > base + target) holder[f] = base + target;
  }

  // Whether a unit to come can still take in side f's last line taken in:
  // units follow each other, so the next one starts at record frontier[f],
  // and it touches only that record's line or later ones. File 1's
  // unterminated last line stays open for finish().
  bool still_open(int f) const {
    if (!seen[f]) return false;
    if (f == 0 && unterminated[0] && last_line[0] == last_record_line[0]) return true;
    return frontier[f] < count(f) && line_of(f, frontier[f]) == last_line[f];
  }

  void emit_finished() {
    if (absorbing) return;
    std::size_t floor = base + open.size() - 1;  // the last group stays open
    for (int f = 0; f < 2; ++f)
      if (still_open(f)) floor = std::min(floor, holder[f]);
    const std::size_t done = floor - base;
    if (done == 0) return;
    for (std::size_t i = 0; i < done; ++i) emit(open[i]);
    open.erase(open.begin(), open.begin() + static_cast<std::ptrdiff_t>(done));
    base += done;
  }

  void emit(const Group& g) {
    if (!g.changed) return;
    std::size_t b[2], e[2], from[2], to[2];
    for (int f = 0; f < 2; ++f) {
      assert(g.has_lines[f] == g.has_records[f]);
      if (g.has_lines[f]) {
        b[f] = g.first[f];
        e[f] = g.last[f] + 1;
        from[f] = offset_of(f, g.first_record[f]);
        to[f] = line_end(f, offset_of(f, g.last_record[f]));
      } else {
        b[f] = e[f] = g.place[f];
        from[f] = to[f] = g.place_offset[f];
      }
    }
    if (g.takes_cr_tail) {
      e[0] = g.has_lines[0] ? g.last[0] + 2 : g.place[0] + 1;
      to[0] = raw[0].size();
    }
    out.put({b[0], e[0], b[1], e[1], from[0], to[0], from[1], to[1]});
  }

  void finish() {
    // A hunk that adds lines after file 1's unterminated last line also
    // takes that line and its partners, so that it stays last.
    if (!open.empty() && unterminated[0] && seen[0]) {
      const Group& g = open.back();
      if (g.changed && !g.has_lines[0] && g.place[0] == last_record_line[0] + 1 &&
          last_line[0] == last_record_line[0])
        merge_down_to(holder[0] - base);
    }
    // The hunk that ends with file 2's unterminated last line ends file 1
    // too: GNU patch would put a line feed after that line to go on with
    // file 1's carriage returns.
    if (absorbing && cr_tail[0]) open.back().takes_cr_tail = true;
    for (const Group& g : open) emit(g);
    open.clear();
  }

  // Beyond the position of any record.
  static constexpr LineMap::Position kPastEveryRecord = INT64_MAX;

  const RecordTrace* records[2];
  const LineMap* maps[2];
  std::string_view raw[2];
  bool unterminated[2];              // the file's last line with records has no line feed
  bool cr_tail[2];                   // the file ends in carriage returns after a line feed
  std::size_t last_record_line[2];  // the line of the file's last record
  std::size_t next[2] = {0, 0};
  // Open groups; open[i] is group number base + i.
  std::vector<Group> open;
  std::size_t base = 0;
  // Per side: whether any unit took in a line yet, the last such line, and
  // the number of the group that holds it.
  bool seen[2] = {false, false};
  std::size_t last_line[2] = {0, 0};
  std::size_t holder[2] = {0, 0};
  // Per side: where the last unit added ends, so where the next one starts.
  std::size_t frontier[2] = {0, 0};
  bool absorbing = false;
  bool after_lone_pair = false;  // the last unit added was a lone pair
  HunkSink& out;
};

class Collected : public HunkSink {
 public:
  void put(const Hunk& hunk) override { hunks.push_back(hunk); }
  std::vector<Hunk> hunks;
};

}  // namespace

void translate_records(const TDiff& diff, const RecordTrace& trace1, const RecordTrace& trace2, const LineMap& map1,
                       const LineMap& map2, HunkSink& sink) {
  Translator(trace1, trace2, map1, map2, sink).run(diff);
}

std::vector<Hunk> translate_records(const TDiff& diff, const RecordTrace& trace1, const RecordTrace& trace2,
                                    const LineMap& map1, const LineMap& map2) {
  Collected collected;
  translate_records(diff, trace1, trace2, map1, map2, collected);
  return std::move(collected.hunks);
}
