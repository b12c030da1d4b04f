/*
 * Holds a file name from construction until the window exists, then loads that file into the edit
 * control. SetupWindow sets the caption through SetFileName and then calls Read, which on a failed
 * load calls SetFileName again with null, so that name and caption fall back together.
 */
#include "platform/classlib/TEditFile.h"

#include <string_view>
#include <vector>

#include "platform/resources/CommandIds.h"
#include "platform/widgets/EditControl.h"
#include "platform/widgets/EditControlFile.h"
#include "platform/system/GlobalMemory.h"
#include "platform/classlib/TApplication.h"
#include "platform/classlib/TModule.h"
#include "platform/system/WinUser.h"

TEditFile::TEditFile(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                     const char* fileName, TModule* module)
    : TEdit(parent, id, text, x, y, w, h, module) {
  Attr.Style |= WS_GROUP | WS_VSCROLL | WS_HSCROLL | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL;
  if (fileName) FileName = fileName;
}

void TEditFile::SetupWindow() {
  TEdit::SetupWindow();
  // The argument points into FileName's own buffer; SetFileName builds a separate string before
  // assigning, so the text survives.
  SetFileName(GetFileName());
  if (FileName) Read();
}

void TEditFile::SetFileName(const char* fileName) {
  if (fileName)
    FileName = std::string(fileName);
  else
    FileName.reset();
  if (Parent) {
    const std::string untitled = GlobalModule().LoadString(IDS_UNTITLED);
    Parent->SetCaption(FileName ? FileName->c_str() : untitled.c_str());
  }
}

bool TEditFile::Read() {
  EditControl* edit = Control();
  if (!edit || !FileName) return false;
  // Done before the read because the failure path below does not clear the control.
  edit->SetFileBytes({});

  // The module's block is the control's text memory when it has one.
  auto block = static_cast<HGLOBAL>(GetModule()->GetInstance());
  char* buffer = static_cast<char*>(GlobalLock(block));
  DWORD size = GlobalSize(block);
  std::vector<char> own;
  if (!buffer) {
    own.resize(kDefaultTextBytes);
    buffer = own.data();
    size = kDefaultTextBytes;
  }

  const std::optional<std::size_t> got = ReadFileIntoBuffer(FileName->c_str(), buffer, size);
  if (got) {
    edit->SetFileBytes(std::string_view(buffer, *got));
    bool handled = false;
    edit->WindowMessage(EM_SETMODIFY, FALSE, 0, handled);
  }
  // own is empty exactly when GlobalLock gave a buffer, so this unlock pairs with a successful
  // lock.
  if (own.empty()) GlobalUnlock(block);
  if (got) return true;

  std::string text = GlobalModule().LoadString(IDS_UNABLEREAD);
  // Substituted as plain text, so percent signs in the name stay literal; FileName must still be
  // set here.
  if (const std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, *FileName);
  TApplication* app = TApplication::Current();
  MessageBox(nullptr, text.c_str(), app ? app->GetName() : "", MB_OK | MB_ICONEXCLAMATION);
  SetFileName(nullptr);
  return false;
}
