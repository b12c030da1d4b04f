// Toolbar hints in press and flyover mode, the hint-mode command, and how
// hints and status texts share the status bar.
#include <QEnterEvent>
#include <QTest>

#include "platform/resources/CommandIds.h"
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

TEST_F(Hints, TextLongerThanTheBarIsClippedNotWidened) {
  int width = Window()->width();
  ShowStatusText(std::string(500, 'x').c_str());
  Pump();
  EXPECT_EQ(Window()->width(), width);
  EXPECT_EQ(Shown(), std::string(500, 'x'));
}

TEST(StatusTextAlone, IsDroppedWithoutApplicationOrBeforeSetUp) {
  ShowStatusText("nowhere");  // no application: nothing happens
  TMDIFileApp app("Mivra");
  ShowStatusText("before set-up");
  ASSERT_TRUE(app.InitInstance());
  EXPECT_STREQ(app.StatusBar->GetText(), "");
}

}  // namespace
