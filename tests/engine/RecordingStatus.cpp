/*
 * Collects the texts passed to ShowStatusText in one function-local vector, shared by all callers
 * of status_texts.
 */
#include "tests/engine/RecordingStatus.h"

#include "engine/StatusText.h"

namespace mivra_test {
std::vector<std::string>& status_texts() {
  static std::vector<std::string> texts;
  return texts;
}
}  // namespace mivra_test

void ShowStatusText(const char* text) { mivra_test::status_texts().push_back(text ? text : ""); }
