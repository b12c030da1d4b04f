/*
 * Checks WinHelp and the window it opens, and then the text of the manual. The window tests call
 * WinHelp with a file name, take the window from HelpWindow::Current() and look at its browser,
 * scroll bar and buttons. Help window, data folder and current folder are shared by the whole
 * process, so the fixture resets them after each test. A call that fails puts up a modal box, so
 * the step that reads and closes it must be queued before the call. The manual tests open no
 * window: they search the HTML with regular expressions and compare it with its own anchors and
 * with the accelerator and menu tables.
 */
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include "platform/widgets/HelpWindow.h"
#include "platform/resources/Resources.h"
#include "platform/system/WinHelp.h"
#include "tests/qtmain/DialogDriver.h"

namespace {

// Looks beside the running test program, where WinHelp also searches first.
QString ProgramHelpFile() { return QDir(QCoreApplication::applicationDirPath()).filePath("MIVRA.HLP"); }

// A failed ASSERT returns from this helper only; the calling test goes on without the file.
void WriteFile(const QString& path, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// A small help file with two topics and links that must not be followed.
QByteArray SampleHelp(const char* title) {
  // The 4000 line feeds become as many paragraphs, which push the far topic well below the first
  // screen. Its title occurs twice, first as the link and then as the heading, so a search from
  // the top finds the link.
  return QByteArray("<html><head><title>") + title +
         "</title></head><body>"
         "<h1><a name=\"contents\">Start</a></h1>"
         "<p><a href=\"#far\">Far topic</a> <a href=\"other.html\">Other file</a> "
         "<a href=\"http://example.invalid/\">Web</a></p>" +
         QByteArray(4000, '\n').replace("\n", "<p>filler</p>") +
         "<h2><a name=\"far\">Far topic</a></h2><p>End.</p></body></html>";
}

// Runs a WinHelp call that is expected to put up a message box: records the
// box's texts and closes it. The test fails if no box appears.
struct MessageBoxSeen {
  QString text;
  // Names the folders searched, where the test for a missing file looks for the program's folder.
  QString informative;
  QString caption;
};

// The step is queued first because WinHelp does not return while the box is open. Returns
// WinHelp's own result, which is false when the file was not found.
BOOL CallExpectingBox(const char* file, MessageBoxSeen& seen) {
  DialogDriver driver;
  driver.Then(DialogDriver::Inspect([&seen](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr) << "the dialog is no message box";
    seen = {box->text(), box->informativeText(), box->windowTitle()};
  }));
  return WinHelp(nullptr, file, HELP_CONTENTS, 0);
}

// Clicks the link whose text is text in the browser's contents.
void ClickLink(QTextBrowser* browser, const QString& text) {
  // Finds the first occurrence, so a link must come before any heading with the same words.
  // Searching does not scroll: the link has to be in view already.
  QTextCursor cursor = browser->document()->find(text);
  ASSERT_FALSE(cursor.isNull()) << text.toStdString();
  // The cursor stands at the end of the match, so this is the format of its last letter.
  ASSERT_TRUE(cursor.charFormat().isAnchor()) << text.toStdString();
  QTextCursor middle = cursor;
  // One letter into the link, so that the click does not fall on its edge. cursorRect gives
  // viewport coordinates, which is why the click goes to the viewport and not to the browser.
  middle.setPosition(cursor.selectionStart() + 1);
  QPoint point = browser->cursorRect(middle).center();
  QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, point);
}

// Gives each test a start with no help window and puts back the process-wide folders afterwards.
class Help : public ::testing::Test {
 protected:
  void TearDown() override {
    WinHelp(nullptr, "MIVRA.HLP", HELP_QUIT, 0);
    SetHelpDataFolderForTesting(nullptr);
    QDir::setCurrent(startFolder_);
  }
  // Waits until the window is on screen, since clicks and scroll positions depend on its layout.
  // Returns null if there is no window, so callers must check.
  HelpWindow* Window() {
    HelpWindow* window = HelpWindow::Current();
    if (window != nullptr) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    return window;
  }
  // Taken when the fixture is built, before a test can change the folder.
  QString startFolder_ = QDir::currentPath();
};

