// One comparison run: opens both files, finds the differences, releases the
// line store and closes the files.
#pragma once

#include <string>

#include "engine/RunOptions.h"

class TDiff;

// The engine's per-run state, one module-level instance. Every run resets
// all that it reads; what it leaves behind is not read until the next run.
struct ComparisonRun {
  // The engine's own copies of the two names; any length.
  std::string file_name[3];
  // How many files the opening step could not open.
  int open_errors = 0;
  // Whether file f could not be opened in the last run.
  bool open_failed[3] = {false, false, false};
  // Whether reading file f failed in the last run.
  bool read_failed[3] = {false, false, false};
  // Whether the last run ran out of memory.
  bool out_of_memory = false;
};

extern ComparisonRun comparison_run;

// Runs one comparison of name1 with name2, appending every difference to
// diff, and returns true when both files were opened and compared; false,
// with the list untouched, when at least one could not be opened (each gets
// "\nError: can't open NAME", file 1's first) or when both were opened and
// reading one failed (each gets "\nError: can't read NAME: REASON"). A read
// error is a failure, not an early end: a comparison of part of a file
// would be reported as the file's. Running out of memory anywhere in the
// run fails it too, with "\nError: Out of Memory": whatever the run took is
// released (line store, files, the options' line maps and traces emptied),
// the records it appended stay for diff to drop (TDiff does), and the next
// run starts afresh. Reports progress through ShowStatusText. Runs must never overlap: the engine's state is one
// module-level instance.
bool run_comparison(const char* name1, const char* name2, TDiff* diff,
                    const RunOptions& options = RunOptions());
