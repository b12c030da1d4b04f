// mivra-rc: the resource compiler, run by the build.
//
//   mivra-rc [--function NAME] SCRIPT OUTPUT [IMAGE...]
//
// Parses the resource script SCRIPT and writes OUTPUT, C++ source defining
// `const TResourceSet& NAME()` (CompiledResources by default) over the
// script's tables. Each IMAGE is a file, named relative to the script, that
// the build embeds beside the tables; a BITMAP or ICON that names any other
// file is a fault of the script. A fault is reported as
//   SCRIPT:LINE: error: what is wrong
// (the form compilers use, so that editors find the line) and the exit status
// is 1, with OUTPUT removed so that no stale tables are built into the
// program. Exit status 2 means the command line or a file could not be used.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "tools/rc/ResourceScript.h"
#include "tools/rc/ResourceSourceWriter.h"

namespace {

int Usage() {
  std::cerr << "usage: mivra-rc [--function NAME] SCRIPT OUTPUT [IMAGE...]\n";
  return 2;
}

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buf;
  buf << in.rdbuf();
  text = buf.str();
  return !in.bad();
}

// Writes beside path and renames, so that an interrupted build never leaves a
// half-written source that a later build would take for finished.
bool WriteFile(const std::string& path, const std::string& text) {
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text;
    out.flush();
    if (!out) return false;
  }
  return std::rename(temp.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string function = "CompiledResources";
  int arg = 1;
  if (arg < argc && std::strcmp(argv[arg], "--function") == 0) {
    if (arg + 1 >= argc) return Usage();
    function = argv[arg + 1];
    arg += 2;
  }
  if (argc - arg < 2) return Usage();
  const std::string script = argv[arg];
  const std::string output = argv[arg + 1];
  const std::set<std::string> images(argv + arg + 2, argv + argc);

  std::string text;
  if (!ReadFile(script, text)) {
    std::cerr << "mivra-rc: cannot read " << script << ": " << std::strerror(errno) << "\n";
    return 2;
  }
  TResourceSet set;
  TScriptFault fault;
  const auto imageKnown = [&images](const std::string& file) { return images.count(file) > 0; };
  if (!ParseResourceScript(text, set, fault, imageKnown)) {
    std::cerr << script << ":" << fault.line << ": error: " << fault.message << "\n";
    std::remove(output.c_str());
    return 1;
  }
  const std::size_t slash = script.find_last_of('/');
  const std::string scriptName = slash == std::string::npos ? script : script.substr(slash + 1);
  if (!WriteFile(output, WriteResourceSource(set, function, scriptName))) {
    std::cerr << "mivra-rc: cannot write " << output << ": " << std::strerror(errno) << "\n";
    return 2;
  }
  return 0;
}
