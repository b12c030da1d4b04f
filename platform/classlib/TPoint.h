// A point in pixels: a POINT with a constructor.
#pragma once

#include "platform/types/WinTypes.h"

class TPoint : public POINT {
 public:
  TPoint() : POINT{0, 0} {}
  TPoint(int x_, int y_) : POINT{x_, y_} {}
  bool operator==(const TPoint& o) const { return x == o.x && y == o.y; }
};
