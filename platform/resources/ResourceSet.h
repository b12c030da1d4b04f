// Everything one resource script defines, keyed by resource number: what the
// resource compiler (tools/rc) reads from a script, and what it writes into
// the generated source that the program is built with.
//
// This header includes no Qt.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/resources/ResourceTypes.h"

struct TResourceSet {
  std::map<int, std::string> strings;
  std::map<int, TMenuRes> menus;
  std::map<int, TAccelTableRes> accelTables;
  std::map<int, TDialogRes> dialogs;
  std::map<int, std::string> bitmapFiles;  // as written: relative to the script
  std::map<int, std::string> iconFiles;
  std::vector<std::uint8_t> versionBlock;  // empty without a VERSIONINFO
  friend bool operator==(const TResourceSet&, const TResourceSet&) = default;
};

// The program's own resources, compiled from resources/mivra.rc: defined in
// the source that the resource compiler generates. Built on first use and kept
// for the life of the program.
const TResourceSet& CompiledResources();
