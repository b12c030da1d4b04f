// The modal file-open dialog over a TOpenSaveDialog::TData record.
//
// Execute shows Qt's own file dialog (FileOpenDialogRun.h) with the given
// title, the record's filter, its file name as the initial name (a full path
// also picks the folder; otherwise the dialog starts in the current folder)
// and its flags (OFN_FILEMUSTEXIST; without OFN_NOCHANGEDIR the chosen
// file's folder becomes the current one). On IDOK the record's FileName holds
// the chosen file's full path; when the path does not fit the record's
// buffer the buffer is made larger, so that names of any length come
// through whole.
#pragma once

#include <string>

#include "platform/classlib/TOpenSaveDialog.h"

class TModule;
class TWindow;

class TFileOpenDialog {
 public:
  // data must outlive the dialog. templateId is not used (no custom
  // templates); title null gives Qt's own title.
  TFileOpenDialog(TWindow* parent, TOpenSaveDialog::TData& data, TResId templateId = 0,
                  const char* title = nullptr, TModule* module = nullptr);

  // Runs the dialog; IDOK when a file was chosen, IDCANCEL otherwise.
  int Execute();

 private:
  TWindow* Parent;
  TOpenSaveDialog::TData& Data;
  std::string Title;
};
