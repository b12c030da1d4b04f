/*
 * Binds a window object to a control that the dialog already holds: CreateWidget looks it up by
 * Attr.Id instead of making one.
 */
#include "platform/classlib/TStatic.h"

#include <string>

#include "platform/widgets/DialogWidget.h"
#include "platform/system/WinDialog.h"

TStatic::TStatic(TWindow* parent, int resourceId, UINT textLimit, TModule* module)
    : TWindow(parent, nullptr, module), TextLimit(textLimit) {
  Attr.Id = resourceId;
  // The control keeps the visibility its template gave it.
  Attr.Style = WS_CHILD;
}

QWidget* TStatic::CreateWidget(QWidget* parentWidget) {
  auto* dialog = qobject_cast<DialogWidget*>(parentWidget);
  return dialog != nullptr ? dialog->Control(Attr.Id) : nullptr;
}

void TStatic::SetText(const char* text) {
  std::string value = text != nullptr ? text : "";
  if (TextLimit > 0 && value.size() > TextLimit - 1) {
    // With TextLimit 5, "abc" plus a two-byte character is 5 bytes: n starts at 4, on a
    // continuation byte, steps back to 3, and "abc" remains.
    std::size_t n = TextLimit - 1;
    while (n > 0 && (static_cast<unsigned char>(value[n]) & 0xC0) == 0x80) --n;
    value.resize(n);
  }
  SetWindowText(HWindow, value.c_str());
}

int TStatic::GetText(char* buf, int max) const { return GetWindowText(HWindow, buf, max); }
