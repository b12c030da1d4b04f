#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "platform/resources/CommandIds.h"
#include "platform/widgets/DialogWidget.h"
#include "platform/system/GdiObjects.h"
#include "platform/types/Handles.h"
#include "platform/resources/Resources.h"
#include "platform/widgets/RetainedDrawing.h"
#include "platform/system/Version.h"
#include "platform/system/WinDialog.h"
#include "platform/system/WinGdi.h"
#include "shell/quorvelAboutDlg.h"
#include "tests/qtmain/DevicePixels.h"
#include "tests/qtmain/DialogDriver.h"

namespace {

std::string Text(HWND dialog, int id) {
  char buf[512];
  GetWindowText(GetDlgItem(dialog, id), buf, sizeof buf);
  return buf;
}

// The box's texts, one per line, for a readable failure.
std::string Texts(HWND dialog) {
  return Text(dialog, IDC_VERSION) + "|" + Text(dialog, IDC_NOTICE) + "|" + Text(dialog, IDC_DISTRIBUTOR);
}

QImage Logo() { return QImage(QString::fromStdString(FindBitmapResPath(BMP_LOGO))).convertToFormat(QImage::Format_RGB32); }

// How many device pixels of the logo's part that lies inside control (a
// logical rect of shown, whose top-left corner is the logo's) differ from
// the logo. shown is at any device pixel ratio: each device pixel has to be
// of the colour of a logo pixel it overlaps, so at an integer ratio every
// logo pixel is a solid block, and at 1.5 no colour is blended.
int LogoMismatches(const QImage& shown, const QRect& control) {
  const QImage logo = Logo();
  const QImage opaque = shown.convertToFormat(QImage::Format_RGB32);
  const QRect area = QRect(control.topLeft(), logo.size()) & control & QRect(QPoint(), mivra_test::LogicalSize(shown));
  return mivra_test::NotFromReference(opaque, logo, mivra_test::DeviceInside(opaque, area), control.topLeft());
}
int LogoMismatches(const QImage& drawing) { return LogoMismatches(drawing, drawing.rect()); }

QWidget* LogoControl(HWND dialog) { return WidgetOf(GetDlgItem(dialog, IDC_LOGO)); }

// How many device pixels of the logo control, as the box shows it, differ
// from the logo: a grab of the whole box (which paints the box, then its
// controls), read where the control lies.
int ShownLogoMismatches(HWND dialog) {
  return LogoMismatches(WidgetOf(dialog)->grab().toImage(), LogoControl(dialog)->geometry());
}

// The program's block with its translation entry stored language first.
std::vector<std::uint8_t> LanguageFirstBlock() {
  std::vector<std::uint8_t> block = VersionBlockRes();
  const std::uint8_t codePageFirst[] = {0xE4, 0x04, 0x09, 0x04};
  auto at = std::search(block.begin(), block.end(), std::begin(codePageFirst), std::end(codePageFirst));
  EXPECT_NE(block.end(), at);
  if (at != block.end()) {
    const std::uint8_t languageFirst[] = {0x09, 0x04, 0xE4, 0x04};
    std::copy(std::begin(languageFirst), std::end(languageFirst), at);
  }
  return block;
}

// Runs check on the box once its modal loop runs, then ends it with finish.
// The test fails if the box does not come, is some other dialog, or stays.
int RunBox(quorvelAboutDlg& box, std::function<void(HWND)> check, std::function<void(QWidget*)> finish) {
  DialogDriver driver;
  driver.Then([&](QWidget* w) {
    auto* modal = qobject_cast<DialogWidget*>(w);
    ASSERT_NE(modal, nullptr) << "the dialog is no About box";
    if (check) check(HandleOf(modal));
    finish(modal);
  });
  return box.Execute();
}

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

class AboutBox : public ::testing::Test {
 protected:
  void TearDown() override {
    SubstituteVersionBlockForTesting(nullptr);
    DisarmGdiFailure();
  }
};

TEST_F(AboutBox, ComposesItsTextsFromTheVersionResource) {
  quorvelAboutDlg box(nullptr);
  ASSERT_TRUE(box.Create());
  EXPECT_EQ("Mivra Version  1.0", Text(box.HWindow, IDC_VERSION));
  EXPECT_EQ("Copyright (C) 2026 The Mivra developers", Text(box.HWindow, IDC_NOTICE));
  EXPECT_EQ("Distributed by The Mivra developers", Text(box.HWindow, IDC_DISTRIBUTOR));
  // The texts as the labels show them: the blanks stay as they are.
  auto* version = qobject_cast<QLabel*>(WidgetOf(GetDlgItem(box.HWindow, IDC_VERSION)));
  ASSERT_NE(nullptr, version);
  EXPECT_EQ("Mivra Version  1.0", version->text().toStdString());
  EXPECT_EQ("About Mivra", WidgetOf(box.HWindow)->windowTitle().toStdString());
  box.Destroy();
}

// Blocks that the box finds no strings in: every value shows empty, and the
// rest of the box is as always.
TEST_F(AboutBox, ABlockWithoutItsStringsLeavesTheValuesEmpty) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> block;
  };
  const Case cases[] = {
      {"translation stored language first", LanguageFirstBlock()},
      {"no version block", {}},
      {"a block cut short", std::vector<std::uint8_t>(VersionBlockRes().begin(), VersionBlockRes().begin() + 40)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SubstituteVersionBlockForTesting(&c.block);
    quorvelAboutDlg box(nullptr);
    ASSERT_TRUE(box.Create());
    EXPECT_EQ(" Version  ||Distributed by ", Texts(box.HWindow));
    EXPECT_EQ("Windows Visual file comparison utility", Text(box.HWindow, -1));
    EXPECT_EQ("OK", Text(box.HWindow, IDOK));
    EXPECT_EQ(0, LogoMismatches(RetainedDrawing::Of(LogoControl(box.HWindow), false)->Image()));
    box.Destroy();
  }
}

