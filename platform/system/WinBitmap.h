// Bitmaps and the device-context calls that draw them: loading a bitmap
// resource, a device context for a window outside its painting (GetDC), a
// memory context to select a bitmap into, the mapping mode and its point
// conversion, and the copy from one context to another (BitBlt).
//
// Every call here is a GDI call: it fails without effect when the test
// switch of WinGdi.h says so.
#pragma once

#include "platform/types/WinTypes.h"

// Mapping modes. Only the text mode, one logical unit per pixel with y
// growing downwards, is provided.
constexpr int MM_TEXT = 1;
// Raster operations. Only the plain copy is provided.
constexpr DWORD SRCCOPY = 0x00CC0020;

// GetObject's record for a bitmap.
struct BITMAP {
  LONG bmType;        // 0
  LONG bmWidth;       // pixels
  LONG bmHeight;      // pixels
  LONG bmWidthBytes;  // bytes per row of bmBitsPixel pixels, rounded up to an even number
  WORD bmPlanes;      // 1
  WORD bmBitsPixel;   // bits per pixel of the image as loaded
  void* bmBits;       // null: the pixels are not handed out
};

// The bitmap resource id of the program, or null when there is none or it
// cannot be read. The caller owns it: DeleteObject.
HBITMAP LoadBitmap(HINSTANCE instance, int id);

// A device context that draws into wnd's retained drawing (RetainedDrawing.h),
// clipped to the window; it measures with the system font. Null for a null
// handle, and for a stale or foreign one (Handles.h). Released with ReleaseDC
// (WinGdi.h) and the same window handle, which shows the drawing.
HDC GetDC(HWND wnd);

// A memory context for bitmaps, compatible with dc (which may be null).
// Holds no bitmap until one is selected. Deleted with DeleteDC.
HDC CreateCompatibleDC(HDC dc);
// Deletes a memory context; FALSE for any other handle (a warning for a
// stale one or a context that is not a memory context). The bitmap selected
// into it stays the caller's.
BOOL DeleteDC(HDC dc);

// Selects a bitmap into a memory context and returns the bitmap selected
// before (null when there was none). Null on failure: not a memory context,
// or not a bitmap.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);

// The context's mapping mode; SetMapMode returns the previous one, or 0
// (nothing changed) for a mode other than MM_TEXT.
int SetMapMode(HDC dc, int mode);
int GetMapMode(HDC dc);
// Converts count device points to logical points in dc's mapping mode.
BOOL DPtoLP(HDC dc, POINT* points, int count);

// Fills buffer (size bytes) with the object's record: a BITMAP for a bitmap.
// Returns the bytes written; 0 for an unknown object or a buffer too small.
int GetObject(HGDIOBJ object, int size, void* buffer);

// Copies the w by h pixels at (xSrc, ySrc) of the bitmap selected into src to
// (x, y) of dst, clipped to dst's window or bitmap. rop must be SRCCOPY.
// dst: a context from GetDC, a paint context, or a memory context.
BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int xSrc, int ySrc, DWORD rop);
