/*
 * Pairs GetWindowDC with ReleaseDC, keeping Wnd because the release needs it.
 */
#include "platform/classlib/TWindowDC.h"

#include "platform/system/WinGdi.h"

TWindowDC::TWindowDC(HWND wnd) : TDC(GetWindowDC(wnd)), Wnd(wnd) {}

TWindowDC::~TWindowDC() { ReleaseDC(Wnd, Handle); }