TEST_F(AboutBox, DrawsTheLogoAtSetUpFromTheControlsCorner) {
  quorvelAboutDlg box(nullptr);
  ASSERT_TRUE(box.Create());
  QWidget* control = LogoControl(box.HWindow);
  ASSERT_NE(nullptr, control);
  RetainedDrawing* drawing = RetainedDrawing::Of(control, false);
  ASSERT_NE(nullptr, drawing) << "nothing was drawn at set-up";
  EXPECT_EQ(control->size(), drawing->Image().size()) << "the drawing is clipped to the control";
  EXPECT_EQ(0, LogoMismatches(drawing->Image()));
  // Beyond the logo's own size nothing is drawn.
  QImage logo = Logo();
  if (control->width() > logo.width()) {
    EXPECT_EQ(0, qAlpha(drawing->Image().pixel(logo.width(), 0)));
  }
  if (control->height() > logo.height()) {
    EXPECT_EQ(0, qAlpha(drawing->Image().pixel(0, logo.height())));
  }
  box.Destroy();
}

// Covering and uncovering invalidates the control, which erases the logo;
// the box's next paint draws it again.
TEST_F(AboutBox, DrawsTheLogoAgainAfterEveryRepaint) {
  quorvelAboutDlg box(nullptr);
  int result = RunBox(
      box,
      [](HWND dialog) {
        EXPECT_EQ(0, ShownLogoMismatches(dialog)) << "shown after set-up";
        for (int round = 0; round < 2; ++round) {
          InvalidateRect(GetDlgItem(dialog, IDC_LOGO), nullptr, TRUE);
          EXPECT_GT(LogoMismatches(RetainedDrawing::Of(LogoControl(dialog), false)->Image()), 0)
              << "invalidating erases the drawing";
          EXPECT_EQ(0, ShownLogoMismatches(dialog)) << "round " << round;
        }
        // Drawing in the box's paint does not ask for another paint, which
        // would repaint the box without end.
        PaintCounter counter(WidgetOf(dialog));
        WidgetOf(dialog)->update();
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        int settled = counter.paints;
        EXPECT_GT(settled, 0);
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        EXPECT_EQ(settled, counter.paints);
        if (!qEnvironmentVariableIsEmpty("MIVRA_GRAB_DIR"))
          WidgetOf(dialog)->grab().save(QDir(qEnvironmentVariable("MIVRA_GRAB_DIR")).filePath("about-box.png"));
      },
      [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
  EXPECT_EQ(IDCANCEL, result);
  EXPECT_EQ(nullptr, box.HWindow);
}

TEST_F(AboutBox, OkEnterAndEscClose) {
  struct Case {
    const char* what;
    std::function<void(QWidget*)> finish;
    int result;
  };
  const Case cases[] = {
      {"OK clicked",
       [](QWidget* modal) {
         auto* ok = qobject_cast<QPushButton*>(WidgetOf(GetDlgItem(HandleOf(modal), IDOK)));
         ASSERT_NE(nullptr, ok);
         QTest::mouseClick(ok, Qt::LeftButton);
       },
       IDOK},
      {"Enter", [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); }, IDOK},
      {"Esc", [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); }, IDCANCEL},
      {"the caption's close button", [](QWidget* modal) { modal->close(); }, IDCANCEL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    quorvelAboutDlg box(nullptr);
    bool ran = false;
    int result = RunBox(box, [&ran](HWND) { ran = true; }, c.finish);
    EXPECT_TRUE(ran);
    EXPECT_EQ(c.result, result);
    EXPECT_FALSE(QApplication::activeModalWidget());
  }
}

TEST_F(AboutBox, ALogoThatCannotBeLoadedIsLeftOut) {
  int objects = GdiObjectCount();
  FailGdiCallForTesting(0);  // the set-up's first GDI call loads the logo
  quorvelAboutDlg box(nullptr);
  ASSERT_TRUE(box.Create());
  RetainedDrawing* drawing = RetainedDrawing::Of(LogoControl(box.HWindow), false);
  EXPECT_EQ(nullptr, drawing);
  EXPECT_EQ("Mivra Version  1.0", Text(box.HWindow, IDC_VERSION));
  box.Destroy();
  EXPECT_EQ(objects, GdiObjectCount()) << "the logo is deleted after each drawing";
}

}  // namespace
