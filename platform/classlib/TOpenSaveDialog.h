// The file open/save dialogs' common part: the data record that a dialog
// reads its settings from and writes its result to. The record outlives the
// dialogs and may be shared by several of them.
#pragma once

#include <string>
#include <vector>

#include "platform/types/WinTypes.h"

class TOpenSaveDialog {
 public:
  class TData {
   public:
    // The file-name buffer holds this many bytes when no size is given.
    static constexpr int DefaultMaxPath = 80;

    // Every string is copied; null means none. maxPath 0 gives
    // DefaultMaxPath. The file-name buffer starts empty.
    explicit TData(DWORD flags = 0, const char* filter = nullptr, const char* customFilter = nullptr,
                   const char* initialDir = nullptr, const char* defExt = nullptr, int maxPath = 0);
    TData(const TData&) = delete;
    TData& operator=(const TData&) = delete;

    // The filter: pairs of description and pattern, each part ended by '|'
    // ("Text files (*.TXT)|*.TXT|"). Copied; null clears it.
    void SetFilter(const char* filter);
    const char* GetFilter() const { return Filter.empty() ? nullptr : Filter.c_str(); }

    DWORD Flags;
    // The chosen file's full path, NUL-terminated, in a buffer of
    // GetMaxPath() bytes (never fewer than one).
    std::vector<char> FileName;
    int GetMaxPath() const { return int(FileName.size()); }
    std::string CustomFilter;
    int FilterIndex = 0;
    std::string InitialDir;
    std::string DefExt;
    DWORD Error = 0;

   private:
    std::string Filter;
  };
};
