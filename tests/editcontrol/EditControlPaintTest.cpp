#include <QFontMetrics>
#include <QTextBlock>
#include <QTextCursor>
#include <cmath>
#include <QImage>
#include <QPalette>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <memory>
#include <vector>

#include "platform/widgets/SharedPaletteScrollBar.h"
#include "tests/editcontrol/EditControlFixture.h"
#include "tests/qtmain/DevicePixels.h"

namespace {

using EditControlPaint = EditControlFixture;

// Rows of the grabbed text area (logical) that carry ink (pixels far from
// the background) in a device pixel of theirs, over the columns where the
// text is. A device pixel that a row shares with its neighbour at 1.5
// counts for neither.
std::vector<bool> InkRows(const QImage& img, QRect area) {
  std::vector<bool> ink(std::size_t(area.height()), false);
  for (int y = 0; y < area.height(); ++y) {
    const QRect device = mivra_test::DeviceInside(img, QRect(area.left(), area.top() + y, area.width(), 1));
    for (int dy = device.top(); dy <= device.bottom(); ++dy)
      for (int dx = device.left(); dx <= device.right(); ++dx)
        if (qGray(img.pixel(dx, dy)) < 128) ink[std::size_t(y)] = true;
  }
  return ink;
}

QColor ColourAt(const QImage& img, int x, int y) { return QColor(mivra_test::At(img, QPoint(x, y))); }

std::string RowDump(const std::vector<bool>& rows) {
  std::string s;
  for (bool b : rows) s += b ? '#' : '.';
  return s;
}

TEST_F(EditControlPaint, LinesArePitchApartFromJustInsideTheTopBorder) {
  // The pane's face is the desktop's fixed-width font. Some monospaced faces
  // do not carry the fixed-pitch flag, so check the advances themselves.
  const QFontMetrics fm(edit_.font());
  EXPECT_EQ(fm.horizontalAdvance('i'), fm.horizontalAdvance('M'));
  EXPECT_EQ(fm.horizontalAdvance('.'), fm.horizontalAdvance('W'));
  EXPECT_EQ(edit_.LinePitch(), EditControl::LineHeightOf(edit_.font()) + 1);

  std::string text;
  for (int i = 0; i < 40; ++i) text += "|MMMMMMM|\n";
  edit_.SetFileBytes(text);
  const int pitch = edit_.LinePitch();
  const QRect vp = edit_.viewport()->geometry();
  // The text area starts just inside the one-pixel border.
  ASSERT_EQ(vp.top(), 1);

  for (int scrolled : {0, 7}) {
    Send(EM_LINESCROLL, 0, MAKELONG(WORD(scrolled), 0));
    const QImage img = edit_.grab().toImage();
    const std::vector<bool> ink =
        InkRows(img, QRect(vp.left(), vp.top(), vp.width() / 2, kRows * pitch));
    for (int line = 0; line < kRows; ++line) {
      bool any = false;
      for (int y = line * pitch; y < (line + 1) * pitch; ++y) any = any || ink[std::size_t(y)];
      EXPECT_TRUE(any) << "line " << line << " has no ink; scrolled " << scrolled;
      // The last row of every pitch is the gap between two lines.
      EXPECT_FALSE(ink[std::size_t((line + 1) * pitch - 1)])
          << "line " << line << " reaches its gap row; scrolled " << scrolled << "\n"
          << RowDump(ink);
    }
    // The first line's ink begins in its own first rows, not one margin lower.
    int firstInk = 0;
    while (!ink[std::size_t(firstInk)]) ++firstInk;
    EXPECT_LT(firstInk, pitch / 2) << RowDump(ink);
    Send(EM_LINESCROLL, 0, MAKELONG(WORD(-scrolled), 0));
  }
}

// The border is whole on every side, over the text and the scroll bars
// alike, with a selected first line and the view scrolled or not: nothing
// paints over it.
TEST_F(EditControlPaint, OnePixelBorderIsWholeOnAllFourSides) {
  edit_.SetFileBytes(Numbered(40));
  Send(EM_SETSEL, 1, MAKELONG(0, WORD(Send(EM_LINEINDEX, 1))));
  for (int scrolled : {0, 3}) {
    Send(EM_LINESCROLL, 0, MAKELONG(WORD(scrolled), 0));
    const QImage img = edit_.grab().toImage();
    if (scrolled == 0) SaveGrab(img, "edit-border");
    const QRgb border = img.pixel(0, 0);
    EXPECT_NE(border, QApplication::palette().color(QPalette::Base).rgb());
    // Every device pixel of the border's logical pixels, at any ratio.
    const int w = edit_.width(), h = edit_.height();
    const struct {
      const char* side;
      QRect logical;
    } sides[] = {{"top", {0, 0, w, 1}}, {"bottom", {0, h - 1, w, 1}}, {"left", {0, 0, 1, h}}, {"right", {w - 1, 0, 1, h}}};
    for (const auto& side : sides) {
      const QRect device = mivra_test::DeviceInside(img, side.logical);
      ASSERT_FALSE(device.isEmpty()) << side.side;
      int broken = 0;
      QPoint first;
      for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x) {
          if (img.pixel(x, y) == border) continue;
          if (broken++ == 0) first = QPoint(x, y);
        }
      EXPECT_EQ(broken, 0) << side.side << " border broken from device pixel " << first.x() << "," << first.y()
                           << "; scrolled " << scrolled;
    }
    // Just inside the top border the text area begins.
    EXPECT_NE(mivra_test::At(img, QPoint(w / 4, 1)), border) << "scrolled " << scrolled;
    Send(EM_LINESCROLL, 0, MAKELONG(WORD(-scrolled), 0));
  }
}

