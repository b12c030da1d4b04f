// Help, "&About..." and Help, "&Contents".
#include "platform/resources/CommandIds.h"
#include "platform/classlib/TFrameWindow.h"
#include "platform/system/WinHelp.h"
#include "shell/TMDIFileApp.h"
#include "shell/quorvelAboutDlg.h"

namespace {
// The help file; the help system finds it (WinHelp.h).
constexpr const char* kHelpFile = "MIVRA.HLP";
}  // namespace

void TMDIFileApp::CmHelpAbout() {
  quorvelAboutDlg about(GetMainWindow(), DLG_ABOUT);
  about.Execute();
}

void TMDIFileApp::CmHelpContents() {
  WinHelp(GetMainWindow() ? GetMainWindow()->HWindow : nullptr, kHelpFile, HELP_CONTENTS, 0);
}
