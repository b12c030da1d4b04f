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
//   title: the window title ("" for Qt's own, "Open");
//   filter: see ParseDialogFilter; the combo box shows the labels as written,
//     the first one selected;
//   fileName: in, the initial file name ("" for none; a full path also names
//     the folder the dialog starts in, otherwise it starts in the current
//     folder); out, on IDOK, the chosen file's full path, of any length;
//   flags: OFN_FILEMUSTEXIST allows only existing files; without
//     OFN_NOCHANGEDIR, IDOK makes the chosen file's folder the current one.
// parent may be null.
//
// The picks of a run share one dialog, so that a pick after the first makes
// no widgets and no file model:
//  - every call sets what its arguments decide (title, filters and the
//    selected one, file mode, accept mode, folder, and the typed name, which
//    is the given one or empty), whatever an earlier pick left there: a
//    pick's result depends on its own arguments alone. Kept from pick to
//    pick is what a dialog keeps within a session: its size and position
//    once first fitted to its columns, its view mode, its column widths, its
//    back and forward history;
//  - the kept dialog is a child of the parent of the call that made it,
//    hidden between picks, and goes with that window (the main window, which
//    the application object deletes before the window system goes); a call
//    with another parent replaces it with one of its own;
//  - a call without a parent, and a call made while the kept dialog is open
//    (from inside its modal loop), gets a dialog of its own, deleted before
//    the call returns, and leaves the kept one as it was;
//  - a parent deleted while its dialog is open takes the dialog with it:
//    the call returns IDCANCEL.
int RunFileOpenDialog(QWidget* parent, const std::string& title, const std::string& filter,
                      std::string& fileName, DWORD flags);
