// The one operation through which the engine reaches the rest of the system.
#pragma once

// Writes one line of text into the status bar's message area. A null or empty
// text blanks it. Where no status bar exists (the engine on its own, or before
// the main window is built), the text is dropped.
//
// The engine hands the text to the sink installed with SetStatusTextSink;
// with none installed the text is dropped.
void ShowStatusText(const char* text);

// Where ShowStatusText's texts go: the window program's shell installs the
// sink that writes into its status bar when its application object is made,
// and removes it (null) when the object goes. The sink is called with the
// text as given, null included, on the program's one thread; it must not
// keep the pointer.
using TStatusTextSink = void (*)(const char* text);
void SetStatusTextSink(TStatusTextSink sink);
