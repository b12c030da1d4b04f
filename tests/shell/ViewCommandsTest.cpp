// The toolbar's edges and the show/hide commands of both decorations; the
// frame's accelerators.
#include <QDir>
#include <QTest>

#include "platform/resources/CommandIds.h"
#include "platform/classlib/TMDIClient.h"
#include "tests/shell/ShellFixture.h"

namespace {

using ViewCommands = ShellFixture;

std::string Place(QMainWindow* w, QToolBar* bar) {
  std::string area = w->toolBarArea(bar) == Qt::TopToolBarArea    ? "top"
                     : w->toolBarArea(bar) == Qt::LeftToolBarArea  ? "left"
                     : w->toolBarArea(bar) == Qt::RightToolBarArea ? "right"
                                                                   : "other";
  return area + (bar->orientation() == Qt::Horizontal ? "/horizontal" : "/vertical") +
         (bar->isHidden() ? "/hidden" : "");
}

TEST_F(ViewCommands, PositionButtonCyclesLeftRightTop) {
  const char* expected[] = {"left/vertical", "right/vertical", "top/horizontal", "left/vertical"};
  QDir().mkpath(MIVRA_GRAB_DIR);
  for (const char* place : expected) {
    QTest::mouseClick(Button(CM_TOOLBARPOS), Qt::LeftButton);
    Pump();
    EXPECT_EQ(Place(Window(), Toolbar()), place);
    Window()->grab().save(QString(MIVRA_GRAB_DIR "/frame-%1.png").arg(QString(place).section('/', 0, 0)));
    // Every gadget lies inside the bar, one after the other down the edge.
    for (QToolButton* b : Toolbar()->findChildren<QToolButton*>()) {
      if (!ButtonId(b)) continue;  // the bar's own overflow button
      EXPECT_TRUE(Toolbar()->rect().contains(b->geometry())) << ButtonId(b);
    }
    EXPECT_EQ(app->ControlBar->GetDirection(),
              Toolbar()->orientation() == Qt::Horizontal ? TControlBar::Horizontal : TControlBar::Vertical);
  }
  // The client takes the space the bar leaves, at once.
  QWidget* client = app->Client->GetWidget();
  EXPECT_EQ(client->x(), Toolbar()->width());
  EXPECT_EQ(client->y(), Window()->menuBar()->height());
}

TEST_F(ViewCommands, MovingWhileHiddenKeepsItHiddenAtTheNewEdge) {
  app->Frame->ExecuteCommand(CM_TOGGLETOOLBAR);
  EXPECT_EQ(Place(Window(), Toolbar()), "top/horizontal/hidden");
  app->Frame->ExecuteCommand(CM_TOOLBARPOS);
  app->Frame->ExecuteCommand(CM_TOOLBARPOS);
  EXPECT_EQ(Place(Window(), Toolbar()), "right/vertical/hidden");
  app->Frame->ExecuteCommand(CM_TOGGLETOOLBAR);
  EXPECT_EQ(Place(Window(), Toolbar()), "right/vertical");
  EXPECT_EQ(Toolbar()->x() + Toolbar()->width(), Window()->width());
}

TEST_F(ViewCommands, ViewItemsShowAndHideWithTheirCheckMarks) {
  struct Step {
    int command;
    bool statusShown, toolbarShown;
  } steps[] = {
      {CM_TOGGLESTATUSBAR, false, true},
      {CM_TOGGLETOOLBAR, false, false},
      {CM_TOGGLESTATUSBAR, true, false},
      {CM_TOGGLETOOLBAR, true, true},
  };
  QMenu* view = Popup("&View");
  for (const Step& s : steps) {
    // Through the menu item, as the user would.
    Open(view);
    for (QAction* a : view->actions())
      if (a->data().toInt() == s.command) a->trigger();
    view->hide();
    Pump();
    EXPECT_EQ(!StatusBarWidget()->isHidden(), s.statusShown);
    EXPECT_EQ(!Toolbar()->isHidden(), s.toolbarShown);
    Open(view);
    EXPECT_EQ(view->actions()[0]->isChecked(), s.statusShown);
    EXPECT_EQ(view->actions()[1]->isChecked(), s.toolbarShown);
    view->hide();
  }
}

TEST_F(ViewCommands, FrameAcceleratorsReachTheirRoute) {
  QWidget* target = Window();
  // Ctrl+C: Close Files is grey without a comparison window: nothing.
  QTest::keyClick(target, 'C', Qt::ControlModifier);
  Pump();
  EXPECT_TRUE(Window()->isVisible());
  // Ctrl+N..L belong to the comparison window's table, not the frame's.
  for (char key : {'N', 'P', 'F', 'L'}) QTest::keyClick(target, key, Qt::ControlModifier);
  Pump();
  EXPECT_TRUE(Window()->isVisible());
  // Ctrl+X: Exit closes the frame.
  QTest::keyClick(target, 'X', Qt::ControlModifier);
  Pump();
  EXPECT_EQ(app->Frame->HWindow, nullptr);
}

}  // namespace
