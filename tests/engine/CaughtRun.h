// A whole comparison run with the engine's messages caught in a string.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/RunOptions.h"
#include "engine/TDiff.h"
#include "tests/engine/RecordingStatus.h"

namespace mivra_test {

// Runs the comparison of name1 and name2 at construction, after clearing the
// recorded status texts; the TDiff lives as long as this object.
struct CaughtRun {
  CaughtRun(const std::string& name1, const std::string& name2,
            TDiff::OpenMode mode = TDiff::OpenMode::RegularFilesOnly)
      : CaughtRun(name1, name2, options_for(mode)) {}
  // The same with the run's options, whose messages are replaced.
  CaughtRun(const std::string& name1, const std::string& name2, RunOptions options) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&buffer, &size);
    options.messages = stream;
    status_texts().clear();
    diff = std::make_unique<TDiff>(name1.c_str(), name2.c_str(), options);
    std::fclose(stream);
    messages.assign(buffer, size);
    std::free(buffer);
  }
  std::unique_ptr<TDiff> diff;
  std::string messages;

 private:
  static RunOptions options_for(TDiff::OpenMode mode) {
    RunOptions options;
    options.mode = mode;
    return options;
  }
};

}  // namespace mivra_test
