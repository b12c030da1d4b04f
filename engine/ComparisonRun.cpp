#include "engine/ComparisonRun.h"

#include <cstring>
#include <new>
#include <string_view>

#include "engine/CompareSettings.h"
#include "engine/DiffFinder.h"
#include "engine/EngineMessages.h"
#include "engine/LineStore.h"
#include "engine/LineMap.h"
#include "engine/RecordTrace.h"
#include "engine/StatusText.h"

ComparisonRun comparison_run;

namespace {

void open_files(const RunOptions& options) {
  ComparisonRun& run = comparison_run;
  for (int f = 1; f <= 2; ++f) {
    // The second file is tried even when the first has failed.
    run.read_failed[f] = false;
    run.open_failed[f] = !line_store.stream[f].open(run.file_name[f].c_str(), options.mode, options.stream_limit);
    if (run.open_failed[f]) {
      report_cant_open(run.file_name[f].c_str());
      ++run.open_errors;
    }
  }
}

// Reads both files whole, file 1's first, and reports each that could not
// be read to its end. Returns whether both were.
bool read_files() {
  ComparisonRun& run = comparison_run;
  bool read = true;
  for (int f = 1; f <= 2; ++f) {
    line_store.stream[f].data();
    if (const int error = line_store.stream[f].read_error()) {
      report_cant_read(run.file_name[f].c_str(), error);
      run.read_failed[f] = true;
      read = false;
    }
  }
  return read;
}

void close_files() {
  for (int f = 1; f <= 2; ++f) {
    line_store.stream[f].close();
    line_store.line_map[f] = nullptr;
  }
}

}  // namespace

bool run_comparison(const char* name1, const char* name2, TDiff* diff, const RunOptions& options) {
  ComparisonRun& run = comparison_run;
  engine_messages = options.messages;
  run.out_of_memory = false;
  try {
    compare_settings.resync_lines = 3;
    for (int f = 1; f <= 2; ++f) {
      line_store.line_count[f] = 1;
      line_store.page_count[f] = 1;
    }
    run.file_name[1] = name1;
    run.file_name[2] = name2;
    for (RecordTrace* trace : options.trace) {
      if (trace) trace->clear();
    }
    for (LineMap* map : options.line_map)
      if (map) *map = LineMap();
    ShowStatusText("Opening files...");
    run.open_errors = 0;
    open_files(options);
    if (run.open_errors != 0) {
      close_files();
      return false;
    }
    setup_line_store();
    ShowStatusText("Comparing files...");
    // Two regular files with the same bytes give the same records, which
    // the finder would pair one by one without a difference: no need to
    // read them.
    if (!TextReader::same_regular_contents(line_store.stream[1], line_store.stream[2])) {
      if (!read_files()) {
        close_files();
        return false;
      }
      for (int f = 1; f <= 2; ++f) {
        line_store.line_map[f] = options.line_map[f - 1];
        if (RecordTrace* trace = options.trace[f - 1]) trace->data = line_store.stream[f].data();
      }
      skip_leading_pages();
      find_differences(diff);
      for (int f = 1; f <= 2; ++f)
        if (RecordTrace* trace = options.trace[f - 1]) keep_records(f, *trace);
    }
    release_all_lines();
    close_files();
    ShowStatusText(" ");
    return true;
  } catch (const std::bad_alloc&) {
    // Whichever allocation failed, the program goes on: everything the run
    // holds goes now, while the memory is needed.
    release_all_lines();
    close_files();
    for (RecordTrace* trace : options.trace)
      if (trace) trace->clear();
    for (LineMap* map : options.line_map)
      if (map) *map = LineMap();
    write_out_of_memory();
    run.out_of_memory = true;
    return false;
  }
}
