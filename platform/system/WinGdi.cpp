#include "platform/system/WinGdi.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/system/GdiObjects.h"
#include "platform/types/Handles.h"

HBRUSH CreateSolidBrush(COLORREF color) {
  if (GdiCallFails()) return nullptr;
  TGdiObject brush;
  brush.kind = TGdiObject::Brush;
  brush.color = QColor(GetRValue(color), GetGValue(color), GetBValue(color));
  return AddGdiObject(brush);
}

BOOL DeleteObject(HGDIOBJ object) {
  if (GdiCallFails()) return FALSE;
  return RemoveGdiObject(object) ? TRUE : FALSE;
}

HDC GetWindowDC(HWND wnd) {
  if (GdiCallFails()) return nullptr;
  QWidget* widget = WidgetOf(wnd, "GetWindowDC");
  if (wnd != nullptr && widget == nullptr) return nullptr;
  return (new TDeviceContext(widget, nullptr, TDeviceContext::WindowContext, wnd))->Handle();
}

int ReleaseDC(HWND wnd, HDC dc) {
  if (dc == nullptr) return 0;
  TDeviceContext* context = TDeviceContext::FromHandle(dc, "ReleaseDC");
  if (context == nullptr) return 0;
  // Only a window context is released, and only for the window it was got
  // for: a paint context belongs to its paint event, a memory context to
  // DeleteDC. The window may be gone meanwhile; its handle still names the
  // context, so that the context can go too.
  if (context->Kind != TDeviceContext::WindowContext || context->Window != wnd) {
    WarnBadHandle("device context", dc, "ReleaseDC");
    return 0;
  }
  delete context;
  return 1;
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
  if (GdiCallFails() || !metrics) return FALSE;
  TDeviceContext* context = TDeviceContext::FromHandle(dc, "GetTextMetrics");
  if (context == nullptr) return FALSE;
  QFontMetrics fm(context->Font);
  metrics->tmAscent = fm.ascent();
  metrics->tmDescent = fm.descent();
  metrics->tmHeight = fm.ascent() + fm.descent();
  metrics->tmInternalLeading = 0;
  metrics->tmExternalLeading = std::max(fm.leading(), 0);
  metrics->tmAveCharWidth = fm.averageCharWidth();
  metrics->tmMaxCharWidth = fm.maxWidth();
  metrics->tmWeight = context->Font.bold() ? 700 : 400;
  return TRUE;
}

void FailGdiCallForTesting(int skip) { SetGdiCallsBeforeFailure(skip < 0 ? 0 : skip); }
void DisarmGdiFailure() { SetGdiCallsBeforeFailure(-1); }
