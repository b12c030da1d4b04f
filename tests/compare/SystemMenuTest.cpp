// The comparison window's system menu and its staying maximised; the report
// of a run that could not open its files.
#include <QMenu>
#include <map>
#include <string>

#include "platform/types/Handles.h"
#include "platform/system/WinMenu.h"
#include "tests/compare/CompareFixture.h"

namespace {

using SystemMenu = CompareFixture;
using FailedRun = CompareFixture;

// Joins the command IDs in menu order with a space after each one, so an expected string ends in a
// space too. An empty menu gives an empty string.
std::string Items(HMENU menu) {
  std::string s;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) s += std::to_string(GetMenuItemID(menu, i)) + " ";
  return s;
}

TEST_F(SystemMenu, OffersCloseAndNextWithTheirHints) {
  Open(Write("a", Lines(5)), Write("b", Lines(6)));
  HMENU menu = GetSystemMenu(Child()->HWindow, FALSE);
  ASSERT_NE(menu, nullptr);
  // 61536 is 0xF060, SC_CLOSE, and 61504 is 0xF040, SC_NEXTWINDOW. Comparing the whole string pins
  // the order as well as the IDs.
  EXPECT_EQ(Items(menu), "0 61536 0 61504 ");

  QMenu* qmenu = MenuOf(menu);
  // Set before the menu opens, so that the last check can tell that the hints give way to this
  // text again once the menu is hidden.
  app_->StatusBar->SetText("text");
  qmenu->popup(QPoint(0, 0));
  QApplication::processEvents();
  const std::map<int, std::string> hints = {
      {61536, "Closes the window"},
      {61504, "Switches to next window"},
  };
  int hinted = 0;
  for (QAction* a : qmenu->actions()) {
    const int id = a->data().toInt();
    if (a->isSeparator() || id == 0) continue;
    qmenu->setActiveAction(a);
    // Has to stop the test here: at() below throws for an ID that is not in the table.
    ASSERT_EQ(hints.count(id), 1u) << id;
    EXPECT_EQ(app_->StatusBar->GetShownText(), hints.at(id)) << id;
    ++hinted;
  }
  // The loop skips entries without an ID, so it would pass without checking anything if no command
  // were found; the count rules that out.
  EXPECT_EQ(hinted, 2);
  qmenu->hide();
  QApplication::processEvents();
  EXPECT_EQ(app_->StatusBar->GetShownText(), "text");
}

TEST_F(SystemMenu, NextAndCloseWork) {
  Open(Write("a", Lines(5)), Write("b", Lines(6)));
  MyMDIChild* compare = Child();
  // Another child to go to.
  auto* other = new TMDIChild(*app_->Client, "other");
  ASSERT_TRUE(other->Create());
  // Activated explicitly and asserted below. If the other child were already active, the check
  // after the command would hold even if the command did nothing.
  app_->Client->ActivateChild(*compare);
  Pump();
  ASSERT_EQ(app_->Client->GetActiveMDIChild(), compare);

  // Looks the menu up afresh at each call through compare, so it must not be called once SC_CLOSE
  // has closed that window.
  auto item = [&](UINT id) -> QAction* {
    for (QAction* a : MenuOf(GetSystemMenu(compare->HWindow, FALSE))->actions())
      if (a->data().toInt() == int(id)) return a;
    return nullptr;
  };
  ASSERT_NE(item(SC_NEXTWINDOW), nullptr);
  item(SC_NEXTWINDOW)->trigger();
  Pump();
  EXPECT_EQ(app_->Client->GetActiveMDIChild(), other);

  // Ctrl+F6 too.
  app_->Client->ActivateChild(*compare);
  Pump();
  // Qt matches a shortcut only in the active window, so the frame is activated and the pane
  // focused before the key is sent.
  QApplication::setActiveWindow(Frame());
  Left()->setFocus();
  QTest::keyClick(Left(), Qt::Key_F6, Qt::ControlModifier);
  Pump();
  EXPECT_EQ(app_->Client->GetActiveMDIChild(), other);

  app_->Client->ActivateChild(*compare);
  Pump();
  item(SC_CLOSE)->trigger();
  Pump();
  EXPECT_EQ(app_->Client->GetChildren(), std::vector<TWindow*>{other});
  for (TWindow* w : app_->Client->GetChildren()) EXPECT_EQ(dynamic_cast<MyMDIChild*>(w), nullptr);
}

TEST_F(SystemMenu, CloseIsCtrlF4AsForEveryChildWindow) {
  Open(Write("a", Lines(5)), Write("b", Lines(6)));
  QAction* close = nullptr;
  for (QAction* a : MenuOf(GetSystemMenu(Child()->HWindow, FALSE))->actions())
    if (a->data().toInt() == int(SC_CLOSE)) close = a;
  ASSERT_NE(close, nullptr);
  // toString() gives the portable form by default, so the expected text does not depend on the
  // machine's language.
  EXPECT_EQ(close->shortcut().toString(), QString("Ctrl+F4"));

  QApplication::setActiveWindow(Frame());
  Left()->setFocus();
  QTest::keyClick(Left(), Qt::Key_F4, Qt::ControlModifier);
  Pump();
  EXPECT_EQ(Child(), nullptr) << "Ctrl+F4 in a pane closes the comparison window";
}

