/*
 * Passes creation and scrolling to the base editor and has the comparison window reselect its
 * difference or invalidate its strip to match.
 */
#include "compare/MyEditFile.h"

#include "compare/MyMDIChild.h"
#include "engine/StatusText.h"
#include "platform/system/WinUser.h"

MyEditFile::MyEditFile(MyMDIChild* parent, int id, const char* text, int x, int y, int w, int h,
                       const char* fileName, TModule* module)
    : TEditFile(parent, id, text, x, y, w, h, fileName, module), CompareWindow(parent) {}

// The base call goes first because SelectCurrentDiff skips a pane without a window; creating the
// second pane selects in both again.
bool MyEditFile::Create() {
  const bool created = TEditFile::Create();
  CompareWindow->SelectCurrentDiff();
  SendMessage(HWindow, EM_SETREADONLY, TRUE, 0);
  return created;
}

bool MyEditFile::Find(TEventInfo&) { return false; }

void MyEditFile::EvVScroll(UINT scrollCode, UINT thumbPos, HWND hWndCtl) {
  CompareWindow->InvalidateStrip();
  TEditFile::EvVScroll(scrollCode, thumbPos, hWndCtl);
}

void MyEditFile::EvMouseMove(UINT, const TPoint&) {
  const char* name = GetFileName();
  ShowStatusText(name ? name : "");
}
