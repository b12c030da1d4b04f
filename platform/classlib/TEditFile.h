// A file editor window: an edit control that shows one file, loaded when
// the window is set up.
//
// Loading (SetupWindow):
//  1. The parent's caption becomes the file name (the path as given).
//  2. The file is read unchanged into the control's text memory: the global
//     block that is the module's instance handle (GlobalMemory.h), or a
//     block of kDefaultTextBytes for the program's own module. A file of
//     0 .. block size - 1 bytes is loaded (the block keeps a terminating
//     NUL); the modified flag is then cleared.
//  3. A file that cannot be read (it is not a regular file, cannot be opened,
//     does not fit, or reads short) leaves the control empty and gives the
//     message box of string 32551, "Unable to read file %s from disk.", with
//     the name, the exclamation icon and the application's name as caption;
//     the file name becomes null and the parent's caption string 32550,
//     "(Untitled)".
//  4. Running out of memory while loading throws std::bad_alloc (Qt's
//     containers throw it too), with nothing shown and the control's text
//     left to be thrown away with the window.
// A null file name loads nothing and captions the parent "(Untitled)".
//
// Style: the edit control's with WS_GROUP, WS_VSCROLL, WS_HSCROLL,
// ES_AUTOVSCROLL, ES_AUTOHSCROLL and ES_NOHIDESEL. The file editor answers
// no commands of its own (it is never asked to save: nothing here writes).
#pragma once

#include <optional>
#include <string>

#include "platform/classlib/TEdit.h"

class TEditFile : public TEdit {
 public:
  // Text memory of a file editor under a module without a block of its own.
  static constexpr DWORD kDefaultTextBytes = 0xFFFF;

  TEditFile(TWindow* parent = nullptr, int id = 0, const char* text = nullptr, int x = 0, int y = 0,
            int w = 0, int h = 0, const char* fileName = nullptr, TModule* module = nullptr);

  void SetupWindow() override;

  // The file's name, or null when there is none (or it could not be read).
  const char* GetFileName() const { return FileName ? FileName->c_str() : nullptr; }
  // Sets the name (null for none) and the parent's caption from it.
  void SetFileName(const char* fileName);
  // Loads the file as in step 2 and 3 above; false when it could not be read.
  bool Read();

 private:
  std::optional<std::string> FileName;
};
