// libFuzzer entry: the first byte splits the rest into file 1 and file 2.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/fuzz/EngineFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t split = (size - 1) * data[0] / 255;
  const char* bytes = reinterpret_cast<const char*>(data) + 1;
  const std::string problem = mivra_test::check_pair(std::string(bytes, split), std::string(bytes + split, size - 1 - split));
  if (!problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
