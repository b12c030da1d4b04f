// The window calls that dialogs and their controls are driven with: finding
// a control, reading and setting a window's text, and invalidating and
// updating a window by its handle. Every handle is checked (Handles.h).
#pragma once

#include "platform/types/WinTypes.h"

// The control of dialog with the template identifier id; null when there is
// none or dialog names no dialog.
HWND GetDlgItem(HWND dialog, int id);

// Copies at most max - 1 characters of wnd's text (a control's text, a
// button's label, a window's caption) into buf as UTF-8 and NUL-terminates
// it; returns the number of bytes copied. A text cut short is cut at a
// character boundary. 0 (and an empty buf when max > 0) for a null, stale or
// foreign handle.
int GetWindowText(HWND wnd, char* buf, int max);
// Sets wnd's text from UTF-8; a null text is the empty one. FALSE for a null,
// stale or foreign handle.
BOOL SetWindowText(HWND wnd, const char* text);

// Marks rect of wnd's client area (all of it when rect is null) for
// repainting, and erases what was drawn into it through GetDC (WinBitmap.h).
// erase is not used: every window fills its background when it paints.
// FALSE for a null, stale or foreign handle; so is UpdateWindow's.
BOOL InvalidateRect(HWND wnd, const RECT* rect, BOOL erase);
// Paints wnd's invalid part now. Inside a paint pass (RetainedDrawing.h)
// the window is painted by that pass instead.
BOOL UpdateWindow(HWND wnd);
