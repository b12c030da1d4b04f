// What answers the calls that go to a window by its handle (SendMessage and
// GetSystemMenu, WinUser.h). Two kinds of object implement it: a widget that
// answers messages itself (edit-control messages to a file pane, for
// instance), found behind the handle with dynamic_cast; and the window object
// behind a widget, which ties itself to the widget with
// SetWindowMessageTarget while its window exists. SendMessage asks the widget
// first, then the window object; GetSystemMenu asks the window object.
//
// This lets the window calls reach the window classes without knowing them.
#pragma once

#include "platform/types/WinTypes.h"

class QWidget;

class WindowMessageTarget {
 public:
  virtual ~WindowMessageTarget() = default;
  // Answers msg; sets handled to false for a message it does not know.
  virtual LRESULT WindowMessage(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) = 0;
  // The window's system menu, or null when it has none.
  virtual HMENU WindowSystemMenu(bool /*revert*/) const { return nullptr; }
};

// Ties target to widget, or unties it (null), replacing any earlier tie. The
// ties are kept in a table of their own, by widget, and a widget's goes with
// it; target must untie itself before it goes.
void SetWindowMessageTarget(QWidget* widget, WindowMessageTarget* target);
// The target tied to widget; null for none or a null widget.
WindowMessageTarget* WindowMessageTargetOf(const QWidget* widget);
