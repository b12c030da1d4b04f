#include "engine/LineMap.h"

#include <algorithm>
#include <cassert>

void LineMap::add(Position position, Line line, bool feed_only) {
  assert(position > last_position);
  assert(count == 0 ? line == 0 : (line == last_line || line == last_line + 1));
  const bool lone = feed_only && count > 0 && line == last_line;
  bool extends = count > 0 && !lone && line == last_line + 1;
  if (extends) {
    // The run's second record sets its stride; later ones must keep it.
    Run& run = runs.back();
    if (count - run.index == 1)
      run.stride = position - last_position;
    else
      extends = position - last_position == run.stride;
  }
  if (!extends) runs.push_back({count, position, line, 1, lone});
  ++count;
  last_position = position;
  last_line = line;
}

std::size_t LineMap::records_through(Position p) const {
  // The last run that starts at or before p; its records run on from its
  // position one by one.
  const auto after = std::upper_bound(runs.begin(), runs.end(), p,
                                      [](Position q, const Run& r) { return q < r.position; });
  if (after == runs.begin()) return 0;
  const Run& run = *(after - 1);
  const std::size_t end = after == runs.end() ? count : after->index;
  const auto within = static_cast<std::size_t>((p - run.position) / run.stride) + 1;
  return run.index + std::min(within, end - run.index);
}

std::size_t LineMap::run_holding(std::size_t i) const {
  assert(i < count);
  const auto holds = [&](std::size_t r) {
    return runs[r].index <= i && (r + 1 == runs.size() || i < runs[r + 1].index);
  };
  if (hint < runs.size()) {
    if (holds(hint)) return hint;
    if (hint + 1 < runs.size() && holds(hint + 1)) return hint = hint + 1;
    if (hint > 0 && holds(hint - 1)) return hint = hint - 1;
  }
  const auto after = std::upper_bound(runs.begin(), runs.end(), i,
                                      [](std::size_t k, const Run& r) { return k < r.index; });
  hint = static_cast<std::size_t>(after - runs.begin()) - 1;
  return hint;
}

LineMap::Line LineMap::line_of(std::size_t i) const {
  const Run& run = runs[run_holding(i)];
  return run.line + static_cast<Line>(i - run.index);
}

bool LineMap::lone_feed(std::size_t i) const {
  const Run& run = runs[run_holding(i)];
  return run.starts_with_lone_feed && run.index == i;
}

LineMap::Lines LineMap::block(Position before, Position after) const {
  assert(before < after);
  std::size_t first = records_through(before);
  const std::size_t end = std::max(first, records_through(after - 1));
  if (first < end && lone_feed(first)) ++first;
  if (first < end) return {line_of(first), line_of(end - 1) + 1};
  // Record first - 1 is the last at or before `before` (or the lone line
  // feed passed over, which shares its line).
  const Line place = first == 0 ? 0 : line_of(first - 1) + 1;
  return {place, place};
}

LineMap::Bounds LineMap::bounds(Position before, Position after) const {
  const Lines lines = block(before, after);
  return {lines.begin, lines.end + 1};
}
