// A width and height in pixels.
#pragma once

class TSize {
 public:
  TSize() = default;
  TSize(int cx_, int cy_) : cx(cx_), cy(cy_) {}
  bool operator==(const TSize& o) const { return cx == o.cx && cy == o.cy; }

  int cx = 0;
  int cy = 0;
};
