// The main frame as it comes up: menus, toolbar, status bar, and the start
// that a failing brush or a command line does not change.
#include <QDir>
#include <QPixmap>
#include <QTest>

#include "platform/resources/CommandIds.h"
#include "compare/ConnectorBrushes.h"
#include "platform/system/GdiObjects.h"
#include "platform/resources/Resources.h"
#include "platform/classlib/TMDIClient.h"
#include "platform/system/WinGdi.h"
#include "tests/qtmain/DevicePixels.h"
#include "tests/qtmain/MovePointer.h"
#include "tests/shell/ShellFixture.h"

namespace {

// One expected item of a popup. Rows of the same popup must stand in menu order, as the test pairs
// them with the popup's actions by position. For a separator, marked by an empty text, the other
// fields are not compared.
struct ItemRow {
  const char* popup;
  const char* text;  // label and shortcut, as Qt shows them ("" for a separator)
  bool enabled;
  bool checked;
  const char* hint;
};

// Every item of the menu bar at start, after its popup has opened.
const ItemRow kStartMenu[] = {
    {"&File", "&Open Files...\tCtrl+O", true, false, "Opens a set of files to compare"},
    {"&File", "&Close Files\tCtrl+C", false, false, "Close Files in Window"},
    {"&File", "", false, false, ""},
    {"&File", "E&xit\tCtrl+X", true, false, "Exits Mivra"},
    {"&View", "&Status bar", true, true, "Toggles display of status bar"},
    {"&View", "&Toolbar", true, true, "Toggles display of tool bar"},
    {"&View", "", false, false, ""},
    {"&View", "&Flyover Hints", true, false, "Toggles tool bar hint mode"},
    {"&Help", "&About...", true, false, "About Mivra"},
    {"&Help", "&Contents", true, false, "Display the table of contents for the help system"},
};

using FrameStart = ShellFixture;

TEST_F(FrameStart, MenuBarHasThreePopupsInOrder) {
  std::string titles;
  for (QAction* a : Window()->menuBar()->actions())
    if (a->menu()) titles += a->text().toStdString() + "|";
  EXPECT_EQ(titles, "&File|&View|&Help|");
}

TEST_F(FrameStart, EveryItemHasItsLabelStateAndHint) {
  // Counts the rows used up per popup, starting from 0 when a popup first appears: the four &File
  // rows take the actions 0 to 3.
  std::map<std::string, int> next;
  for (const ItemRow& row : kStartMenu) {
    SCOPED_TRACE(std::string(row.popup) + " item " + row.text);
    QMenu* popup = Popup(row.popup);
    ASSERT_TRUE(popup);
    Open(popup);
    QList<QAction*> items = popup->actions();
    int index = next[row.popup]++;
    ASSERT_LT(index, items.size());
    QAction* item = items[index];
    if (!*row.text) {
      EXPECT_TRUE(item->isSeparator());
    } else {
      EXPECT_EQ(item->text().toStdString(), row.text);
      EXPECT_EQ(item->isEnabled(), row.enabled);
      EXPECT_EQ(item->isChecked(), row.checked);
      // Makes the item current without pointer or keys. The hint must follow for a disabled item
      // too, as the Close Files row shows.
      popup->setActiveAction(item);
      EXPECT_EQ(Shown(), row.hint);
    }
    popup->hide();
    QApplication::processEvents();
    EXPECT_EQ(Shown(), "") << "closing the menu clears the hint";
  }
  // A popup with more actions than rows would have passed so far, so the counts must meet as well.
  for (auto& [popup, count] : next) EXPECT_EQ(count, Popup(popup)->actions().size()) << popup;
}

TEST_F(FrameStart, OpeningAPopupShowsAnEmptyHintOverTheStatusText) {
  ShowStatusText("Files are identical.");
  Open(Popup("&View"));
  EXPECT_EQ(Shown(), "");
  Popup("&View")->hide();
  QApplication::processEvents();
  EXPECT_EQ(Shown(), "Files are identical.");
}

TEST_F(FrameStart, MenuOpenedFromTheMenuBarShowsHintsUntilItCloses) {
  ShowStatusText("last text");
  QMenuBar* bar = Window()->menuBar();
  QMenu* file = Popup("&File");
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activePopupWidget(), file);
  EXPECT_EQ(Shown(), "");
  // Keys from here: the menu takes pointer moves only once the pointer has
  // travelled a little, which makes moves a poor test driver.
  QTest::keyClick(file, Qt::Key_Down);
  EXPECT_EQ(Shown(), "Opens a set of files to compare");
  QTest::keyClick(file, Qt::Key_Up);  // round to the last item
  EXPECT_EQ(Shown(), "Exits Mivra");
  QTest::keyClick(file, Qt::Key_Up);  // past the separator, to a greyed item
  EXPECT_EQ(Shown(), "Close Files in Window");
  QTest::keyClick(file, Qt::Key_Escape);
  QApplication::processEvents();
  // Should one Escape leave a popup open, a second goes to it, so that the checks below see the
  // state after the menu.
  if (QApplication::activePopupWidget()) QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(Shown(), "last text");
}

