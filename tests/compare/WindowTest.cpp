// The comparison window: layout, selection and centring, navigation.
#include <QFontInfo>
#include <QToolButton>

#include "compare/DiffGeometry.h"
#include "platform/widgets/ProgramFonts.h"
#include "tests/compare/CompareFixture.h"
#include "tests/compare/LongLinePairs.h"

namespace {

using Layout = CompareFixture;
using Selection = CompareFixture;
using Navigation = CompareFixture;

// Lines 0..n-1, with the lines named in `changed` altered in the copy.
std::pair<std::string, std::string> Pair(int n, std::initializer_list<int> changed) {
  std::string a, b;
  for (int i = 0; i < n; ++i) {
    a += "line " + std::to_string(i) + "\n";
    bool c = false;
    for (int k : changed) c = c || k == i;
    b += (c ? "other " : "line ") + std::to_string(i) + "\n";
  }
  return {a, b};
}

TEST_F(Layout, PanesTakeSixAndSevenThirteenthsOfAnyWidth) {
  Open(Write("a", Lines(10)), Write("b", Lines(11)));
  QWidget* client = Child()->GetWidget();
  const struct {
    int width, paneWidth, rightX;
  } cases[] = {
      {1000, 461, 538},
      {13, 6, 7},
      // Past 4,681 pixels a 16-bit product would wrap.
      {4682, 2160, 2521},
      {5000, 2307, 2692},
  };
  for (const auto& c : cases) {
    client->resize(c.width, 400);  // a size event for the window
    EXPECT_EQ(Left()->geometry(), QRect(0, 0, c.paneWidth, 399)) << c.width;
    EXPECT_EQ(Right()->geometry(), QRect(c.rightX, 0, c.paneWidth, 399)) << c.width;
    EXPECT_EQ(Child()->GetPaneWidth(), c.paneWidth);
    EXPECT_EQ(Child()->GetRightPaneX(), c.rightX);
  }
}

// Every text of the window is in a family the program names, not in what the
// machine's fontconfig ranks first for "monospace" or "sans-serif": the same
// face on every machine that has the package's fonts (scripts/test runs
// these tests again under fontconfig set-ups that rank other faces first).
TEST_F(Layout, EveryTextIsInTheProgramsOwnFamilies) {
  Open(Write("a", "one\n"), Write("b", "two\n"));
  const struct {
    const char* what;
    QFont font;
    const char* family;
  } cases[] = {
      {"left pane", Left()->font(), program_fonts::kMonospaceFamily},
      {"right pane", Right()->font(), program_fonts::kMonospaceFamily},
      {"status bar", app_->StatusBar->GetWidget()->font(), program_fonts::kInterfaceFamily},
      {"toolbar", app_->ControlBar->GetWidget()->font(), program_fonts::kInterfaceFamily},
      {"menus and Qt's dialogs", QApplication::font(), program_fonts::kInterfaceFamily},
  };
  for (const auto& c : cases) EXPECT_EQ(QFontInfo(c.font).family(), QString::fromLatin1(c.family)) << c.what;
}

TEST_F(Selection, FirstSelectionComesBeforeAnySizeAndPutsTheLineAboveOnTop) {
  auto [a, b] = Pair(300, {150, 151});
  Open(Write("a", a), Write("b", b));
  ASSERT_EQ(Records(), (std::vector<std::array<int, 4>>{{150, 153, 150, 153}}));
  // No client height yet: the taller-than-the-view branch, line 149 on top.
  EXPECT_EQ(FirstVisible(Left()), 149);
  EXPECT_EQ(FirstVisible(Right()), 149);
  EXPECT_EQ(Sel(Left()), std::to_string(LineStart(Left(), 150)) + "-" +
                             std::to_string(LineStart(Left(), 152)));
  // The view shows the difference, now that the window has its size.
  EXPECT_GT(Left()->viewport()->height(), 10 * Child()->GetLineHeight());
}

TEST_F(Selection, CommandsCentreWithTheRealClientHeight) {
  auto [a, b] = Pair(400, {20, 150, 151, 380});
  Open(Write("a", a), Write("b", b));
  ASSERT_EQ(Records().size(), 3u);
  const int clientHeight = Child()->GetWidget()->height();
  const int lineHeight = Child()->GetLineHeight();
  const int lines = int(Send(Child()->GetLeftPane(), EM_GETLINECOUNT));
  ASSERT_EQ(lines, 401);
  // The window measures with the pitch the pane draws with, whatever face
  // and size the machine's fonts gave it; the view's rows follow from the
  // real client height. The premise: room enough to centre a block of two
  // lines with lines to spare on either side.
  ASSERT_EQ(lineHeight + 1, Left()->LinePitch());
  const int rows = clientHeight / lineHeight;
  ASSERT_GE(rows, 10) << "a client area of " << clientHeight << " pixels at line height " << lineHeight;

  for (int step = 0; step < 2; ++step) {
    const auto next = Records()[std::size_t(step + 1)];
    const int before = FirstVisible(Left());
    const std::int64_t expected =
        before + CenterRangeDelta(before, lines, clientHeight, lineHeight, next[0], next[1]);
    Command(CM_NEXTDIFF);
    EXPECT_EQ(FirstVisible(Left()), expected) << "step " << step << ", " << rows << " rows";
    EXPECT_EQ(FirstVisible(Right()), expected) << "step " << step << ", " << rows << " rows";
    EXPECT_EQ(Sel(Left()), std::to_string(LineStart(Left(), next[0])) + "-" +
                               std::to_string(LineStart(Left(), next[1] - 1)));
  }
  // The middle difference sits in the middle of the view.
  Command(CM_PREVDIFF);
  EXPECT_NEAR(150 - FirstVisible(Left()), rows / 2, 2);
}

TEST_F(Selection, TallerThanTheViewStartsBelowTheTopLine) {
  auto [a, b] = Pair(400, {5});
  for (int i = 100; i < 200; ++i) b.replace(b.find("line " + std::to_string(i) + "\n"), 4, "edit");
  Open(Write("a", a), Write("b", b));
  ASSERT_EQ(Records().size(), 2u);
  Command(CM_NEXTDIFF);
  EXPECT_EQ(FirstVisible(Left()), 99);
  EXPECT_EQ(FirstVisible(Right()), 99);
}

// 60,000 lines in a pane, most of them blank: the scroll to a difference
// 40,000 lines down does not fit one 16-bit message, and must not wrap.
TEST_F(Selection, ScrollsFartherThanSixteenBitsReach) {
  const std::string a = "a\n" + std::string(40000, '\n') + "b\n" + std::string(20000, '\n') + "z\n";
  std::string b = a;
  b[40002] = 'x';
  Open(Write("a", a), Write("b", b));
  ASSERT_EQ(Records().size(), 1u);
  const auto r = Records()[0];
  ASSERT_GT(r[2], 32767) << r[0] << " " << r[1] << " " << r[2] << " " << r[3];
  // The blank lines after it belong to the difference, which is taller than
  // the view: the line above it comes to the top, 40,000 lines down.
  EXPECT_EQ(FirstVisible(Right()), r[2] - 1);
  Command(CM_FIRSTDIFF);
  EXPECT_EQ(FirstVisible(Right()), r[2] - 1);
  EXPECT_TRUE(Right()->textCursor().selectedText().startsWith("x"));
}

TEST_F(Selection, OneSidedDifferencesAndTheEndOfTheText) {
  // Three lines only in file 2 after line 50; a last line without a line end
  // that differs.
  std::string a = Lines(60), b = Lines(60);
  b.insert(b.find("line 50\n"), "new 1\nnew 2\nnew 3\n");
  a += "last a";
  b += "last b";
  Open(Write("a", a), Write("b", b));
  ASSERT_EQ(Records(), (std::vector<std::array<int, 4>>{{50, 51, 50, 54}, {60, 62, 63, 65}}));

  // Lines only in file 2: the left selection is empty, at the start of the
  // line where they belong.
  const std::string at50 = std::to_string(LineStart(Left(), 50));
  EXPECT_EQ(Sel(Left()), at50 + "-" + at50);
  EXPECT_EQ(Right()->textCursor().selectedText().toStdString(),
            std::string("new 1\u2029new 2\u2029new 3\u2029"));

  // A difference that runs to the end: the line past it does not exist, and
  // the selection runs to the end of the text.
  Command(CM_NEXTDIFF);
  EXPECT_EQ(Left()->textCursor().selectedText(), QString("last a"));
  EXPECT_EQ(Right()->textCursor().selectedText(), QString("last b"));
}

// The engine's positions run ahead of the lines after a form feed and in
// lines of 254 characters or more; the selection marks the lines a reader
// sees changed, and each difference comes into view.
TEST_F(Selection, MarksTheChangedLinesWhateverTheEngineNumbers) {
  for (const auto& pair : long_line_pairs::Pairs()) {
    SCOPED_TRACE(pair.what);
    Open(Write("a", pair.bytes1), Write("b", pair.bytes2));
    std::vector<std::array<int, 4>> expected;
    for (const auto& l : pair.lines) expected.push_back({l[0], l[1] + 1, l[2], l[3] + 1});
    ASSERT_EQ(Shown(), expected);
    ASSERT_EQ(Records().size(), expected.size());
    const int rows = Child()->GetWidget()->height() / Child()->GetLineHeight();
    auto range = [](const EditControl* e, int first, int end) {
      return std::to_string(LineStart(e, first)) + "-" + std::to_string(LineStart(e, end));
    };
    Command(CM_FIRSTDIFF);
    for (std::size_t i = 0; i < pair.lines.size(); ++i) {
      if (i > 0) Command(CM_NEXTDIFF);
      const auto& l = pair.lines[i];
      EXPECT_EQ(Sel(Left()), range(Left(), l[0], l[1])) << "difference " << i;
      EXPECT_EQ(Sel(Right()), range(Right(), l[2], l[3])) << "difference " << i;
      for (const auto& [pane, first] : {std::pair{Left(), l[0]}, std::pair{Right(), l[2]}}) {
        EXPECT_GE(first, FirstVisible(pane)) << "difference " << i;
        EXPECT_LT(first, FirstVisible(pane) + rows - 1) << "difference " << i;
      }
    }
  }
}

TEST_F(Selection, IdenticalFilesSelectNothingAtTheTop) {
  const std::string f = Write("a", Lines(100));
  Open(f, f);
  EXPECT_EQ(Child()->GetCurrentDiff(), nullptr);
  EXPECT_EQ(Sel(Left()), "0-0");
  EXPECT_EQ(FirstVisible(Left()), 0);
}

TEST_F(Navigation, EnablersFollowTheCurrentDifference) {
  struct Step {
    int command;  // 0: none, just look
    const char* states;  // First, Prev, Next, Last
    int current;  // index of the current difference, -1 for none
  };
  const struct {
    const char* what;
    std::initializer_list<int> changed;
    std::vector<Step> steps;
  } cases[] = {
      {"identical", {}, {{0, "0000", -1}, {CM_NEXTDIFF, "0000", -1}, {CM_LASTDIFF, "0000", -1}}},
      {"one difference", {10}, {{0, "0000", 0}, {CM_LASTDIFF, "0000", 0}, {CM_FIRSTDIFF, "0000", 0}}},
      {"three differences",
       {10, 40, 70},
       {{0, "0011", 0},
        {CM_NEXTDIFF, "1111", 1},
        {CM_LASTDIFF, "1100", 2},
        {CM_NEXTDIFF, "1100", 2},  // arrives anyway: nothing changes
        {CM_FIRSTDIFF, "0011", 0},
        {CM_PREVDIFF, "0011", 0}}},
  };
  auto states = [this] {
    std::string s;
    for (int id : {CM_FIRSTDIFF, CM_PREVDIFF, CM_NEXTDIFF, CM_LASTDIFF}) s += Enabled(id) ? '1' : '0';
    return s;
  };
  for (const auto& c : cases) {
    auto [a, b] = Pair(100, c.changed);
    Open(Write("a", a), Write("b", b));
    for (const Step& s : c.steps) {
      const std::string selBefore = Sel(Left());
      const int fvBefore = FirstVisible(Left());
      const DiffRec* currentBefore = Child()->GetCurrentDiff();
      if (s.command) {
        // Given straight to the window's own table, past the enablers, as a
        // command that arrives anyway (a WM_COMMAND sent to the window asks
        // them first).
        TEventInfo info(s.command);
        EXPECT_TRUE(Child()->Find(info)) << c.what << " " << s.command;
        Pump();
      }
      EXPECT_EQ(states(), s.states) << c.what << " " << s.command;
      int index = -1, i = 0;
      for (const DiffRec* d = Child()->GetDiffs().First(); d; d = d->next, ++i)
        if (d == Child()->GetCurrentDiff()) index = i;
      EXPECT_EQ(index, s.current) << c.what << " " << s.command;
      if (Child()->GetCurrentDiff() == currentBefore && s.command == CM_NEXTDIFF) {
        EXPECT_EQ(Sel(Left()), selBefore) << c.what;
        EXPECT_EQ(FirstVisible(Left()), fvBefore) << c.what;
      }
    }
  }
}

TEST_F(Navigation, AcceleratorsAndToolbarReachTheWindow) {
  auto [a, b] = Pair(100, {10, 40, 70});
  Open(Write("a", a), Write("b", b));
  QApplication::setActiveWindow(Frame());
  Left()->setFocus();
  const DiffRec* first = Child()->GetCurrentDiff();
  QTest::keyClick(Left(), Qt::Key_L, Qt::ControlModifier);
  Pump();
  EXPECT_EQ(Child()->GetCurrentDiff(), Child()->GetDiffs().Last());
  QTest::keyClick(Left(), Qt::Key_F, Qt::ControlModifier);
  Pump();
  EXPECT_EQ(Child()->GetCurrentDiff(), first);
  QTest::keyClick(Left(), Qt::Key_N, Qt::ControlModifier);
  Pump();
  EXPECT_EQ(Child()->GetCurrentDiff(), first->next);
  QTest::keyClick(Left(), Qt::Key_P, Qt::ControlModifier);
  Pump();
  EXPECT_EQ(Child()->GetCurrentDiff(), first);

  // The toolbar's buttons, enabled and greyed by the window's enablers.
  auto button = [&](int id) -> QToolButton* {
    for (auto* b : Frame()->findChildren<QToolButton*>())
      if (b->property("commandId").toInt() == id) return b;
    return nullptr;
  };
  ASSERT_NE(button(CM_NEXTDIFF), nullptr);
  EXPECT_TRUE(button(CM_NEXTDIFF)->isEnabled());
  EXPECT_FALSE(button(CM_PREVDIFF)->isEnabled());
  QTest::mouseClick(button(CM_LASTDIFF), Qt::LeftButton);
  Pump();
  EXPECT_EQ(Child()->GetCurrentDiff(), Child()->GetDiffs().Last());
  EXPECT_FALSE(button(CM_NEXTDIFF)->isEnabled());
  EXPECT_TRUE(button(CM_FIRSTDIFF)->isEnabled());
  QTest::mouseClick(button(CM_PREVDIFF), Qt::LeftButton);
  Pump();
  EXPECT_EQ(Child()->GetCurrentDiff(), first->next);
}

}  // namespace
