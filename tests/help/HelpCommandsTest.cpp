// Help, "&About..." and Help, "&Contents" in the running program, and the
// help window at the program's exit.
#include <QPointer>
#include <QTextBrowser>

#include "platform/resources/CommandIds.h"
#include "platform/widgets/DialogWidget.h"
#include "platform/widgets/HelpWindow.h"
#include "platform/system/WinHelp.h"
#include "tests/shell/ShellFixture.h"

namespace {

// Runs the Help menu's commands in the program that ShellFixture starts, and closes the help
// window after each test.
class HelpCommands : public ShellFixture {
 protected:
  void TearDown() override {
    // Closes a help window the test left open, before the base class takes the program down.
    WinHelp(nullptr, "MIVRA.HLP", HELP_QUIT, 0);
    ShellFixture::TearDown();
  }
  // Opens the popup before looking for the item. Returns null if either is missing, so callers
  // must check.
  QAction* HelpItem(const char* text) {
    QMenu* help = Popup("&Help");
    EXPECT_NE(nullptr, help);
    if (help == nullptr) return nullptr;
    Open(help);
    for (QAction* item : help->actions())
      if (item->text() == text) return item;
    return nullptr;
  }
};

TEST_F(HelpCommands, AboutShowsTheBoxOverTheFrame) {
  QAction* about = HelpItem("&About...");
  ASSERT_NE(nullptr, about);
  ASSERT_TRUE(about->isEnabled());
  bool shown = false;
  // Queued before the trigger, which does not return until the modal box is closed. A failed
  // ASSERT leaves only this lambda; shown then stays false and fails the test outside.
  driver.Then(DialogDriver::Inspect([&](QWidget* modal) {
    auto* box = qobject_cast<DialogWidget*>(modal);
    ASSERT_NE(nullptr, box);
    shown = true;
    EXPECT_EQ("About Mivra", box->windowTitle());
    EXPECT_EQ(Window(), box->parentWidget()) << "owned by the main window";
    EXPECT_TRUE(box->isModal());
  }));
  about->trigger();
  EXPECT_TRUE(shown);
  EXPECT_EQ(nullptr, QApplication::activeModalWidget());
}

TEST_F(HelpCommands, ContentsOpensTheHelpAtItsContentsAndTheProgramsEndClosesIt) {
  QAction* contents = HelpItem("&Contents");
  ASSERT_NE(nullptr, contents);
  ASSERT_TRUE(contents->isEnabled());
  contents->trigger();
  // A QPointer turns null when its window is deleted, so it can still be checked after the program
  // is gone.
  QPointer<HelpWindow> help = HelpWindow::Current();
  ASSERT_FALSE(help.isNull());
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(help->Browser()->source().fragment().isEmpty());
  EXPECT_EQ(QString("Mivra Help"), help->windowTitle());

  app.reset();
  EXPECT_TRUE(help.isNull()) << "the help window outlived the program";
}

}  // namespace
