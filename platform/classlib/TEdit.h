// An edit control window: a window object whose window is an EditControl
// (EditControl.h), which answers the edit-control messages sent to HWindow.
//
// Attr.Style: ES_READONLY makes the control read-only from creation; the
// scroll bars of WS_VSCROLL and WS_HSCROLL are always shown, as the
// system's edit control shows them; ES_NOHIDESEL is how the control always
// behaves (its selection shows without the focus too).
//
// Events. Pointer moves over the text reach EvMouseMove. Every scroll of the
// view reaches EvVScroll: a scroll bar or wheel action with its code
// (SB_LINEUP ... SB_THUMBTRACK) as it happens, and after any change of the
// first visible line, whatever moved it (keys, caret, messages), an
// SB_ENDSCROLL. The base handlers do nothing more: the control scrolls by
// itself.
#pragma once

#include "platform/classlib/TWindow.h"

class EditControl;

class TEdit : public TWindow {
 public:
  // The window is made at x, y with size w by h (all 0 is a control of no
  // size until it is placed). text, if given, is the initial text.
  TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
        TModule* module = nullptr);

  QWidget* CreateWidget(QWidget* parentWidget) override;

  // Where the control draws its lines, for a parent that draws beside them:
  // Pitch, the distance between the tops of two lines, and FirstLineTop,
  // the y of the first visible line's top in the parent's client
  // coordinates. Read from the control as it paints; both 0 while the
  // window does not exist.
  struct TLineGeometry {
    int Pitch = 0;
    int FirstLineTop = 0;
  };
  TLineGeometry GetLineGeometry() const;

 protected:
  // The control while the window exists, else null.
  EditControl* Control() const;

 private:
  std::string InitialText;
};
