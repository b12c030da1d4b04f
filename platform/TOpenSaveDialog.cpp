/*
 * Keeps the settings of a file dialog, with null strings stored as empty ones. The object owns the
 * FileName array, so whoever replaces it must use new[] to match the destructor.
 */
#include "platform/TOpenSaveDialog.h"

TOpenSaveDialog::TData::TData(DWORD flags, const char* filter, const char* customFilter, const char* initialDir,
                              const char* defExt, int maxPath)
    : Flags(flags),
      FileName(nullptr),
      MaxPath(maxPath > 0 ? maxPath : DefaultMaxPath),
      CustomFilter(customFilter ? customFilter : ""),
      InitialDir(initialDir ? initialDir : ""),
      DefExt(defExt ? defExt : "") {
  // The parentheses zero the array, so the name starts out empty.
  FileName = new char[MaxPath]();
  SetFilter(filter);
}

TOpenSaveDialog::TData::~TData() { delete[] FileName; }

void TOpenSaveDialog::TData::SetFilter(const char* filter) { Filter = filter ? filter : ""; }
