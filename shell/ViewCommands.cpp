// The hint-mode and toolbar-position commands.
#include "platform/classlib/TCommandEnabler.h"
#include "shell/TMDIFileApp.h"

void TMDIFileApp::CmHintMode() {
  HintMode = HintMode == 1 ? 2 : 1;
  ControlBar->SetHintMode(TControlBar::THintMode(HintMode));
  // The hint now shown belongs to the old mode.
  ControlBar->SetHintCommand(-1);
}

void TMDIFileApp::CeHintMode(TCommandEnabler& ce) {
  ce.SetCheck(HintMode == 2 ? TCommandEnabler::Checked : TCommandEnabler::Unchecked);
}

void TMDIFileApp::CmToolbarPos() {
  ToolbarPos = std::uint16_t(unsigned(ToolbarPos + 1) % 3);
  ControlBar->SetDirection(ToolbarPos == 0 ? TControlBar::Horizontal : TControlBar::Vertical);
  Frame->Insert(*ControlBar, ToolbarLocations[ToolbarPos]);
  Frame->Layout();
}