TEST_F(SystemMenu, RestoreNeverUnmaximises) {
  Open(Write("a", Lines(5)), Write("b", Lines(6)));
  QMdiSubWindow* frame = ChildFrame();
  ASSERT_TRUE(frame->isMaximized());
  SendMessage(Child()->HWindow, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_TRUE(frame->isMaximized()) << "SC_RESTORE";
  frame->showNormal();  // Qt's own way, as a double click would
  Pump();
  EXPECT_TRUE(frame->isMaximized()) << "showNormal";
  Command(CM_MDICASCADE);
  EXPECT_TRUE(frame->isMaximized()) << "cascade";
  // Not exactly SC_RESTORE: the default processing, which restores.
  SendMessage(Child()->HWindow, WM_SYSCOMMAND, SC_RESTORE | 1, 0);
  Pump();
  // SC_RESTORE is 0xF120, and setting the low bit makes 0xF121. This step stays last because it
  // leaves the window unmaximised, while every check above needs it maximised.
  EXPECT_FALSE(frame->isMaximized()) << "0xF121 goes on to default processing";
}

TEST_F(FailedRun, OneMessagePerUnopenedFileAndNoIdenticalReport) {
  // Two files with two messages each, one from the pane and one from the run. The vector gets its
  // full size at once because the driver is handed pointers to its elements, which growing could
  // leave dangling.
  std::vector<DialogDriver::MessageSeen> seen(4);
  for (auto& s : seen) driver_.Then(DialogDriver::AcceptMessage(&s));
  const std::string one = (dir_ / "gone-1").string(), two = (dir_ / "gone-2").string();
  // Gives the status bar a text to lose; without it the empty status expected at the end could
  // simply be the starting state.
  app_->StatusBar->SetText("before");
  auto* child = new MyMDIChild(*app_->Client, "", one.c_str(), two.c_str());
  EXPECT_NE(Status(), "Files are identical.");
  child->Create();
  // Called after Create(), during which the panes load, so the run's messages land in seen[2] and
  // seen[3].
  child->ReportFailedRun();
  Pump();
  ASSERT_TRUE(driver_.Done());
  // The panes' own messages come while they load, file 1's first; then the
  // run's, file 1's first.
  EXPECT_EQ(seen[0].text.toStdString(), "Unable to read file " + one + " from disk.");
  EXPECT_EQ(seen[1].text.toStdString(), "Unable to read file " + two + " from disk.");
  EXPECT_EQ(seen[2].text.toStdString(), "Unable to compare: can't open " + one + ".");
  EXPECT_EQ(seen[3].text.toStdString(), "Unable to compare: can't open " + two + ".");
  for (int i : {2, 3}) {
    EXPECT_EQ(seen[std::size_t(i)].icon, QMessageBox::Critical);
    EXPECT_EQ(seen[std::size_t(i)].title, QString("Mivra"));
  }
  EXPECT_EQ(Status(), "");
  EXPECT_NE(Child(), nullptr) << "the window still opens";
}

// Messages name a file whose name is not UTF-8 as the panes read it.
TEST_F(FailedRun, NamesNotInUtf8ReadAsLatin1) {
  std::vector<DialogDriver::MessageSeen> seen(2);
  for (auto& s : seen) driver_.Then(DialogDriver::AcceptMessage(&s));
  // A lone byte E9 is not valid UTF-8, since it would need two more bytes after it. In Latin-1 it
  // is é, U+00E9, which the expected text spells out.
  const std::string good = Write("good", "A\n"), gone = (dir_ / "gon\xe9").string();
  const QString goneText = QString::fromStdString(dir_.string()) + QString::fromUtf8("/gon\u00e9");
  auto* child = new MyMDIChild(*app_->Client, "", gone.c_str(), good.c_str());
  child->Create();
  child->ReportFailedRun();
  Pump();
  ASSERT_TRUE(driver_.Done());
  EXPECT_EQ(seen[0].text, "Unable to read file " + goneText + " from disk.");
  EXPECT_EQ(seen[1].text, "Unable to compare: can't open " + goneText + ".");
}

// Reading /proc/self/mem from its start fails: a failed run like a file
// that could not be opened, never "identical".
TEST_F(FailedRun, AReadErrorIsReportedAsAFailedRun) {
  const std::string bad = "/proc/self/mem";
  std::vector<DialogDriver::MessageSeen> seen(2);
  for (auto& s : seen) driver_.Then(DialogDriver::AcceptMessage(&s));
  const std::string good = Write("good", "A\n");
  app_->StatusBar->SetText("before");
  // The unreadable file goes second, which is why CouldNotRead() is asked about 2.
  auto* child = new MyMDIChild(*app_->Client, "", good.c_str(), bad.c_str());
  EXPECT_FALSE(child->GetDiffs().Succeeded());
  EXPECT_TRUE(child->GetDiffs().CouldNotRead(2));
  EXPECT_NE(Status(), "Files are identical.");
  child->Create();
  child->ReportFailedRun();
  Pump();
  ASSERT_TRUE(driver_.Done());
  EXPECT_EQ(seen[0].text.toStdString(), "Unable to read file " + bad + " from disk.");
  // The run says "can't read" here and "can't open" for a missing file, while the pane's message
  // is worded the same for both.
  EXPECT_EQ(seen[1].text.toStdString(), "Unable to compare: can't read " + bad + ".");
  EXPECT_EQ(seen[1].icon, QMessageBox::Critical);
  EXPECT_EQ(seen[1].title, QString("Mivra"));
  EXPECT_EQ(Status(), "");
}

}  // namespace
