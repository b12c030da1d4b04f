// A file pane: a read-only file editor showing one of the two files of its
// comparison window, which is its parent.
//
// Create loads the file (the file editor's rules: caption, size limit,
// message), selects the window's current difference and makes the pane
// read-only. Every scroll of the pane invalidates the window's connector
// strip; a pointer move over it names its file in the status bar (clears it
// when the file was not read). The pane takes no commands: they pass on to
// the comparison window and the application.
#pragma once

#include "platform/classlib/TEditFile.h"

class MyMDIChild;

class MyEditFile : public TEditFile {
 public:
  // parent is the comparison window, which outlives the pane.
  MyEditFile(MyMDIChild* parent, int id, const char* text, int x, int y, int w, int h,
             const char* fileName, TModule* module);

  bool Create() override;
  // No table, and no falling back on the file editor's.
  bool Find(TEventInfo& info) override;

 protected:
  void EvVScroll(UINT scrollCode, UINT thumbPos, HWND hWndCtl) override;
  void EvMouseMove(UINT modKeys, const TPoint& point) override;

 private:
  MyMDIChild* CompareWindow;
};