TEST_F(Help, ContentsShowsTheProgramsHelpFileInAWindowOfItsOwn) {
  ASSERT_TRUE(QFile::exists(ProgramHelpFile())) << "the build copies the help file next to the programs";
  ASSERT_TRUE(WinHelp(nullptr, "MIVRA.HLP", HELP_CONTENTS, 0));
  HelpWindow* window = Window();
  ASSERT_NE(nullptr, window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->isWindow());
  EXPECT_FALSE(window->isModal());
  // Compared as file infos, so that two spellings of the same path count as equal.
  EXPECT_EQ(QFileInfo(ProgramHelpFile()), QFileInfo(window->File()));
  EXPECT_EQ("Mivra Help", window->windowTitle());
  EXPECT_EQ(0, window->Browser()->verticalScrollBar()->value());
  EXPECT_TRUE(window->Browser()->source().fragment().isEmpty());
  EXPECT_FALSE(window->BackButton()->isEnabled());
  EXPECT_TRUE(window->Browser()->document()->toPlainText().contains("Keyboard shortcuts"));
}

TEST_F(Help, LinksLeadToTopicsAndBackReturns) {
  ASSERT_TRUE(WinHelp(nullptr, "MIVRA.HLP", HELP_CONTENTS, 0));
  HelpWindow* window = Window();
  ASSERT_NE(nullptr, window);
  QTextBrowser* browser = window->Browser();
  QScrollBar* scroll = browser->verticalScrollBar();

  ClickLink(browser, "Keyboard shortcuts");
  EXPECT_EQ("keys", browser->source().fragment());
  // Kept to show below that Forward returns to the same place, not just to the same topic.
  int keysAt = scroll->value();
  EXPECT_GT(keysAt, 0);
  ASSERT_TRUE(window->BackButton()->isEnabled());

  window->BackButton()->click();
  EXPECT_TRUE(browser->source().fragment().isEmpty());
  EXPECT_EQ(0, scroll->value());
  ASSERT_TRUE(window->ForwardButton()->isEnabled());
  window->ForwardButton()->click();
  EXPECT_EQ("keys", browser->source().fragment());
  EXPECT_EQ(keysAt, scroll->value());

  // Contents is a step in the history too, so Alt+Left from the next topic leads here and not back
  // to the keys.
  window->ContentsButton()->click();
  EXPECT_EQ(0, scroll->value());

  // The keys the manual gives for the help window.
  ClickLink(browser, "Messages");
  ASSERT_EQ("messages", browser->source().fragment());
  QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
  EXPECT_TRUE(browser->source().fragment().isEmpty());
  QTest::keyClick(browser, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ("messages", browser->source().fragment());

  // Saves a picture only when the variable names a folder; no check depends on it.
  if (!qEnvironmentVariableIsEmpty("MIVRA_GRAB_DIR")) {
    window->ContentsButton()->click();
    window->grab().save(QDir(qEnvironmentVariable("MIVRA_GRAB_DIR")).filePath("help-contents.png"));
  }
}

TEST_F(Help, ContentsAgainReusesTheWindowAndReturnsToTheContents) {
  ASSERT_TRUE(WinHelp(nullptr, "MIVRA.HLP", HELP_CONTENTS, 0));
  HelpWindow* first = Window();
  ASSERT_NE(nullptr, first);
  ClickLink(first->Browser(), "Keyboard shortcuts");
  // Makes sure the view has moved, or the check for 0 below would prove nothing.
  ASSERT_GT(first->Browser()->verticalScrollBar()->value(), 0);
  ASSERT_TRUE(WinHelp(nullptr, "MIVRA.HLP", HELP_CONTENTS, 0));
  EXPECT_EQ(first, HelpWindow::Current());
  EXPECT_EQ(0, first->Browser()->verticalScrollBar()->value());
}

TEST_F(Help, QuitClosesTheWindow) {
  ASSERT_TRUE(WinHelp(nullptr, "MIVRA.HLP", HELP_CONTENTS, 0));
  QPointer<HelpWindow> window = Window();
  ASSERT_FALSE(window.isNull());
  EXPECT_TRUE(WinHelp(nullptr, "MIVRA.HLP", HELP_QUIT, 0));
  // No events are handled in between, so the window must be gone by the time the call returns.
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(nullptr, HelpWindow::Current());
  EXPECT_TRUE(WinHelp(nullptr, "MIVRA.HLP", HELP_QUIT, 0)) << "quitting with no window is harmless";
}

TEST_F(Help, TheUserClosingTheWindowEndsIt) {
  ASSERT_TRUE(WinHelp(nullptr, "MIVRA.HLP", HELP_CONTENTS, 0));
  QPointer<HelpWindow> window = Window();
  ASSERT_FALSE(window.isNull());
  window->close();
  // Closing leaves the deletion as a posted event. No event loop runs here, so it has to be
  // delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  ASSERT_TRUE(WinHelp(nullptr, "MIVRA.HLP", HELP_CONTENTS, 0));
  EXPECT_NE(nullptr, HelpWindow::Current());
}

// The program ends when its main window closes, though the help window is
// open, and the help window goes when the event loop ends.
TEST_F(Help, TheHelpWindowNeitherKeepsTheProgramRunningNorOutlivesIt) {
  // A program that ends when its last window closes: the help window does
  // not count as one of its windows.
  bool quitOnLastClosed = QApplication::quitOnLastWindowClosed();
  // Applies to the whole application, so the old value is put back after the loop.
  QApplication::setQuitOnLastWindowClosed(true);
  QWidget mainWindow;
  mainWindow.show();
  ASSERT_TRUE(WinHelp(nullptr, "MIVRA.HLP", HELP_CONTENTS, 0));
  QPointer<HelpWindow> window = Window();
  ASSERT_FALSE(window.isNull());
  bool timedOut = false;
  // Set up after Window(), which handles events while it waits, so that the main window closes
  // inside exec() and not before.
  QTimer::singleShot(0, &mainWindow, &QWidget::close);
  // Only reached if closing the main window failed to end the event loop.
  QTimer watchdog;
  // Turns a program that would go on running into a failed check after five seconds instead of a
  // test that hangs.
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&timedOut] {
    timedOut = true;
    QCoreApplication::quit();
  });
  watchdog.start(5000);
  QCoreApplication::exec();
  QApplication::setQuitOnLastWindowClosed(quitOnLastClosed);
  EXPECT_FALSE(timedOut);
  EXPECT_TRUE(window.isNull());
}

