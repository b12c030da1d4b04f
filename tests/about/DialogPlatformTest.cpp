// The platform pieces under the About box: dialog units, dialog controls and
// their texts, and drawing a bitmap through device contexts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextDocument>
#include <cstring>
#include <string>

#include "platform/resources/CommandIds.h"
#include "platform/widgets/DialogUnits.h"
#include "platform/widgets/DialogWidget.h"
#include "platform/system/GdiObjects.h"
#include "platform/types/Handles.h"
#include "platform/resources/Resources.h"
#include "platform/widgets/RetainedDrawing.h"
#include "platform/widgets/StaticControl.h"
#include "platform/classlib/TDialog.h"
#include "platform/classlib/TStatic.h"
#include "platform/system/WinBitmap.h"
#include "platform/system/WinDialog.h"
#include "platform/system/WinGdi.h"
#include "tests/qtmain/DevicePixels.h"

namespace {

// Pixel sizes depend on the installed font, so the expected values are computed through
// DialogUnits instead of being written as fixed numbers.
TEST(DialogUnits, AreQuartersAndEighthsOfTheFontsCharacterCell) {
  DialogUnits units("MS Sans Serif", 8);
  QFontMetrics metrics(units.Font());
  EXPECT_EQ(metrics.height(), units.BaseY());
  // The width may be one pixel off Qt's own average, while the height above has to match exactly.
  EXPECT_NEAR(metrics.averageCharWidth(), units.BaseX(), 1);
  const TDialogRes* about = FindDialogRes(DLG_ABOUT);
  ASSERT_NE(nullptr, about);
  DialogWidget box(*about, nullptr);
  EXPECT_EQ(QSize(units.ToPixelsX(253), units.ToPixelsY(149)), box.size());
  struct Case {
    int id, x, y, cx, cy;
  };
  // Controls as the template places them (the icon takes its image's size).
  const Case cases[] = {{IDC_VERSION, 102, 15, 147, 8}, {IDC_NOTICE, 83, 28, 164, 17},
                        {IDOK, 108, 131, 28, 12},       {IDC_LOGO, 1, 1, 76, 121},
                        {IDC_DISTRIBUTOR, 83, 49, 164, 10}};
  for (const auto& c : cases) {
    QWidget* control = box.Control(c.id);
    ASSERT_NE(nullptr, control) << c.id;
    EXPECT_EQ(units.ToPixels(c.x, c.y, c.cx, c.cy), control->geometry()) << c.id;
  }
  // Sixteen units are four whole character widths, so no rounding enters: a BaseX of 6 gives 24
  // pixels. Negative units must mirror positive ones.
  EXPECT_EQ(16 * units.BaseX() / 4, units.ToPixelsX(16));
  EXPECT_EQ(-units.ToPixelsX(8), units.ToPixelsX(-8));
}

// Texts through the window calls: cut to the buffer at a character
// boundary, and shown by a static as its styles say.
TEST(WindowText, IsCutToTheBufferAndShownAsTheStyleSays) {
  const TDialogRes* about = FindDialogRes(DLG_ABOUT);
  ASSERT_NE(nullptr, about);
  DialogWidget box(*about, nullptr);
  HWND version = GetDlgItem(HandleOf(&box), IDC_VERSION);
  HWND distributor = GetDlgItem(HandleOf(&box), IDC_DISTRIBUTOR);
  ASSERT_NE(nullptr, version);
  // An id that the template does not have gives a null handle.
  EXPECT_EQ(nullptr, GetDlgItem(HandleOf(&box), 12345));

  struct Case {
    const char* text;
    int max;
    const char* expected;
  };
  // max counts the NUL. "Version " with 4 leaves three bytes, "Ver". In the accented text the
  // second character takes two bytes: with 3 only two bytes are free, which would split it, so
  // just "d" is copied; with 4 it fits whole.
  const Case cases[] = {
      {"Version ", 128, "Version "}, {"Version ", 4, "Ver"},         {"Version ", 1, ""},
      {"d\xC3\xA9j\xC3\xA0", 3, "d"}, {"d\xC3\xA9j\xC3\xA0", 4, "d\xC3\xA9"}, {"", 8, ""},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(SetWindowText(version, c.text));
    char buf[128];
    // The filler makes a write beyond max visible, since the byte at buf[max] must still be '#'.
    std::memset(buf, '#', sizeof buf);
    int n = GetWindowText(version, buf, c.max);
    EXPECT_STREQ(c.expected, buf) << c.text << " in " << c.max;
    EXPECT_EQ(int(std::strlen(c.expected)), n);
    // With max equal to the buffer's size, 128, buf[max] would lie outside the array, so that case
    // skips the check.
    if (c.max < int(sizeof buf)) {
      EXPECT_EQ('#', buf[c.max]) << "written past the buffer";
    }
  }
  // SS_NOPREFIX shows "&" as it is; without it "&&" is one "&" and "&x"
  // marks a mnemonic.
  SetWindowText(version, "A&B  &&C");
  EXPECT_EQ("A&B  &&C", static_cast<QLabel*>(WidgetOf(version))->text().toStdString());
  SetWindowText(distributor, "A&B  &&C");
  char buf[32];
  GetWindowText(distributor, buf, sizeof buf);
  EXPECT_STREQ("A&B  &&C", buf) << "the text is kept as set";
  auto* label = static_cast<QLabel*>(WidgetOf(distributor));
  QTextDocument shown;
  // This label holds its text as HTML, so it is turned back into plain text before comparing. "A&B
  // &&C" loses the mark before B and keeps one of the doubled pair, giving "AB  &C" with both
  // blanks intact.
  shown.setHtml(label->text());
  EXPECT_EQ("AB  &C", shown.toPlainText().toStdString());
  // buf still holds the previous text here, so the empty string checked next shows that a null
  // window clears the buffer.
  EXPECT_EQ(0, GetWindowText(nullptr, buf, sizeof buf));
  EXPECT_STREQ("", buf);
}

TEST(TStatic, BindsToItsControlAndKeepsToItsTextLimit) {
  TDialog dialog(nullptr, DLG_ABOUT);
  // The control objects are made before Create, because binding to the template's controls happens
  // during the dialog's set-up.
  auto* version = new TStatic(&dialog, IDC_VERSION, 8);
  auto* missing = new TStatic(&dialog, 12345, 8);
  ASSERT_TRUE(dialog.Create());
  ASSERT_EQ(GetDlgItem(dialog.HWindow, IDC_VERSION), version->HWindow);
  EXPECT_EQ(nullptr, missing->HWindow) << "no control to bind to";
  version->SetText("Mivra Version  1.0");
  char buf[64];
  version->GetText(buf, sizeof buf);
  EXPECT_STREQ("Mivra V", buf) << "7 bytes and the NUL";
  // Four characters of two bytes each make 8 bytes. The limit leaves room for 7, which would split
  // the fourth, so three characters (6 bytes) remain.
  version->SetText("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
  version->GetText(buf, sizeof buf);
  EXPECT_STREQ("\xC3\xA9\xC3\xA9\xC3\xA9", buf) << "never half a character";
  dialog.Destroy();
}

TEST(TDialog, WithoutItsTemplateCannotRun) {
  TDialog dialog(nullptr, 4242);
  // The result -1 sets a dialog that never ran apart from one that was closed with IDOK or
  // IDCANCEL.
  EXPECT_EQ(-1, dialog.Execute());
  EXPECT_EQ(nullptr, dialog.HWindow);
}

// A bitmap of solid colours in four quarters, as a GDI object.
HBITMAP QuarterBitmap(int w, int h) {
  TGdiObject bitmap;
  bitmap.kind = TGdiObject::Bitmap;
  bitmap.image = QImage(w, h, QImage::Format_RGB32);
  QPainter painter(&bitmap.image);
  // The right and lower quarters take the remainder of an odd size: a width of 5 splits into 2 and
  // 3, leaving no column unpainted.
  painter.fillRect(0, 0, w / 2, h / 2, Qt::red);
  painter.fillRect(w / 2, 0, w - w / 2, h / 2, Qt::green);
  painter.fillRect(0, h / 2, w / 2, h - h / 2, Qt::blue);
  painter.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, Qt::yellow);
  // Painting has to end before the image is handed on as a GDI object.
  painter.end();
  // The caller owns the bitmap and releases it with DeleteObject.
  return AddGdiObject(bitmap);
}

// What a window shows: its own painting with its retained drawing over it,
// at the program's device pixel ratio.
QImage Shown(QWidget* window) {
  window->show();
  // Pixels in this format read back as fully opaque, so they compare equal to QColor::rgb(), whose
  // alpha is 255 for these colours.
  return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
// The colour of logical pixel (x, y) of what a window shows.
QRgb ShownAt(const QImage& shown, int x, int y) { return mivra_test::At(shown, QPoint(x, y)); }

TEST(DeviceContexts, ABitmapDrawnIntoAWindowIsClippedToItAndStaysUntilInvalidated) {
  QWidget window;
  // The window is smaller than the 40 by 40 bitmap in both directions, so the drawing below must
  // be clipped at the right and at the bottom.
  window.resize(30, 20);
  window.setAutoFillBackground(true);
  window.setPalette(QPalette(Qt::white));
  HWND wnd = HandleOf(&window);
  HBITMAP bitmap = QuarterBitmap(40, 40);

  HDC dc = GetDC(wnd);
  HDC memory = CreateCompatibleDC(dc);
  ASSERT_NE(nullptr, dc);
  ASSERT_NE(nullptr, memory);
  EXPECT_EQ(nullptr, SelectObject(memory, bitmap)) << "no bitmap was selected before";
  EXPECT_EQ(MM_TEXT, GetMapMode(dc));
  EXPECT_EQ(MM_TEXT, SetMapMode(memory, MM_TEXT));
  EXPECT_EQ(0, SetMapMode(memory, 2)) << "only the text mode";
  BITMAP record{};
  ASSERT_EQ(int(sizeof record), GetObject(bitmap, sizeof record, &record));
  EXPECT_EQ(40, record.bmWidth);
  EXPECT_EQ(40, record.bmHeight);
  // A buffer one byte too short is refused with 0 instead of being filled in part.
  EXPECT_EQ(0, GetObject(bitmap, sizeof record - 1, &record));
  // In text mode a logical unit is one device pixel, so the conversion leaves 40 at 40.
  POINT points[2] = {{0, 0}, {40, 40}};
  ASSERT_TRUE(DPtoLP(dc, points, 2));
  EXPECT_EQ(40, points[1].x);
  // Drawn from x = 5, the bitmap's columns 0 to 24 and rows 0 to 19 fall inside the window. Its
  // colours change at column 20, which is window x = 25, and the lower quarters start at row 20,
  // so only red and green can show.
  ASSERT_TRUE(BitBlt(dc, 5, 0, 40, 40, memory, 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(dc, 0, 0, 4, 4, memory, 0, 0, 0x00EE0086)) << "only the copy";
  EXPECT_FALSE(BitBlt(dc, 0, 0, 4, 4, dc, 0, 0, SRCCOPY)) << "no bitmap in the source";
  EXPECT_TRUE(DeleteDC(memory));
  EXPECT_FALSE(DeleteDC(dc)) << "a window's context is released, not deleted";
  EXPECT_EQ(1, ReleaseDC(wnd, dc));

  QImage shown = Shown(&window);
  // Column 4 lies just left of the drawing and keeps the background; 24 is the last red column and
  // 25 the first green one.
  EXPECT_EQ(QColor(Qt::white).rgb(), ShownAt(shown, 4, 10));
  EXPECT_EQ(QColor(Qt::red).rgb(), ShownAt(shown, 5, 0));
  EXPECT_EQ(QColor(Qt::red).rgb(), ShownAt(shown, 24, 19));
  EXPECT_EQ(QColor(Qt::green).rgb(), ShownAt(shown, 25, 0));
  EXPECT_EQ(QColor(Qt::green).rgb(), ShownAt(shown, 29, 19));
  // At any ratio each of the bitmap's pixels is a block of its own colour.
  EXPECT_EQ(0, mivra_test::StrayPixels(shown, shown.rect()));
  ASSERT_NE(nullptr, RetainedDrawing::Of(&window, false));
  EXPECT_EQ(QSize(30, 20), RetainedDrawing::Of(&window, false)->Image().size()) << "clipped";

  // A plain Qt update repaints the window but leaves the retained drawing alone; only
  // InvalidateRect with erasing removes it.
  window.update();
  EXPECT_EQ(QColor(Qt::red).rgb(), ShownAt(Shown(&window), 5, 0)) << "a repaint keeps it";
  // The right edge is exclusive: columns 0 to 9 are erased, so x = 5 turns white while x = 10
  // stays red.
  RECT left{0, 0, 10, 20};
  InvalidateRect(wnd, &left, TRUE);
  shown = Shown(&window);
  EXPECT_EQ(QColor(Qt::white).rgb(), ShownAt(shown, 5, 0)) << "invalidating erases";
  EXPECT_EQ(QColor(Qt::red).rgb(), ShownAt(shown, 10, 0)) << "outside the rectangle it stays";
  EXPECT_TRUE(DeleteObject(bitmap));
}

// Every call of the chain fails alone, without effect, when the GDI fails.
TEST(DeviceContexts, FailWithoutEffectWhenTheGdiFails) {
  QWidget window;
  window.resize(10, 10);
  HBITMAP bitmap = QuarterBitmap(4, 4);
  // Taken after the test's own bitmap exists, so the later comparison shows only what the failing
  // calls leave behind.
  int objects = GdiObjectCount();
  // Makes the next GDI call fail, and only that one: the unarmed CreateCompatibleDC further down
  // succeeds. Each call under test therefore needs its own arming.
  FailGdiCallForTesting(0);
  EXPECT_EQ(nullptr, LoadBitmap(nullptr, BMP_LOGO));
  FailGdiCallForTesting(0);
  EXPECT_EQ(nullptr, GetDC(HandleOf(&window)));
  FailGdiCallForTesting(0);
  EXPECT_EQ(nullptr, CreateCompatibleDC(nullptr));
  HDC memory = CreateCompatibleDC(nullptr);
  FailGdiCallForTesting(0);
  EXPECT_EQ(nullptr, SelectObject(memory, bitmap));
  FailGdiCallForTesting(0);
  BITMAP record{};
  EXPECT_EQ(0, GetObject(bitmap, sizeof record, &record));
  // The record was zeroed beforehand, so a width of 0 shows that the failed call wrote nothing
  // into it.
  EXPECT_EQ(0, record.bmWidth);
  // The memory context is still open here, yet the count has not changed: it covers GDI objects,
  // not device contexts.
  EXPECT_EQ(objects, GdiObjectCount());
  EXPECT_TRUE(DeleteDC(memory));
  EXPECT_TRUE(DeleteObject(bitmap));
  // With no failure armed, the load that failed first now succeeds, so the earlier null came from
  // the forced failure and not from an absent bitmap.
  HBITMAP logo = LoadBitmap(nullptr, BMP_LOGO);
  ASSERT_NE(nullptr, logo);
  ASSERT_EQ(int(sizeof record), GetObject(logo, sizeof record, &record));
  EXPECT_EQ(130, record.bmWidth);
  EXPECT_EQ(170, record.bmHeight);
  EXPECT_TRUE(DeleteObject(logo));
  // An unknown resource id gives null even when no failure is armed.
  EXPECT_EQ(nullptr, LoadBitmap(nullptr, 4242));
}

}  // namespace
