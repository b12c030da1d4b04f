// Toolbar hints in press and flyover mode, the hint-mode command, and how
// hints and status texts share the status bar.
#include <QEnterEvent>
#include <QTest>

#include "platform/resources/CommandIds.h"
#include "platform/widgets/PathLabel.h"
#include "tests/qtmain/MovePointer.h"
#include "tests/shell/ShellFixture.h"

namespace {

class Hints : public ShellFixture {
 protected:
  // The pointer moves onto the button, or off it onto the client area,
  // through the window system's own mouse events.
  void Enter(QToolButton* b) {
    // From elsewhere first: a move to where the pointer already is (as a
    // test before may have left it) is no move at all.
    mivra_test::MovePointer(Window(), QPoint(301, 201));
    mivra_test::MovePointer(b, QPoint(5, 5));
  }
  void Leave(QToolButton*) {
    mivra_test::MovePointer(Window(), QPoint(300, 200));
  }
  void Press(QToolButton* b) { QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5)); }
  void Release(QToolButton* b) { QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(5, 5)); }
  void SwitchMode() { app->Frame->ExecuteCommand(CM_HINTMODE); }
};

TEST_F(Hints, PressModeShowsTheHintOnlyWhileAButtonIsHeld) {
  ShowStatusText("last text");
  QToolButton* pos = Button(CM_TOOLBARPOS);
  Enter(pos);
  EXPECT_EQ(Shown(), "last text") << "pointing shows nothing in press mode";
  Press(pos);
  EXPECT_EQ(Shown(), "Toggles tool bar position");
  EXPECT_STREQ(app->StatusBar->GetText(), "last text") << "the hint leaves the text alone";
  // Dragged off the button: the press ends.
  QTest::mouseMove(pos, QPoint(200, 200));
  QMouseEvent drag(QEvent::MouseMove, QPointF(200, 200), pos->mapToGlobal(QPointF(200, 200)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pos, &drag);
  EXPECT_EQ(Shown(), "last text");
  QMouseEvent up(QEvent::MouseButtonRelease, QPointF(200, 200), pos->mapToGlobal(QPointF(200, 200)),
                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(pos, &up);
  EXPECT_EQ(app->ToolbarPos, 0) << "released off the button: no command";
  // A full click: hint while down, gone after, command sent.
  Press(pos);
  EXPECT_EQ(Shown(), "Toggles tool bar position");
  Release(pos);
  EXPECT_EQ(Shown(), "last text");
  EXPECT_EQ(app->ToolbarPos, 1);
}

TEST_F(Hints, FlyoverModeShowsTheHintWhileThePointerIsOver) {
  ShowStatusText("last text");
  SwitchMode();
  EXPECT_EQ(app->HintMode, 2);
  EXPECT_EQ(app->ControlBar->GetHintMode(), TControlBar::EnterHints);
  QToolButton* hint = Button(CM_HINTMODE);
  Enter(hint);
  EXPECT_EQ(Shown(), "Toggles tool bar hint mode");
  Leave(hint);
  EXPECT_EQ(Shown(), "last text");
  // Disabled buttons have hints too.
  Enter(Button(CM_NEXTDIFF));
  EXPECT_EQ(Shown(), "Goto Next Difference");
  Leave(Button(CM_NEXTDIFF));
  EXPECT_EQ(Shown(), "last text");
}

TEST_F(Hints, SwitchingModeClearsTheHintShowing) {
  ShowStatusText("last text");
  SwitchMode();  // to flyover
  Enter(Button(CM_HINTMODE));
  ASSERT_EQ(Shown(), "Toggles tool bar hint mode");
  // Clicking the hint button itself switches back to press mode.
  QTest::mouseClick(Button(CM_HINTMODE), Qt::LeftButton);
  EXPECT_EQ(app->HintMode, 1);
  EXPECT_EQ(Shown(), "last text");
  Pump();
  EXPECT_FALSE(Button(CM_HINTMODE)->isChecked());
}

TEST_F(Hints, ModeCommandChecksItsItemAndButton) {
  struct Step {
    int mode;
    bool checked;
  } steps[] = {{2, true}, {1, false}, {2, true}};
  for (const Step& s : steps) {
    SwitchMode();
    Pump();
    EXPECT_EQ(app->HintMode, s.mode);
    EXPECT_EQ(Button(CM_HINTMODE)->isChecked(), s.checked);
    QMenu* view = Popup("&View");
    Open(view);
    EXPECT_EQ(view->actions()[3]->isChecked(), s.checked);
    view->hide();
  }
}

TEST_F(Hints, StatusTextAndHintsShareTheBar) {
  struct Case {
    const char* text;
    std::string shown;
  } cases[] = {{"Comparing files...", "Comparing files..."}, {nullptr, ""}, {"", ""}, {" ", " "}};
  for (const Case& c : cases) {
    ShowStatusText(c.text);
    Pump();
    EXPECT_EQ(Shown(), c.shown);
  }
  ShowStatusText("Files are identical.");
  app->ControlBar->SetHintCommand(CM_OPENFILES);
  EXPECT_EQ(Shown(), "Opens a set of files to compare");
  ShowStatusText("written under the hint");
  EXPECT_EQ(Shown(), "Opens a set of files to compare");
  app->ControlBar->SetHintCommand(-1);
  EXPECT_EQ(Shown(), "written under the hint");
}

TEST_F(Hints, TextWrittenWhileTheBarIsHiddenShowsWhenItReturns) {
  app->Frame->ExecuteCommand(CM_TOGGLESTATUSBAR);
  ASSERT_TRUE(StatusBarWidget()->isHidden());
  app->ControlBar->SetHintCommand(CM_TOOLBARPOS);
  ShowStatusText("while hidden");
  app->Frame->ExecuteCommand(CM_TOGGLESTATUSBAR);
  Pump();
  EXPECT_FALSE(StatusBarWidget()->isHidden());
  EXPECT_EQ(Shown(), "while hidden") << "the hint is over once the bar is shown again";
}

TEST_F(Hints, TextLongerThanTheBarNeverWidensIt) {
  int width = Window()->width();
  ShowStatusText(std::string(500, 'x').c_str());
  Pump();
  EXPECT_EQ(Window()->width(), width);
  EXPECT_EQ(Shown(), std::string(500, 'x'));
}

// A path wider than the bar loses its middle and keeps its file's name and
// its start; what is painted ends inside the bar, where a cut-off text would
// run to its edge.
TEST_F(Hints, ALongPathKeepsItsFileName) {
  std::string path = "/home/someone";
  for (int i = 0; i < 12; ++i) path += "/another_quite_long_subdirectory_name_here";
  path += "/left_file_with_a_long_name.txt";
  ShowStatusText(path.c_str());
  Pump();
  auto* label = dynamic_cast<PathLabel*>(StatusBarWidget()->findChild<QLabel*>());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(Shown(), path) << "the label keeps the whole text";
  const int room = label->TextRoom();
  ASSERT_GT(room, 200);
  const QString shown = label->ShownText(room);
  EXPECT_TRUE(shown.endsWith("/left_file_with_a_long_name.txt")) << shown.toStdString();
  EXPECT_TRUE(shown.startsWith("/home/someone/")) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QChar(0x2026)));
  EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), room);
  EXPECT_GT(label->fontMetrics().horizontalAdvance(shown), room - 4 * label->fontMetrics().averageCharWidth())
      << "the room is used";

  // The ink, in logical columns, ends before the label's right frame.
  const QImage image = label->grab().toImage();
  if (const QByteArray dir = qgetenv("MIVRA_GRAB_DIR"); !dir.isEmpty())
    Window()->grab().save(QString("%1/status-long-path-r%2.png").arg(QString::fromLocal8Bit(dir)).arg(image.devicePixelRatio()));
  const double ratio = image.devicePixelRatio();
  const QRgb background = image.pixel(image.width() / 2, 1);
  int inkRight = -1;
  for (int x = 0; x < image.width(); ++x)
    for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y)
      if (qGray(image.pixel(x, y)) < qGray(background) - 80) inkRight = x;
  ASSERT_GE(inkRight, 0) << "nothing painted";
  EXPECT_LT(inkRight / ratio, label->width() - label->frameWidth() - 1) << "the text runs into the edge";
}

