/*
 * Forwards to the global GetTextMetrics and turns its BOOL into bool.
 */
#include "platform/classlib/TDC.h"

#include "platform/system/WinGdi.h"

bool TDC::GetTextMetrics(TEXTMETRIC& metrics) const { return ::GetTextMetrics(Handle, &metrics) != FALSE; }
