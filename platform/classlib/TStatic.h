// A static control of a dialog, as a window object: an alias of the control
// that the dialog's template made, bound by its identifier when the dialog
// creates its children (in TDialog::SetupWindow). The object makes no widget
// of its own; destroying its window removes the control from the dialog.
#pragma once

#include "platform/classlib/TWindow.h"

class TStatic : public TWindow {
 public:
  // parent: the dialog. textLimit bounds the texts set through SetText, the
  // terminating NUL included (0: no bound).
  TStatic(TWindow* parent, int resourceId, UINT textLimit = 0, TModule* module = nullptr);

  // Sets the control's text, cut to textLimit - 1 bytes (never inside a
  // UTF-8 character).
  void SetText(const char* text);
  // GetWindowText of the control (WinDialog.h).
  int GetText(char* buf, int max) const;

  // The dialog's control with this object's identifier; null when the
  // dialog has none, which makes Create fail.
  QWidget* CreateWidget(QWidget* parentWidget) override;

 private:
  UINT TextLimit;
};