TEST(PathLabelShownText, Cases) {
  PathLabel label;
  const QFontMetrics fm = label.fontMetrics();
  const QString name = "/name.txt", head = "/a/long/folder/path/with/parts";
  const struct {
    QString text;
    int width;
    QString ends;    // what the shown text ends with
    bool elided;
  } cases[] = {
      {head + name, fm.horizontalAdvance(head + name), name, false},
      {head + name, fm.horizontalAdvance(head + name) - 1, name, true},
      {head + name, fm.horizontalAdvance(QChar(0x2026) + name), name, true},
      {"no slashes at all in this text", fm.horizontalAdvance("no slashes at all"), "text", true},
      // The name alone does not fit: it loses its middle too.
      {"/d/a_file_name_longer_than_the_room.txt", fm.horizontalAdvance("a_file_name_long"), "txt", true},
  };
  for (const auto& c : cases) {
    label.setText(c.text);
    const QString shown = label.ShownText(c.width);
    EXPECT_LE(fm.horizontalAdvance(shown), c.width) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(c.ends)) << shown.toStdString();
    EXPECT_EQ(shown != c.text, c.elided) << shown.toStdString();
  }
}

TEST(StatusTextAlone, IsDroppedWithoutApplicationOrBeforeSetUp) {
  ShowStatusText("nowhere");  // no application: nothing happens
  TMDIFileApp app("Mivra");
  ShowStatusText("before set-up");
  ASSERT_TRUE(app.InitInstance());
  EXPECT_STREQ(app.StatusBar->GetText(), "");
}

}  // namespace
