#include "cli/HunkTranslator.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <numeric>

namespace {

using Records = std::vector<RecordTrace::Record>;

// A stretch of records taken together: an engine block, one matched pair,
// or one blank record outside the blocks. Per side, the records
// [lo, hi) in file order; an empty side sits before record lo.
struct Unit {
  std::size_t lo[2], hi[2];
  bool changed;
};

class Translator {
 public:
  Translator(const RecordTrace& one, const RecordTrace& two) : records{&one.records, &two.records} {
    const std::string* raw[2] = {&one.raw, &two.raw};
    for (int f = 0; f < 2; ++f) {
      unterminated[f] = !raw[f]->empty() && raw[f]->back() != '\n';
      lines_of[f] = static_cast<std::size_t>(std::count(raw[f]->begin(), raw[f]->end(), '\n')) + unterminated[f];
    }
  }

  std::vector<Hunk> run(const TDiff& diff) {
    for (const DiffRec* rec = diff.First(); rec; rec = diff.Next(rec)) {
      equal_region(rec->before1, rec->before2);
      const std::size_t end1 = first_after(0, rec->after1 - 1);
      const std::size_t end2 = first_after(1, rec->after2 - 1);
      units.push_back({{next[0], next[1]}, {end1, end2}, true});
      next[0] = end1;
      next[1] = end2;
    }
    equal_region(INT_MAX, INT_MAX);
    join_units_sharing_lines();
    return hunks();
  }

 private:
  std::size_t count(int f) const { return records[f]->size(); }
  std::size_t raw(int f, std::size_t i) const { return static_cast<std::size_t>((*records[f])[i].raw_line); }

  // The first record of side f from next[f] on whose position exceeds limit.
  std::size_t first_after(int f, int limit) const {
    std::size_t i = next[f];
    while (i < count(f) && (*records[f])[i].position <= limit) ++i;
    return i;
  }

  // The records outside the blocks up to the given positions: comparable
  // ones pair up in order, since the engine found them equal one by one;
  // blank ones stand alone.
  void equal_region(int limit1, int limit2) {
    const std::size_t end[2] = {first_after(0, limit1), first_after(1, limit2)};
    std::size_t at[2] = {next[0], next[1]};
    auto blank = [&](int f) { return at[f] < end[f] && (*records[f])[at[f]].skippable; };
    while (at[0] < end[0] || at[1] < end[1]) {
      Unit u{{at[0], at[1]}, {at[0], at[1]}, false};
      if (blank(0)) {
        u.hi[0] = ++at[0];
      } else if (blank(1)) {
        u.hi[1] = ++at[1];
      } else {
        // A comparable record without a partner would mean the engine's
        // blocks left unequal lines outside; keep them as a change.
        u.changed = !(at[0] < end[0] && at[1] < end[1]);
        for (int f = 0; f < 2; ++f)
          if (at[f] < end[f]) u.hi[f] = ++at[f];
      }
      units.push_back(u);
    }
    next[0] = end[0];
    next[1] = end[1];
  }

  // The lines of side f that unit u takes in, [first, last]; false when
  // none. An empty side between two pieces of one long line takes in that
  // line, so that a hunk never splits a line.
  bool touches(const Unit& u, int f, std::size_t& first, std::size_t& last) const {
    if (u.lo[f] < u.hi[f]) {
      first = raw(f, u.lo[f]);
      last = raw(f, u.hi[f] - 1);
      return true;
    }
    const std::size_t k = u.lo[f];
    if (k > 0 && k < count(f) && raw(f, k - 1) == raw(f, k)) {
      first = last = raw(f, k);
      return true;
    }
    return false;
  }

  std::size_t root(std::size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  }

  void join_units_sharing_lines() {
    parent.resize(units.size());
    std::iota(parent.begin(), parent.end(), std::size_t{0});
    for (int f = 0; f < 2; ++f) {
      bool any = false;
      std::size_t last_line = 0, last_unit = 0;
      for (std::size_t i = 0; i < units.size(); ++i) {
        std::size_t first, last;
        if (!touches(units[i], f, first, last)) continue;
        assert(!any || first >= last_line);
        if (any && first == last_line) parent[root(i)] = root(last_unit);
        any = true;
        last_line = last;
        last_unit = i;
      }
    }
  }

