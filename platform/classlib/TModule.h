// A module: a name and an instance handle through which resources are found.
//
// The program is one module; GlobalModule() is it. Resources (Resources.h)
// are the program's own whatever the instance handle, so further TModule
// objects (a pane's text-memory module, for instance) only carry a name and
// a handle.
#pragma once

#include <string>

#include "platform/types/WinTypes.h"

class TModule {
 public:
  // instance may be null: the module then has the program's instance handle.
  explicit TModule(const char* name, HINSTANCE instance = nullptr);
  virtual ~TModule() = default;
  TModule(const TModule&) = delete;
  TModule& operator=(const TModule&) = delete;

  const char* GetName() const { return Name.c_str(); }
  HINSTANCE GetInstance() const { return Instance; }
  // LoadString over this module's string table (see Resources.h).
  int LoadString(UINT id, char* buf, int max) const;
  std::string LoadString(UINT id) const;

 private:
  std::string Name;
  HINSTANCE Instance;
};

// The program's own module, which carries every resource. Never null.
TModule& GlobalModule();
// The program's instance handle: GlobalModule().GetInstance().
HINSTANCE ProgramInstance();
