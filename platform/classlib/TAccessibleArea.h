// A window that shows nothing and takes no input: a part of its parent's
// client area that assistive technology reads, named and described with
// SetAccessibleText (AccessibleArea.h). The parent's painting shows through
// it and the parent gets the pointer events over it; place it with
// SetWindowPos.
//
// A Picture reads as an image of what the parent draws there. A Notice is
// read out by a screen reader when Announce is called, wherever the focus
// is: the way to tell the user of a change that the focused window does not
// show in its own text.
#pragma once

#include "platform/classlib/TWindow.h"

class TAccessibleArea : public TWindow {
 public:
  enum TKind { Picture, Notice };

  explicit TAccessibleArea(TWindow* parent, TKind kind = Picture) : TWindow(parent), Kind(kind) {}

  // Has a screen reader read out the notice's name and description now.
  // Nothing before the window exists, or for a Picture.
  void Announce();

  QWidget* CreateWidget(QWidget* parentWidget) override;

 private:
  TKind Kind;
};
