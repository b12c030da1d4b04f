// GDI brushes in the handle table, the failure switch, text metrics.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPolygon>
#include <QRegion>
#include <vector>

#include "platform/system/GdiObjects.h"
#include "platform/classlib/TWindowDC.h"
#include "platform/system/WinGdi.h"
#include "platform/system/WinRegions.h"
#include "platform/widgets/ProgramFonts.h"

namespace {

class Gdi : public ::testing::Test {
 protected:
  void TearDown() override { DisarmGdiFailure(); }
};

TEST_F(Gdi, SolidBrushesHoldTheirColourUntilDeleted) {
  int before = GdiObjectCount();
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
  ASSERT_TRUE(red && black);
  EXPECT_NE(red, black);
  ASSERT_TRUE(FindGdiObject(red));
  EXPECT_EQ(FindGdiObject(red)->kind, TGdiObject::Brush);
  EXPECT_EQ(FindGdiObject(red)->color, QColor(255, 0, 0));
  EXPECT_EQ(FindGdiObject(black)->color, QColor(0, 0, 0));
  EXPECT_EQ(GdiObjectCount(), before + 2);
  EXPECT_TRUE(DeleteObject(red));
  EXPECT_FALSE(DeleteObject(red)) << "a deleted handle is gone for good";
  EXPECT_FALSE(FindGdiObject(red));
  EXPECT_FALSE(DeleteObject(nullptr));
  EXPECT_TRUE(DeleteObject(black));
  EXPECT_EQ(GdiObjectCount(), before);
  // Handles are not reused: a stale one never names a new object.
  HBRUSH again = CreateSolidBrush(RGB(1, 2, 3));
  EXPECT_NE(again, red);
  EXPECT_NE(again, black);
  DeleteObject(again);
}

TEST_F(Gdi, ArmedFailureHitsExactlyTheChosenCall) {
  for (int skip : {0, 1, 2}) {
    SCOPED_TRACE(skip);
    FailGdiCallForTesting(skip);
    HBRUSH b[4];
    for (HBRUSH& h : b) h = CreateSolidBrush(RGB(9, 9, 9));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(b[i] == nullptr, i == skip) << i;
    for (HBRUSH h : b) {
      if (!h) continue;
      EXPECT_TRUE(DeleteObject(h));
    }
  }
  // Every GDI call counts, not only brushes.
  HBRUSH brush = CreateSolidBrush(RGB(1, 1, 1));
  FailGdiCallForTesting(0);
  EXPECT_FALSE(DeleteObject(brush));
  EXPECT_TRUE(FindGdiObject(brush)) << "a failed call changes nothing";
  EXPECT_TRUE(DeleteObject(brush));
  FailGdiCallForTesting(0);
  DisarmGdiFailure();
  HBRUSH fine = CreateSolidBrush(RGB(1, 1, 1));
  EXPECT_TRUE(fine);
  DeleteObject(fine);
}

TEST_F(Gdi, ScreenContextMeasuresThePanesFont) {
  TWindowDC dc(nullptr);
  ASSERT_TRUE(dc.GetHDC());
  TEXTMETRIC tm{};
  ASSERT_TRUE(dc.GetTextMetrics(tm));
  QFontMetrics fm(program_fonts::PaneFont());
  EXPECT_EQ(tm.tmHeight, fm.ascent() + fm.descent());
  EXPECT_EQ(tm.tmAscent, fm.ascent());
  EXPECT_EQ(tm.tmExternalLeading, std::max(fm.leading(), 0));
  EXPECT_GE(tm.tmExternalLeading, 0);
  EXPECT_GT(tm.tmHeight, 0);
  EXPECT_EQ(tm.tmAveCharWidth, fm.averageCharWidth());
}

TEST_F(Gdi, FailedTextMetricsLeaveTheRecordAlone) {
  TWindowDC dc(nullptr);
  TEXTMETRIC tm{};
  tm.tmHeight = -7;
  FailGdiCallForTesting(0);
  EXPECT_FALSE(dc.GetTextMetrics(tm));
  EXPECT_EQ(tm.tmHeight, -7);
  EXPECT_FALSE(GetTextMetrics(nullptr, &tm));
}

// Polygons reaching far outside any device still make their region: what
// falls in a device-sized window is what the same edges give when the far
// corners are brought near (a region Qt makes without trouble).
TEST_F(Gdi, FarReachingPolygonsFillWhatIsInView) {
  struct Case {
    const char* name;
    std::vector<POINT> far, near;
  } cases[] = {
      {"tall rectangle", {{10, -5}, {10, 200000}, {50, 200000}, {50, -5}},
       {{10, -5}, {10, 1000}, {50, 1000}, {50, -5}}},
      {"from far above", {{10, -300000}, {10, 60}, {50, 60}, {50, -300000}},
       {{10, -1000}, {10, 60}, {50, 60}, {50, -1000}}},
      {"far to the right", {{0, 0}, {0, 50}, {400000, 50}, {400000, 0}},
       {{0, 0}, {0, 50}, {4000, 50}, {4000, 0}}},
      // A sloping edge that meets the edge of the device range at a whole
      // pixel, so that cutting it there moves no pixel.
      // Sloping edges that pass through whole pixels at the near corners.
      {"sloping edges far below", {{0, 0}, {256, 262136}, {356, 262136}, {100, 0}},
       {{0, 0}, {32, 32767}, {132, 32767}, {100, 0}}},
      {"sloping edges far above", {{0, 0}, {-256, -262144}, {-156, -262144}, {100, 0}},
       {{0, 0}, {-32, -32768}, {68, -32768}, {100, 0}}},
      {"in view", {{5, 5}, {5, 90}, {60, 40}, {60, 20}}, {{5, 5}, {5, 90}, {60, 40}, {60, 20}}},
  };
  const QRegion window(-50, -100, 200, 200);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HRGN far = CreatePolygonRgn(c.far.data(), int(c.far.size()), ALTERNATE);
    ASSERT_TRUE(far);
    QPolygon near;
    for (const POINT& p : c.near) near << QPoint(int(p.x), int(p.y));
    const QRegion expected = QRegion(near, Qt::OddEvenFill) & window;
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(FindGdiObject(far)->region & window, expected);
    DeleteObject(far);
  }
}

}  // namespace
