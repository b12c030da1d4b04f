/*
 * Carries out GDI calls on Qt: brushes are registered as TGdiObject records, while a device
 * context is a heap object that GetWindowDC makes and ReleaseDC deletes, so the two calls must be
 * paired.
 */
#include "platform/WinGdi.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/GdiObjects.h"
#include "platform/Handles.h"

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
  return (new TDeviceContext(WidgetOf(wnd), nullptr))->Handle();
}

int ReleaseDC(HWND, HDC dc) {
  // Null, as a failed GetWindowDC returns, is refused with 0.
  if (!dc) return 0;
  delete TDeviceContext::FromHandle(dc);
  return 1;
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
  if (GdiCallFails() || !dc || !metrics) return FALSE;
  QFontMetrics fm(TDeviceContext::FromHandle(dc)->Font);
  metrics->tmAscent = fm.ascent();
  metrics->tmDescent = fm.descent();
  // Leading stays out of the height: ascent 12 and descent 3 give 15.
  metrics->tmHeight = fm.ascent() + fm.descent();
  metrics->tmInternalLeading = 0;
  // A font may report negative leading, which is raised to 0.
  metrics->tmExternalLeading = std::max(fm.leading(), 0);
  metrics->tmAveCharWidth = fm.averageCharWidth();
  metrics->tmMaxCharWidth = fm.maxWidth();
  metrics->tmWeight = TDeviceContext::FromHandle(dc)->Font.bold() ? 700 : 400;
  return TRUE;
}
