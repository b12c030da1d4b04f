// Reads the program's version resource: product name, product version,
// copyright notice and company name, from the string block that the block's
// translation entry names.
//
// The reader copies the module's whole version block at construction and
// frees it on destruction. A getter returns nonzero on success and points its
// argument at the value's text inside that copy, valid while the reader lives;
// on failure it returns 0 and leaves the pointer as it was, so a caller that
// starts it on an empty string shows an empty value.
#pragma once

#include <vector>

class TModule;

class ProjectRCVersion {
 public:
  explicit ProjectRCVersion(TModule* module);
  virtual ~ProjectRCVersion();

  ProjectRCVersion(const ProjectRCVersion&) = delete;
  ProjectRCVersion& operator=(const ProjectRCVersion&) = delete;

  int GetProductName(const char*& name);
  int GetProductVersion(const char*& version);
  int GetCopyright(const char*& copyright);
  int GetCompanyName(const char*& company);

 private:
  int GetValue(const char* key, const char*& value);

  // The block's first "\VarFileInfo\Translation" entry, read as one
  // little-endian 32-bit number; points into VersionBlock.
  const unsigned char* TranslationEntry = nullptr;
  // The module's whole version block; empty when the module has none or it
  // could not be read.
  std::vector<unsigned char> VersionBlock;
};
