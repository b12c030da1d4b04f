// GDI brushes in the handle table, the failure switch, text metrics.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>

#include "platform/GdiObjects.h"
#include "platform/TWindowDC.h"
#include "platform/WinGdi.h"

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

TEST_F(Gdi, ScreenContextMeasuresTheFixedSystemFont) {
  TWindowDC dc(nullptr);
  ASSERT_TRUE(dc.GetHDC());
  TEXTMETRIC tm{};
  ASSERT_TRUE(dc.GetTextMetrics(tm));
  QFontMetrics fm(QFontDatabase::systemFont(QFontDatabase::FixedFont));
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

}  // namespace