// Whenever the status bar shows an item's hint, that item is drawn
// highlighted, greyed or not, and no other item is.
TEST_F(FrameStart, KeyboardHighlightIsDrawnForGreyedItemsToo) {
  QMenuBar* bar = Window()->menuBar();
  QMenu* file = Popup("&File");
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activePopupWidget(), file);
  // The Active group's colour serves for the greyed step too, so a greyed item has to be
  // highlighted in the same colour as an enabled one.
  const QColor highlight = file->palette().color(QPalette::Active, QPalette::Highlight);
  // Each key starts from the item that the step before left highlighted, so the order matters:
  // Down picks the first item, Up wraps round to the last, and Up again passes the separator to
  // the greyed Close Files.
  const struct {
    Qt::Key key;
    const char* hint;
    bool greyed;
  } steps[] = {{Qt::Key_Down, "Opens a set of files to compare", false},
               {Qt::Key_Up, "Exits Mivra", false},
               {Qt::Key_Up, "Close Files in Window", true}};
  for (const auto& step : steps) {
    QTest::keyClick(file, step.key);
    ASSERT_EQ(Shown(), step.hint);
    QAction* lit = file->activeAction();
    ASSERT_TRUE(lit);
    EXPECT_EQ(!lit->isEnabled(), step.greyed) << step.hint;
    const QImage img = file->grab().toImage();
    if (step.greyed && QDir().mkpath(MIVRA_GRAB_DIR))
      img.save(QString(MIVRA_GRAB_DIR) + "/menu-greyed-highlight.png");
    // Per item: the share of its device pixels in the highlight colour.
    std::string dump;
    // Gives one letter for each item, separators left out, so &File makes three: Open Files, Close
    // Files, Exit.
    for (QAction* a : file->actions()) {
      if (a->isSeparator()) continue;
      const QRect r = mivra_test::DeviceInside(img, file->actionGeometry(a));
      int lit_pixels = 0;
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) lit_pixels += img.pixelColor(x, y) == highlight;
      // More than half of the pixels makes an H, which leaves room for the text drawn over the
      // highlight; none at all makes a dot. Of 2000 pixels, 1001 give H and 1000 give ?, and a ?
      // matches none of the expected strings.
      dump += lit_pixels * 2 > r.width() * r.height() ? "H" : lit_pixels == 0 ? "." : "?";
    }
    const std::string expected = step.greyed ? ".H." : step.key == Qt::Key_Down ? "H.." : "..H";
    EXPECT_EQ(dump, expected) << step.hint;
  }
  QTest::keyClick(file, Qt::Key_Escape);
  QApplication::processEvents();
  if (QApplication::activePopupWidget()) QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

// The pointer on a separator, or off the menu, highlights no item: the hint
// of the item it came from must not stay.
TEST_F(FrameStart, PointerOnASeparatorOrOffTheMenuShowsAnEmptyHint) {
  ShowStatusText("last text");
  QMenuBar* bar = Window()->menuBar();
  // A menu follows the pointer only once it has travelled a little.
  auto point = [](QWidget* w, QPoint at) {
    // Eight separate moves, each one pixel further right, end 7 pixels from the given point, so
    // the target needs that much room to the right of it.
    for (int step = 0; step < 8; ++step) mivra_test::MovePointer(w, at + QPoint(step, 0));
  };
  struct Case {
    const char* popup;
    int item;  // the item just above the separator
    const char* hint;
  } cases[] = {{"&File", 1, "Close Files in Window"}, {"&View", 1, "Toggles display of tool bar"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popup);
    QMenu* popup = Popup(c.popup);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(popup->menuAction()).center());
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activePopupWidget(), popup);
    QList<QAction*> items = popup->actions();
    point(popup, popup->actionGeometry(items[c.item]).center());
    ASSERT_EQ(Shown(), c.hint);
    ASSERT_TRUE(items[c.item + 1]->isSeparator());
    point(popup, popup->actionGeometry(items[c.item + 1]).center());
    EXPECT_EQ(Shown(), "") << "on the separator";
    // Going back to the item brings its hint up again. Without this the text would already be
    // empty, and the check off the menu would prove nothing.
    point(popup, popup->actionGeometry(items[c.item]).center());
    ASSERT_EQ(Shown(), c.hint);
    point(Window(), QPoint(500, 300));
    EXPECT_EQ(Shown(), "") << "off the menu";
    popup->hide();
    QApplication::processEvents();
    EXPECT_EQ(Shown(), "last text");
  }
}

