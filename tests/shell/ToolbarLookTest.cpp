// What the toolbar and the About box's icon look like at the device pixel
// ratio this program runs at (ctest runs it at 1, 1.5 and 2): glyphs drawn
// sharp, buttons raised when up and sunken when down, and a toolbar that
// clips its gadgets when the frame is too small for them.
#include <QDir>
#include <QLayout>
#include <QMouseEvent>
#include <QSet>
#include <QTest>
#include <cmath>

#include "platform/resources/CommandIds.h"
#include "platform/widgets/DialogWidget.h"
#include "platform/widgets/GadgetButton.h"
#include "platform/types/Handles.h"
#include "platform/resources/Resources.h"
#include "platform/widgets/StaticControl.h"
#include "shell/quorvelAboutDlg.h"
#include "tests/qtmain/DevicePixels.h"
#include "tests/shell/ShellFixture.h"

namespace {

const QColor kGlyphBackground(192, 192, 192);
const QColor kGlyphWhite(255, 255, 255);

QImage GlyphFile(int id) { return QImage(QString::fromStdString(FindBitmapResPath(id))); }

// Saves a grab as <name>-r<ratio>.png under the grab folder.
void Save(const QImage& img, const QString& name) {
  QDir().mkpath(MIVRA_GRAB_DIR);
  img.save(QString(MIVRA_GRAB_DIR "/%1-r%2.png").arg(name).arg(img.devicePixelRatio()));
}

using mivra_test::At;
using mivra_test::DeviceInside;

QSet<QRgb> Colours(const QImage& img, const QRect& device) {
  QSet<QRgb> seen;
  for (int y = device.top(); y <= device.bottom(); ++y)
    for (int x = device.left(); x <= device.right(); ++x) seen.insert(img.pixel(x, y));
  return seen;
}

// At an integer ratio r: how many logical pixels of the logical rect are not
// one solid r x r block of device pixels. Always 0 at other ratios.
int BrokenBlocks(const QImage& img, const QRect& logical) {
  const qreal ratio = img.devicePixelRatio();
  const int r = int(ratio);
  if (r != ratio) return 0;
  int broken = 0;
  for (int y = logical.top(); y <= logical.bottom(); ++y)
    for (int x = logical.left(); x <= logical.right(); ++x) {
      const QRgb first = img.pixel(x * r, y * r);
      bool solid = true;
      for (int dy = 0; dy < r; ++dy)
        for (int dx = 0; dx < r; ++dx) solid = solid && img.pixel(x * r + dx, y * r + dy) == first;
      broken += !solid;
    }
  return broken;
}

std::string Hex(const QSet<QRgb>& colours) {
  std::string s;
  for (QRgb c : colours) s += " " + QColor(c).name().toStdString();
  return s;
}

class ToolbarLook : public ShellFixture {
 protected:
  GadgetButton* Gadget(int id) const { return qobject_cast<GadgetButton*>(Button(id)); }
  // The toolbar as painted; logical coordinates are the bar's.
  QImage GrabBar(const char* saveAs = nullptr) const {
    const QImage img = Toolbar()->grab().toImage();
    if (saveAs) Save(img, saveAs);
    return img;
  }
  static QPoint InBar(const QWidget* w, QPoint p, const QToolBar* bar) { return w->mapTo(bar, p); }

