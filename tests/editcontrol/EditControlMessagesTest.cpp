#include <QKeyEvent>
#include <QScrollBar>
#include <QTextCursor>

#include "tests/editcontrol/EditControlFixture.h"
#include "tests/qtmain/MovePointer.h"

namespace {

using EditControlMessages = EditControlFixture;

TEST_F(EditControlMessages, LineCountAndLineIndex) {
  edit_.SetFileBytes("ab\r\ncde\n\nf");  // lines "ab", "cde", "", "f"
  EXPECT_EQ(Send(EM_GETLINECOUNT), 4);
  const struct {
    WPARAM line;
    LRESULT index;
  } cases[] = {{0, 0}, {1, 3}, {2, 7}, {3, 8}, {4, -1}, {1000, -1}, {WPARAM(-2), -1}};
  for (const auto& c : cases) EXPECT_EQ(Send(EM_LINEINDEX, c.line), c.index) << c.line;

  // -1, in full width or as 16 bits, is the caret's line.
  QTextCursor caret = edit_.textCursor();
  caret.setPosition(5);
  edit_.setTextCursor(caret);
  EXPECT_EQ(Send(EM_LINEINDEX, WPARAM(-1)), 3);
  EXPECT_EQ(Send(EM_LINEINDEX, 0xFFFF), 3);

  edit_.SetFileBytes("");
  EXPECT_EQ(Send(EM_GETLINECOUNT), 1);
  EXPECT_EQ(Send(EM_LINEINDEX, 0), 0);
  EXPECT_EQ(Send(EM_LINEINDEX, 1), -1);
  edit_.SetFileBytes("x\n");
  EXPECT_EQ(Send(EM_GETLINECOUNT), 2);  // the empty line after the last line end
  EXPECT_EQ(Send(EM_LINEINDEX, 1), 2);
}

TEST_F(EditControlMessages, SetSelSixteenBitEnds) {
  edit_.SetFileBytes("0123\n5678\n");  // 10 positions, text end at 10
  const struct {
    WORD start, end;
    int anchor, caret;
  } cases[] = {
      {1, 3, 1, 3},            // caret at the end
      {5, 0xFFFF, 5, 10},      // an end of -1 runs to the end of the text
      {0, 0xFFFF, 0, 10},      // all
      {4, 4, 4, 4},            // empty selection
      {7, 2, 7, 2},            // backwards: anchor at the start, caret at the end
      {8, 500, 8, 10},         // past the end: clamped
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Send(EM_SETSEL, 0, MAKELONG(c.start, c.end)), TRUE);
    const QTextCursor t = edit_.textCursor();
    EXPECT_EQ(t.anchor(), c.anchor) << c.start << "," << c.end;
    EXPECT_EQ(t.position(), c.caret) << c.start << "," << c.end;
  }
  // A start of -1 removes the selection and leaves the caret.
  Send(EM_SETSEL, 0, MAKELONG(1, 3));
  Send(EM_SETSEL, 0, MAKELONG(0xFFFF, 0));
  EXPECT_FALSE(edit_.textCursor().hasSelection());
  EXPECT_EQ(edit_.textCursor().position(), 3);
}

TEST_F(EditControlMessages, SetSelBringsTheCaretIntoViewOnlyWhenAsked) {
  edit_.SetFileBytes(Numbered(200));
  const auto start = WORD(Send(EM_LINEINDEX, 100));
  const auto end = WORD(Send(EM_LINEINDEX, 103));

  Send(EM_SETSEL, 1, MAKELONG(start, end));  // wParam 1: no scrolling
  EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), 0);

  Send(EM_SETSEL, 0, MAKELONG(start, end));
  const LRESULT first = Send(EM_GETFIRSTVISIBLELINE);
  // The caret's line (103) is now in view, and the view moved no further
  // than it had to: the caret sits on the bottom row.
  EXPECT_EQ(first, 103 - (kRows - 1));
}

TEST_F(EditControlMessages, UnsizedControlKeepsItsScrollOnSetSel) {
  // A pane as the window makes it: a child of no size, not yet shown.
  QWidget parent;
  EditControl& hidden = *new EditControl(&parent);
  hidden.setGeometry(0, 0, 0, 0);
  hidden.SetFileBytes(Numbered(200));
  bool handled = false;
  hidden.WindowMessage(EM_LINESCROLL, 0, MAKELONG(99, 0), handled);
  const auto start = WORD(hidden.WindowMessage(EM_LINEINDEX, 100, 0, handled));
  const auto end = WORD(hidden.WindowMessage(EM_LINEINDEX, 103, 0, handled));
  hidden.WindowMessage(EM_SETSEL, 0, MAKELONG(start, end), handled);
  EXPECT_EQ(hidden.WindowMessage(EM_GETFIRSTVISIBLELINE, 0, 0, handled), 99);
  EXPECT_EQ(hidden.textCursor().position(), end);

  // Shown and sized later, it still shows the text from where it was put.
  parent.resize(300, 40 * hidden.LinePitch());
  parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
  hidden.setGeometry(0, 0, 300, 30 * hidden.LinePitch());
  QApplication::processEvents();
  EXPECT_EQ(hidden.WindowMessage(EM_GETFIRSTVISIBLELINE, 0, 0, handled), 99);
}

