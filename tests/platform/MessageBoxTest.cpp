// Message boxes with no owner: icon, caption, text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>

#include "platform/system/WinUser.h"
#include "tests/qtmain/DialogDriver.h"

namespace {

// Each test queues one Inspect step and then calls MessageBox, which does not return while the box
// is up. The step runs inside that call, copies what it sees into the test's locals, and the
// driver then accepts the box. The expectations after the call therefore judge state captured
// while the box was showing.
TEST(MessageBoxes, ShowIconCaptionAndTextWithoutOwner) {
  struct Case {
    UINT style;
    QMessageBox::Icon icon;
  } cases[] = {
      {MB_ICONHAND, QMessageBox::Critical},
      {MB_ICONASTERISK, QMessageBox::Information},
      {MB_ICONEXCLAMATION, QMessageBox::Warning},
      {MB_OK, QMessageBox::NoIcon},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption, text;
    // Starts as a bogus non-null pointer, never dereferenced, so that the null check below passes
    // only if the step ran and stored the real parent.
    QWidget* parent = reinterpret_cast<QWidget*>(1);
    bool modal = false;
    DialogDriver driver;
    driver.Then(DialogDriver::Inspect([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      // A failure here leaves only the lambda; Inspect still ends the dialog, so the call below
      // returns.
      ASSERT_TRUE(box);
      icon = box->icon();
      caption = box->windowTitle();
      text = box->text();
      parent = box->parentWidget();
      modal = box->isModal();
    }));
    EXPECT_EQ(MessageBox(nullptr, "Two files required.", "Mivra", c.style), IDOK);
    EXPECT_EQ(icon, c.icon);
    EXPECT_EQ(caption, "Mivra");
    EXPECT_EQ(text, "Two files required.");
    EXPECT_EQ(parent, nullptr);
    EXPECT_TRUE(modal);
  }
}

TEST(MessageBoxes, ShowTheArrowAlsoUnderTheHourglass) {
  // The shape the pointer has while the box is up: the application's
  // override when there is one, else the widgets' own (the arrow over a box).
  auto shown = [] {
    const QCursor* c = QApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
  };
  for (bool hourglass : {false, true}) {
    SCOPED_TRACE(hourglass);
    if (hourglass) QApplication::setOverrideCursor(Qt::WaitCursor);
    // A shape that neither round expects, so a step that never ran cannot pass.
    Qt::CursorShape during = Qt::BlankCursor;
    DialogDriver driver;
    driver.Then(DialogDriver::Inspect([&](QWidget*) { during = shown(); }));
    MessageBox(nullptr, "Unable to read file x from disk.", "Mivra", MB_ICONEXCLAMATION);
    EXPECT_EQ(during, Qt::ArrowCursor);
    EXPECT_EQ(shown(), hourglass ? Qt::WaitCursor : Qt::ArrowCursor) << "as before the box";
    // The override belongs to the whole application and would otherwise leak into later tests.
    if (hourglass) QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

}  // namespace