  // Checks button b's glyph in a bar grab: where it stands (one pixel
  // right and down when drawn down), that it is pixel-multiplied, and (at
  // integer ratios) what it shows pixel by pixel: enabled, the glyph file with its light grey as the face;
  // greyed, the glyph's dark parts in the dark colour on face and light.
  void CheckGlyph(const QImage& img, GadgetButton* b, bool down, const char* what) {
    SCOPED_TRACE(std::string(what) + " " + std::to_string(b->Id()));
    const QImage file = GlyphFile(b->Id());
    const QPalette& pal = b->palette();
    const QRgb face = pal.color(QPalette::Active, QPalette::Button).rgb();
    const QRgb light = pal.color(QPalette::Active, QPalette::Light).rgb();
    const QRgb dark = pal.color(QPalette::Active, QPalette::Dark).rgb();
    const QPoint origin = InBar(b, QPoint(3, 3) + (down ? QPoint(1, 1) : QPoint()), Toolbar());
    const QRect cell(origin, file.size());
    int wrong = 0;
    for (int y = 0; y < file.height(); ++y)
      for (int x = 0; x < file.width(); ++x) {
        const QColor g = file.pixelColor(x, y);
        const QRgb shown = At(img, origin + QPoint(x, y));
        if (b->isEnabled()) {
          wrong += shown != (g == kGlyphBackground ? face : g.rgb());
        } else {
          const bool ink = g != kGlyphBackground && g != kGlyphWhite;
          wrong += ink ? shown != dark : shown != face && shown != light;
        }
      }
    // Where each glyph pixel lands is only defined at an integer ratio; at
    // 1.5 some are one device pixel wide and some two.
    if (img.devicePixelRatio() == std::floor(img.devicePixelRatio())) {
      EXPECT_EQ(wrong, 0) << "glyph pixels not as expected";
    }
    EXPECT_EQ(BrokenBlocks(img, cell), 0) << "glyph pixels not multiplied into solid blocks";
    // No colour that neither the glyph nor the face has, at any ratio.
    QSet<QRgb> allowed{face};
    if (b->isEnabled()) {
      for (int y = 0; y < file.height(); ++y)
        for (int x = 0; x < file.width(); ++x) allowed.insert(file.pixel(x, y) | 0xFF000000u);
    } else {
      allowed += QSet<QRgb>{light, dark};
    }
    const QSet<QRgb> seen = Colours(img, DeviceInside(img, cell));
    EXPECT_TRUE((seen - allowed).isEmpty()) << seen.size() << " colours; foreign:" << Hex(seen - allowed);
  }

