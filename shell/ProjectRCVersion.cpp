#include "shell/ProjectRCVersion.h"

#include <utility>

#include "platform/classlib/TModule.h"
#include "platform/system/Version.h"
#include "platform/system/wsprintf.h"

namespace {

// GetModuleFileName's buffer for the module's file name.
constexpr DWORD kFileNameSize = 255;
// "\StringFileInfo\", eight digits, a backslash and a key of the version
// resource's own (the longest is "OriginalFilename").
constexpr int kQueryPathSize = 64;
// One translation entry: two 16-bit words.
constexpr UINT kTranslationBytes = 4;

}  // namespace

ProjectRCVersion::ProjectRCVersion(TModule* module) {
  char fileName[kFileNameSize];
  GetModuleFileName(module->GetInstance(), fileName, kFileNameSize);
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSize(fileName, &handle);
  if (size == 0) return;
  std::vector<unsigned char> block(size);
  if (!GetFileVersionInfo(fileName, handle, size, block.data())) return;
  void* entry = nullptr;
  UINT length = 0;
  // An entry shorter than one 32-bit number cannot name a string block; read
  // as one, it would run past the value.
  if (!VerQueryValue(block.data(), "\\VarFileInfo\\Translation", &entry, &length) ||
      length < kTranslationBytes)
    return;
  // The entry points into the block's heap buffer, which the move keeps.
  VersionBlock = std::move(block);
  TranslationEntry = static_cast<const unsigned char*>(entry);
}

ProjectRCVersion::~ProjectRCVersion() = default;

int ProjectRCVersion::GetValue(const char* key, const char*& value) {
  if (VersionBlock.empty()) return 0;
  // The entry's bytes as one little-endian number: stored code page first
  // (E4 04 09 04) they give 0x040904E4, the block "040904e4".
  DWORD translation = DWORD(TranslationEntry[0]) | DWORD(TranslationEntry[1]) << 8 |
                      DWORD(TranslationEntry[2]) << 16 | DWORD(TranslationEntry[3]) << 24;
  char path[kQueryPathSize];
  wsprintf(path, "\\StringFileInfo\\%08lx\\%s", translation, key);
  void* found = nullptr;
  UINT length = 0;
  if (!VerQueryValue(VersionBlock.data(), path, &found, &length)) return 0;
  value = static_cast<const char*>(found);
  return 1;
}

int ProjectRCVersion::GetProductName(const char*& name) { return GetValue("ProductName", name); }
int ProjectRCVersion::GetProductVersion(const char*& version) {
  return GetValue("ProductVersion", version);
}
int ProjectRCVersion::GetCopyright(const char*& copyright) {
  return GetValue("LegalCopyright", copyright);
}
int ProjectRCVersion::GetCompanyName(const char*& company) { return GetValue("CompanyName", company); }
