// The help system: shows the program's help file in a help window of its own.
//
// The help file is an HTML document. The help window is not modal and lives
// apart from the program's other windows; there is at most one. It offers the
// contents, links between topics and back/forward through the topics seen.
//
// The file is looked for by name in the program's folder and then in the
// installed data folder (see HelpSearchFolders); never in the current folder,
// which the file dialogs change to whatever folder the user last browsed. A
// name with a folder in it is used only if absolute.
#pragma once

#include <string>
#include <vector>

#include "platform/types/WinTypes.h"

// HELP_CONTENTS: shows file's contents page in the help window, creating the
// window or bringing it to the front; TRUE on success. When the file cannot
// be found, the help system says so in a message box of its own (owned by
// owner, which may be null) and returns FALSE.
// HELP_QUIT: closes the help window if there is one; TRUE. The window handle
// may be null: there is only one help window, whoever asked for it.
// Any other command: FALSE. data is not used by these commands.
BOOL WinHelp(HWND owner, const char* file, UINT command, DWORD data);

// The folders searched for a help file, in order: the program's folder, then
// the installed data folder as the build names it, first relative to the
// program's folder and then as the absolute folder the build was configured
// for. No name is empty and none repeats. Needs a QApplication.
std::vector<std::string> HelpSearchFolders();

// For tests: replaces the installed data folders by folder (null restores
// them).
void SetHelpDataFolderForTesting(const char* folder);
