/*
 * Runs the file-open dialog on a local copy of the record's file name and writes it back only
 * after IDOK, so a cancelled dialog leaves the record's name untouched.
 */
#include "platform/classlib/TFileOpenDialog.h"

#include <algorithm>

#include "platform/widgets/FileOpenDialogRun.h"
#include "platform/classlib/TWindow.h"

TFileOpenDialog::TFileOpenDialog(TWindow* parent, TOpenSaveDialog::TData& data, TResId,
                                 const char* title, TModule*)
    : Parent(parent), Data(data), Title(title ? title : "") {}

int TFileOpenDialog::Execute() {
  std::string name = Data.FileName.data();
  const int result = RunFileOpenDialog(Parent ? Parent->GetWidget() : nullptr, Title,
                                       Data.GetFilter() ? Data.GetFilter() : "", name, Data.Flags);
  if (result != IDOK) return result;
  // One more for the terminating NUL: a 300-character path needs 301 elements.
  if (name.size() + 1 > Data.FileName.size()) Data.FileName.resize(name.size() + 1);
  std::copy(name.c_str(), name.c_str() + name.size() + 1, Data.FileName.begin());
  return IDOK;
}
