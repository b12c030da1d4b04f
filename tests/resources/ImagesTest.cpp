// The images: every bitmap and icon loads from its embedded path with its
// size, at most 16 colours, and the glyphs on light grey; the four
// navigation glyphs have the shapes that tell them apart; the icon theme's
// copies of the icon are drawn for their sizes.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSet>
#include <QString>

#include <string>
#include <vector>

#include "platform/resources/Resources.h"

namespace {

QImage Load(const std::string& path) {
  QImage img(QString::fromStdString(path));
  EXPECT_FALSE(img.isNull()) << path;
  return img;
}

int ColourCount(const QImage& img) {
  QSet<QRgb> seen;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) seen.insert(img.pixel(x, y));
  return seen.size();
}

constexpr int kMaxColours = 16;  // 4 bits per pixel
const QRgb kLightGrey = qRgb(192, 192, 192);

TEST(Images, GlyphsAreTwentySquareOnLightGrey) {
  for (int id : {24332, 106, 102, 103, 105, 202, 203}) {
    SCOPED_TRACE(id);
    std::string path = FindBitmapResPath(id);
    ASSERT_FALSE(path.empty());
    QImage img = Load(path);
    EXPECT_EQ(img.size(), QSize(20, 20));
    EXPECT_LE(ColourCount(img), kMaxColours);
    EXPECT_GE(ColourCount(img), 2);
    EXPECT_FALSE(img.hasAlphaChannel());
    // The picture leaves at least one corner to the button face.
    int greyCorners = 0;
    for (QPoint p : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 19), QPoint(19, 19)})
      greyCorners += img.pixel(p) == kLightGrey;
    EXPECT_GE(greyCorners, 1);
    int grey = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) grey += img.pixel(x, y) == kLightGrey;
    EXPECT_GT(grey, 400 / 5) << "too little background";
  }
}

TEST(Images, IconAndLogoSizes) {
  struct TCase {
    std::string path;
    QSize size;
  };
  const TCase cases[] = {
      {FindIconResPath(133), QSize(32, 32)},
      {FindBitmapResPath(2001), QSize(130, 170)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.path);
    ASSERT_FALSE(c.path.empty());
    QImage img = Load(c.path);
    EXPECT_EQ(img.size(), c.size);
    EXPECT_LE(ColourCount(img), kMaxColours);
  }
}

TEST(Images, IconShowsWhiteColumnsJoinedByRed) {
  QImage img = Load(FindIconResPath(133));
  auto count = [&](int x0, int x1, QRgb colour) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = x0; x <= x1; ++x) n += img.pixel(x, y) == colour;
    return n;
  };
  const QRgb white = qRgb(255, 255, 255), red = qRgb(255, 0, 0);
  EXPECT_GT(count(0, 12, white), 150) << "left column";
  EXPECT_GT(count(19, 31, white), 150) << "right column";
  EXPECT_GT(count(13, 18, red), 20) << "band between the columns";
  EXPECT_GT(count(0, 12, red), 0) << "highlighted lines on the left";
  EXPECT_GT(count(19, 31, red), 0) << "highlighted lines on the right";
}

// The rows that hold black pixels, as runs separated by rows without: a run
// of equal widths is a "bar", one widening downwards an "up" triangle, one
// narrowing downwards a "down" triangle.
std::string Shape(const QImage& img) {
  std::vector<std::vector<int>> runs;
  bool inRun = false;
  for (int y = 0; y < img.height(); ++y) {
    int black = 0;
    for (int x = 0; x < img.width(); ++x) black += img.pixel(x, y) == qRgb(0, 0, 0);
    if (black == 0) {
      inRun = false;
      continue;
    }
    if (!inRun) runs.emplace_back();
    inRun = true;
    runs.back().push_back(black);
  }
  std::string out;
  for (const std::vector<int>& r : runs) {
    bool equal = true, widening = r.size() > 1, narrowing = r.size() > 1;
    for (std::size_t i = 1; i < r.size(); ++i) {
      equal &= r[i] == r[0];
      widening &= r[i] > r[i - 1];
      narrowing &= r[i] < r[i - 1];
    }
    if (!out.empty()) out += ",";
    out += equal ? "bar" : widening ? "up" : narrowing ? "down" : "?";
  }
  return out;
}

TEST(Images, NavigationGlyphsPointTheirWay) {
  struct TCase {
    int id;
    const char* shape;
  };
  const TCase cases[] = {
      {106, "bar,up"},    // first: a triangle pointing up at a bar on top
      {102, "up"},        // previous
      {103, "down"},      // next
      {105, "down,bar"},  // last: pointing down at a bar along the bottom
  };
  for (const TCase& c : cases) EXPECT_EQ(Shape(Load(FindBitmapResPath(c.id))), c.shape) << c.id;
}

// The desktop's copies of the icon, one drawn for each size of the icon
// theme: each has its size, is wholly opaque or wholly transparent in every
// pixel and keeps to the icon's colours (a copy scaled with smoothing would
// blend both at every edge), shows the two pages and the red band, and the
// 32-pixel copy is the program's own icon.
TEST(Images, ThemeIconsAreDrawnSharpAtEachSize) {
  const QImage own = Load(FindIconResPath(133)).convertToFormat(QImage::Format_ARGB32);
  for (int size : {16, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    QString path = QString("%1/%2x%2/mivra.png").arg(MIVRA_ICONS_DIR).arg(size);
    QImage img = Load(path.toStdString()).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(img.size(), QSize(size, size));
    int partial = 0, white = 0, red = 0, clear = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        QRgb p = img.pixel(x, y);
        partial += qAlpha(p) != 0 && qAlpha(p) != 255;
        clear += qAlpha(p) == 0;
        white += p == qRgb(255, 255, 255);
        red += p == qRgb(255, 0, 0);
      }
    EXPECT_EQ(partial, 0);
    EXPECT_LE(ColourCount(img), kMaxColours);
    const int area = size * size;
    EXPECT_GT(white, area / 4) << "the pages";
    EXPECT_GT(red, area / 40) << "the band and the marked lines";
    EXPECT_GT(clear, area / 20) << "the gap between the pages";
    if (size != own.width()) continue;
    int unlike = 0;  // pixels where the two differ, any transparent ones alike
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        QRgb a = img.pixel(x, y), b = own.pixel(x, y);
        unlike += qAlpha(a) == 0 ? qAlpha(b) != 0 : a != b;
      }
    EXPECT_EQ(unlike, 0) << "differs from icon 133";
  }
}

}  // namespace
