/*
 * Builds the dialogs' settings record: a null string is stored as an empty one, and a maxPath of
 * zero or less gives a zero-filled buffer of 80 bytes.
 */
#include "platform/classlib/TOpenSaveDialog.h"

TOpenSaveDialog::TData::TData(DWORD flags, const char* filter, const char* customFilter, const char* initialDir,
                              const char* defExt, int maxPath)
    : Flags(flags),
      FileName(std::size_t(maxPath > 0 ? maxPath : DefaultMaxPath), '\0'),
      CustomFilter(customFilter ? customFilter : ""),
      InitialDir(initialDir ? initialDir : ""),
      DefExt(defExt ? defExt : "") {
  SetFilter(filter);
}

void TOpenSaveDialog::TData::SetFilter(const char* filter) { Filter = filter ? filter : ""; }
