// The window-layer tests' application: a decorated MDI frame with the
// program's frame menu and accelerator table, a toolbar of three buttons
// and a status bar; and a child that takes every command of both
// accelerator tables. What they run is noted in frame_test::trail.
#pragma once

#include <memory>
#include <string>

#include "platform/classlib/TApplication.h"
#include "platform/classlib/TButtonGadget.h"
#include "platform/classlib/TControlBar.h"
#include "platform/classlib/TDecoratedMDIFrame.h"
#include "platform/classlib/TMDIChild.h"
#include "platform/classlib/TMDIClient.h"
#include "platform/classlib/TResponseTable.h"
#include "platform/classlib/TStatusBar.h"
#include "platform/resources/CommandIds.h"

namespace frame_test {

// What the commands ran, in order; each test clears it.
inline std::string trail;

class TFrameApp : public TApplication {
 public:
  TFrameApp() : TApplication("Frame") {}
  void InitMainWindow() override {
    Client = new TMDIClient;
    Frame = new TDecoratedMDIFrame("Frame", MENU_FRAME, *Client, true);
    SetMainWindow(Frame);
    Frame->Attr.AccelTable = ACCEL_FRAME;
    Frame->SetMenuDescr(TMenuDescr(MENU_FRAME, 1, 0, 1, 0, 0, 1));
    Bar = std::make_unique<TControlBar>(Frame);
    Bar->Insert(std::make_unique<TButtonGadget>(CM_OPENFILES, CM_OPENFILES));
    Bar->Insert(std::make_unique<TButtonGadget>(CM_HINTMODE, CM_HINTMODE, TButtonGadget::NonExclusive));
    Bar->Insert(std::make_unique<TButtonGadget>(CM_NEXTDIFF, CM_NEXTDIFF));
    Bar->Attr.Id = CM_TOGGLETOOLBAR;
    Frame->Insert(*Bar, TDecoratedMDIFrame::Top);
    Status = std::make_unique<TStatusBar>();
    Frame->Insert(*Status, TDecoratedMDIFrame::Bottom);
  }
  bool Find(TEventInfo& info) override { return Table().Find(this, info) || TApplication::Find(info); }
  void CmOpen() { trail += "open "; }
  void CmClose() {
    trail += "close ";
    delete Client->GetActiveMDIChild();
  }
  void CeClose(TCommandEnabler& ce) { ce.Enable(Client->GetActiveMDIChild() != nullptr); }
  void CmToggle() { Toggled = !Toggled; }
  void CeToggle(TCommandEnabler& ce) { ce.SetCheck(Toggled ? TCommandEnabler::Checked : TCommandEnabler::Unchecked); }
  static const TResponseTable<TFrameApp>& Table() {
    using T = TResponseTable<TFrameApp>;
    static const T table{
        T::EvCommand(CM_OPENFILES, &TFrameApp::CmOpen),       T::EvCommand(CM_CLOSEFILES, &TFrameApp::CmClose),
        T::EvCommandEnable(CM_CLOSEFILES, &TFrameApp::CeClose), T::EvCommand(CM_HINTMODE, &TFrameApp::CmToggle),
        T::EvCommandEnable(CM_HINTMODE, &TFrameApp::CeToggle),
    };
    return table;
  }

  TMDIClient* Client = nullptr;
  TDecoratedMDIFrame* Frame = nullptr;
  // The application owns the decorations; the frame only shows them.
  std::unique_ptr<TControlBar> Bar;
  std::unique_ptr<TStatusBar> Status;
  bool Toggled = false;
};

// Takes every command of both tables, before the frame or the application
// would (Ctrl+X closes the frame there), and notes its key's letter.
class TAllKeysChild : public TMDIChild {
 public:
  explicit TAllKeysChild(TMDIClient& client) : TMDIChild(client, "child") { Attr.AccelTable = ACCEL_COMPARE; }
  bool Find(TEventInfo& info) override { return Table().Find(this, info) || TMDIChild::Find(info); }
  template <char Letter>
  void Cm() {
    trail += Letter;
  }
  static const TResponseTable<TAllKeysChild>& Table() {
    using T = TResponseTable<TAllKeysChild>;
    static const T table{
        T::EvCommand(CM_OPENFILES, &TAllKeysChild::Cm<'O'>), T::EvCommand(CM_NEXTDIFF, &TAllKeysChild::Cm<'N'>),
        T::EvCommand(CM_PREVDIFF, &TAllKeysChild::Cm<'P'>),  T::EvCommand(CM_FIRSTDIFF, &TAllKeysChild::Cm<'F'>),
        T::EvCommand(CM_LASTDIFF, &TAllKeysChild::Cm<'L'>),  T::EvCommand(CM_CLOSEFILES, &TAllKeysChild::Cm<'C'>),
        T::EvCommand(CM_EXITAPP, &TAllKeysChild::Cm<'X'>),
    };
    return table;
  }
};

}  // namespace frame_test
