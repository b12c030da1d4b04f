// The program's two brushes for the connector strip: solid red for the
// current difference and solid black for the others. The strip
// (ConnectorStrip.cpp) fills its bands with them; the application object
// creates them at its main-window set-up and deletes them in its destructor
// (shell/), which owns them. Null until set-up, after destruction, and when
// their creation failed.
#pragma once

#include "platform/types/WinTypes.h"

extern HBRUSH CurrentDiffBrush;
extern HBRUSH OtherDiffBrush;