  // The bevel of button b in a bar grab, as letters: the frame 'F', light
  // 'L', dark 'D', face '.', else '?'; for the row or column 1 and the
  // second-last one on each side, sampled at the middle of the edge.
  std::string Bevel(const QImage& img, GadgetButton* b) const {
    const QPalette& pal = b->palette();
    auto letter = [&](QPoint p) {
      const QRgb c = At(img, InBar(b, p, Toolbar()));
      if (c == pal.color(QPalette::Active, QPalette::WindowText).rgb()) return 'F';
      if (c == pal.color(QPalette::Active, QPalette::Light).rgb()) return 'L';
      if (c == pal.color(QPalette::Active, QPalette::Dark).rgb()) return 'D';
      if (c == pal.color(QPalette::Active, QPalette::Button).rgb()) return '.';
      return '?';
    };
    const int w = b->width(), h = b->height(), mx = w / 2, my = h / 2;
    // top frame, top inner, bottom inner, bottom frame | the same from the left
    std::string s{letter({mx, 0}), letter({mx, 1}), letter({mx, h - 2}), letter({mx, h - 1}), '|',
                  letter({0, my}), letter({1, my}), letter({w - 2, my}), letter({w - 1, my})};
    return s;
  }
};

// Every glyph, enabled and greyed, keeps its own colours and at an integer
// ratio is each pixel a solid block; smooth scaling had given one glyph 155
// colours at ratio 2.
TEST_F(ToolbarLook, GlyphsAreSharpEnabledAndGreyed) {
  const QImage img = GrabBar("toolbar-up");
  int greyed = 0, enabled = 0;
  for (QWidget* w : Gadgets()) {
    auto* b = qobject_cast<GadgetButton*>(w);
    if (!b) continue;
    (b->isEnabled() ? enabled : greyed) += 1;
    CheckGlyph(img, b, false, "up");
  }
  EXPECT_EQ(enabled, 3) << "Open Files, hints and position";
  EXPECT_EQ(greyed, 4) << "the four Difference buttons, with no comparison";
}

// Up: frame, light top and left, dark bottom and right. Pressed with the
// mouse or latched (the hint toggle while flyover hints are on): sunken,
// the glyph one pixel right and down. The size never changes.
TEST_F(ToolbarLook, ButtonsAreRaisedUpAndSunkenDown) {
  const std::string up = "FLDF|FLDF", down = "FD.F|FD.F";
  GadgetButton* pos = Gadget(CM_TOOLBARPOS);
  GadgetButton* hint = Gadget(CM_HINTMODE);
  ASSERT_TRUE(pos && hint);
  const QSize size = pos->size();
  {
    const QImage img = GrabBar();
    for (GadgetButton* b : {pos, hint, Gadget(CM_NEXTDIFF)}) EXPECT_EQ(Bevel(img, b), up) << b->Id();
  }
  // Held down with the mouse, then dragged off and let go: no command.
  QTest::mousePress(pos, Qt::LeftButton, {}, QPoint(5, 5));
  {
    const QImage img = GrabBar("toolbar-pressed");
    EXPECT_EQ(Bevel(img, pos), down);
    CheckGlyph(img, pos, true, "pressed");
    EXPECT_EQ(Bevel(img, hint), up) << "its neighbour stays up";
  }
  QMouseEvent off(QEvent::MouseMove, QPointF(200, 200), pos->mapToGlobal(QPointF(200, 200)), Qt::NoButton,
                  Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pos, &off);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(200, 200), pos->mapToGlobal(QPointF(200, 200)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(pos, &release);
  ASSERT_EQ(app->ToolbarPos, 0);
  EXPECT_EQ(Bevel(GrabBar(), pos), up) << "up again once let go";

  // The toggle: down while flyover hints are on, whatever else repaints.
  app->Frame->ExecuteCommand(CM_HINTMODE);
  Pump();
  ASSERT_EQ(app->HintMode, 2);
  for (int round = 0; round < 2; ++round) {
    const QImage img = GrabBar(round == 0 ? "toolbar-latched" : nullptr);
    EXPECT_EQ(Bevel(img, hint), down) << "round " << round;
    CheckGlyph(img, hint, true, "latched");
    hint->update();
    Pump();
  }
  app->Frame->ExecuteCommand(CM_HINTMODE);
  Pump();
  {
    const QImage img = GrabBar();
    EXPECT_EQ(Bevel(img, hint), up);
    CheckGlyph(img, hint, false, "released toggle");
  }
  for (GadgetButton* b : {pos, hint}) EXPECT_EQ(b->size(), size);
}

// A frame too narrow (bar at the top) or too short (bar at the side) for
// the bar: all thirteen gadgets stay, at their places, the ones past the
// edge clipped; Qt's overflow button never shows; and the bar asks the frame
// for no more room along its edge than the frame needs without it.
TEST_F(ToolbarLook, ABarTooSmallClipsItsGadgets) {
  const QList<QWidget*> gadgets = Gadgets();
  ASSERT_EQ(gadgets.size(), 13);
  auto places = [&] {
    std::string s;
    for (QWidget* g : gadgets) s += std::to_string(g->x()) + "," + std::to_string(g->y()) + " ";
    return s;
  };
  struct Edge {
    int presses;  // of the position button, from the top
    bool horizontal;
  } edges[] = {{0, true}, {1, false}};
  for (const Edge& e : edges) {
    SCOPED_TRACE(e.horizontal ? "top" : "left");
    for (int i = 0; i < e.presses; ++i) app->Frame->ExecuteCommand(CM_TOOLBARPOS);
    Window()->resize(640, 400);
    Pump();
    const std::string wide = places();
    auto along = [&](QSize s) { return e.horizontal ? s.width() : s.height(); };

    Toolbar()->hide();
    Window()->layout()->invalidate();
    const int without = along(Window()->minimumSizeHint());
    Toolbar()->show();
    Window()->layout()->invalidate();
    EXPECT_EQ(along(Window()->minimumSizeHint()), without) << "the bar raised the frame's minimum";

    const int small = std::max(without, 120);
    Window()->resize(e.horizontal ? QSize(small, 400) : QSize(640, small));
    Pump();
    ASSERT_EQ(along(Window()->size()), small);
    ASSERT_LT(along(Toolbar()->size()), along(Toolbar()->sizeHint())) << "the bar is short of room";
    EXPECT_EQ(places(), wide) << "gadgets stay where they were";
    for (QWidget* g : gadgets) EXPECT_FALSE(g->isHidden()) << g->property("commandId").toInt();
    for (QToolButton* b : Toolbar()->findChildren<QToolButton*>()) {
      if (!qobject_cast<GadgetButton*>(b)) {
        EXPECT_FALSE(b->isVisible()) << "an overflow button shows";
      }
    }
    const QImage img = Window()->grab().toImage();
    Save(img, e.horizontal ? "frame-narrow" : "frame-short");
    // The last gadget that starts inside the bar is drawn, cut at its edge.
    QWidget* cut = nullptr;
    for (QWidget* g : gadgets) {
      const QPoint at = g->mapTo(Toolbar(), QPoint());
      if (qobject_cast<GadgetButton*>(g) && (e.horizontal ? at.x() : at.y()) < along(Toolbar()->size()))
        cut = g;
    }
    ASSERT_TRUE(cut);
    const QPoint frameAt = cut->mapTo(Window(), QPoint(0, 0));
    EXPECT_EQ(At(img, frameAt), cut->palette().color(QPalette::Active, QPalette::WindowText).rgb())
        << "the cut gadget's frame shows";
  }
}

// The gadgets keep off the bar's edges, at the top of the frame and at its
// side: between each edge of the bar and the gadgets lies a margin with no
// pixel of a button's frame in it, and the first button's frame begins
// right after it. (Flush, the first button's frame ran along the window's
// edge.)
TEST_F(ToolbarLook, GadgetsKeepAMarginFromTheBarsEdges) {
  GadgetButton* first = Gadget(CM_OPENFILES);
  ASSERT_NE(first, nullptr);
  const QRgb frame = first->palette().color(QPalette::Active, QPalette::WindowText).rgb();
  const int m = 2;  // pixels, on every side
  for (const char* edge : {"top", "left"}) {
    SCOPED_TRACE(edge);
    if (std::string(edge) == "left") app->Frame->ExecuteCommand(CM_TOOLBARPOS);
    Pump();
    const QImage img = GrabBar(std::string(edge) == "top" ? "toolbar-margin-top" : "toolbar-margin-left");
    const QRect button(InBar(first, QPoint(), Toolbar()), first->size());
    const QSize bar = Toolbar()->size();
    ASSERT_EQ(button.topLeft(), QPoint(m, m));
    // The frame of the first button, on its four sides.
    EXPECT_EQ(At(img, button.topLeft() + QPoint(0, button.height() / 2)), frame);
    EXPECT_EQ(At(img, button.topLeft() + QPoint(button.width() / 2, 0)), frame);
    // The margins: the bar's leading edges, and across the bar its far edge.
    const bool horizontal = bar.width() > bar.height();
    const QRect margins[] = {
        {0, 0, m, bar.height()},
        {0, 0, bar.width(), m},
        horizontal ? QRect(0, button.bottom() + 1, bar.width(), m) : QRect(button.right() + 1, 0, m, bar.height()),
    };
    for (const QRect& margin : margins) {
      const QRect device = DeviceInside(img, margin);
      ASSERT_FALSE(device.isEmpty());
      int framed = 0;
      for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x) framed += (img.pixel(x, y) | 0xFF000000u) == frame;
      EXPECT_EQ(framed, 0) << "frame pixels in the margin " << margin.x() << "," << margin.y() << " "
                           << margin.width() << "x" << margin.height();
    }
  }
}

// The About box's icon: pixel-multiplied at integer ratios (and there the
// icon pixel for pixel), and nothing but its own colours and the box's
// background at any ratio.
TEST(AboutIcon, IsSharp) {
  quorvelAboutDlg box(nullptr);
  ASSERT_TRUE(box.Create());
  QWidget* dialog = WidgetOf(box.HWindow);
  StaticControl* icon = nullptr;
  for (auto* c : dialog->findChildren<StaticControl*>())
    if (!c->pixmap().isNull()) icon = c;
  ASSERT_TRUE(icon);
  const QImage file(QString::fromStdString(FindIconResPath(ICO_MAIN)));
  EXPECT_EQ(icon->size(), file.size()) << "the icon's logical size, at every ratio";
  const QImage img = dialog->grab().toImage();
  Save(img, "about");
  const QRect cell(icon->geometry().topLeft(), file.size());
  EXPECT_EQ(BrokenBlocks(img, cell), 0);
  const QRgb background = At(img, cell.topLeft() + QPoint(0, file.height() + 2));
  QSet<QRgb> allowed{background};
  int wrong = 0;
  for (int y = 0; y < file.height(); ++y)
    for (int x = 0; x < file.width(); ++x) {
      const QColor f = file.pixelColor(x, y);
      const QRgb expected = f.alpha() == 0 ? background : f.rgb();
      allowed.insert(expected);
      wrong += At(img, cell.topLeft() + QPoint(x, y)) != expected;
    }
  if (img.devicePixelRatio() == std::floor(img.devicePixelRatio())) {
    EXPECT_EQ(wrong, 0);
  }
  const QSet<QRgb> seen = Colours(img, DeviceInside(img, cell));
  EXPECT_TRUE((seen - allowed).isEmpty()) << seen.size() << " colours; foreign:" << Hex(seen - allowed);
  box.Destroy();
}

}  // namespace