TEST_F(EditControlPaint, SelectionIsOneSolidBandWithAndWithoutFocus) {
  std::string text;
  for (int i = 0; i < 12; ++i) text += "ab\n";
  edit_.SetFileBytes(text);
  const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
  const int pitch = edit_.LinePitch();
  const QRect vp = edit_.viewport()->geometry();
  // Lines 2 to 4, each with its line end.
  Send(EM_SETSEL, 1, MAKELONG(WORD(Send(EM_LINEINDEX, 2)), WORD(Send(EM_LINEINDEX, 5))));

  QWidget other;
  for (bool focused : {true, false}) {
    if (focused) {
      edit_.activateWindow();
      edit_.setFocus();
    } else {
      edit_.clearFocus();
    }
    const QImage img = edit_.grab().toImage();
    SaveGrab(img, focused ? "edit-selection-focused" : "edit-selection-unfocused");
    // Right of the text every row of the three lines is highlighted, the
    // gap rows between them included, and no other row is.
    const int x = vp.right() - 2;
    std::string rows, expected;
    for (int y = 0; y < kRows * pitch; ++y) {
      rows += ColourAt(img, x, vp.top() + y) == highlight ? 'H' : '.';
      expected += (y >= 2 * pitch && y < 5 * pitch) ? 'H' : '.';
    }
    EXPECT_EQ(rows, expected) << (focused ? "focused" : "unfocused");
    // Each row a whole logical pixel at any ratio: the band's edges lie
    // on the rows' edges, not a device pixel off.
    EXPECT_EQ(mivra_test::StrayPixels(img, mivra_test::DeviceInside(img, QRect(x, vp.top(), 1, kRows * pitch))), 0);
    // Under the text the gap rows are highlighted as well.
    for (int line = 2; line < 5; ++line) {
      const int gap = vp.top() + (line + 1) * pitch - 1;
      EXPECT_EQ(ColourAt(img, vp.left() + 1, gap), highlight) << "gap row of line " << line;
    }
  }
}

TEST_F(EditControlPaint, SelectionInsideALineCoversOnlyItsCharacters) {
  edit_.SetFileBytes("abcdefghij\n");
  Send(EM_SETSEL, 1, MAKELONG(2, 5));
  const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
  const QImage img = edit_.grab().toImage();
  const QRect vp = edit_.viewport()->geometry();
  const int charWidth = edit_.fontMetrics().horizontalAdvance(QLatin1Char('a'));
  const int gap = vp.top() + edit_.LinePitch() - 1;
  EXPECT_EQ(ColourAt(img, vp.left() + 3 * charWidth, gap), highlight);
  EXPECT_NE(ColourAt(img, vp.left() + charWidth, gap), highlight);
  EXPECT_NE(ColourAt(img, vp.left() + 6 * charWidth, gap), highlight);
  EXPECT_NE(ColourAt(img, vp.right() - 2, gap), highlight);
}

