/*
 * Runs the file-open dialog on the caller's TData: the name held there seeds the dialog, and the
 * chosen one replaces it only on IDOK.
 */
#include "platform/TFileOpenDialog.h"

#include <cstring>

#include "platform/FileOpenDialogRun.h"
#include "platform/TWindow.h"

TFileOpenDialog::TFileOpenDialog(TWindow* parent, TOpenSaveDialog::TData& data, TResId,
                                 const char* title, TModule*)
    : Parent(parent), Data(data), Title(title ? title : "") {}

int TFileOpenDialog::Execute() {
  std::string name = Data.FileName ? Data.FileName : "";
  const int result = RunFileOpenDialog(Parent ? Parent->GetWidget() : nullptr, Title,
                                       Data.GetFilter() ? Data.GetFilter() : "", name, Data.Flags);
  if (result != IDOK) return result;
  // The terminating null counts too: a 300-character name needs 301 bytes, so a MaxPath of 260
  // grows to 301.
  if (int(name.size()) + 1 > Data.MaxPath) {
    delete[] Data.FileName;
    Data.MaxPath = int(name.size()) + 1;
    Data.FileName = new char[std::size_t(Data.MaxPath)];
  }
  std::memcpy(Data.FileName, name.c_str(), name.size() + 1);
  return IDOK;
}
