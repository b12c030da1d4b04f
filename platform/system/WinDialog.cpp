/*
 * Reads and changes windows through their handles: each call turns the handle into a widget with
 * WidgetOf and gives up when that yields none. The text calls then choose by widget type, with the
 * window title as the fallback. The two painting calls hold back Qt's own painting during a paint
 * pass.
 */
#include "platform/system/WinDialog.h"

#include <QAbstractButton>
#include <cstring>

#include "platform/widgets/DialogWidget.h"
#include "platform/types/Handles.h"
#include "platform/widgets/RetainedDrawing.h"
#include "platform/widgets/StaticControl.h"

HWND GetDlgItem(HWND dialog, int id) {
  auto* widget = qobject_cast<DialogWidget*>(WidgetOf(dialog, "GetDlgItem"));
  return widget != nullptr ? HandleOf(widget->Control(id)) : nullptr;
}

int GetWindowText(HWND wnd, char* buf, int max) {
  if (max <= 0) return 0;
  buf[0] = '\0';
  QWidget* widget = WidgetOf(wnd, "GetWindowText");
  if (widget == nullptr) return 0;
  QString text;
  if (auto* control = qobject_cast<StaticControl*>(widget)) text = control->WindowText();
  else if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
  else text = widget->windowTitle();
  QByteArray utf8 = text.toUtf8();
  // One byte is kept for the NUL. With max 4, "abé" (4 bytes) gives n = 3; utf8[3] is the second
  // byte of é, so n drops to 2 and "ab" is returned.
  int n = std::min<int>(utf8.size(), max - 1);
  // Never end inside a character: back up over continuation bytes.
  if (n < utf8.size())
    while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
  std::memcpy(buf, utf8.constData(), std::size_t(n));
  buf[n] = '\0';
  return n;
}

BOOL SetWindowText(HWND wnd, const char* text) {
  QWidget* widget = WidgetOf(wnd, "SetWindowText");
  if (widget == nullptr) return FALSE;
  QString value = QString::fromUtf8(text != nullptr ? text : "");
  if (auto* control = qobject_cast<StaticControl*>(widget)) control->SetWindowText(value);
  else if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(value);
  else widget->setWindowTitle(value);
  return TRUE;
}

BOOL InvalidateRect(HWND wnd, const RECT* rect, BOOL) {
  QWidget* widget = WidgetOf(wnd, "InvalidateRect");
  if (widget == nullptr) return FALSE;
  // RECT excludes its right and bottom edges, QRect's corner points are included: left 0, right 10
  // covers columns 0 to 9.
  QRect area = rect != nullptr ? QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1))
                               : widget->rect();
  if (RetainedDrawing* drawing = RetainedDrawing::Of(widget, false)) drawing->Erase(area);
  if (!RetainedDrawing::InPaintPass()) widget->update(area);
  return TRUE;
}

BOOL UpdateWindow(HWND wnd) {
  QWidget* widget = WidgetOf(wnd, "UpdateWindow");
  if (widget == nullptr) return FALSE;
  // Calling repaint() from within a paint event could recurse without end.
  if (!RetainedDrawing::InPaintPass()) widget->repaint();
  return TRUE;
}
