// Mivra's application object: builds the main frame with its menus,
// accelerators, toolbar and status bar, keeps the file-dialog data and the
// two brushes with which comparison windows paint their differences, and
// answers the application's commands.
//
// There is one for the life of the program, reachable through MDIFileApp
// (set by the constructor, cleared by the destructor). Its fields are set
// once by main-window set-up (InitMainWindow) and live until destruction.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/classlib/TApplication.h"
#include "platform/classlib/TControlBar.h"
#include "platform/classlib/TDecoratedMDIFrame.h"
#include "platform/classlib/TOpenSaveDialog.h"
#include "platform/classlib/TResponseTable.h"

class TMDIClient;
class TStatusBar;

class TMDIFileApp : public TApplication {
 public:
  // name: the module name, which the main frame shows as its caption.
  explicit TMDIFileApp(const char* name);
  ~TMDIFileApp() override;

  bool Find(TEventInfo& info) override;

  // The module instance from which the program's resources are loaded.
  HINSTANCE GetModuleInstance() const { return GetInstance(); }

  // Built by InitMainWindow and owned by the application alone (the
  // destructor deletes them); the frame shows them but does not own them.
  std::unique_ptr<TStatusBar> StatusBar;
  // Shared by both dialogs of Open Files and kept between commands.
  TOpenSaveDialog::TData FileData;
  // Owned by the frame once the frame is built.
  TMDIClient* Client = nullptr;
  // Toolbar hint mode: 1 press hints, 2 flyover hints.
  std::int16_t HintMode = 1;
  // The main window, owned by the application base.
  TDecoratedMDIFrame* Frame = nullptr;
  std::unique_ptr<TControlBar> ControlBar;
  // The toolbar's edge: index into ToolbarLocations.
  std::uint16_t ToolbarPos = 0;

  // The toolbar's edges, in the order the position command cycles them.
  static constexpr TDecoratedMDIFrame::TLocation ToolbarLocations[3] = {
      TDecoratedMDIFrame::Top, TDecoratedMDIFrame::Left, TDecoratedMDIFrame::Right};

 protected:
  // Builds the main window in the steps below, in this order.
  void InitMainWindow() override;
  // A new toolbar with the program's thirteen gadgets, tiled in direction;
  // parent is the frame it will decorate.
  std::unique_ptr<TControlBar> BuildControlBar(TWindow* parent, TControlBar::TTileDirection direction);

 private:
  // The steps of InitMainWindow. The frame comes first: the toolbar and the
  // status bar are inserted into it.
  // The MDI client, and the frame with its menu, accelerators and icon, set
  // as the main window.
  void CreateFrame();
  // The toolbar along the top, in press-hint mode.
  void CreateToolbar();
  // The status bar along the bottom.
  void CreateStatusBar();
  // The file dialogs' flags and first filter.
  void SetUpFileDialogs();
  // The connector strip's brushes; a message box says if they failed.
  void CreateBrushes();

  static const TResponseTable<TMDIFileApp>& Table();

  // ShowStatusText's sink while the application exists (StatusText.cpp):
  // the status bar's message area, once set-up has built the bar.
  static void WriteStatusText(const char* text);

  // Hint mode and toolbar position (ViewCommands.cpp).
  void CmHintMode();
  void CeHintMode(TCommandEnabler& ce);
  void CmToolbarPos();

  // Open Files, Close Files, About and Help contents are defined with their
  // features, each in its own file of shell/, which also binds it in Table.
  // A comparison that runs out of memory is dropped whole, with the message
  // "Unable to compare: out of memory." (hand icon, no owner).
  void CmOpenFiles();
  void CmCloseFiles();
  void CeCloseFiles(TCommandEnabler& ce);
  void CmHelpAbout();
  void CmHelpContents();
};

// The module-level application pointer; null before construction and after
// destruction.
extern TMDIFileApp* MDIFileApp;
