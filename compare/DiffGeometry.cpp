#include "compare/DiffGeometry.h"

#include <cassert>

int CenterRangeDelta(int firstVisible, int lineCount, int clientHeight, int lineHeight, int first,
                     int after) {
  assert(lineHeight > 0);
  const int top = firstVisible + 1;  // 1-based number of the first visible line
  const int bottom = clientHeight / lineHeight + top - 2;
  const int span = after - first;
  const int room = bottom - top;
  int delta = span > room ? first - top : (first + span / 2) - (top + room / 2);
  if (top + delta < 1) delta = 1 - top;
  if (lineCount <= top + delta) delta = lineCount - bottom - 2;
  return delta;
}

std::array<POINT, 4> ConnectorCorners(int before1, int after1, int before2, int after2, int fv1,
                                      int fv2, int lineHeight, int leftX, int rightX) {
  const int h = lineHeight + 1;
  return {{{leftX, h * (before1 - fv1) - 1},
           {leftX, h * (after1 - fv1 - 1) - 1},
           {rightX, h * (after2 - fv2 - 1) - 1},
           {rightX, h * (before2 - fv2) - 1}}};
}

bool ConnectorAboveView(int before1, int after1, int before2, int after2, int fv1, int fv2) {
  return (before1 < fv1 && after1 < fv1) || (before2 < fv2 && after2 < fv2);
}

bool ConnectorInView(int before1, int after1, int before2, int after2, int fv1, int fv2,
                     int rows) {
  const int last1 = rows + fv1 - 2;
  const int last2 = rows + fv2 - 2;
  return (before1 <= last1 && after1 >= fv1) || (before2 <= last2 && after2 >= fv2);
}
