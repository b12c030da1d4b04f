#include "platform/classlib/TModule.h"

#include "platform/resources/Resources.h"

namespace {
// The program's instance handle only has to be a non-null value that no other
// handle takes; the address of this object is one.
char programInstanceTag;
}  // namespace

HINSTANCE ProgramInstance() { return reinterpret_cast<HINSTANCE>(&programInstanceTag); }

TModule& GlobalModule() {
  // Named after the project (CMakeLists.txt): the name of the program.
  static TModule module(MIVRA_PROJECT_NAME, ProgramInstance());
  return module;
}

TModule::TModule(const char* name, HINSTANCE instance)
    : Name(name ? name : ""), Instance(instance ? instance : ProgramInstance()) {}

int TModule::LoadString(UINT id, char* buf, int max) const { return ::LoadString(Instance, id, buf, max); }

std::string TModule::LoadString(UINT id) const {
  const std::string* s = id <= 0xFFFF ? FindStringRes(int(id)) : nullptr;
  return s ? *s : std::string();
}
