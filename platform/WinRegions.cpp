/*
 * Builds polygon regions as registered GDI objects and fills them with a brush's colour through
 * the context's painter. Both calls report bad arguments by their result, null or FALSE.
 */
#include "platform/WinRegions.h"

#include <QPainter>
#include <QPolygon>

#include "platform/GdiObjects.h"

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode) {
  if (GdiCallFails()) return nullptr;
  // Fewer than three points enclose no area.
  if (points == nullptr || count < 3 || (fillMode != ALTERNATE && fillMode != WINDING))
    return nullptr;
  QPolygon polygon;
  polygon.reserve(count);
  for (int i = 0; i < count; ++i) polygon << QPoint(points[i].x, points[i].y);
  TGdiObject region;
  region.kind = TGdiObject::Region;
  // In a five-pointed star drawn in one stroke, ALTERNATE leaves the centre empty and WINDING
  // fills it.
  region.region = QRegion(polygon, fillMode == ALTERNATE ? Qt::OddEvenFill : Qt::WindingFill);
  return AddGdiObject(region);
}

BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush) {
  if (GdiCallFails()) return FALSE;
  TDeviceContext* context = dc ? TDeviceContext::FromHandle(dc) : nullptr;
  const TGdiObject* r = FindGdiObject(region);
  const TGdiObject* b = FindGdiObject(brush);
  // Handles share one lookup, so the kind must be checked too.
  if (!context || !context->Painter || !r || r->kind != TGdiObject::Region || !b ||
      b->kind != TGdiObject::Brush)
    return FALSE;
  for (const QRect& rect : r->region) context->Painter->fillRect(rect, b->color);
  return TRUE;
}
