#include "cli/Complaint.h"

#include <cstdio>
#include <cstring>

void complain(const std::string& text) {
  // What was written before the trouble comes before its message, also
  // where both streams go to one terminal.
  std::fflush(stdout);
  std::fprintf(stderr, "mivra-diff: %s\n", text.c_str());
}

void complain_about(const std::string& name, int error) { complain(name + ": " + std::strerror(error)); }

void complain_over_limit(const std::string& name, std::size_t limit) {
  constexpr std::size_t kGiB = std::size_t(1) << 30;
  const std::string size =
      limit % kGiB == 0 ? std::to_string(limit / kGiB) + " GiB" : std::to_string(limit) + " bytes";
  complain(name + ": a stream over the " + size + " limit");
}