TEST_F(FrameStart, ToolbarHasThirteenGadgetsAlongTheTop) {
  EXPECT_EQ(Window()->toolBarArea(Toolbar()), Qt::TopToolBarArea);
  EXPECT_EQ(Toolbar()->orientation(), Qt::Horizontal);
  // b<command>[:E enabled][:D down] or s<width>x<height>, left to right.
  std::string dump;
  for (QWidget* w : Gadgets()) {
    if (auto* b = qobject_cast<QToolButton*>(w)) {
      dump += "b" + std::to_string(ButtonId(b)) + (b->isEnabled() ? ":E" : "") + (b->isChecked() ? ":D" : "");
      // 26 is the 20-pixel glyph with 3 pixels on each side.
      EXPECT_EQ(b->size(), QSize(26, 26)) << ButtonId(b);
    } else {
      dump += "s" + std::to_string(w->width()) + "x" + std::to_string(w->height());
    }
    dump += " ";
  }
  // Here b24332:E is an enabled button that is not down, and s6x6 a separator 6 wide and 6 high.
  // Seven buttons and six separators make the thirteen gadgets, and the one string checks their
  // kinds, order, states and separator sizes together.
  EXPECT_EQ(dump,
            "b24332:E s6x6 s6x6 b106 s4x4 b102 b103 s4x4 b105 s6x6 b202:E s6x6 b203:E ")
      << "Open Files is always enabled; the Difference buttons wait for a comparison";
  // Gadgets sit edge to edge: the x of each follows from the sizes.
  int x = Gadgets().first()->x();
  for (QWidget* w : Gadgets()) {
    EXPECT_EQ(w->x(), x);
    x += w->width();
  }
  EXPECT_TRUE(app->ControlBar->Attr.Style & WS_CLIPSIBLINGS);
  EXPECT_EQ(app->ControlBar->Attr.Id, CM_TOGGLETOOLBAR);
}

TEST_F(FrameStart, StatusBarSitsAtTheBottomWithOneMessageArea) {
  EXPECT_EQ(Window()->statusBar(), StatusBarWidget());
  // findChildren searches all levels, so a label nested inside another widget would be counted as
  // well.
  EXPECT_EQ(StatusBarWidget()->findChildren<QLabel*>().size(), 1) << "no mode indicators";
  EXPECT_EQ(app->StatusBar->Attr.Id, CM_TOGGLESTATUSBAR);
  EXPECT_EQ(app->StatusBar->GetFont().GetPointSize(), 10);
  EXPECT_EQ(app->ControlBar->GetFont().GetPointSize(), 10);
  EXPECT_EQ(StatusBarWidget()->y() + StatusBarWidget()->height(), Window()->height());
}

TEST_F(FrameStart, SetUpFillsFieldsAndFileData) {
  EXPECT_EQ(app->HintMode, 1);
  EXPECT_EQ(app->ToolbarPos, 0);
  EXPECT_EQ(app->FileData.Flags, 0x1006u);
  EXPECT_STREQ(app->FileData.GetFilter(), "Text files (*.TXT)|*.TXT|AllFiles (*.*)|*.*|");
  EXPECT_EQ(app->FileData.GetMaxPath(), 80);
  EXPECT_STREQ(app->FileData.FileName.data(), "");
  EXPECT_EQ(Window()->windowTitle(), "Mivra");
  EXPECT_FALSE(Window()->windowIcon().isNull());
  EXPECT_EQ(app->Frame->Attr.AccelTable, ACCEL_FRAME);
  // With one brush missing the two pointers would differ as well, so both have to exist before
  // they are compared.
  ASSERT_TRUE(CurrentDiffBrush && OtherDiffBrush);
  EXPECT_NE(CurrentDiffBrush, OtherDiffBrush);
}

