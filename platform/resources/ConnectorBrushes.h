// The program's two brushes for the connector strip: solid red for the
// current difference and solid black for the others. The application object
// creates them at its main-window set-up and deletes them in its destructor
// (shell/); the comparison window's strip fills its bands with them
// (compare/). They live here, below both, so that neither layer needs the
// other for them. Null until set-up, after destruction, and when their
// creation failed.
#pragma once

#include "platform/types/WinTypes.h"

extern HBRUSH CurrentDiffBrush;
extern HBRUSH OtherDiffBrush;
