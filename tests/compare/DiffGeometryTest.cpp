#include <gtest/gtest.h>

#include "compare/DiffGeometry.h"

namespace {

struct CenterCase {
  const char* what;
  int firstVisible, lineCount, clientHeight, lineHeight, first, after;
  int delta;
};

TEST(CenterRangeDelta, Cases) {
  const CenterCase cases[] = {
      // 25 rows; lines 100..102 come to rows 10..12 of the view.
      {"centred", 0, 300, 400, 16, 100, 104, 90},
      // Near the top: never above the first line.
      {"near the top", 0, 300, 400, 16, 3, 5, 0},
      {"at the very top", 50, 300, 400, 16, 0, 2, -50},
      // Taller than the view: the line above the block comes to the top.
      {"taller than the view", 0, 300, 400, 16, 100, 140, 99},
      {"taller, scrolled", 120, 300, 400, 16, 100, 140, -21},
      // Before the first size event the view has no rows.
      {"no client height yet", 0, 300, 0, 16, 100, 104, 99},
      {"no client height, top", 0, 300, 0, 16, 1, 3, 0},
      // Already centred: no movement.
      {"already centred", 90, 300, 400, 16, 100, 104, 0},
      // A new top past the end of the text falls back on the line count.
      {"past the end", 0, 50, 400, 16, 55, 90, 50 - 24 - 2},
      // Far beyond 16 bits of pixels and lines: no wrap.
      {"deep in a long file", 0, 60000, 400, 16, 40000, 40004, 40002 - 12},
      {"tall screen", 0, 60000, 40000, 16, 30000, 30004, 30002 - (1 + 2499 / 2)},
  };
  for (const CenterCase& c : cases) {
    EXPECT_EQ(CenterRangeDelta(c.firstVisible, c.lineCount, c.clientHeight, c.lineHeight, c.first,
                               c.after),
              c.delta)
        << c.what;
  }
}

std::string Dump(const std::array<POINT, 4>& p) {
  std::string s;
  for (const POINT& q : p) s += "(" + std::to_string(q.x) + "," + std::to_string(q.y) + ")";
  return s;
}

TEST(ConnectorCorners, Cases) {
  const struct {
    const char* what;
    int b1, a1, b2, a2, fv1, fv2, lineHeight, leftX, rightX;
    const char* corners;
  } cases[] = {
      // Three lines of the left pane to a point of the right one.
      {"worked example", 100, 104, 95, 96, 90, 85, 16, 461, 538,
       "(461,169)(461,220)(538,169)(538,169)"},
      // Lines only in file 2: the left side is a point above line 4.
      {"inserted lines", 3, 4, 3, 6, 0, 0, 16, 10, 20, "(10,50)(10,50)(20,84)(20,50)"},
      // Starting above the view: the top corner lies above the strip.
      {"clipped at the top", 10, 30, 10, 30, 20, 20, 16, 0, 1,
       "(0,-171)(0,152)(1,152)(1,-171)"},
      // Thousands of lines below the view: no wrap to the top.
      {"far below", 0, 3002, 0, 3002, 0, 0, 16, 0, 1, "(0,-1)(0,51016)(1,51016)(1,-1)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Dump(ConnectorCorners(c.b1, c.a1, c.b2, c.a2, c.fv1, c.fv2, c.lineHeight, c.leftX,
                                    c.rightX)),
              c.corners)
        << c.what;
  }
}

TEST(ConnectorVisibility, AboveAndInView) {
  // 25 rows from line 90 in the left pane and 85 in the right.
  const int fv1 = 90, fv2 = 85, rows = 25;
  const struct {
    const char* what;
    int b1, a1, b2, a2;
    bool above, inView;
  } cases[] = {
      {"in view in both", 100, 104, 95, 96, false, true},
      {"above the left view only", 80, 85, 88, 95, true, true},
      {"above both", 10, 12, 10, 12, true, false},
      {"ends right at the left top", 88, 90, 86, 88, false, true},
      {"below both", 200, 202, 200, 202, false, false},
      {"at the last row of the left pane", 113, 115, 140, 141, false, true},
      {"one below the last row", 114, 116, 140, 141, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConnectorAboveView(c.b1, c.a1, c.b2, c.a2, fv1, fv2), c.above) << c.what;
    EXPECT_EQ(ConnectorInView(c.b1, c.a1, c.b2, c.a2, fv1, fv2, rows), c.inView) << c.what;
  }
}

}  // namespace