TEST_F(FrameStart, GrabShowsMenusToolbarAndStatusBar) {
  ShowStatusText("Ready");
  Pump();
  QImage image = Window()->grab().toImage();
  QDir().mkpath(MIVRA_GRAB_DIR);
  image.save(QString(MIVRA_GRAB_DIR) + "/frame-top.png");
  // An enabled button shows its glyph exactly, inside its bevel, the
  // glyph's light grey background showing the button face.
  for (int id : {CM_HINTMODE, CM_TOOLBARPOS}) {
    QToolButton* button = Button(id);
    ASSERT_TRUE(button);
    const QColor face = button->palette().color(QPalette::Button);
    QImage glyph(QString::fromStdString(FindBitmapResPath(id)));
    ASSERT_EQ(glyph.size(), QSize(20, 20));
    // The button is 26 pixels square and the glyph 20, so the glyph starts 3 pixels in from the
    // left and the top.
    QPoint origin = button->mapTo(Window(), QPoint(3, 3));
    int differing = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) {
        const QColor g = glyph.pixelColor(x, y);
        // Each pixel is expected in the glyph's own colour, except that light grey stands for the
        // button's face colour. The count covers all 400 pixels, so a failure tells how far the
        // picture is off.
        differing += mivra_test::At(image, origin + QPoint(x, y)) != (g == QColor(192, 192, 192) ? face : g).rgb();
      }
    EXPECT_EQ(differing, 0) << id;
  }
}

class BrushFailure : public ShellFixture, public ::testing::WithParamInterface<int> {
 protected:
  // Leaves out the fixture's own SetUp, so that the test can arm the failure and queue the dialog
  // step before it calls Start.
  void SetUp() override {}
};

TEST_P(BrushFailure, ShowsTheErrorBoxAndTheFrameStillWorks) {
  // Parameter: how many GDI calls pass before the failing one (0: the red
  // brush fails, 1: the black one).
  FailGdiCallForTesting(GetParam());
  std::string text, caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // Starts as true so that the check after Start fails if the step never runs.
  bool frameShown = true;
  // The step has to be queued first, because Start does not return while the modal box is open. It
  // copies what it sees into the locals, which are checked after Start.
  driver.Then(DialogDriver::Inspect([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_TRUE(box);
    text = box->text().toStdString();
    caption = box->windowTitle().toStdString();
    icon = box->icon();
    frameShown = app->Frame->GetWidget() && app->Frame->GetWidget()->isVisible();
    EXPECT_EQ(box->parentWidget(), nullptr);
  }));
  Start();
  DisarmGdiFailure();
  EXPECT_EQ(text, "Error creating graphics brush");
  EXPECT_EQ(caption, "Mivra");
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_FALSE(frameShown) << "the box comes before the frame is shown";
  // Just one of the two brushes may be missing: when the first one fails, the second must still be
  // made.
  EXPECT_EQ(CurrentDiffBrush == nullptr, GetParam() == 0);
  EXPECT_EQ(OtherDiffBrush == nullptr, GetParam() == 1);
  // The frame runs on: shown, with a working command.
  EXPECT_TRUE(Window()->isVisible());
  // The toolbar starts along the top, so its place on the left shows that the command was carried
  // out.
  app->Frame->ExecuteCommand(CM_TOOLBARPOS);
  EXPECT_EQ(Window()->toolBarArea(Toolbar()), Qt::LeftToolBarArea);
}

// The name takes the place of the parameter's index, so the two tests end in /Red and /Black.
INSTANTIATE_TEST_SUITE_P(EitherBrush, BrushFailure, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Red" : "Black"; });

}  // namespace

namespace {

TEST(AppLife, DestructionReleasesTheBrushesAndTheWindows) {
  // Later counts are compared with this start value, since other objects may exist before the
  // application does.
  int objects = GdiObjectCount();
  {
    TMDIFileApp app("Mivra");
    EXPECT_EQ(MDIFileApp, &app);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(GdiObjectCount(), objects + 2);
    // The exit command runs while the application object still lives, so the null handle comes
    // from the command and not from the destructor.
    app.Frame->ExecuteCommand(CM_EXITAPP);
    EXPECT_EQ(app.Frame->HWindow, nullptr) << "the frame's handle is zero before the application goes";
  }
  EXPECT_EQ(GdiObjectCount(), objects);
  EXPECT_EQ(CurrentDiffBrush, nullptr);
  EXPECT_EQ(OtherDiffBrush, nullptr);
  EXPECT_EQ(MDIFileApp, nullptr);
  // Widgets given to deleteLater go only when their event is delivered. The test runs no event
  // loop here, so those events are sent by hand before the windows are looked up.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
              std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                           [](QWidget* w) { return w->windowTitle() == "Mivra"; }));
}

}  // namespace
