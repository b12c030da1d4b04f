// What assistive technology is told, read from Qt's accessibility
// interfaces inside the program, on any platform: the words for panes and
// differences, the toolbar's names and states, the strip as a picture, and
// the description that follows the current difference.
#include <string>
#include <vector>

#include <QAccessible>
#include <QToolBar>
#include <QToolButton>

#include "compare/DiffDescription.h"
#include "platform/classlib/TAccessibleArea.h"
#include "platform/classlib/TControlBar.h"
#include "tests/compare/CompareFixture.h"

namespace {

TEST(DiffDescription, NamesThePaneAndTheDifferenceLinesFromOne) {
  EXPECT_EQ(DescribePane(1, "/tmp/some folder/left.txt"), "File 1: left.txt");
  EXPECT_EQ(DescribePane(2, "right.txt"), "File 2: right.txt");
  EXPECT_EQ(DescribePane(2, nullptr), "File 2: (Untitled)");

  const struct {
    std::size_t index, count;
    MyMDIChild::PaneLines lines;
    const char* words;
  } cases[] = {
      {0, 3, {5, 7, 5, 7}, "Difference 1 of 3: line 6 of file 1, line 6 of file 2."},
      {1, 3, {3, 7, 3, 8}, "Difference 2 of 3: lines 4 to 6 of file 1, lines 4 to 7 of file 2."},
      // Lines only in file 2: they belong after line 3 of file 1.
      {2, 3, {3, 4, 3, 6}, "Difference 3 of 3: no lines of file 1, after its line 3, lines 4 to 5 of file 2."},
      {0, 1, {0, 3, 0, 1}, "Difference 1 of 1: lines 1 to 2 of file 1, no lines of file 2, at its start."},
      {0, 0, {}, "No differences."},
  };
  for (const auto& c : cases) EXPECT_EQ(DescribeDifference(c.index, c.count, c.lines), c.words);
}

class Accessibility : public CompareFixture {
 protected:
  static QAccessibleInterface* Of(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
  static std::string Name(QObject* o) { return Of(o)->text(QAccessible::Name).toStdString(); }
  static std::string Description(QObject* o) { return Of(o)->text(QAccessible::Description).toStdString(); }
  QWidget* Strip() const { return Child()->GetStripArea()->GetWidget(); }
  QWidget* Notice() const { return Child()->GetDifferenceNotice()->GetWidget(); }
  QToolButton* Button(int id) const {
    for (QToolButton* b : app_->ControlBar->GetWidget()->findChildren<QToolButton*>())
      if (b->property("commandId").toInt() == id) return b;
    return nullptr;
  }

  // Lines 0..29, lines 5, 15 and 25 changed in the copy: three differences.
  void OpenThree() {
    std::string a, b;
    for (int i = 0; i < 30; ++i) {
      a += "line " + std::to_string(i) + "\n";
      b += (i % 10 == 5 ? "other " : "line ") + std::to_string(i) + "\n";
    }
    Open(Write("left.txt", a), Write("right.txt", b));
    ASSERT_NE(Child(), nullptr);
  }
};

TEST_F(Accessibility, ToolbarButtonsCarryTheirCommandsWordsAndStates) {
  OpenThree();
  Command(CM_HINTMODE);
  const struct {
    int id;
    const char* name;
    const char* description;
    bool enabled, checked;
  } cases[] = {
      {CM_OPENFILES, "Open Files", "Opens a set of files to compare", true, false},
      {CM_FIRSTDIFF, "First", "Goto First Difference", false, false},
      {CM_PREVDIFF, "Previous", "Goto Previous Difference", false, false},
      {CM_NEXTDIFF, "Next", "Goto Next Difference", true, false},
      {CM_LASTDIFF, "Last", "Goto Last Difference", true, false},
      {CM_HINTMODE, "Flyover Hints", "Toggles tool bar hint mode", true, true},
      {CM_TOOLBARPOS, "Toggles tool bar position", "", true, false},
  };
  for (const auto& c : cases) {
    QToolButton* button = Button(c.id);
    ASSERT_NE(button, nullptr) << c.name;
    EXPECT_EQ(Name(button), c.name);
    EXPECT_EQ(Description(button), c.description) << c.name;
    const QAccessible::State state = Of(button)->state();
    EXPECT_EQ(bool(state.disabled), !c.enabled) << c.name;
    EXPECT_EQ(bool(state.checked), c.checked) << c.name;
  }
  QTest::mousePress(Button(CM_NEXTDIFF), Qt::LeftButton);
  EXPECT_TRUE(Of(Button(CM_NEXTDIFF))->state().pressed) << "while held down";
  QTest::mouseRelease(Button(CM_NEXTDIFF), Qt::LeftButton, {}, QPoint(-20, -20));
  EXPECT_FALSE(Of(Button(CM_NEXTDIFF))->state().pressed);
}

TEST_F(Accessibility, PanesAndStripDescribeTheCurrentDifferenceAndFollowIt) {
  OpenThree();
  EXPECT_EQ(Name(Left()), "File 1: left.txt");
  EXPECT_EQ(Name(Right()), "File 2: right.txt");
  EXPECT_EQ(Name(Strip()), "Connector strip");
  EXPECT_EQ(Of(Strip())->role(), QAccessible::Graphic);
  // The strip's area is the strip, between the panes.
  EXPECT_EQ(Strip()->geometry(), QRect(Child()->GetPaneWidth(), 0,
                                       Child()->GetRightPaneX() - Child()->GetPaneWidth(),
                                       Child()->GetWidget()->height()));
  const std::string first = "Difference 1 of 3: line 6 of file 1, line 6 of file 2.";
  for (QObject* o : {static_cast<QObject*>(Left()), static_cast<QObject*>(Right()), static_cast<QObject*>(Strip())})
    EXPECT_EQ(Description(o), first);

  // Qt announces each change of a description (QWidget sends
  // DescriptionChanged); the AT-SPI test hears it from outside.
  Command(CM_NEXTDIFF);
  const std::string second = "Difference 2 of 3: line 16 of file 1, line 16 of file 2.";
  for (QObject* o : {static_cast<QObject*>(Left()), static_cast<QObject*>(Right()), static_cast<QObject*>(Strip())})
    EXPECT_EQ(Description(o), second);
  // The notice that a screen reader reads out (the AT-SPI test hears it).
  EXPECT_EQ(Of(Notice())->role(), QAccessible::Notification);
  EXPECT_EQ(Name(Notice()), second);
  EXPECT_TRUE(Notice()->isVisible());
  EXPECT_TRUE(Notice()->size().isEmpty()) << "nothing to point at";
  Command(CM_LASTDIFF);
  EXPECT_EQ(Description(Strip()), "Difference 3 of 3: line 26 of file 1, line 26 of file 2.");
}

TEST_F(Accessibility, IdenticalFilesAnUnreadFileAndAFailedRunAreSaidSo) {
  Open(Write("same1", Lines(3)), Write("same2", Lines(3)));
  EXPECT_EQ(Description(Strip()), "No differences.");
  // A file too big for a pane: the pane stays empty and untitled.
  driver_.Then(DialogDriver::ChooseFile(QString::fromStdString(Write("one", Lines(3)))));
  driver_.Then(DialogDriver::ChooseFile(QString::fromStdString(Write("over", std::string(70000, 'a')))));
  DialogDriver::MessageSeen refusal;
  driver_.Then(DialogDriver::AcceptMessage(&refusal));
  Command(CM_OPENFILES);
  ASSERT_TRUE(driver_.Done());
  ASSERT_NE(Child(), nullptr);
  EXPECT_EQ(Name(Right()), "File 2: (Untitled)");

  // A run that could not open its files: nothing was compared.
  std::vector<DialogDriver::MessageSeen> seen(4);
  for (auto& s : seen) driver_.Then(DialogDriver::AcceptMessage(&s));
  auto* failed = new MyMDIChild(*app_->Client, "", (dir_ / "gone-1").c_str(), (dir_ / "gone-2").c_str());
  failed->Create();
  failed->ReportFailedRun();
  Pump();
  ASSERT_TRUE(driver_.Done());
  EXPECT_EQ(Description(failed->GetStripArea()->GetWidget()), "Unable to compare.");
}

}  // namespace
