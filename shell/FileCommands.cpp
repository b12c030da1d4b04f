// The File menu's Open Files and Close Files.
#include <new>
#include <string>

#include "compare/MyMDIChild.h"
#include "engine/StatusText.h"
#include "platform/resources/CommandIds.h"
#include "platform/classlib/TCommandEnabler.h"
#include "platform/classlib/TFileOpenDialog.h"
#include "platform/classlib/TMDIClient.h"
#include "platform/classlib/TMenuDescr.h"
#include "platform/system/WinUser.h"
#include "shell/TMDIFileApp.h"

namespace {

// One filter that lists every file, names without a dot included.
constexpr const char* kAllFilesFilter = "All Files (*.*)|*.*|";

constexpr const char* kOutOfMemoryText = "Unable to compare: out of memory.";

}  // namespace

void TMDIFileApp::CmOpenFiles() {
  FileData.FileName[0] = '\0';
  FileData.SetFilter(kAllFilesFilter);

  std::string title = std::string(GetName()) + ": File 1";
  if (TFileOpenDialog(Frame, FileData, 0, title.c_str()).Execute() != IDOK) return;
  const std::string file1 = FileData.FileName.data();

  // The data still holds file 1's full path: the second dialog starts with
  // it, in its folder.
  title = std::string(GetName()) + ": File 2";
  if (TFileOpenDialog(Frame, FileData, 0, title.c_str()).Execute() != IDOK) {
    MessageBox(nullptr, "Two files required.", GetName(), MB_OK | MB_ICONASTERISK);
    return;
  }
  const std::string file2 = FileData.FileName.data();

  CmCloseFiles();
  // Set without running the event loop: nothing is processed while the
  // comparison runs, so no second command can start over the engine's state.
  Frame->SetCursor(this, IDC_WAIT);
  MyMDIChild* child = nullptr;
  try {
    child = new MyMDIChild(*Client, "", file1.c_str(), file2.c_str());
    child->SetMenuDescr(TMenuDescr(MENU_COMPARE, 0, 0, 0, 1, 0, 0));
    child->SetIcon(this, ICO_MAIN);
    child->Attr.Style |= WS_MAXIMIZE;
    child->Attr.Style &= ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    child->Attr.AccelTable = ACCEL_COMPARE;
    child->Create();
  } catch (const std::bad_alloc&) {
    // The comparison does not fit in memory: all of it goes, and the
    // program goes on without a comparison window.
    delete child;
    Frame->SetCursor(this, IDC_ARROW);
    ShowStatusText("");
    MessageBox(nullptr, kOutOfMemoryText, GetName(), MB_OK | MB_ICONHAND);
    return;
  }
  Frame->SetCursor(this, IDC_ARROW);
  child->ReportFailedRun();
}

void TMDIFileApp::CmCloseFiles() {
  TMDIChild* active = Client->GetActiveMDIChild();
  if (!active) return;
  delete active;
  ShowStatusText("");
}

void TMDIFileApp::CeCloseFiles(TCommandEnabler& ce) { ce.Enable(Client->GetActiveMDIChild() != nullptr); }
