#include "platform/TDC.h"

#include "platform/TWindowDC.h"
#include "platform/WinGdi.h"

bool TDC::GetTextMetrics(TEXTMETRIC& metrics) const { return ::GetTextMetrics(Handle, &metrics) != FALSE; }

TWindowDC::TWindowDC(HWND wnd) : TDC(GetWindowDC(wnd)), Wnd(wnd) {}

TWindowDC::~TWindowDC() { ReleaseDC(Wnd, Handle); }
