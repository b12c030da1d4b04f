// The About box: dialog template 22000 with its texts composed at set-up from
// the program's version resource, and the logo drawn into its frame control.
//
// Set-up binds the three text controls, runs the dialog's own set-up, reads
// the product name, product version, copyright notice and company name with
// a ProjectRCVersion, and fills in:
//   the version line   "<product> <template text> <version>", from the
//                      template's "Version " so "Mivra Version  1.0";
//   the notice         the copyright notice;
//   the distributor    "<template text> <company>", "Distributed by ...".
// A value the reader cannot find shows as an empty string. The logo (bitmap
// 2001) is drawn at its own size from the logo control's top-left corner,
// clipped to the control, at set-up and again after every repaint of the
// box (EvPaint, the box's WM_PAINT). OK and Esc close the box.
#pragma once

#include "platform/resources/CommandIds.h"
#include "platform/classlib/TDialog.h"

class quorvelAboutDlg : public TDialog {
 public:
  quorvelAboutDlg(TWindow* parent, TResId resId = DLG_ABOUT, TModule* module = nullptr);

 protected:
  void SetupWindow() override;
  // The default painting first, then the logo again.
  void EvPaint() override;

 private:
  // Draws the logo into the control behind logo (nothing for a null handle
  // or a logo that cannot be loaded).
  void DrawLogo(HWND logo);
};
