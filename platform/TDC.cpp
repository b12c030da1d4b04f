/*
 * Passes the text-metrics query to the global function; without the :: the member would name
 * itself.
 */
#include "platform/TDC.h"

#include "platform/WinGdi.h"

bool TDC::GetTextMetrics(TEXTMETRIC& metrics) const { return ::GetTextMetrics(Handle, &metrics) != FALSE; }
