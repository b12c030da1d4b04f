// The connector strip, checked on what the comparison window paints.
#include <cmath>

#include <QPaintEvent>

#include "compare/DiffGeometry.h"
#include "platform/system/GdiObjects.h"
#include "platform/system/WinGdi.h"
#include "tests/compare/CompareFixture.h"
#include "tests/compare/LongLinePairs.h"

namespace {

// Records the areas a widget is asked to paint.
class PaintSpy : public QObject {
 public:
  explicit PaintSpy(QWidget* w) { w->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
    return false;
  }
  QRegion painted;
};

class Strip : public CompareFixture {
 protected:
  // 'R' red, 'B' black, '.' the window colour, '?' anything else.
  static char Letter(QRgb c) {
    if (c == qRgb(255, 0, 0)) return 'R';
    if (c == qRgb(0, 0, 0)) return 'B';
    if (c == QApplication::palette().color(QPalette::Base).rgb()) return '.';
    return '?';
  }
  // The letter of logical pixel (x, y) of a grab at any ratio.
  static char At(const QImage& img, int x, int y) {
    if (y < 0 || y >= mivra_test::LogicalSize(img).height()) return '-';
    return Letter(mivra_test::At(img, QPoint(x, y)));
  }
  // The column x of the strip from row 0 down, one letter a row.
  std::string Column(const QImage& img, int x) const {
    std::string s;
    for (int y = 0; y < Child()->GetWidget()->height(); ++y) s += At(img, x, y);
    return s;
  }
  std::array<ConnectorPoint, 4> Corners(const std::array<int, 4>& r) const {
    return ConnectorCorners(r[0], r[1], r[2], r[3], FirstVisible(Left()), FirstVisible(Right()),
                            Child()->GetLineHeight(), Child()->GetPaneWidth(), Child()->GetRightPaneX(),
                            LineTop(Left(), FirstVisible(Left())), LineTop(Right(), FirstVisible(Right())));
  }
  // The band of record r at the strip's left edge (column PaneWidth) and
  // right edge (RightPaneX - 1): its rows, from the grab, as [first, last].
  static std::pair<int, int> Rows(const std::string& column, char colour, int near) {
    int first = near, last = near;
    while (first > 0 && column[std::size_t(first - 1)] == colour) --first;
    while (last + 1 < int(column.size()) && column[std::size_t(last + 1)] == colour) ++last;
    return {first, last};
  }
  // Every difference whose sides both lie inside the view: each side spans
  // its corners (within a pixel) and starts one pixel above the top of the
  // difference's first line as the pane draws it (within two). Returns how
  // many sides were checked.
  int CheckBandsInView(const QImage& img, const char* what) const {
    const int height = Child()->GetWidget()->height();
    const std::string left = Column(img, Child()->GetPaneWidth());
    const std::string right = Column(img, Child()->GetRightPaneX() - 1);
    int checked = 0;
    for (const auto& r : Shown()) {
      const auto c = Corners(r);
      const char colour = 'B';
      const struct {
        const std::string& column;
        ConnectorPoint top, bottom;
        const EditControl* pane;
        int firstLine;
      } sides[] = {{left, c[0], c[1], Left(), r[0]}, {right, c[3], c[2], Right(), r[2]}};
      for (const auto& side : sides) {
        if (side.top.y == side.bottom.y || side.top.y < 1 || side.bottom.y >= height - 1) continue;
        const int mid = (side.top.y + side.bottom.y) / 2;
        const char shown = side.column[std::size_t(mid)];
        EXPECT_TRUE(shown == 'R' || shown == colour) << what << ": no band at " << mid;
        const auto [first, last] = Rows(side.column, shown, mid);
        EXPECT_NEAR(first, side.top.y, 1) << what;
        EXPECT_NEAR(last, side.bottom.y, 1) << what;
        EXPECT_NEAR(first + 1, LineTop(side.pane, side.firstLine), 2) << what;
        ++checked;
      }
    }
    return checked;
  }
  // Both panes scrolled back to their first line: 100 lines up, more than
  // any view of these tests lies below it.
  void ScrollBothToTop() const {
    Send(Child()->GetLeftPane(), EM_LINESCROLL, 0, MAKELONG(WORD(-100), 0));
    Send(Child()->GetRightPane(), EM_LINESCROLL, 0, MAKELONG(WORD(-100), 0));
  }
  QRect StripRect() const {
    return QRect(Child()->GetPaneWidth(), 0, Child()->GetRightPaneX() - Child()->GetPaneWidth(),
                 Child()->GetWidget()->height());
  }
  // Every device pixel of the strip, not only those at logical centres.
  bool StripBlank(const QImage& img) const {
    const QRect device = mivra_test::DeviceInside(img, StripRect());
    for (int y = device.top(); y <= device.bottom(); ++y)
      for (int x = device.left(); x <= device.right(); ++x)
        if (Letter(img.pixel(x, y) | 0xFF000000u) != '.') return false;
    return true;
  }
};

// Changed lines 10-11, three lines only in file 2 after line 20, and line 30
// only in file 1.
std::pair<std::string, std::string> ThreeShapes() {
  std::string a, b;
  for (int i = 0; i < 200; ++i) {
    const std::string line = "line " + std::to_string(i) + "\n";
    a += line;
    if (i == 10 || i == 11) b += "other " + std::to_string(i) + "\n";
    else if (i != 30) b += line;
    if (i == 19) b += "new a\nnew b\nnew c\n";
  }
  return {a, b};
}

TEST_F(Strip, BandsJoinTheLinesTheyStandForInTheirColours) {
  auto [a, b] = ThreeShapes();
  Open(Write("a", a), Write("b", b));
  const auto recs = Records();
  ASSERT_EQ(recs, (std::vector<std::array<int, 4>>{
                      {10, 13, 10, 13}, {20, 21, 20, 24}, {30, 32, 33, 34}}));
  // All three in view, from the top of both files.
  Command(CM_FIRSTDIFF);
  ScrollBothToTop();
  ASSERT_EQ(FirstVisible(Left()), 0);
  ASSERT_EQ(FirstVisible(Right()), 0);

  for (int current = 0; current < 3; ++current) {
    const QImage img = Grab(current == 0 ? "strip-shapes" : nullptr);
    const std::string left = Column(img, Child()->GetPaneWidth());
    const std::string right = Column(img, Child()->GetRightPaneX() - 1);
    for (int i = 0; i < 3; ++i) {
      const char colour = i == current ? 'R' : 'B';
      const auto c = Corners(recs[std::size_t(i)]);
      // Each side spans its corners, within a pixel, and lies on the lines:
      // its top one pixel above the top of the difference's first line.
      const struct {
        const std::string& column;
        ConnectorPoint top, bottom;
        const EditControl* pane;
        int firstLine;
      } sides[] = {{left, c[0], c[1], Left(), recs[std::size_t(i)][0]},
                   {right, c[3], c[2], Right(), recs[std::size_t(i)][2]}};
      for (const auto& side : sides) {
        if (side.top.y == side.bottom.y) continue;  // a triangle's point
        const int mid = (side.top.y + side.bottom.y) / 2;
        ASSERT_EQ(side.column[std::size_t(mid)], colour) << "difference " << i;
        const auto [first, last] = Rows(side.column, colour, mid);
        EXPECT_NEAR(first, side.top.y, 1) << "difference " << i;
        EXPECT_NEAR(last, side.bottom.y, 1) << "difference " << i;
        EXPECT_NEAR(first + 1, LineTop(side.pane, side.firstLine), 2) << "difference " << i;
      }
    }
    Command(CM_NEXTDIFF);
    ScrollBothToTop();
  }
}

// At any device pixel ratio the strip, the panes' borders and the selection
// beside the text are drawn in logical pixels, each a block of device pixels
// of its own colour (solid r x r at an integer ratio r): no band edge is
// smeared into blended colours, moved by a device pixel or parted from the
// border by a gap. The panes scrolled apart by a line, so that every band
// slopes; one band red, two black.
TEST_F(Strip, AtEveryRatioTheStripAndThePaneEdgesAreWholeLogicalPixels) {
  auto [a, b] = ThreeShapes();
  Open(Write("a", a), Write("b", b));
  Command(CM_FIRSTDIFF);
  ScrollBothToTop();
  Send(Child()->GetRightPane(), EM_LINESCROLL, 0, MAKELONG(1, 0));
  const QImage grab = Grab("strip-sloped");
  const std::string left = Column(grab, Child()->GetPaneWidth());
  ASSERT_NE(left.find('R'), std::string::npos) << left;
  ASSERT_NE(left.find('B'), std::string::npos) << left;

  const int height = Child()->GetWidget()->height();
  struct Area {
    std::string what;
    QRect logical;
  };
  // With the panes' inner border columns.
  std::vector<Area> areas = {
      {"strip", QRect(Child()->GetPaneWidth() - 1, 0, Child()->GetRightPaneX() - Child()->GetPaneWidth() + 2, height)}};
  for (const EditControl* pane : {Left(), Right()}) {
    const QRect g = pane->geometry();
    const std::string side = pane == Left() ? "left " : "right ";
    const QRect view(pane->viewport()->mapTo(Child()->GetWidget(), QPoint()), pane->viewport()->size());
    areas.push_back({side + "top border", QRect(g.left(), g.top(), g.width(), 1)});
    areas.push_back({side + "bottom border", QRect(g.left(), g.bottom(), g.width(), 1)});
    areas.push_back({side + "left border", QRect(g.left(), g.top(), 1, g.height())});
    // The indent left of the text.
    areas.push_back({side + "indent", QRect(g.left() + 1, view.top(), view.left() - g.left() - 1, view.height())});
    areas.push_back({side + "right border", QRect(g.right(), g.top(), 1, g.height())});
    // Right of every line's text: the selection, whole pitches, and the text
    // background.
    areas.push_back({side + "selection", QRect(view.right() - 5, view.top(), 4, view.height())});
  }
  for (const Area& area : areas) {
    const QRect device = mivra_test::DeviceInside(grab, area.logical);
    ASSERT_FALSE(device.isEmpty()) << area.what;
    EXPECT_EQ(mivra_test::StrayPixels(grab, device), 0)
        << area.what << ": device pixels not of their logical pixel's colour, of " << device.width() << "x"
        << device.height();
  }
}

// Far down the view, where a pitch that differs from the pane's by a pixel
// would have moved a band by a whole line: each band's top and bottom rows
// lie, within a device pixel, one pixel above the top of the first line of
// its difference and of the first line after it, as the pane draws them.
// At the last difference of a 120-line file, with single-line changes every
// seventh line, one-sided ones among them, so that the panes' first lines
// differ and several bands are in view below the 17th visible line.
TEST_F(Strip, BandTopsAndBottomsMeetThePanesLinesFarDown) {
  std::string a, b;
  for (int i = 0; i < 120; ++i) {
    const std::string line = "line " + std::to_string(i) + "\n";
    a += line;
    if (i % 7 == 6) b += "changed " + std::to_string(i) + "\n";
    else if (i != 55) b += line;
    if (i == 90) b += "added\n";
  }
  Open(Write("a", a), Write("b", b));
  Command(CM_LASTDIFF);
  const QImage img = Grab("strip-far-down");
  const double ratio = img.devicePixelRatio();
  const int deviceHeight = img.height();
  const auto red = [&](int x, int y) { return (img.pixel(x, y) | 0xFF000000u) == qRgb(255, 0, 0); };
  const auto black = [&](int x, int y) { return (img.pixel(x, y) | 0xFF000000u) == qRgb(0, 0, 0); };

  int farBands = 0;
  for (const auto& r : Shown()) {
    const struct {
      const EditControl* pane;
      int before, after;
      int deviceX;  // the device column beside the corners: the strip's first or last
    } sides[] = {{Left(), r[0], r[1], int(std::ceil(Child()->GetPaneWidth() * ratio))},
                 {Right(), r[2], r[3], int(Child()->GetRightPaneX() * ratio) - 1}};
    for (const auto& side : sides) {
      if (side.after - 1 == side.before) continue;  // a triangle's point
      const int fv = FirstVisible(side.pane);
      if (side.before < fv || side.after - 1 - fv >= Child()->GetWidget()->height() / side.pane->LinePitch() - 1)
        continue;  // not wholly in view
      // Where the rule puts the corners, against the lines as painted.
      const double top = (LineTop(side.pane, side.before) - 1) * ratio;
      const double bottom = (LineTop(side.pane, side.after - 1) - 1) * ratio;
      const int x = side.deviceX;
      const int mid = int((top + bottom) / 2);
      ASSERT_TRUE(red(x, mid) || black(x, mid)) << "no band at device row " << mid << " for " << r[0];
      const bool isRed = red(x, mid);
      const auto same = [&](int y) { return y >= 0 && y < deviceHeight && (isRed ? red(x, y) : black(x, y)); };
      int first = mid, last = mid;
      while (same(first - 1)) --first;
      while (same(last + 1)) ++last;
      const std::string what = "difference at line " + std::to_string(side.before) + " of the " +
                               (side.pane == Left() ? "left" : "right") + " pane, view row " +
                               std::to_string(side.before - fv) + ", ratio " + std::to_string(ratio) +
                               ": rows " + std::to_string(first) + "-" + std::to_string(last) + " at x " +
                               std::to_string(x) + ", corners at " + std::to_string(top) + " and " +
                               std::to_string(bottom);
      // A band whose sides stand on different view rows slopes: its edge
      // crosses the column beside the corner, and the column's rows may lie
      // up to a logical pixel from the corner's.
      const bool sloped = side.before - fv != (side.pane == Left() ? r[2] - FirstVisible(Right()) : r[0] - FirstVisible(Left()));
      const double near = sloped ? ratio + 1 : 1;
      EXPECT_NEAR(first, top, near) << what;
      EXPECT_NEAR(last + 1, bottom, near) << what;
      if (side.before - fv >= 16) ++farBands;
    }
  }
  EXPECT_GE(farBands, 2) << "bands checked from the 17th visible line down";
}

TEST_F(Strip, OneSidedDifferencesAreTriangles) {
  auto [a, b] = ThreeShapes();
  Open(Write("a", a), Write("b", b));
  Command(CM_NEXTDIFF);  // the inserted lines, now current
  const auto rec = Records()[1];
  const auto c = Corners(rec);
  ASSERT_EQ(c[0].y, c[1].y) << "one point on the left";
  const QImage img = Grab("strip-triangle");
  const int apexY = c[0].y;
  const int leftX = Child()->GetPaneWidth(), rightX = Child()->GetRightPaneX() - 1;
  // The apex sits one pixel above line 20 of the left pane; the base spans
  // the three lines of the right pane.
  EXPECT_NEAR(apexY + 1, LineTop(Left(), 20), 2);
  EXPECT_EQ(At(img, leftX, apexY - 3), '.');
  EXPECT_EQ(At(img, leftX, apexY + 3), '.');
  const std::string right = Column(img, rightX);
  const auto [first, last] = Rows(right, 'R', (c[3].y + c[2].y) / 2);
  EXPECT_NEAR(last - first + 1, 3 * (Child()->GetLineHeight() + 1), 2);
}

TEST_F(Strip, PassesOverWhatIsAboveEitherPaneAndClipsAtTheTop) {
  auto [a, b] = ThreeShapes();
  Open(Write("a", a), Write("b", b));
  Command(CM_FIRSTDIFF);
  ScrollBothToTop();

  // The left pane scrolled past the first difference (lines 10-11), the
  // right one still showing it: that one is not drawn, nor anything before
  // it; the others are.
  Send(Child()->GetLeftPane(), EM_LINESCROLL, 0, MAKELONG(14, 0));
  QImage img = Grab("strip-left-scrolled");
  const auto recs = Records();
  const int rightX = Child()->GetRightPaneX() - 1;
  const auto first = Corners(recs[0]);
  EXPECT_EQ(At(img, rightX, (first[3].y + first[2].y) / 2), '.');
  const auto second = Corners(recs[1]);
  EXPECT_EQ(At(img, rightX, (second[3].y + second[2].y) / 2), 'B');

  // A difference that starts above the view and reaches into it: its upper
  // corners lie above the strip, and the strip shows the rest from row 0.
  Send(Child()->GetLeftPane(), EM_LINESCROLL, 0, MAKELONG(WORD(-14 + 11), 0));
  Send(Child()->GetRightPane(), EM_LINESCROLL, 0, MAKELONG(11, 0));
  img = Grab();
  const auto clipped = Corners(recs[0]);
  ASSERT_LT(clipped[0].y, 0);
  ASSERT_GT(clipped[1].y, 4);
  EXPECT_EQ(At(img, Child()->GetPaneWidth(), 0), 'R');
}

// The strip draws a difference whose first line lies on the last row its
// view admits (rows = client height / line height, the last one rows + fv - 2
// as a position) and none whose first line lies one row below that, in both
// panes at once.
TEST_F(Strip, TheLastRowTheViewAdmitsHasABandAndTheRowBelowNone) {
  // One changed line: positions 100 and 102 in both files.
  std::string a = Lines(200), b;
  for (int i = 0; i < 200; ++i) b += i == 100 ? "changed\n" : "line " + std::to_string(i) + "\n";
  Open(Write("a", a), Write("b", b));
  const auto recs = Records();
  ASSERT_EQ(recs.size(), 1u);
  ASSERT_EQ(recs[0], (std::array<int, 4>{100, 102, 100, 102}));
  // A short view, so that the row below the last admitted one still shows
  // in the panes, which space their lines wider than the line height.
  Frame()->resize(1000, 300);
  Pump();
  const int height = Child()->GetWidget()->height();
  const int rows = height / Child()->GetLineHeight();
  const struct {
    const char* name;
    int below;  // rows below the last admitted one
    char shown;
  } kCases[] = {{"on the last row the view admits", 0, 'R'}, {"one row below it", 1, '.'}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ScrollBothToTop();
    const int fv = 100 - (rows - 2) - c.below;
    ASSERT_GT(fv, 0);
    Send(Child()->GetLeftPane(), EM_LINESCROLL, 0, MAKELONG(fv, 0));
    Send(Child()->GetRightPane(), EM_LINESCROLL, 0, MAKELONG(fv, 0));
    ASSERT_EQ(FirstVisible(Left()), fv);
    ASSERT_EQ(FirstVisible(Right()), fv);
    const QImage img = Grab();
    const auto corners = Corners(recs[0]);
    // The band's place in the strip, whether or not it is drawn there: the
    // difference's line is in view in the panes.
    const int top = int(corners[0].y) + 1, bottom = std::min(int(corners[1].y), height) - 1;
    ASSERT_LT(top, bottom) << "the line lies in the view";
    ASSERT_LT(LineTop(Left(), 100), height) << "rows " << rows << ", height " << height;
    const int mid = (top + bottom) / 2;
    EXPECT_EQ(At(img, Child()->GetPaneWidth(), mid), c.shown);
    EXPECT_EQ(At(img, Child()->GetRightPaneX() - 1, mid), c.shown);
  }
}

TEST_F(Strip, IdenticalFilesLeaveTheStripBlank) {
  const std::string f = Write("a", Lines(100));
  Open(f, f);
  EXPECT_TRUE(StripBlank(Grab()));
}

TEST_F(Strip, EveryScrollOfAPaneRepaintsTheStrip) {
  auto [a, b] = ThreeShapes();
  Open(Write("a", a), Write("b", b));
  Command(CM_FIRSTDIFF);
  PaintSpy spy(Child()->GetWidget());
  const QRect strip = StripRect();
  QApplication::setActiveWindow(Frame());
  Left()->setFocus();
  const struct {
    const char* how;
    std::function<void()> scroll;
  } ways[] = {
      {"keys", [&] { QTest::keyClick(Left(), Qt::Key_PageDown); }},
      {"caret", [&] { for (int i = 0; i < 80; ++i) QTest::keyClick(Left(), Qt::Key_Down); }},
      {"scroll bar", [&] { Left()->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub); }},
      {"wheel",
       [&] {
         QWheelEvent wheel(QPointF(20, 20), QPointF(20, 20), QPoint(), QPoint(0, 120), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
         QApplication::sendEvent(Left()->viewport(), &wheel);
       }},
  };
  for (const auto& way : ways) {
    Pump();
    spy.painted = QRegion();
    const int before = FirstVisible(Left());
    way.scroll();
    ASSERT_NE(FirstVisible(Left()), before) << way.how << " did not scroll";
    Pump();
    EXPECT_TRUE(spy.painted.contains(strip)) << way.how << " left the strip as it was";
  }
}

TEST_F(Strip, AFailedPaintingLeavesTheStripBlankInThatWindowOnly) {
  auto [a, b] = ThreeShapes();
  const std::string fa = Write("a", a), fb = Write("b", b);
  for (int skip : {0, 1}) {  // the region's creation fails, then its filling
    Open(fa, fb);
    ASSERT_FALSE(StripBlank(Grab()));
    const int objects = GdiObjectCount();
    FailGdiCallForTesting(skip);
    Child()->InvalidateStrip();
    Grab();
    DisarmGdiFailure();
    EXPECT_TRUE(Child()->HasPaintFailed()) << skip;
    EXPECT_EQ(GdiObjectCount(), objects) << "a region was left behind; skip " << skip;
    // Blank from then on, through navigation and resizing.
    Command(CM_NEXTDIFF);
    EXPECT_TRUE(StripBlank(Grab()));
    Frame()->resize(900, 650);
    Pump();
    EXPECT_TRUE(StripBlank(Grab("strip-after-failure")));
  }
  // A new comparison window paints again.
  Open(fa, fb);
  EXPECT_FALSE(Child()->HasPaintFailed());
  EXPECT_FALSE(StripBlank(Grab()));
}

// Two versions of a C source of three hundred lines, with edits of every
// kind in view: the bands join the right lines.
std::pair<std::string, std::string> SourcePair() {
  std::string a, b;
  for (int f = 0; f < 30; ++f) {
    const std::string n = std::to_string(f);
    const std::vector<std::string> body = {
        "/* Computes step " + n + " of the table. */",
        "static int step_" + n + "(int x, int y) {",
        "  int total = x * " + n + ";",
        "  for (int i = 0; i < y; ++i) {",
        "    total += table[i] - " + n + ";",
        "  }",
        "  if (total < 0) return -" + n + ";",
        "  return total;",
        "}",
        ""};
    for (std::size_t k = 0; k < body.size(); ++k) {
      a += body[k] + "\n";
      if (f == 0 && k == 2) b += "  long total = x * 0L;\n";             // changed
      else if (f == 1 && k == 6) continue;                               // deleted
      else if (f == 2 && k == 4) b += "    total += table[i] - 2;\n    check(total);\n    log(i);\n";  // inserted
      else if (f == 3 && (k == 3 || k == 4)) b += "  while (y-- > 0) /* " + std::to_string(k) + " */\n";
      else b += body[k] + "\n";
    }
  }
  return {a, b};
}

TEST_F(Strip, ARealSourceComparison) {
  auto [a, b] = SourcePair();
  Open(Write("step.c", a), Write("step-new.c", b));
  ASSERT_GE(Records().size(), 4u);
  const QImage img = Grab("strip-source");
  EXPECT_GE(CheckBandsInView(img, "source"), 4);
  Command(CM_LASTDIFF);
  // The last difference, centred, has both its sides in view.
  EXPECT_GE(CheckBandsInView(Grab(), "source, at the last difference"), 2);
}

// A difference thousands of lines below the top of the view ends below the
// strip; in 16 bits its corner would wrap to the top. Beyond about 5,500
// lines its band is taller than Qt makes a polygon region of at all.
TEST_F(Strip, FarCornersDoNotWrap) {
  // 16,000 different lines of three letters, within a pane's 65,534 bytes;
  // file 2 has other lines in place of lines 10 to end - 1.
  // (Lower case only: the comparison ignores case.)
  const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789";
  auto name = [&](int n, char first) {
    return std::string{first, letters[std::size_t(n / 36 % 36)], letters[std::size_t(n % 36)]} + "\n";
  };
  for (int end : {3000, 8000}) {
    SCOPED_TRACE(end);
    std::string a, b;
    for (int i = 0; i < 16000; ++i) {
      a += name(i, letters[std::size_t(i / 1296)]);
      b += (i >= 10 && i < end) ? name(i, '~') : name(i, letters[std::size_t(i / 1296)]);
    }
    ASSERT_LT(b.size(), 65535u);
    Open(Write("a", a), Write("b", b));
    ASSERT_EQ(Records(), (std::vector<std::array<int, 4>>{{10, end + 1, 10, end + 1}}));
    ScrollBothToTop();
    // The right pane a line further down: the band's edges slope.
    Send(Child()->GetRightPane(), EM_LINESCROLL, 0, MAKELONG(WORD(1), 0));
    const QImage img = Grab();
    const std::string left = Column(img, Child()->GetPaneWidth());
    const int top = Corners(Records()[0])[0].y;
    EXPECT_EQ(left.substr(0, std::size_t(top - 1)), std::string(std::size_t(top - 1), '.'));
    EXPECT_EQ(left.substr(std::size_t(top + 2)), std::string(left.size() - std::size_t(top + 2), 'R'));
  }
}

// After long lines and form feeds, the current difference's red band
// starts one pixel above its first changed line and ends one pixel above
// the line after the change, in both panes.
TEST_F(Strip, TheRedBandMeetsTheChangedLinesInBothPanes) {
  int pairs = 0;
  for (const auto& pair : long_line_pairs::Pairs()) {
    SCOPED_TRACE(pair.what);
    const std::string saveAs = "strip-long-lines-" + std::to_string(pairs++);
    Open(Write("a", pair.bytes1), Write("b", pair.bytes2));
    Command(CM_FIRSTDIFF);
    for (std::size_t i = 0; i < pair.lines.size(); ++i) {
      if (i > 0) Command(CM_NEXTDIFF);
      const auto& l = pair.lines[i];
      const QImage img = Grab(i == 0 ? saveAs.c_str() : nullptr);
      const int leftX = Child()->GetPaneWidth(), rightX = Child()->GetRightPaneX() - 1;
      const struct {
        int x;
        std::string column;
        const EditControl* pane;
        int first, end;
      } sides[] = {{leftX, Column(img, leftX), Left(), l[0], l[1]},
                   {rightX, Column(img, rightX), Right(), l[2], l[3]}};
      for (const auto& side : sides) {
        const int top = LineTop(side.pane, side.first);
        if (side.first == side.end) {
          // The point of a triangle, at the line where the other file's
          // lines belong: nothing red a few rows above or below it.
          EXPECT_EQ(At(img, side.x, top - 4), '.') << "difference " << i;
          EXPECT_EQ(At(img, side.x, top + 3), '.') << "difference " << i;
          continue;
        }
        const int bottom = LineTop(side.pane, side.end);
        const int mid = (top + bottom) / 2;
        ASSERT_EQ(side.column[std::size_t(mid)], 'R') << "difference " << i << " at row " << mid;
        const auto [first, last] = Rows(side.column, 'R', mid);
        EXPECT_NEAR(first + 1, top, 2) << "difference " << i;
        EXPECT_NEAR(last + 1, bottom - 1, 2) << "difference " << i;
      }
    }
  }
}

// One line of 1,116 characters is five records; the first and the last
// differ, the three between them match: two records on the same lines.
// Navigation visits both, and the current one is the band drawn in red.
TEST_F(Strip, RecordsOnTheSameLinesAreEachVisitedAndDrawnInRed) {
  auto a = long_line_pairs::Numbered(30), b = a;
  const std::string middle = std::string(254, 'b') + std::string(254, 'c') + std::string(254, 'd');
  a[8] = std::string(254, 'x') + middle + std::string(100, 'e');
  b[8] = std::string(254, 'y') + middle + std::string(100, 'f');
  Open(Write("a", long_line_pairs::Join(a)), Write("b", long_line_pairs::Join(b)));
  ASSERT_EQ(Records().size(), 2u);
  ASSERT_NE(Records()[0], Records()[1]);
  ASSERT_EQ(Shown(), (std::vector<std::array<int, 4>>{{8, 10, 8, 10}, {8, 10, 8, 10}}));

  const int leftX = Child()->GetPaneWidth(), rightX = Child()->GetRightPaneX() - 1;
  const auto redAtLine8 = [&] {
    const QImage img = Grab();
    const int mid = LineTop(Left(), 8) + Child()->GetLineHeight() / 2;
    return std::string{At(img, leftX, mid), At(img, rightX, mid)};
  };
  const std::string at8 = std::to_string(LineStart(Left(), 8)) + "-" + std::to_string(LineStart(Left(), 9));
  const DiffRec* first = Child()->GetDiffs().First();
  Command(CM_FIRSTDIFF);
  EXPECT_EQ(Child()->GetCurrentDiff(), first);
  EXPECT_EQ(redAtLine8(), "RR");
  EXPECT_TRUE(Enabled(CM_NEXTDIFF));
  Command(CM_NEXTDIFF);
  EXPECT_EQ(Child()->GetCurrentDiff(), first->next);
  EXPECT_EQ(Sel(Left()), at8);
  EXPECT_EQ(redAtLine8(), "RR");
  EXPECT_FALSE(Enabled(CM_NEXTDIFF));
  Command(CM_PREVDIFF);
  EXPECT_EQ(Child()->GetCurrentDiff(), first);
  EXPECT_EQ(Sel(Left()), at8);
  EXPECT_EQ(redAtLine8(), "RR");
}

// A file of 65,535 bytes or more stays out of its pane; its side of each
// band still stands where its lines would be, not at the engine's
// positions, which run ahead after its long lines.
TEST_F(Strip, ARefusedFileStillHasItsSideOfTheBandAtItsLines) {
  auto a = long_line_pairs::Numbered(40);
  for (int i : {1, 2, 3}) a[std::size_t(i)] = std::string(600, char('a' + i));
  auto b = a;
  b[10] = "changed 10";
  std::string bytes1 = long_line_pairs::Join(a);
  for (int i = 40; bytes1.size() < 70000; ++i) bytes1 += "line " + std::to_string(i) + "\n";
  std::string bytes2 = long_line_pairs::Join(b);
  for (int i = 40; bytes2.size() < 2000; ++i) bytes2 += "line " + std::to_string(i) + "\n";
  DialogDriver::MessageSeen refusal;
  driver_.Then(DialogDriver::ChooseFile(QString::fromStdString(Write("a", bytes1))));
  driver_.Then(DialogDriver::ChooseFile(QString::fromStdString(Write("b", bytes2))));
  driver_.Then(DialogDriver::AcceptMessage(&refusal));
  Command(CM_OPENFILES);
  ASSERT_TRUE(driver_.Done());
  ASSERT_EQ(Left()->toPlainText(), QString());
  ASSERT_FALSE(Shown().empty());
  EXPECT_EQ(Shown()[0], (std::array<int, 4>{10, 12, 10, 12}));
  ASSERT_GT(Records()[0][0], 10);

  // The empty pane shows line 0 at its top: line 10 would be 10 lines down.
  Send(Child()->GetRightPane(), EM_LINESCROLL, 0, MAKELONG(WORD(-100), 0));
  const QImage img = Grab();
  const std::string left = Column(img, Child()->GetPaneWidth());
  const int h = Child()->GetLineHeight() + 1;
  const auto [first, last] = Rows(left, 'R', 10 * h + h / 2);
  EXPECT_NEAR(first, 10 * h - 1, 1);
  EXPECT_NEAR(last, 11 * h - 1, 1);
  EXPECT_NEAR(first + 1, LineTop(Right(), 10), 2);
}

}  // namespace
