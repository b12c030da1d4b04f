// Records into units: the engine's blocks, the matched pairs and the blank
// records outside them, with blank records at a block's edge moved out of it.
#include "cli/HunkTranslation.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace hunk_translation {

bool Translator::all_alone(int f, std::size_t i, std::size_t j) const {
  if (i == j) return true;
  return line_of(f, j - 1) - line_of(f, i) == j - 1 - i && (i == 0 || line_of(f, i - 1) != line_of(f, i)) &&
         (j >= count(f) || line_of(f, j) != line_of(f, j - 1));
}

void Translator::pass_comparable(int f, std::size_t& at, std::size_t n) const {
  for (; n > 0; ++at)
    if (!records[f]->skippable(at)) --n;
}

std::size_t Translator::comparable_in(int f, std::size_t i, std::size_t j) const {
  std::size_t n = 0;
  for (; i < j; ++i) n += !records[f]->skippable(i);
  return n;
}

void Translator::equal_region(LineMap::Position limit1, LineMap::Position limit2) {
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

void Translator::pass_blank_run(int f, std::size_t at[2], const std::size_t end[2]) {
  std::size_t j = at[f];
  while (j < end[f] && records[f]->skippable(j)) ++j;
  if (j - at[f] < 3 || !all_alone(f, at[f], j)) return;
  Unit u{{at[0], at[1]}, {at[0], at[1]}, false};
  u.hi[f] = ++at[f];
  add(u);
  after_lone_pair = false;
  at[f] = j - 1;
}

void Translator::pass_blank_head(int f, std::size_t end, bool other_has_records) {
  while (next[f] < end && (next[f] + 1 < end || other_has_records) && next[f] > 0 &&
         line_of(f, next[f]) == line_of(f, next[f] - 1) && records[f]->skippable(next[f])) {
    Unit u{{next[0], next[1]}, {next[0], next[1]}, false};
    u.hi[f] = ++next[f];
    add(u);
    after_lone_pair = false;
  }
}

void Translator::pass_blank_rest_of_line(int f, LineMap::Position limit) {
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

bool Translator::alone(int f, std::size_t i) const {
  return (i == 0 || line_of(f, i - 1) != line_of(f, i)) && (i + 1 >= count(f) || line_of(f, i + 1) != line_of(f, i));
}

}  // namespace hunk_translation
