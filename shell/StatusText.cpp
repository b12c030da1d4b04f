// The status text of the window program: the status bar's message area.
#include "platform/classlib/TStatusBar.h"
#include "shell/TMDIFileApp.h"

void TMDIFileApp::WriteStatusText(const char* text) {
  // No application, or one whose set-up has not built the bar yet: the
  // text has nowhere to go.
  if (!MDIFileApp || !MDIFileApp->StatusBar) return;
  MDIFileApp->StatusBar->SetText(text);
}
