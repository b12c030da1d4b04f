/*
 * Carries out window calls through Qt: a window handle is first turned into its widget, and
 * messages and system menu requests then go on to the WindowMessageTarget found for that widget.
 */
#include "platform/system/WinUser.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/types/Handles.h"
#include "platform/types/WindowMessageTarget.h"
#include "platform/widgets/PathText.h"

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (type & MB_ICONMASK) {
    case MB_ICONHAND: icon = QMessageBox::Critical; break;
    case MB_ICONEXCLAMATION: icon = QMessageBox::Warning; break;
    case MB_ICONASTERISK: icon = QMessageBox::Information; break;
    default: break;
  }
  QWidget* parent = WidgetOf(owner, "MessageBox");
  if (owner != nullptr && parent == nullptr) return 0;
  QMessageBox box(icon, PathText(caption ? caption : ""), PathText(text ? text : ""), QMessageBox::Ok, parent);
  // Left to itself, Qt guesses the format, and a text that looks like HTML would be shown as
  // markup.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  // A message box shows the arrow, also while the program shows the
  // hourglass (a pane's load message comes in the middle of Open Files):
  // it waits for the user, not the other way round.
  const bool busy = QApplication::overrideCursor() != nullptr;
  // Override cursors form a stack: the arrow goes on top, and the restore after exec brings the
  // previous cursor back. Both steps depend on busy, so that they stay paired.
  if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
  box.exec();
  if (busy) QApplication::restoreOverrideCursor();
  return IDOK;
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXBORDER:
    case SM_CYBORDER:
      return 1;
    default:
      return 0;
  }
}

LRESULT SendMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  QWidget* widget = WidgetOf(wnd, "SendMessage");
  if (!widget) return 0;
  for (WindowMessageTarget* target : {dynamic_cast<WindowMessageTarget*>(widget), WindowMessageTargetOf(widget)}) {
    if (!target) continue;
    // Set afresh for each target, which must clear it to pass the message on; the result of a
    // target that does so is dropped.
    bool handled = true;
    LRESULT result = target->WindowMessage(msg, wParam, lParam, handled);
    if (handled) return result;
  }
  return 0;
}

HMENU GetSystemMenu(HWND wnd, BOOL revert) {
  WindowMessageTarget* window = WindowMessageTargetOf(WidgetOf(wnd, "GetSystemMenu"));
  return window ? window->WindowSystemMenu(revert != FALSE) : nullptr;
}
