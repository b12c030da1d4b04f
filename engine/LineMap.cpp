#include "engine/LineMap.h"

#include <algorithm>
#include <cassert>

void LineMap::add(Position position, Line line, bool feed_only) {
  assert(position > last_position);
  assert(count == 0 ? line == 0 : (line == last_line || line == last_line + 1));
  assert(count < UINT32_MAX);
  if (count > 0 && line == last_line) {
    continuations.push_back(static_cast<std::uint32_t>(count));
    if (feed_only) lone_feeds.push_back(static_cast<std::uint32_t>(count));
  }
  bool extends = count > 0;
  if (extends) {
    // The run's second record sets its stride; later ones must keep it.
    Run& run = runs.back();
    if (count - run.index == 1)
      run.stride = position - last_position;
    else
      extends = position - last_position == run.stride;
  }
  if (!extends) runs.push_back({count, position, 1});
  ++count;
  last_position = position;
  last_line = line;
}

std::size_t LineMap::records_through(Position p) const {
  // The last run that starts at or before p; its records run on from its
  // position stride by stride.
  const auto after = std::upper_bound(runs.begin(), runs.end(), p,
                                      [](Position q, const Run& r) { return q < r.position; });
  if (after == runs.begin()) return 0;
  const Run& run = *(after - 1);
  const std::size_t end = after == runs.end() ? count : after->index;
  const auto within = static_cast<std::size_t>((p - run.position) / run.stride) + 1;
  return run.index + std::min(within, end - run.index);
}

std::size_t LineMap::continuations_through(std::size_t i) const {
  assert(i < count);
  // k continuations are at or before i when the k-th (from 1) is and the
  // next is not.
  const auto fits = [&](std::size_t k) {
    return k <= continuations.size() && (k == 0 || continuations[k - 1] <= i) &&
           (k == continuations.size() || continuations[k] > i);
  };
  if (fits(hint)) return hint;
  if (fits(hint + 1)) return ++hint;
  hint = static_cast<std::size_t>(std::upper_bound(continuations.begin(), continuations.end(), i) -
                                  continuations.begin());
  return hint;
}

LineMap::Line LineMap::line_of(std::size_t i) const {
  return static_cast<Line>(i - continuations_through(i));
}

bool LineMap::lone_feed(std::size_t i) const {
  assert(i < count);
  return std::binary_search(lone_feeds.begin(), lone_feeds.end(), static_cast<std::uint32_t>(i));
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