// A form feed, a lone carriage return and a 0x1A, on a line as it is and on
// the same line selected: each shows as a box the line's height around
// letters, in strong contrast on and off the selection, drawn inside the
// character's own cell, so that the characters after it show where the
// layout put them.
TEST_F(EditControlPaint, ControlCharactersShowAsBoxedLettersOnAndOffTheSelection) {
  const std::string line = "a\fb\rc\x1A" "d\n";
  edit_.SetFileBytes(line + line);
  Send(EM_SETSEL, 1, MAKELONG(WORD(Send(EM_LINEINDEX, 1)), WORD(Send(EM_LINEINDEX, 2))));
  const QImage img = edit_.grab().toImage();
  SaveGrab(img, ("control-pictures-r" + QString::number(img.devicePixelRatio()).toStdString()).c_str());
  const qreal dpr = img.devicePixelRatio();
  const QPoint vp = edit_.viewport()->geometry().topLeft();
  const int pitch = edit_.LinePitch();
  const QPalette& pal = edit_.palette();
  const QRgb text = pal.color(QPalette::Active, QPalette::Text).rgb();
  const QRgb base = pal.color(QPalette::Active, QPalette::Base).rgb();
  const QRgb highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight).rgb();
  const QRgb highlightedText = pal.color(QPalette::Active, QPalette::HighlightedText).rgb();
  ASSERT_GE(std::abs(qGray(text) - qGray(base)), 100) << "the palette has contrast to keep";
  ASSERT_GE(std::abs(qGray(highlightedText) - qGray(highlight)), 100);

  // The device columns of the cell of character `column` of line `row`, as
  // the layout placed it.
  const auto cellColumns = [&](int row, int column) {
    QTextCursor c(edit_.document()->findBlockByNumber(row));
    c.setPosition(c.position() + column);
    const qreal left = vp.x() + edit_.cursorRect(c).left();
    c.setPosition(c.position() + 1);
    const qreal right = vp.x() + edit_.cursorRect(c).left();
    return std::pair<int, int>(int(std::lround(left * dpr)), int(std::lround(right * dpr)));
  };
  std::vector<QImage> pictures;
  for (int row : {0, 1}) {
    const QRgb ink = row == 0 ? text : highlightedText;
    const int top = int(std::lround((vp.y() + row * pitch) * dpr));
    const int height = int(std::lround((pitch - 1) * dpr));
    for (int column : {1, 3, 5}) {
      SCOPED_TRACE("line " + std::to_string(row) + ", column " + std::to_string(column));
      const auto [left, right] = cellColumns(row, column);
      ASSERT_GT(right - left, 2);
      int inkRows = 0;
      for (int y = top; y < top + height; ++y) {
        bool any = false;
        for (int x = left; x < right; ++x) any = any || (img.pixel(x, y) | 0xFF000000u) == (ink | 0xFF000000u);
        inkRows += any;
      }
      EXPECT_GE(inkRows, height * 9 / 10) << "the picture is the line's height";
      // Letters inside the box: ink in the middle, clear of its edges.
      const QRect inside(left + 2 * int(dpr), top + 2 * int(dpr), right - left - 4 * int(dpr),
                         height - 4 * int(dpr));
      int letterInk = 0;
      for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
          letterInk += (img.pixel(x, y) | 0xFF000000u) == (ink | 0xFF000000u);
      EXPECT_GE(letterInk, 8) << "letters inside the box";
      pictures.push_back(img.copy(inside));
      // The next character still shows: the picture keeps to its cell.
      const auto [nextLeft, nextRight] = cellColumns(row, column + 1);
      EXPECT_EQ(nextLeft, right);
      bool nextInk = false;
      for (int y = top; y < top + height; ++y)
        for (int x = nextLeft + 1; x < nextRight - 1; ++x)
          nextInk = nextInk || std::abs(qGray(img.pixel(x, y)) - qGray(row == 0 ? base : highlight)) > 64;
      EXPECT_TRUE(nextInk) << "the letter after the picture is drawn";
    }
  }
  EXPECT_NE(pictures[0], pictures[1]) << "a form feed and a carriage return look different";
  EXPECT_NE(pictures[1], pictures[2]);
}

}  // namespace

// The control's scroll bars hand the style a palette shared among scroll
// bars of the same colours (the style caches its pixmaps under the palette's
// key, so that closed controls leave nothing behind): equal colours give one
// key, other colours their own palette, unmixed, whatever painted between.
class TOpenScrollBar : public SharedPaletteScrollBar {
 public:
  TOpenScrollBar() : SharedPaletteScrollBar(Qt::Vertical) {}
  QPalette StylePalette() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return option.palette;
  }
};

TEST(EditControlScrollBarLook, EqualColoursShareOnePaletteOthersKeepTheirs) {
  QPalette red = QApplication::palette();
  red.setColor(QPalette::Button, QColor(200, 0, 0));
  QPalette control = QApplication::palette();  // as a control sets its own
  control.setBrush(QPalette::Active, QPalette::Highlight, Qt::transparent);
  std::vector<std::unique_ptr<TOpenScrollBar>> bars;
  auto bar = [&](const QPalette& p) {
    bars.push_back(std::make_unique<TOpenScrollBar>());
    QPalette own = p;
    own.setColor(QPalette::Light, p.color(QPalette::Light));  // an object of its own
    bars.back()->setPalette(own);
    return bars.back()->StylePalette();
  };
  const QPalette a = bar(control), b = bar(red), c = bar(control), d = bar(red), e = bar(control);
  EXPECT_NE(bars[0]->palette().cacheKey(), bars[2]->palette().cacheKey()) << "the fixture shares nothing";
  EXPECT_EQ(a.cacheKey(), c.cacheKey());
  EXPECT_EQ(a.cacheKey(), e.cacheKey());
  EXPECT_EQ(b.cacheKey(), d.cacheKey());
  EXPECT_NE(a.cacheKey(), b.cacheKey());
  EXPECT_EQ(b.color(QPalette::Button), QColor(200, 0, 0));
  EXPECT_EQ(a.color(QPalette::Button), QApplication::palette().color(QPalette::Button));
  EXPECT_EQ(a.brush(QPalette::Active, QPalette::Highlight).color().alpha(), 0);
}
