// The drawing calls of the window system that the program uses: solid
// brushes, object deletion, window device contexts and text metrics, and the
// system font. Regions and region filling live with the code that needs them.
#pragma once

#include "platform/types/WinTypes.h"

// A solid brush of colour, or null when the GDI cannot make one. The caller
// owns it and deletes it with DeleteObject.
HBRUSH CreateSolidBrush(COLORREF color);
// Deletes a GDI object (brush, region). FALSE for a null, unknown or already
// deleted handle; nothing is changed then.
BOOL DeleteObject(HGDIOBJ object);

// The device context of wnd's whole window, or of the screen when wnd is
// null; null when wnd is stale or foreign. Released with ReleaseDC. It
// measures with the system font; it cannot draw outside painting.
HDC GetWindowDC(HWND wnd);
// Releases (deletes) a context from GetDC or GetWindowDC, given the window
// handle it was got for; returns 1. Returns 0 and releases nothing for a
// null, stale or foreign context, a paint or memory context, or another
// window's handle.
int ReleaseDC(HWND wnd, HDC dc);

// Metrics of dc's font. tmHeight is ascent plus descent; tmExternalLeading
// the font's leading, never below 0. FALSE (metrics untouched) on failure.
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);

// For tests: makes a GDI call fail. The call that comes after `skip` further
// successful GDI calls fails (skip 0: the very next one); one failure per
// arming. Every GDI function counts, including those elsewhere in platform/
// that use the handle table. DisarmGdiFailure cancels an armed failure.
void FailGdiCallForTesting(int skip = 0);
void DisarmGdiFailure();
