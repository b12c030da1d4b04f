// The file panes: loading, captions, status texts, read-only text.
#include <sys/stat.h>

#include <functional>

#include <QClipboard>
#include <QContextMenuEvent>

#include "tests/compare/CompareFixture.h"
#include "tests/qtmain/MovePointer.h"

namespace {

using Panes = CompareFixture;

// A file larger than a pane holds (65,534 bytes) is refused with a message
// and leaves its pane empty and without a name; the other file loads. The
// caption is file 2's name, the untitled one when file 2 was refused. The
// comparison itself goes ahead: the engine reads files on its own.
TEST_F(Panes, SizesUpTo65534BytesLoadAndLargerOnesAreRefused) {
  const struct {
    const char* name;
    std::string bytes1, bytes2;
    bool refused1;  // file 1 is the larger one, else file 2
  } kCases[] = {
      {"file 2 one byte over", std::string(65533, 'a') + "\n", std::string(65534, 'a') + "\n", false},
      {"file 1 over", std::string(70000, 'a'), "a\n", true},
  };
  int n = 0;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string path1 = Write("one" + std::to_string(n), c.bytes1);
    const std::string path2 = Write("two" + std::to_string(n++), c.bytes2);
    DialogDriver::MessageSeen refusal;
    driver_.Then(DialogDriver::ChooseFile(QString::fromStdString(path1)));
    driver_.Then(DialogDriver::ChooseFile(QString::fromStdString(path2)));
    driver_.Then(DialogDriver::AcceptMessage(&refusal));
    Command(CM_OPENFILES);
    ASSERT_TRUE(driver_.Done());

    EXPECT_EQ(refusal.text.toStdString(), "Unable to read file " + (c.refused1 ? path1 : path2) + " from disk.");
    EXPECT_EQ(refusal.title, QString("Mivra"));
    EXPECT_EQ(refusal.icon, QMessageBox::Warning);
    const MyEditFile* refused = c.refused1 ? Child()->GetLeftPane() : Child()->GetRightPane();
    const EditControl* refusedText = c.refused1 ? Left() : Right();
    const EditControl* loadedText = c.refused1 ? Right() : Left();
    EXPECT_EQ(refusedText->toPlainText(), QString());
    EXPECT_EQ(refused->GetFileName(), nullptr);
    EXPECT_EQ(loadedText->toPlainText(), QString::fromStdString(c.refused1 ? c.bytes2 : c.bytes1));
    EXPECT_EQ(Child()->GetCaption(), c.refused1 ? path2 : "(Untitled)");
    EXPECT_EQ(Records().size(), 1u);
  }
}

TEST_F(Panes, EmptyFilesAndEveryByteShow) {
  // The length is passed because the string would otherwise end at the NUL. The 12 bytes are a,
  // CR, b, NUL, c, FF, d, CR, LF, e, E9, LF: the lone CR, the NUL and the form feed each become
  // one visible symbol, while the CR LF pair becomes a single line end.
  Open(Write("empty", ""), Write("odd", std::string("a\rb\0c\fd\r\ne\xE9\n", 12)));
  EXPECT_EQ(Left()->toPlainText(), QString());
  // Invalid UTF-8: Latin-1, with the controls shown inside their lines and
  // CR LF one line end.
  EXPECT_EQ(Right()->toPlainText(), QStringView(u"a\u240Db\u2400c\u240Cd\ne\u00E9\n").toString());
  // Two lines of text and the empty one after the last line end; the lone CR and the form feed
  // start no line.
  EXPECT_EQ(Send(Child()->GetRightPane(), EM_GETLINECOUNT), 3);
}

TEST_F(Panes, PointingNamesTheFileAndTheStripBlanksIt) {
  const std::string one = Write("one.txt", Lines(40)), two = Write("two.txt", Lines(41));
  Open(one, two);
  mivra_test::MovePointer(Left()->viewport(), QPoint(30, 30));
  EXPECT_EQ(Status(), one);
  mivra_test::MovePointer(Right()->viewport(), QPoint(30, 30));
  EXPECT_EQ(Status(), two);
  // The middle of the gap between the left pane's right edge and the right pane's left edge, so
  // the pointer is over neither pane.
  const int stripX = (Child()->GetPaneWidth() + Child()->GetRightPaneX()) / 2;
  mivra_test::MovePointer(Child()->GetWidget(), QPoint(stripX, 40));
  // A single space, unlike the empty text that a pane without a file name gives.
  EXPECT_EQ(Status(), " ");
}

TEST_F(Panes, APaneWhoseFileWasNotReadClearsTheStatusText) {
  DialogDriver::MessageSeen refusal;
  const std::string over = Write("over", std::string(70000, 'a'));
  driver_.Then(DialogDriver::ChooseFile(QString::fromStdString(over)));
  driver_.Then(DialogDriver::ChooseFile(QString::fromStdString(Write("b", "b\n"))));
  driver_.Then(DialogDriver::AcceptMessage(&refusal));
  Command(CM_OPENFILES);
  // Set after the comparison has opened, so that the empty text below must come from the pointer
  // move.
  app_->StatusBar->SetText("something");
  mivra_test::MovePointer(Left()->viewport(), QPoint(30, 30));
  EXPECT_EQ(Status(), "");
}

