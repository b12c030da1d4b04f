// Units into groups: a unit joins the open group that takes in one of its
// lines, and groups that no later unit can join are finished.
#include "cli/HunkTranslation.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace hunk_translation {

bool Translator::touches(const Unit& u, int f, std::size_t& first, std::size_t& last) const {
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

void Translator::add(const Unit& u) {
  std::size_t first[2], last[2];
  bool has[2];
  std::size_t target = absorbing ? open.size() - 1 : SIZE_MAX;
  for (int f = 0; f < 2; ++f) {
    has[f] = touches(u, f, first[f], last[f]);
    // Units arrive in file order, so the only line already taken in that this one can share is the
    // latest, and comparing its first line is enough.
    if (has[f] && seen[f] && first[f] == last_line[f]) {
      assert(holder[f] >= base);  // still_open kept it
      // When the sides point to different groups the earlier one wins, and the merge then brings
      // in the other.
      target = std::min(target, holder[f] - base);
    }
  }
  if (target == SIZE_MAX) {
    // The places are recorded now because emit needs them if a side never gains a line.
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
    // Set even for an empty side, since still_open reads from it where the next unit begins.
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

std::size_t Translator::offset_before(int f, std::size_t k) const {
  // Past the last record the offset is the end of that record's line, or 0 in a file without
  // records.
  return k < count(f) ? offset_of(f, k) : (count(f) ? line_end(f, offset_of(f, count(f) - 1)) : 0);
}

std::size_t Translator::place_before(int f, std::size_t k) const {
  return k < count(f) ? line_of(f, k) : (count(f) ? line_of(f, count(f) - 1) + 1 : 0);
}

void Translator::merge_down_to(std::size_t target) {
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
  // Holders of merged groups must follow them: with base 10 and target 2, a holder of 14 becomes
  // 12.
  for (int f = 0; f < 2; ++f)
    if (seen[f] && holder[f] > base + target) holder[f] = base + target;
}

bool Translator::still_open(int f) const {
  if (!seen[f]) return false;
  if (f == 0 && unterminated[0] && last_line[0] == last_record_line[0]) return true;
  // The line can be joined again only if the next record still lies in it.
  return frontier[f] < count(f) && line_of(f, frontier[f]) == last_line[f];
}

void Translator::emit_finished() {
  if (absorbing) return;
  // With base 10 and four open groups the floor starts at 13. If a line held by group 11 is still
  // open, it drops to 11, so only group 10 is emitted and base becomes 11.
  std::size_t floor = base + open.size() - 1;  // the last group stays open
  for (int f = 0; f < 2; ++f)
    if (still_open(f)) floor = std::min(floor, holder[f]);
  const std::size_t done = floor - base;
  if (done == 0) return;
  for (std::size_t i = 0; i < done; ++i) emit(open[i]);
  open.erase(open.begin(), open.begin() + static_cast<std::ptrdiff_t>(done));
  base += done;
}

}  // namespace hunk_translation
