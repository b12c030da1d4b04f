/*
 * Sets up and tears down the application's main window and routes its commands. The constructor
 * publishes the object through MDIFileApp and connects status text to it; InitMainWindow then
 * builds the frame, the two bars, the file-dialog data and the brushes. Commands reach their
 * handlers through Find, which searches a static table. Those handlers count on Frame, Client and
 * ControlBar being set, so set-up must come first. The destructor also releases the two global
 * brushes.
 */
#include "shell/TMDIFileApp.h"

#include "compare/ConnectorBrushes.h"
#include "engine/StatusText.h"

#include "platform/resources/CommandIds.h"
#include "platform/classlib/TButtonGadget.h"
#include "platform/classlib/TMDIClient.h"
#include "platform/classlib/TSeparatorGadget.h"
#include "platform/classlib/TStatusBar.h"
#include "platform/system/WinGdi.h"
#include "platform/system/WinHelp.h"
#include "platform/system/WinUser.h"

TMDIFileApp* MDIFileApp = nullptr;

namespace {
// The file dialogs' flags: the chosen file must exist, no read-only check
// box, and a prompt before overwriting.
constexpr DWORD kFileDialogFlags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
// The filter string is loaded into a buffer of this size: at most 255
// characters and the NUL.
constexpr int kFilterBufferSize = 256;
// The toolbar's and status bar's font size, in points.
constexpr int kGadgetFontPoints = 10;
}  // namespace

TMDIFileApp::TMDIFileApp(const char* name) : TApplication(name) {
  MDIFileApp = this;
  // WriteStatusText drops its text while StatusBar is null, so the sink can be connected before
  // the bar exists.
  SetStatusTextSink(&WriteStatusText);
}

TMDIFileApp::~TMDIFileApp() {
  DeleteObject(CurrentDiffBrush);
  DeleteObject(OtherDiffBrush);
  CurrentDiffBrush = OtherDiffBrush = nullptr;
  // The frame's window is gone by now, so the handle is null; there is only
  // one help window, whoever asks it to quit.
  WinHelp(GetMainWindow() ? GetMainWindow()->HWindow : nullptr, "MIVRA.HLP", HELP_QUIT, 0);
  // MDIFileApp still points here while the bars go; once StatusBar is null, WriteStatusText
  // ignores further text until the sink is removed below.
  ControlBar.reset();
  StatusBar.reset();
  SetStatusTextSink(nullptr);
  MDIFileApp = nullptr;
}

const TResponseTable<TMDIFileApp>& TMDIFileApp::Table() {
  using T = TResponseTable<TMDIFileApp>;
  // Built on the first call and shared by all later ones. A command and its enabler are separate
  // entries under the same id.
  static const T table{
      T::EvCommand(CM_OPENFILES, &TMDIFileApp::CmOpenFiles),
      T::EvCommand(CM_CLOSEFILES, &TMDIFileApp::CmCloseFiles),
      T::EvCommandEnable(CM_CLOSEFILES, &TMDIFileApp::CeCloseFiles),
      T::EvCommand(CM_HINTMODE, &TMDIFileApp::CmHintMode),
      T::EvCommandEnable(CM_HINTMODE, &TMDIFileApp::CeHintMode),
      T::EvCommand(CM_TOOLBARPOS, &TMDIFileApp::CmToolbarPos),
      T::EvCommand(CM_HELPABOUT, &TMDIFileApp::CmHelpAbout),
      T::EvCommand(CM_HELPCONTENTS, &TMDIFileApp::CmHelpContents),
  };
  return table;
}

// The table is asked first, so an entry there wins over the base class, which is searched only
// when the table has no match.
bool TMDIFileApp::Find(TEventInfo& info) { return Table().Find(this, info) || TApplication::Find(info); }

void TMDIFileApp::InitMainWindow() {
  CreateFrame();
  CreateToolbar();
  CreateStatusBar();
  SetUpFileDialogs();
  CreateBrushes();
}

void TMDIFileApp::CreateFrame() {
  // The client must exist before the frame, whose constructor takes it by reference.
  Client = new TMDIClient;
  Frame = new TDecoratedMDIFrame(GetName(), MENU_FRAME, *Client, true);
  SetMainWindow(Frame);
  Frame->Attr.AccelTable = ACCEL_FRAME;
  Frame->SetMenuDescr(TMenuDescr(MENU_FRAME, 1, 0, 1, 0, 0, 1));
  Frame->SetIcon(this, ICO_MAIN);
}

void TMDIFileApp::CreateToolbar() {
  HintMode = 1;
  ControlBar = BuildControlBar(Frame, TControlBar::Horizontal);
  ToolbarPos = 0;
  // Index 0 is the top edge, which goes with the horizontal tiling above; CmToolbarPos keeps the
  // same pairing.
  Frame->Insert(*ControlBar, ToolbarLocations[0]);
}

void TMDIFileApp::CreateStatusBar() {
  StatusBar = std::make_unique<TStatusBar>(nullptr, TGadget::Recessed, 0,
                                           TGadgetWindowFont(kGadgetFontPoints, false, false));
  Frame->Insert(*StatusBar, TDecoratedMDIFrame::Bottom);
}

void TMDIFileApp::SetUpFileDialogs() {
  FileData.Flags = kFileDialogFlags;
  char filter[kFilterBufferSize];
  LoadString(IDS_FILEFILTER, filter, kFilterBufferSize);
  // CmOpenFiles replaces this filter each time it runs, but keeps the flags.
  FileData.SetFilter(filter);
}

void TMDIFileApp::CreateBrushes() {
  CurrentDiffBrush = CreateSolidBrush(RGB(255, 0, 0));
  OtherDiffBrush = CreateSolidBrush(RGB(0, 0, 0));
  // A failure is only reported: set-up still completes, with a null brush.
  if (!CurrentDiffBrush || !OtherDiffBrush) MessageBox(nullptr, "Error creating graphics brush", GetName(), MB_ICONHAND);
}

std::unique_ptr<TControlBar> TMDIFileApp::BuildControlBar(TWindow* parent, TControlBar::TTileDirection direction) {
  auto bar = std::make_unique<TControlBar>(parent, direction, TGadgetWindowFont(kGadgetFontPoints, false, false));
  auto button = [](int id, TButtonGadget::TType type = TButtonGadget::Command) {
    return std::make_unique<TButtonGadget>(id, id, type, false, TButtonGadget::Up, false);
  };
  auto separator = [](int size) { return std::make_unique<TSeparatorGadget>(size); };
  bar->Insert(button(CM_OPENFILES));
  bar->Insert(separator(6));
  // Together with the one before, this makes a gap of 6 + 6 = 12 after the Open Files button.
  bar->Insert(separator(6));
  // Table has no entry for the four difference commands, so Find passes them on to the base class.
  bar->Insert(button(CM_FIRSTDIFF));
  bar->Insert(separator(4));
  bar->Insert(button(CM_PREVDIFF));
  bar->Insert(button(CM_NEXTDIFF));
  bar->Insert(separator(4));
  bar->Insert(button(CM_LASTDIFF));
  bar->Insert(separator(6));
  // This button stands for a state, not a single action: CeHintMode checks it while HintMode is 2.
  bar->Insert(button(CM_HINTMODE, TButtonGadget::NonExclusive));
  bar->Insert(separator(6));
  bar->Insert(button(CM_TOOLBARPOS));
  bar->Attr.Style |= WS_CLIPSIBLINGS;
  bar->Attr.Id = CM_TOGGLETOOLBAR;
  return bar;
}
