// A window that shows nothing and takes no input: a part of its parent's
// client area that assistive technology reads as a picture, named and
// described with SetAccessibleText (AccessibleArea.h). The parent's painting
// shows through it and the parent gets the pointer events over it; place it
// with SetWindowPos.
#pragma once

#include "platform/classlib/TWindow.h"

class TAccessibleArea : public TWindow {
 public:
  explicit TAccessibleArea(TWindow* parent) : TWindow(parent) {}

  QWidget* CreateWidget(QWidget* parentWidget) override;
};
