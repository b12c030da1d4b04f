/*
 * Carries out window calls on Qt widgets and the window objects behind them. A handle is first
 * turned into its widget; a message then goes to the widget itself if it can answer, and otherwise
 * to the window object, from which commands climb to the application.
 */
#include "platform/WinUser.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/Handles.h"
#include "platform/TApplication.h"
#include "platform/TFrameWindow.h"
#include "platform/TMDIChild.h"
#include "platform/TMDIClient.h"
#include "platform/WindowMessageTarget.h"

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (type & MB_ICONMASK) {
    case MB_ICONHAND: icon = QMessageBox::Critical; break;
    case MB_ICONEXCLAMATION: icon = QMessageBox::Warning; break;
    case MB_ICONASTERISK: icon = QMessageBox::Information; break;
    default: break;
  }
  QWidget* parent = WidgetOf(owner, "MessageBox");
  // An owner that was given but has no widget stops the call with 0; only a null owner gets a box
  // without a parent.
  if (owner != nullptr && parent == nullptr) return 0;
  QMessageBox box(icon, QString::fromLocal8Bit(caption ? caption : ""), QString::fromLocal8Bit(text ? text : ""),
                  QMessageBox::Ok, parent);
  // Keeps Qt from reading markup into a text that contains characters such as <.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  // A message box shows the arrow, also while the program shows the
  // hourglass (a pane's load message comes in the middle of Open Files):
  // it waits for the user, not the other way round.
  const bool busy = QApplication::overrideCursor() != nullptr;
  // Override cursors form a stack, so this push needs the matching restore below, which brings the
  // busy cursor back.
  if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
  box.exec();
  if (busy) QApplication::restoreOverrideCursor();
  // OK is the only button, so closing the box in any way gives the same answer.
  return IDOK;
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXBORDER:
    // TControlBar multiplies separator sizes by these, so a size of 6 becomes 6 pixels.
    case SM_CYBORDER:
      return 1;
    default:
      return 0;
  }
}

LRESULT SendMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  QWidget* widget = WidgetOf(wnd, "SendMessage");
  if (!widget) return 0;
  if (auto* target = dynamic_cast<WindowMessageTarget*>(widget)) {
    // Starts as true, so a target must clear it to let the message go on to the window object.
    bool handled = true;
    LRESULT result = target->WindowMessage(msg, wParam, lParam, handled);
    if (handled) return result;
  }
  TWindow* window = TWindow::FromWidget(widget);
  if (!window) return 0;
  switch (msg) {
    case WM_COMMAND: {
      // The id is the low 16 bits: a wParam of 0x10065 gives 0x65, or 101.
      int id = LOWORD(LPARAM(wParam));
      // Tries the window, then each parent in turn; the first one to find the id ends the search,
      // and the application comes last.
      for (TWindow* w = window; w; w = w->GetParent()) {
        TEventInfo info(id);
        if (w->Find(info)) return 0;
      }
      TApplication* app = TApplication::Current();
      TEventInfo info(id);
      if (app) app->Find(info);
      return 0;
    }
    case WM_SYSCOMMAND:
      window->EvSysCommand(UINT(wParam), TPoint(LOWORD(lParam), HIWORD(lParam)));
      return 0;
    case WM_MDIGETACTIVE:
      // The result is the child's HWindow as a number, or 0 if the window is no MDI client or has
      // no active child.
      if (auto* client = dynamic_cast<TMDIClient*>(window))
        if (TMDIChild* child = client->GetActiveMDIChild()) return reinterpret_cast<LRESULT>(child->HWindow);
      return 0;
    default:
      return 0;
  }
}

HMENU GetSystemMenu(HWND wnd, BOOL revert) {
  TWindow* window = TWindow::FromWidget(WidgetOf(wnd, "GetSystemMenu"));
  return window ? window->GetSystemMenu(revert != FALSE) : nullptr;
}