TEST_F(Help, AMissingHelpFileGetsTheHelpSystemsMessage) {
  MessageBoxSeen seen;
  EXPECT_FALSE(CallExpectingBox("NOSUCH.HLP", seen));
  EXPECT_EQ("Cannot find the help file NOSUCH.HLP.", seen.text);
  EXPECT_EQ("Help", seen.caption);
  EXPECT_TRUE(seen.informative.contains(QCoreApplication::applicationDirPath()));
  // A failed call must not leave an empty window behind.
  EXPECT_EQ(nullptr, HelpWindow::Current());
}

TEST_F(Help, AHelpFileInTheCurrentFolderIsNotUsed) {
  QTemporaryDir stray;
  ASSERT_TRUE(stray.isValid());
  // The file does exist in the current folder, so a search there would find it and no box would
  // appear.
  WriteFile(stray.filePath("STRAY.HLP"), SampleHelp("Stray"));
  ASSERT_TRUE(QDir::setCurrent(stray.path()));
  for (const char* name : {"STRAY.HLP", "./STRAY.HLP"}) {
    MessageBoxSeen seen;
    EXPECT_FALSE(CallExpectingBox(name, seen)) << name;
    EXPECT_TRUE(seen.text.startsWith("Cannot find the help file")) << name;
    EXPECT_EQ(nullptr, HelpWindow::Current()) << name;
  }
  for (const auto& folder : HelpSearchFolders())
    EXPECT_NE(QDir(stray.path()), QDir(QString::fromStdString(folder)));
}

TEST_F(Help, TheDataFolderIsSearchedAfterTheProgramsFolder) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  WriteFile(data.filePath("ONLYDATA.HLP"), SampleHelp("From the data folder"));
  // Has the name of the real manual. The title Mivra Help further down shows that the copy in the
  // program's folder wins.
  WriteFile(data.filePath("MIVRA.HLP"), SampleHelp("Shadowed"));
  SetHelpDataFolderForTesting(data.path().toUtf8().constData());
  auto folders = HelpSearchFolders();
  ASSERT_EQ(2u, folders.size());
  EXPECT_EQ(QCoreApplication::applicationDirPath().toStdString(), folders[0]);
  EXPECT_EQ(data.path().toStdString(), folders[1]);

  ASSERT_TRUE(WinHelp(nullptr, "ONLYDATA.HLP", HELP_CONTENTS, 0));
  ASSERT_NE(nullptr, Window());
  EXPECT_EQ("From the data folder", HelpWindow::Current()->windowTitle());

  ASSERT_TRUE(WinHelp(nullptr, "MIVRA.HLP", HELP_CONTENTS, 0));
  EXPECT_EQ("Mivra Help", HelpWindow::Current()->windowTitle());
  EXPECT_FALSE(HelpWindow::Current()->BackButton()->isEnabled()) << "another file starts a new history";
}

