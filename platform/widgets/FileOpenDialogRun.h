// The file-open dialog as the program uses it: Qt's own file dialog (never
// the desktop's native one, so that title, initial name and folder behave the
// same everywhere), driven by the fields of the system's open-file data.
#pragma once

#include <string>
#include <vector>

#include "platform/types/WinTypes.h"

class QWidget;

// One entry of a filter string "label|patterns|label|patterns|...", with the
// patterns as Qt takes them: separated by blanks, and "*.*", which lists
// every file on the system (names without a dot included), as "*".
struct DialogFilter {
  std::string label;
  std::string patterns;
};
std::vector<DialogFilter> ParseDialogFilter(const std::string& filter);

// Runs a modal file-open dialog and returns IDOK or IDCANCEL.
//   title: the window title;
//   filter: see ParseDialogFilter; the combo box shows the labels as written;
//   fileName: in, the initial file name ("" for none; a full path also names
//     the folder the dialog starts in, otherwise it starts in the current
//     folder); out, on IDOK, the chosen file's full path, of any length;
//   flags: OFN_FILEMUSTEXIST allows only existing files; without
//     OFN_NOCHANGEDIR, IDOK makes the chosen file's folder the current one.
// parent may be null.
int RunFileOpenDialog(QWidget* parent, const std::string& title, const std::string& filter,
                      std::string& fileName, DWORD flags);
