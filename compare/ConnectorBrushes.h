// The application's two brushes for the connector strip (created and
// deleted by the application object): solid red for the current difference
// and solid black for the others. Null when their creation failed.
#pragma once

#include "platform/WinTypes.h"

extern HBRUSH CurrentDiffBrush;
extern HBRUSH OtherDiffBrush;