  // Groups of units: the units joined by shared lines, widened to runs of
  // consecutive units. Each group with a change is one hunk.
  std::vector<Hunk> hunks() {
    std::vector<std::size_t> reach(units.size(), 0);
    for (std::size_t i = 0; i < units.size(); ++i) reach[root(i)] = std::max(reach[root(i)], i);
    std::vector<Group> groups;
    for (std::size_t start = 0; start < units.size();) {
      Group g{start, reach[root(start)], false};
      for (std::size_t j = start; j <= g.end; ++j) {
        g.end = std::max(g.end, reach[root(j)]);
        g.changed = g.changed || units[j].changed;
      }
      groups.push_back(g);
      start = g.end + 1;
    }
    keep_unterminated_lines_last(groups);
    std::vector<Hunk> out;
    for (const Group& g : groups)
      if (g.changed) out.push_back(hunk_of(g.start, g.end));
    return out;
  }

  struct Group {
    std::size_t start, end;  // units [start, end]
    bool changed;
  };

  // Whether a unit of [start, end] takes in line `line` of side f.
  bool group_touches(const Group& g, int f, std::size_t line) const {
    for (std::size_t j = g.start; j <= g.end; ++j) {
      std::size_t first, last;
      if (touches(units[j], f, first, last) && first <= line && line <= last) return true;
    }
    return false;
  }

  static void merge(std::vector<Group>& groups, std::size_t from, std::size_t to) {
    groups[from].end = groups[to].end;
    for (std::size_t i = from + 1; i <= to; ++i) groups[from].changed = groups[from].changed || groups[i].changed;
    groups.erase(groups.begin() + from + 1, groups.begin() + to + 1);
  }

  // A line without a line feed must stay the last line of the result.
  // When a hunk brings in file 2's unterminated last line, it also takes
  // the rest of file 1 (blank lines only, the engine having matched
  // everything else). When a hunk adds lines after file 1's unterminated
  // last line, it also takes that line and its partners.
  void keep_unterminated_lines_last(std::vector<Group>& groups) const {
    if (unterminated[1] && lines_of[1] > 0) {
      for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i].changed && group_touches(groups[i], 1, lines_of[1] - 1)) {
          merge(groups, i, groups.size() - 1);
          break;
        }
    }
    if (unterminated[0] && lines_of[0] > 0 && !groups.empty()) {
      const std::size_t last = groups.size() - 1;
      const Group& g = groups[last];
      const Hunk h = hunk_of(g.start, g.end);
      if (g.changed && h.begin1 == h.end1 && h.begin1 == lines_of[0]) {
        for (std::size_t i = last; i-- > 0;)
          if (group_touches(groups[i], 0, lines_of[0] - 1)) {
            merge(groups, i, last);
            break;
          }
      }
    }
  }

  Hunk hunk_of(std::size_t start, std::size_t end) const {
    std::size_t begin_line[2], end_line[2];
    for (int f = 0; f < 2; ++f) {
      bool any = false;
      for (std::size_t j = start; j <= end; ++j) {
        std::size_t first, last;
        if (!touches(units[j], f, first, last)) continue;
        if (!any) begin_line[f] = first;
        end_line[f] = last + 1;
        any = true;
      }
      if (!any) {
        // No line of this side: the hunk goes before the next record's line.
        const std::size_t k = units[start].lo[f];
        const std::size_t place = k < count(f) ? raw(f, k) : (count(f) ? raw(f, count(f) - 1) + 1 : 0);
        begin_line[f] = end_line[f] = place;
      }
    }
    return {begin_line[0], end_line[0], begin_line[1], end_line[1]};
  }

  const Records* records[2];
  bool unterminated[2];     // the file's data does not end in a line feed
  std::size_t lines_of[2];  // lines of the file, as diff counts them
  std::size_t next[2] = {0, 0};
  std::vector<Unit> units;
  std::vector<std::size_t> parent;
};

}  // namespace

std::vector<Hunk> translate_records(const TDiff& diff, const RecordTrace& trace1, const RecordTrace& trace2) {
  return Translator(trace1, trace2).run(diff);
}
