// A dialog built from a dialog template (Resources.h), run modally with
// Execute.
//
// Execute creates the dialog's window from the template (the controls at
// their places, in dialog units of the template's font), runs SetupWindow,
// which binds the child window objects (TStatic aliases) to their controls,
// shows the dialog modally over its parent's window and returns the result
// EndDialog was given; the window is destroyed before Execute returns, the
// object lives on.
//
// Commands. A button's click reaches the dialog as a command with the
// button's identifier, Esc and the caption's close button as IDCANCEL; Enter
// clicks the default button. The dialog's table answers IDOK (CmOk) and
// IDCANCEL (CmCancel), both of which end the dialog with their identifier.
// A derived dialog with a table of its own falls back to TDialog::Find.
//
// Painting. EvPaint is the dialog's WM_PAINT: called on every paint of the
// dialog, once the dialog has painted itself (the default processing, which
// TDialog::EvPaint stands for) and before its controls paint over it.
#pragma once

#include "platform/classlib/TResponseTable.h"
#include "platform/classlib/TWindow.h"

class TDialog : public TWindow {
 public:
  // parent: the window that owns the dialog (it may be null). resId: the
  // dialog template.
  TDialog(TWindow* parent, TResId resId, TModule* module = nullptr);

  bool Find(TEventInfo& info) override;

  // Runs the dialog modally; returns EndDialog's result, or -1 when the
  // dialog's window could not be made (no such template).
  virtual int Execute();
  // Ends a running dialog; Execute returns result.
  virtual void EndDialog(int result);

  virtual void EvPaint();

  QWidget* CreateWidget(QWidget* parentWidget) override;

 protected:
  void CmOk();
  void CmCancel();

 private:
  static const TResponseTable<TDialog>& Table();

  TResId ResId;
};
