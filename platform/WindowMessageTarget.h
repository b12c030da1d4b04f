// A widget that answers window messages sent to its handle (edit-control
// messages to a file pane, for instance) implements this interface; the
// platform's SendMessage finds it behind the handle with dynamic_cast.
#pragma once

#include "platform/WinTypes.h"

class WindowMessageTarget {
 public:
  virtual ~WindowMessageTarget() = default;
  // Answers msg; sets handled to false for a message it does not know.
  virtual LRESULT WindowMessage(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) = 0;
};
