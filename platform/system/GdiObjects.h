// What stands behind the GDI handles of WinGdi.h. For platform/ only.
//
// GDI objects (brushes, regions, bitmaps) and device contexts live in one
// handle table. A handle is a small number, never reused while the program
// runs and never the same for an object and a context, so a stale handle
// finds nothing instead of another object. The calls that take a context
// treat a stale or foreign one as Handles.h says: they fail and count a
// warning.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <QRegion>

#include "platform/types/WinTypes.h"

class QPainter;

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
// Sets the switch: the call after `calls` further calls fails; -1 disarms.
void SetGdiCallsBeforeFailure(int calls);

// A device context: the widget it belongs to (null for the screen), the
// painter it draws with (null for a context that only measures), and the
// selected font, which starts as the system font. A context has its handle
// for exactly its own life: the constructor enters it into the table, the
// destructor takes it out.
class TDeviceContext {
 public:
  // Where a context comes from, which says how it goes: a paint context
  // lives for one paint event, on the stack; a window context (GetDC,
  // GetWindowDC) goes with ReleaseDC, and a memory context
  // (CreateCompatibleDC) with DeleteDC, each deleting it.
  enum Origin { Painting, WindowContext, Memory };

  // window: for a window context, the handle it was got for (null for the
  // screen), which ReleaseDC must name.
  TDeviceContext(QWidget* widget, QPainter* painter, Origin origin = Painting, HWND window = nullptr);
  // Virtual: ReleaseDC and DeleteDC delete the contexts of WinBitmap.h
  // through this class.
  virtual ~TDeviceContext();
  TDeviceContext(const TDeviceContext&) = delete;
  TDeviceContext& operator=(const TDeviceContext&) = delete;

  HDC Handle() const { return Number; }
  // The live context behind dc; null for null, and null with a counted
  // warning naming call for a stale or foreign handle.
  static TDeviceContext* FromHandle(HDC dc, const char* call = "a GDI call");

  const Origin Kind;
  const HWND Window;
  // Null once the widget is gone: a window context may outlive its window.
  QPointer<QWidget> Widget;
  QPainter* Painter;
  QFont Font;

 private:
  HDC Number;
};
