// What stands behind the GDI handles of WinGdi.h. For platform/ only.
//
// GDI objects (brushes, regions) live in one handle table. A handle is a
// small number, never reused while the program runs, so a stale handle finds
// nothing instead of another object. A device context handle is the address
// of a TDeviceContext, valid for the context's life.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRegion>

#include "platform/WinTypes.h"

class QPainter;
class QWidget;

struct TGdiObject {
  enum Kind { Brush, Region, Bitmap };
  Kind kind = Brush;
  QColor color;    // a solid brush's colour
  QRegion region;  // a region's area, in device coordinates
  QImage image;    // a bitmap's pixels
};

// Adds an object to the table; returns its new, non-null handle.
HGDIOBJ AddGdiObject(const TGdiObject& object);
// The object behind handle, or null for null, unknown or deleted handles.
TGdiObject* FindGdiObject(HGDIOBJ handle);
// Removes an object; false if there was none.
bool RemoveGdiObject(HGDIOBJ handle);
// Number of live objects (leak checks in tests).
int GdiObjectCount();

// The test switch of WinGdi.h, seen from a GDI function: every GDI function
// calls this once, first, and fails without effect when it returns true.
bool GdiCallFails();

// A device context: the widget it belongs to (null for the screen), the
// painter it draws with (null for a context that only measures), and the
// selected font, which starts as the system font.
class TDeviceContext {
 public:
  TDeviceContext(QWidget* widget, QPainter* painter);
  // Virtual: ReleaseDC deletes the memory and retained-drawing contexts of
  // WinBitmap.h through this class.
  virtual ~TDeviceContext() = default;
  HDC Handle() { return reinterpret_cast<HDC>(this); }
  static TDeviceContext* FromHandle(HDC dc) { return reinterpret_cast<TDeviceContext*>(dc); }

  QWidget* Widget;
  QPainter* Painter;
  QFont Font;
};
