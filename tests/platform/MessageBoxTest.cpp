// Message boxes with no owner: icon, caption, text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/WinUser.h"

namespace {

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
    QWidget* parent = reinterpret_cast<QWidget*>(1);
    bool modal = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_TRUE(box);
      icon = box->icon();
      caption = box->windowTitle();
      text = box->text();
      parent = box->parentWidget();
      modal = box->isModal();
      box->accept();
    });
    EXPECT_EQ(MessageBox(nullptr, "Two files required.", "Mivra", c.style), IDOK);
    EXPECT_EQ(icon, c.icon);
    EXPECT_EQ(caption, "Mivra");
    EXPECT_EQ(text, "Two files required.");
    EXPECT_EQ(parent, nullptr);
    EXPECT_TRUE(modal);
  }
}

}  // namespace
