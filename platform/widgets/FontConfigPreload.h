// Loads the font configuration on a thread of its own while the program
// connects to the window system.
//
// The first font the program measures makes Qt load the system's font
// configuration (its rule files and font caches), the largest single cost of
// starting: some 28 million instructions, more than connecting to the display
// and building the application object together. Nothing in that load needs
// the display, so it can run beside the connection. The configuration is
// the process's one (fontconfig's current configuration), which Qt then
// finds loaded.
//
// Contract: construct it before the QApplication; call Wait before anything
// measures or matches a font (constructing the application object does
// neither). The destructor waits as well, so the thread never outlives the
// object. Loading a configuration that something else has loaded meanwhile
// is harmless: fontconfig keeps the first and discards the other.
#pragma once

#include <thread>

class FontConfigPreload {
 public:
  FontConfigPreload();
  ~FontConfigPreload();
  FontConfigPreload(const FontConfigPreload&) = delete;
  FontConfigPreload& operator=(const FontConfigPreload&) = delete;

  // Returns once the configuration is loaded; later calls return at once.
  void Wait();

 private:
  std::thread loader_;
};
