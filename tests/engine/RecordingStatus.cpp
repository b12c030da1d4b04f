#include "tests/engine/RecordingStatus.h"

#include "engine/StatusText.h"

namespace mivra_test {
std::vector<std::string>& status_texts() {
  static std::vector<std::string> texts;
  return texts;
}

namespace {
void record(const char* text) { status_texts().push_back(text ? text : ""); }

// Installed before any test runs, as the shell installs its own at start.
[[maybe_unused]] const bool installed = (SetStatusTextSink(&record), true);
}  // namespace
}  // namespace mivra_test
