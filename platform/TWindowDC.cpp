/*
 * Holds a window's device context from construction until the destructor releases it.
 */
#include "platform/TWindowDC.h"

#include "platform/WinGdi.h"

TWindowDC::TWindowDC(HWND wnd) : TDC(GetWindowDC(wnd)), Wnd(wnd) {}

TWindowDC::~TWindowDC() { ReleaseDC(Wnd, Handle); }
