#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include <QPolygon>
#include <QRegion>

#include "compare/DiffGeometry.h"
#include "platform/system/GdiObjects.h"
#include "platform/system/WinGdi.h"
#include "platform/system/WinRegions.h"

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

std::string Dump(const std::array<ConnectorPoint, 4>& p) {
  std::string s;
  for (const ConnectorPoint& q : p) s += "(" + std::to_string(q.x) + "," + std::to_string(q.y) + ")";
  return s;
}

std::string Dump(const ConnectorPolygon& p) {
  std::string s;
  for (int i = 0; i < p.count; ++i)
    s += "(" + std::to_string(p.points[std::size_t(i)].x) + "," + std::to_string(p.points[std::size_t(i)].y) + ")";
  return s;
}

TEST(ConnectorCorners, Cases) {
  const struct {
    const char* what;
    std::int64_t b1, a1, b2, a2, fv1, fv2;
    int lineHeight, leftX, rightX;
    const char* corners;
    int top1 = 0, top2 = 0;
  } cases[] = {
      // Three lines of the left pane to a point of the right one.
      {"worked example", 100, 104, 95, 96, 90, 85, 16, 461, 538,
       "(461,169)(461,220)(538,169)(538,169)"},
      // The same with the panes' first lines drawn below their borders, at
      // y 1 and 3: each side moves down with its own pane's lines.
      {"text below the borders", 100, 104, 95, 96, 90, 85, 16, 461, 538,
       "(461,170)(461,221)(538,172)(538,172)", 1, 3},
      // Lines only in file 2: the left side is a point above line 4.
      {"inserted lines", 3, 4, 3, 6, 0, 0, 16, 10, 20, "(10,50)(10,50)(20,84)(20,50)"},
      // Starting above the view: the top corner lies above the strip.
      {"clipped at the top", 10, 30, 10, 30, 20, 20, 16, 0, 1,
       "(0,-171)(0,152)(1,152)(1,-171)"},
      // Thousands of lines below the view: no wrap to the top.
      {"far below", 0, 3002, 0, 3002, 0, 0, 16, 0, 1, "(0,-1)(0,51016)(1,51016)(1,-1)"},
      // Near INT_MAX / 17 lines: the last row 32 bits hold, then past it.
      {"just within 32 bits", 0, INT_MAX / 17 + 1, 0, 2, 0, 0, 16, 461, 538,
       "(461,-1)(461,2147483638)(538,16)(538,-1)"},
      {"just past 32 bits", 0, INT_MAX / 17 + 2, 0, 2, 0, 0, 16, 461, 538,
       "(461,-1)(461,2147483655)(538,16)(538,-1)"},
      // 4 MB of form-feed lines against a one-line file, as the engine
      // numbers them.
      {"132,000,002 positions", 0, 132000002, 0, 2, 0, 0, 16, 461, 538,
       "(461,-1)(461,2244000016)(538,16)(538,-1)"},
      {"scrolled far past the top", 0, 2, 0, 2, INT_MAX / 17 + 1, 0, 16, 461, 538,
       "(461,-2147483657)(461,-2147483640)(538,16)(538,-1)"},
      // Past what 64 bits hold: the corner stays 2^62 away.
      {"past 64 bits", 0, INT64_MAX, 0, 2, 0, 0, 16, 461, 538,
       "(461,-1)(461,4611686018427387903)(538,16)(538,-1)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Dump(ConnectorCorners(c.b1, c.a1, c.b2, c.a2, c.fv1, c.fv2, c.lineHeight, c.leftX,
                                    c.rightX, c.top1, c.top2)),
              c.corners)
        << c.what;
  }
}

TEST(CutToPointRange, CutsWhereTheEdgesLeaveThePointRange) {
  const struct {
    const char* what;
    std::array<ConnectorPoint, 4> corners;
    const char* polygon;
  } cases[] = {
      {"within the range", {{{461, -1}, {461, 2147483647}, {538, 16}, {538, -2147483648LL}}},
       "(461,-1)(461,2147483647)(538,16)(538,-2147483648)"},
      // The bottom edge leaves the range 3.31 pixels right of the strip's
      // left edge; the left side stops at the last row.
      {"one corner below", {{{461, -1}, {461, 2244000016}, {538, 16}, {538, -1}}},
       "(461,-1)(461,2147483647)(464,2147483647)(538,16)(538,-1)"},
      {"above and below", {{{0, -3000000000}, {0, 3000000000}, {100, 3000000000}, {100, -3000000000}}},
       "(0,-2147483648)(0,2147483647)(100,2147483647)(100,-2147483648)"},
      // A crossing that lands on half a pixel goes away from the corner
      // inside: (2^31 - 1 - 1) / 2 + 0.5 on the way from x 0 to 2.
      {"half a pixel", {{{0, 0}, {0, 1}, {2, 4294967295}, {2, 0}}},
       "(0,0)(0,1)(1,2147483647)(2,2147483647)(2,0)"},
      {"all of it below", {{{0, 3000000000}, {0, 4000000000}, {10, 4000000000}, {10, 3000000000}}}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Dump(CutToPointRange(c.corners)), c.polygon) << c.what;
}

// A band two thousand million pixels wide whose edges slope by 2: its far
// corners lie past the point range. Where the device shows it, the region
// made of the cut polygon is the band itself, as the same edges give it
// with near corners; moving the far corners into the range instead would
// halve the slope.
TEST(CutToPointRange, TheBandKeepsItsSlope) {
  const auto corners = ConnectorCorners(0, 6, 2000000000, 2000000006, 0, 0, 1, 0, 2000000000, 0, 0);
  ASSERT_EQ(Dump(corners), "(0,-1)(0,9)(2000000000,4000000009)(2000000000,3999999999)");
  const ConnectorPolygon cut = CutToPointRange(corners);
  HRGN region = CreatePolygonRgn(cut.points.data(), cut.count, ALTERNATE);
  ASSERT_TRUE(region);
  const QRegion window(-50, -100, 200, 200);
  const QRegion expected = QRegion(QPolygon({QPoint(0, -1), QPoint(0, 9), QPoint(100, 209), QPoint(100, 199)}),
                                   Qt::OddEvenFill) &
                           window;
  ASSERT_FALSE(expected.isEmpty());
  EXPECT_EQ(FindGdiObject(region)->region & window, expected);
  DeleteObject(region);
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