TEST_F(EditControlMessages, LineScroll) {
  edit_.SetFileBytes(Numbered(100));
  const int maxFirst = 101 - kRows;  // 101 lines, the last one empty, at the bottom
  const struct {
    int lines;
    LRESULT first;
  } steps[] = {{10, 10}, {-3, 7}, {0, 7}, {-100, 0}, {1000, maxFirst}, {-1, maxFirst - 1}};
  for (const auto& s : steps) {
    EXPECT_EQ(Send(EM_LINESCROLL, 0, MAKELONG(WORD(s.lines), 0)), TRUE);
    EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), s.first) << "after scrolling " << s.lines;
  }
}

TEST_F(EditControlMessages, ReadOnlyKeepsTheCaretMovingButNotTheText) {
  edit_.SetFileBytes("one\ntwo\n");
  Send(EM_SETREADONLY, 1);
  edit_.setFocus();
  QTest::keyClicks(&edit_, "xyz");
  QTest::keyClick(&edit_, Qt::Key_Delete);
  QTest::keyClick(&edit_, Qt::Key_Return);
  EXPECT_EQ(edit_.toPlainText(), QString("one\ntwo\n"));
  EXPECT_FALSE(edit_.document()->isModified());

  QTest::keyClick(&edit_, Qt::Key_Down);
  EXPECT_EQ(edit_.textCursor().blockNumber(), 1);
  QTest::keyClick(&edit_, Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(edit_.textCursor().selectedText(), QString("two"));

  Send(EM_SETREADONLY, 0);
  QTest::keyClicks(&edit_, "!");
  EXPECT_EQ(edit_.toPlainText(), QString("one\n!\n"));
}

TEST_F(EditControlMessages, ModifiedFlagAndUnknownMessages) {
  edit_.SetFileBytes("a");
  Send(EM_SETMODIFY, 1);
  EXPECT_TRUE(edit_.document()->isModified());
  Send(EM_SETMODIFY, 0);
  EXPECT_FALSE(edit_.document()->isModified());

  bool handled = true;
  edit_.WindowMessage(WM_PAINT, 0, 0, handled);
  EXPECT_FALSE(handled);
}

// The window's accelerators act before the control, as they do on the
// system: an editable control with the focus must not swallow Ctrl+C.
TEST_F(EditControlMessages, AcceleratorsWinOverTheControl) {
  QWidget window;
  auto* edit = new EditControl(&window);
  edit->SetFileBytes("text");
  int fired = 0;
  auto* action = new QAction(&window);
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  window.addAction(action);
  QObject::connect(action, &QAction::triggered, [&] { ++fired; });
  window.show();
  // No window manager gives a new window the focus on an X server of its own.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  // A Wayland compositor decides the focus itself, and a client cannot ask
  // for it: the premise of this test, a window with the keyboard, may not
  // hold there.
  (void)QTest::qWaitForWindowActive(&window);
  if (!window.isActiveWindow() && QGuiApplication::platformName() == QLatin1String("wayland"))
    GTEST_SKIP() << "the compositor gave the new window no keyboard focus";
  ASSERT_TRUE(window.isActiveWindow());
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(fired, 1);
  // A key that no accelerator takes still reaches the control.
  QTest::keyClick(edit, Qt::Key_Z);
  EXPECT_EQ(edit->toPlainText(), QString("z"));
}

}  // namespace

namespace {

TEST_F(EditControlMessages, PointerMovesAreReportedWithoutButtons) {
  edit_.SetFileBytes("text\n");
  std::vector<QPoint> moves;
  QObject::connect(&edit_, &EditControl::MouseMoved,
                   [&](QPoint at, Qt::MouseButtons buttons) {
                     EXPECT_EQ(buttons, Qt::NoButton);
                     moves.push_back(at);
                   });
  mivra_test::MovePointer(edit_.viewport(), QPoint(20, 5));
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0], edit_.viewport()->mapTo(&edit_, QPoint(20, 5)));
}

}  // namespace
