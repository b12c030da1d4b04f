// The one operation through which the engine reaches the rest of the system.
#pragma once

// Writes one line of text into the status bar's message area. A null or empty
// text blanks it. Where no status bar exists (the engine on its own, or before
// the main window is built), the text is dropped.
//
// The engine does not define this function. The window program links the
// definition that reaches its status bar; everything else links
// mivra_status_null, which drops the text.
void ShowStatusText(const char* text);
