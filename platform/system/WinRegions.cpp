#include "platform/system/WinRegions.h"

#include <cmath>

#include <QPainter>
#include <QPolygon>

#include "platform/system/GdiObjects.h"

namespace {

// Device coordinates reach as far as 16 bits do: no window or bitmap is
// larger. Qt makes no region at all of a polygon much taller than this
// (about 100,000 pixels), so a polygon that reaches further is first cut to
// this square; what lies outside it can never be drawn.
constexpr int kDeviceMin = -32768;
constexpr int kDeviceMax = 32767;

// The polygon cut to the half-plane where inside(point) holds
// (Sutherland-Hodgman, one edge of the square). cross(a, b) is where the edge
// from a to b crosses the line.
template <typename Inside, typename Cross>
QPolygon ClipEdge(const QPolygon& in, Inside inside, Cross cross) {
  QPolygon out;
  if (in.isEmpty()) return out;
  QPoint prev = in.last();
  for (const QPoint& cur : in) {
    if (inside(cur)) {
      if (!inside(prev)) out << cross(prev, cur);
      out << cur;
    } else if (inside(prev)) {
      out << cross(prev, cur);
    }
    prev = cur;
  }
  return out;
}

// The point at x (or y) = edge on the segment a-b, which crosses it.
QPoint AtX(QPoint a, QPoint b, int edge) {
  const double t = (double(edge) - a.x()) / (double(b.x()) - a.x());
  return QPoint(edge, int(std::lround(a.y() + t * (double(b.y()) - a.y()))));
}
QPoint AtY(QPoint a, QPoint b, int edge) {
  const double t = (double(edge) - a.y()) / (double(b.y()) - a.y());
  return QPoint(int(std::lround(a.x() + t * (double(b.x()) - a.x()))), edge);
}

QPolygon ClipToDevice(QPolygon p) {
  const QRect box(QPoint(kDeviceMin, kDeviceMin), QPoint(kDeviceMax, kDeviceMax));
  if (box.contains(p.boundingRect())) return p;
  p = ClipEdge(
      p, [](QPoint q) { return q.x() >= kDeviceMin; },
      [](QPoint a, QPoint b) { return AtX(a, b, kDeviceMin); });
  p = ClipEdge(
      p, [](QPoint q) { return q.x() <= kDeviceMax; },
      [](QPoint a, QPoint b) { return AtX(a, b, kDeviceMax); });
  p = ClipEdge(
      p, [](QPoint q) { return q.y() >= kDeviceMin; },
      [](QPoint a, QPoint b) { return AtY(a, b, kDeviceMin); });
  p = ClipEdge(
      p, [](QPoint q) { return q.y() <= kDeviceMax; },
      [](QPoint a, QPoint b) { return AtY(a, b, kDeviceMax); });
  return p;
}

}  // namespace

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode) {
  if (GdiCallFails()) return nullptr;
  if (points == nullptr || count < 3 || (fillMode != ALTERNATE && fillMode != WINDING))
    return nullptr;
  QPolygon polygon;
  polygon.reserve(count);
  for (int i = 0; i < count; ++i) polygon << QPoint(points[i].x, points[i].y);
  TGdiObject region;
  region.kind = TGdiObject::Region;
  region.region =
      QRegion(ClipToDevice(polygon), fillMode == ALTERNATE ? Qt::OddEvenFill : Qt::WindingFill);
  return AddGdiObject(region);
}

BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush) {
  if (GdiCallFails()) return FALSE;
  TDeviceContext* context = TDeviceContext::FromHandle(dc, "FillRgn");
  const TGdiObject* r = FindGdiObject(region);
  const TGdiObject* b = FindGdiObject(brush);
  if (!context || !context->Painter || !r || r->kind != TGdiObject::Region || !b ||
      b->kind != TGdiObject::Brush)
    return FALSE;
  for (const QRect& rect : r->region) context->Painter->fillRect(rect, b->color);
  return TRUE;
}
