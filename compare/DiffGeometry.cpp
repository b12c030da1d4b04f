#include "compare/DiffGeometry.h"

#include <cassert>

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

std::array<POINT, 4> ConnectorCorners(std::int64_t before1, std::int64_t after1, std::int64_t before2,
                                      std::int64_t after2, std::int64_t fv1, std::int64_t fv2,
                                      int lineHeight, int leftX, int rightX) {
  const std::int64_t h = lineHeight + 1;
  const auto y = [h](std::int64_t lines) { return LONG(h * lines - 1); };
  return {{{leftX, y(before1 - fv1)},
           {leftX, y(after1 - fv1 - 1)},
           {rightX, y(after2 - fv2 - 1)},
           {rightX, y(before2 - fv2)}}};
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
