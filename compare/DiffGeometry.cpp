#include "compare/DiffGeometry.h"

#include <cassert>
#include <cstdint>
#include <limits>

std::int64_t CenterRangeDelta(std::int64_t firstVisible, std::int64_t lineCount, int clientHeight,
                              int lineHeight, std::int64_t first, std::int64_t after) {
  assert(lineHeight > 0);
  const std::int64_t top = firstVisible + 1;  // 1-based number of the first visible line
  const std::int64_t bottom = clientHeight / lineHeight + top - 2;
  const std::int64_t span = after - first;
  const std::int64_t room = bottom - top;
  std::int64_t delta = span > room ? first - top : (first + span / 2) - (top + room / 2);
  if (top + delta < 1) delta = 1 - top;
  if (lineCount <= top + delta) delta = lineCount - bottom - 2;
  return delta;
}

namespace {

// How far from the view a corner is taken to lie at most. A farther one
// would overflow 64 bits; held here, an edge's crossing with the border of
// the POINT range (2^31 away at most) moves by less than
// strip width * 2^32 / 2^62 pixels, nothing for any strip a screen shows.
constexpr std::int64_t kFarthestCorner = std::int64_t(1) << 62;

// What a POINT's coordinates hold.
constexpr std::int64_t kPointMin = std::numeric_limits<LONG>::min();
constexpr std::int64_t kPointMax = std::numeric_limits<LONG>::max();

}  // namespace

std::array<ConnectorPoint, 4> ConnectorCorners(std::int64_t before1, std::int64_t after1,
                                               std::int64_t before2, std::int64_t after2,
                                               std::int64_t fv1, std::int64_t fv2, int lineHeight,
                                               int leftX, int rightX, int top1, int top2) {
  const std::int64_t h = std::int64_t(lineHeight) + 1;
  const auto y = [h](std::int64_t lines, int top) {
    std::int64_t pixels;
    if (__builtin_mul_overflow(h, lines, &pixels) || pixels > kFarthestCorner || pixels < -kFarthestCorner)
      pixels = (lines < 0) == (h < 0) ? kFarthestCorner : -kFarthestCorner;
    return pixels + top - 1;
  };
  return {{{leftX, y(before1 - fv1, top1)},
           {leftX, y(after1 - fv1 - 1, top1)},
           {rightX, y(after2 - fv2 - 1, top2)},
           {rightX, y(before2 - fv2, top2)}}};
}

// Sutherland-Hodgman against the two rows that bound the POINT range, on
// 64-bit points. Each crossing is worked out on the edge itself (in 128
// bits: the width of the strip times a height of up to 2^63), so the part
// of the band that can be drawn is the band itself, not one whose far
// corner was moved in and whose edges therefore slope otherwise.
ConnectorPolygon CutToPointRange(const std::array<ConnectorPoint, 4>& corners) {
  std::array<ConnectorPoint, 8> a{}, b{};
  int n = 0;
  for (const ConnectorPoint& p : corners) a[std::size_t(n++)] = p;
  const auto cut = [&](auto inside, std::int64_t edge) {
    // The point at y = edge on the segment p-q, which crosses it.
    const auto cross = [edge](ConnectorPoint p, ConnectorPoint q) {
      const __int128 num = __int128(q.x - p.x) * (__int128(edge) - p.y);
      const __int128 den = __int128(q.y) - p.y;
      // To the nearest whole pixel, halves away from zero.
      __int128 quotient = num / den;
      const __int128 rest = num % den;
      if (2 * (rest < 0 ? -rest : rest) >= (den < 0 ? -den : den)) quotient += (num < 0) != (den < 0) ? -1 : 1;
      return ConnectorPoint{p.x + std::int64_t(quotient), edge};
    };
    int m = 0;
    for (int i = 0; i < n; ++i) {
      const ConnectorPoint prev = a[std::size_t((i + n - 1) % n)], cur = a[std::size_t(i)];
      if (inside(cur)) {
        if (!inside(prev)) b[std::size_t(m++)] = cross(prev, cur);
        b[std::size_t(m++)] = cur;
      } else if (inside(prev)) {
        b[std::size_t(m++)] = cross(prev, cur);
      }
    }
    a = b;
    n = m;
  };
  cut([](ConnectorPoint p) { return p.y >= kPointMin; }, kPointMin);
  cut([](ConnectorPoint p) { return p.y <= kPointMax; }, kPointMax);
  ConnectorPolygon out{};
  out.count = n;
  for (int i = 0; i < n; ++i) {
    assert(a[std::size_t(i)].x >= kPointMin && a[std::size_t(i)].x <= kPointMax);
    out.points[std::size_t(i)] = {LONG(a[std::size_t(i)].x), LONG(a[std::size_t(i)].y)};
  }
  return out;
}

bool ConnectorAboveView(std::int64_t before1, std::int64_t after1, std::int64_t before2,
                        std::int64_t after2, std::int64_t fv1, std::int64_t fv2) {
  return (before1 < fv1 && after1 < fv1) || (before2 < fv2 && after2 < fv2);
}

bool ConnectorInView(std::int64_t before1, std::int64_t after1, std::int64_t before2, std::int64_t after2,
                     std::int64_t fv1, std::int64_t fv2, int rows) {
  const std::int64_t last1 = rows + fv1 - 2;
  const std::int64_t last2 = rows + fv2 - 2;
  return (before1 <= last1 && after1 >= fv1) || (before2 <= last2 && after2 >= fv2);
}
