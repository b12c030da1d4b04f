/*
 * Builds a multi-line edit control and passes its pointer and scroll activity to the window
 * object's event handlers. The constructor only records position, style and text; CreateWidget
 * reads them later, so a change to Attr must come before that call. The signals connected there
 * then drive EvMouseMove and EvVScroll.
 */
#include "platform/classlib/TEdit.h"

#include <QScrollBar>

#include "platform/widgets/EditControl.h"

// text is copied; null becomes empty, since a std::string cannot be built from null.
TEdit::TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
             TModule* module)
    : TWindow(parent, nullptr, module), InitialText(text ? text : "") {
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_MULTILINE;
  Attr.Id = id;
  Attr.X = x;
  Attr.Y = y;
  Attr.W = w;
  Attr.H = h;
}

QWidget* TEdit::CreateWidget(QWidget* parentWidget) {
  auto* edit = new EditControl(parentWidget);
  // The size given, even none at all: a control without room for a line
  // keeps the scroll it is given (see EditControl).
  edit->setGeometry(Attr.X, Attr.Y, Attr.W, Attr.H);
  edit->setVerticalScrollBarPolicy((Attr.Style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn
                                                             : Qt::ScrollBarAlwaysOff);
  edit->setHorizontalScrollBarPolicy((Attr.Style & WS_HSCROLL) ? Qt::ScrollBarAlwaysOn
                                                               : Qt::ScrollBarAlwaysOff);
  if (!InitialText.empty()) edit->SetFileBytes(InitialText);
  if (Attr.Style & ES_READONLY) {
    bool handled = false;
    edit->WindowMessage(EM_SETREADONLY, TRUE, 0, handled);
  }

  // The connection ends with edit, not with this object, so each handler checks that the widget
  // still belongs to it before using a member.
  QObject::connect(edit, &EditControl::MouseMoved, edit, [this, edit](QPoint at, Qt::MouseButtons b) {
    if (TWindow::FromWidget(edit) != this) return;  // the window is gone
    UINT keys = 0;
    if (b & Qt::LeftButton) keys |= MK_LBUTTON;
    if (b & Qt::RightButton) keys |= MK_RBUTTON;
    if (b & Qt::MiddleButton) keys |= MK_MBUTTON;
    EvMouseMove(keys, TPoint(at.x(), at.y()));
  });
  QObject::connect(edit, &EditControl::ScrollBarAction, edit, [this, edit](int code) {
    if (TWindow::FromWidget(edit) == this)
      EvVScroll(UINT(code), UINT(edit->verticalScrollBar()->sliderPosition()), nullptr);
  });
  // Here the position passed on is the line number, not the slider's position.
  QObject::connect(edit, &EditControl::FirstVisibleLineChanged, edit, [this, edit](int line) {
    if (TWindow::FromWidget(edit) == this) EvVScroll(SB_ENDSCROLL, UINT(line), nullptr);
  });
  return edit;
}

EditControl* TEdit::Control() const { return qobject_cast<EditControl*>(GetWidget()); }

TEdit::TLineGeometry TEdit::GetLineGeometry() const {
  const EditControl* edit = Control();
  if (!edit) return {};
  // Adding y() turns the control's own coordinate into the parent's: a control at 20 with its line
  // top at 3 gives 23.
  return {edit->LinePitch(), edit->y() + edit->FirstLineTop()};
}