TEST_F(Panes, TypingChangesNothing) {
  Open(Write("a", "one\ntwo\n"), Write("b", "one\n2\n"));
  QApplication::setActiveWindow(Frame());
  Left()->setFocus();
  QTest::keyClicks(Left(), "typed");
  QTest::keyClick(Left(), Qt::Key_Backspace);
  QTest::keyClick(Left(), Qt::Key_Return);
  EXPECT_EQ(Left()->toPlainText(), QString("one\ntwo\n"));
  EXPECT_FALSE(Left()->document()->isModified());
  // The caret still moves.
  QTest::keyClick(Left(), Qt::Key_Down);
  // Blocks count from 0: block 2 is the empty line after the final line end.
  EXPECT_EQ(Left()->textCursor().blockNumber(), 2);
}

// A pane offers no context menu: Qt's would show "Copy Ctrl+C", and Ctrl+C
// closes the comparison. Neither a click nor the menu key opens one, in the
// pane or above it; Ctrl+Insert still copies the selection.
TEST_F(Panes, NoContextMenuAndCtrlInsertCopies) {
  Open(Write("a", "one\ntwo\nthree\nfour\nfive\n"), Write("b", "one\n2\nthree\nfour\nfive\n"));
  // The offsets follow from the text: "one" and its line end take 0 to 3, so "two" with its line
  // end starts at 4 and stops before 8. This same range is what the copy at the end must deliver.
  ASSERT_EQ(Sel(Left()), "4-8") << "the difference, line 1, is selected";
  QApplication::setActiveWindow(Frame());
  Left()->setFocus();
  const QPoint at(30, 10);
  const struct {
    const char* how;
    std::function<void()> ask;
  } requests[] = {
      {"right click", [&] { QTest::mouseClick(Left()->viewport(), Qt::RightButton, {}, at); }},
      {"menu key", [&] { QTest::keyClick(Left(), Qt::Key_Menu); }},
      {"mouse request", [&] {
         // Sent straight to the viewport, so the check does not depend on whether the simulated
         // click made Qt raise a menu request; the keyboard request goes to the pane itself, which
         // has the focus.
         QContextMenuEvent e(QContextMenuEvent::Mouse, at, Left()->viewport()->mapToGlobal(at));
         QApplication::sendEvent(Left()->viewport(), &e);
       }},
      {"keyboard request", [&] {
         QContextMenuEvent e(QContextMenuEvent::Keyboard, at, Left()->viewport()->mapToGlobal(at));
         QApplication::sendEvent(Left(), &e);
       }},
  };
  for (const auto& r : requests) {
    r.ask();
    QApplication::processEvents();
    QWidget* popup = QApplication::activePopupWidget();
    EXPECT_EQ(popup, nullptr) << r.how << " opened " << (popup ? popup->metaObject()->className() : "");
    // A popup left open would still be the active one at the next request and be blamed on it.
    if (popup) popup->close();
  }
  // Emptied first, so the text found below must come from this key press.
  QApplication::clipboard()->clear();
  QTest::keyClick(Left(), Qt::Key_Insert, Qt::ControlModifier);
  Pump();
  ASSERT_NE(Child(), nullptr) << "the comparison is still open";
  EXPECT_EQ(QApplication::clipboard()->text(), QString("two\n"));
}

// A FIFO is refused by the engine and by the pane before anything opens
// it: nothing blocks, and the user hears of both.
TEST_F(Panes, FifosAreRefusedWithoutBlocking) {
  // Opening a FIFO for reading normally waits until some writer opens it, and none ever does here,
  // so a plain open would hang the test instead of failing it.
  const std::string fifo = (dir_ / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string b = Write("b", "b\n");
  DialogDriver::MessageSeen paneMessage, runMessage;
  driver_.Then(DialogDriver::ChooseFile(QString::fromStdString(fifo)));
  driver_.Then(DialogDriver::ChooseFile(QString::fromStdString(b)));
  driver_.Then(DialogDriver::AcceptMessage(&paneMessage));
  // The pane's refusal is expected first and the comparison's second; in the other order the two
  // texts below would not match.
  driver_.Then(DialogDriver::AcceptMessage(&runMessage));
  Command(CM_OPENFILES);
  ASSERT_TRUE(driver_.Done());
  EXPECT_EQ(paneMessage.text.toStdString(), "Unable to read file " + fifo + " from disk.");
  EXPECT_EQ(runMessage.text.toStdString(), "Unable to compare: can't open " + fifo + ".");
}

}  // namespace