TEST_F(Help, LinksOutOfTheHelpFileAreNotFollowed) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  WriteFile(data.filePath("SAMPLE.HLP"), SampleHelp("Sample"));
  // The target of the link exists, so a link that stays put was refused and did not merely fail to
  // load.
  WriteFile(data.filePath("other.html"), "<html><head><title>Other</title></head><body>x</body></html>");
  SetHelpDataFolderForTesting(data.path().toUtf8().constData());
  ASSERT_TRUE(WinHelp(nullptr, "SAMPLE.HLP", HELP_CONTENTS, 0));
  HelpWindow* window = Window();
  ASSERT_NE(nullptr, window);
  QUrl start = window->Browser()->source();
  for (const char* text : {"Other file", "Web"}) {
    ClickLink(window->Browser(), text);
    EXPECT_EQ(start, window->Browser()->source()) << text;
    EXPECT_EQ("Sample", window->windowTitle()) << text;
  }
  // Shows that ClickLink does reach links in this window, without which the unchanged source above
  // could mean a missed click.
  ClickLink(window->Browser(), "Far topic");
  EXPECT_EQ("far", window->Browser()->source().fragment());
}

QString ManualText() {
  QFile file(ProgramHelpFile());
  // ASSERT cannot be used in a function that returns a value. If the file does not open, the text
  // is empty, and the checks in the callers fail too.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return QString::fromUtf8(file.readAll());
}

// "&Open Files...\bCtrl+O" -> "Open Files..."
QString Label(const std::string& text) {
  // Without a \b, find gives npos and substr keeps the whole text. In the example the \b is at
  // index 14, which leaves "&Open Files..." before the ampersand goes.
  QString label = QString::fromStdString(text.substr(0, text.find('\b')));
  return label.remove('&');
}

// Every link of the manual leads to a topic that exists in it.
TEST(Manual, EveryLinkHasItsTopic) {
  QString html = ManualText();
  QSet<QString> anchors;
  // All topics are collected before any link is checked, because links may point forward.
  for (const auto& m : QRegularExpression("<a name=\"([^\"]+)\"").globalMatch(html)) anchors << m.captured(1);
  int links = 0;
  for (const auto& m : QRegularExpression("href=\"([^\"]*)\"").globalMatch(html)) {
    QString href = m.captured(1);
    ++links;
    // Must hold before mid(1) below can be taken as a topic's name.
    ASSERT_TRUE(href.startsWith('#')) << "link out of the manual: " << href.toStdString();
    EXPECT_TRUE(anchors.contains(href.mid(1))) << "no topic for " << href.toStdString();
  }
  // If the pattern matched nothing, the loop would pass without checking anything.
  EXPECT_GT(links, 0);
}

// The manual's table of keyboard shortcuts lists every accelerator of the
// program with the menu item it stands for, as "Popup, Item".
TEST(Manual, ListsEveryAcceleratorWithItsMenuItem) {
  QString manual = ManualText();
  QMap<QString, QString> rows;
  // Matches only Ctrl with a single capital letter; rows for other keys are not collected and do
  // not count in the final comparison.
  QRegularExpression row("<tr><td>(Ctrl\\+[A-Z])</td><td>([^<]+)</td>");
  for (const auto& m : row.globalMatch(manual)) rows[m.captured(1)] = m.captured(2);
  int checked = 0;
  for (int table : {100, 121}) {
    const TAccelTableRes* accels = FindAccelTableRes(table);
    ASSERT_NE(nullptr, accels) << table;
    for (const auto& accel : accels->entries) {
      // Takes each entry as Ctrl plus its key, without looking at its modifiers.
      QString keys = QString("Ctrl+%1").arg(QChar(accel.key));
      QString item;
      // The search does not stop at a match, so a command found in both menus gets its text from
      // 121, the later one.
      for (int menu : {122, 121})
        for (const auto& popup : FindMenuRes(menu)->popups)
          for (const auto& entry : popup.items)
            if (entry.kind == TMenuItemRes::Item && entry.id == accel.command)
              item = Label(popup.text) + ", " + Label(entry.text);
      ASSERT_FALSE(item.isEmpty()) << keys.toStdString();
      // A shortcut missing from the manual gives an empty string here, which cannot equal the item
      // found above.
      EXPECT_EQ(item, rows.value(keys)) << keys.toStdString();
      ++checked;
    }
  }
  // Every accelerator has matched a row by now, so a higher row count means a surplus row. A key
  // present in both tables would be counted twice and fail here as well.
  EXPECT_EQ(rows.size(), checked) << "the manual lists a shortcut the program does not have";
}

}  // namespace
