// Open Files and Close Files, driven through their real dialogs.
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "tests/compare/CompareFixture.h"

namespace {

using OpenFiles = CompareFixture;

TEST_F(OpenFiles, TwoDialogsThenTheComparisonFillsTheFrame) {
  const std::string one = Write("one.txt", Lines(50));
  std::string text2 = Lines(50);
  text2.replace(text2.find("line 7\n"), 7, "LINE 7 changed");
  const std::string two = Write("two.txt", text2);

  DialogDriver::FileDialogSeen first, second;
  driver_.Then(DialogDriver::ChooseFile(QString::fromStdString(one), &first));
  driver_.Then(DialogDriver::ChooseFile(QString::fromStdString(two), &second));
  // Ctrl+O, as a person starts it.
  QTest::keyClick(Frame(), Qt::Key_O, Qt::ControlModifier);
  Pump();
  ASSERT_TRUE(driver_.Done());

  EXPECT_EQ(first.title, QString("Mivra: File 1"));
  EXPECT_EQ(first.nameField, QString());
  EXPECT_EQ(first.filters, QStringList{"All Files (*.*)"});
  EXPECT_EQ(second.title, QString("Mivra: File 2"));
  // The second dialog starts with the first file, in its folder.
  EXPECT_EQ(second.directory, QString::fromStdString(dir_.string()));
  EXPECT_EQ(second.nameField, QString("one.txt"));

  ASSERT_NE(Child(), nullptr);
  EXPECT_EQ(Child()->GetCaption(), two);
  EXPECT_TRUE(ChildFrame()->isMaximized());
  EXPECT_EQ(Child()->GetLeftPane()->GetFileName(), one);
  EXPECT_EQ(Child()->GetRightPane()->GetFileName(), two);
  EXPECT_EQ(Records().size(), 1u);
  EXPECT_NE(Status(), "Files are identical.");
  // The Difference menu joined the menu bar; Close Files is on.
  EXPECT_TRUE(Enabled(CM_CLOSEFILES));
  bool found = false;
  for (QAction* a : Frame()->menuBar()->actions()) found = found || a->text() == "&Difference";
  EXPECT_TRUE(found);
  const QByteArray grabs = qgetenv("MIVRA_GRAB_DIR");
  if (!grabs.isEmpty()) Frame()->grab().save(QString::fromLocal8Bit(grabs) + "/frame-comparison.png");
}

// The comparison runs without the event loop: a timer that falls due while
// the second dialog is closing fires only once the window is complete and
// the hourglass is gone.
TEST_F(OpenFiles, NothingRunsDuringTheComparison) {
  const std::string one = Write("one.txt", Lines(3000));
  std::string text2 = Lines(3000);
  text2.replace(text2.find("line 1500\n"), 9, "changed");
  const std::string two = Write("two.txt", text2);
  bool fired = false, complete = false, arrow = false;
  driver_.Then(DialogDriver::ChooseFile(QString::fromStdString(one)));
  driver_.Then([&](QWidget* dialog) {
    QTimer::singleShot(0, [&] {
      fired = true;
      complete = Child() && Child()->GetLeftPane()->HWindow && Child()->GetRightPane()->HWindow &&
                 Child()->GetCurrentDiff();
      arrow = QApplication::overrideCursor() == nullptr;
    });
    DialogDriver::ChooseFile(QString::fromStdString(two))(dialog);
  });
  Command(CM_OPENFILES);
  ASSERT_TRUE(driver_.Done());
  EXPECT_TRUE(fired);
  EXPECT_TRUE(complete) << "events ran while the window was being built";
  EXPECT_TRUE(arrow);
}

TEST_F(OpenFiles, CancellingChangesNothing) {
  const std::string one = Write("one.txt", Lines(5)), two = Write("two.txt", Lines(6));
  Open(one, two);
  MyMDIChild* before = Child();
  ASSERT_NE(before, nullptr);
  app_->StatusBar->SetText("kept");

  // Cancelling the first dialog: silent.
  driver_.Then(DialogDriver::CancelFile());
  Command(CM_OPENFILES);
  EXPECT_TRUE(driver_.Done());
  EXPECT_EQ(Child(), before);
  EXPECT_EQ(Status(), "kept");

  // Cancelling the second: the notice, and the old window stays.
  DialogDriver::MessageSeen notice;
  driver_.Then(DialogDriver::ChooseFile(QString::fromStdString(one)));
  driver_.Then(DialogDriver::CancelFile());
  driver_.Then(DialogDriver::AcceptMessage(&notice));
  Command(CM_OPENFILES);
  EXPECT_TRUE(driver_.Done());
  EXPECT_EQ(notice.text, QString("Two files required."));
  EXPECT_EQ(notice.title, QString("Mivra"));
  EXPECT_EQ(notice.icon, QMessageBox::Information);
  EXPECT_EQ(Child(), before);
  EXPECT_EQ(Status(), "kept");
}

TEST_F(OpenFiles, ANewComparisonReplacesTheOldAndTheSameFileTwiceIsIdentical) {
  const std::string one = Write("one.txt", Lines(30)), two = Write("two.txt", Lines(31));
  Open(one, one);
  ASSERT_NE(Child(), nullptr);
  EXPECT_EQ(Status(), "Files are identical.");
  EXPECT_EQ(Child()->GetCurrentDiff(), nullptr);

  Open(one, two);
  ASSERT_NE(Child(), nullptr);
  EXPECT_EQ(app_->Client->GetChildren().size(), 1u) << "the old window is gone";
  EXPECT_EQ(Records().size(), 1u);
  EXPECT_NE(Status(), "Files are identical.") << "the status text was cleared first";
}

TEST_F(OpenFiles, CloseFilesClosesTheWindowAndBlanksTheStatus) {
  EXPECT_FALSE(Enabled(CM_CLOSEFILES));
  Open(Write("a", "x\n"), Write("b", "y\n"));
  ASSERT_NE(Child(), nullptr);
  app_->StatusBar->SetText("something");
  // Ctrl+C reaches Close Files even while a pane has the focus.
  QApplication::setActiveWindow(Frame());
  Left()->setFocus();
  ASSERT_TRUE(Left()->hasFocus());
  QTest::keyClick(Left(), Qt::Key_C, Qt::ControlModifier);
  Pump();
  EXPECT_EQ(Child(), nullptr);
  EXPECT_EQ(Status(), "");
  EXPECT_FALSE(Enabled(CM_CLOSEFILES));
}

// Deep folders give paths far past 79 characters; they are taken whole.
TEST_F(OpenFiles, NamesOfAnyLength) {
  std::filesystem::path deep = dir_;
  for (int i = 0; i < 8; ++i) deep /= "quite-a-long-folder-name-" + std::to_string(i);
  std::filesystem::create_directories(deep);
  const std::string one = (deep / "one.txt").string(), two = (deep / "two.txt").string();
  std::ofstream(one) << "a\nb\n";
  std::ofstream(two) << "a\nc\n";
  ASSERT_GT(two.size(), 200u);
  Open(one, two);
  ASSERT_NE(Child(), nullptr);
  EXPECT_EQ(Child()->GetCaption(), two);
  EXPECT_EQ(Records().size(), 1u);
}

// Names whose bytes are not UTF-8, and names with quotes, chosen as a person
// would give them (the pane's reading of such bytes, Latin-1): the comparison
// runs on those very files.
TEST_F(OpenFiles, NamesNotInUtf8AndWithQuotesAreCompared) {
  const std::string one = Write("r\xe9sum\xe9 \"1\".txt", "a\nb\n");
  const std::string two = Write("r\xe9sum\xe9 \"2\".txt", "a\nc\n");
  // The name is put into the field whole (QTest types ASCII only), then
  // Enter; start notes what the field held when the dialog came up.
  auto give = [](const QString& name, QString* start) {
    return [name, start](QWidget* w) {
      auto* edit = w->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(edit, nullptr);
      *start = edit->text();
      edit->setText(name);
      QTest::keyClick(edit, Qt::Key_Return);
      if (w->isVisible()) static_cast<QDialog*>(w)->reject();  // refused: fail below, not hang
    };
  };
  QString firstStart, secondStart;
  driver_.Then(give(QString::fromStdString(dir_.string()) + QString::fromUtf8("/r\u00e9sum\u00e9 \"1\".txt"),
                    &firstStart));
  driver_.Then(give(QString::fromUtf8("r\u00e9sum\u00e9 \"2\".txt"), &secondStart));
  Command(CM_OPENFILES);
  ASSERT_TRUE(driver_.Done());
  // The second dialog starts with the first file, named as the pane reads it.
  EXPECT_EQ(secondStart, QString::fromUtf8("r\u00e9sum\u00e9 \"1\".txt"));
  ASSERT_NE(Child(), nullptr);
  EXPECT_EQ(Child()->GetLeftPane()->GetFileName(), one);
  EXPECT_EQ(Child()->GetRightPane()->GetFileName(), two);
  EXPECT_EQ(Records().size(), 1u);
  EXPECT_EQ(Right()->toPlainText(), QString("a\nc\n"));
  // The caption and the status bar read the names as the panes and the
  // dialog do: Latin-1 where the bytes are not UTF-8.
  const QString shown2 = QString::fromStdString(dir_.string()) + QString::fromUtf8("/r\u00e9sum\u00e9 \"2\".txt");
  EXPECT_EQ(ChildFrame()->windowTitle(), shown2);
  QTest::mouseMove(Left()->viewport(), QPoint(20, 20));
  Pump();
  EXPECT_EQ(Status(), one);
  const auto* label = app_->StatusBar->GetWidget()->findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QString::fromStdString(dir_.string()) + QString::fromUtf8("/r\u00e9sum\u00e9 \"1\".txt"));
}

}  // namespace
