// The difference finder: walks both files in step and appends one record per
// differing stretch to the list.
#pragma once

#include "engine/Position.h"

class TDiff;
struct LineRec;

// Passes over the lines of the leading pages that skip_pages_1 and
// skip_pages_2 name, file 1 first.
void skip_leading_pages();

// Compares the two files from their cursors to their ends, appending the
// differences to diff through add_difference, in file order. Both files have
// been read to their ends when it returns.
void find_differences(TDiff* diff);

// What the searches of the latest find_differences went through, for tests
// that hold the searches to their bound (see resync). It changes no result.
struct SearchCounts {
  long searches = 0;       // resync calls
  long candidates = 0;     // candidate lines of file 2 tried, equal or not
  long failed_checks = 0;  // run checks of equal pairs that did not hold
};
extern SearchCounts search_counts;

// Outcome of resync.
enum ResyncOutcome {
  kRanOutOfFile1 = 0,  // both files read to their ends; current lines are their last lines
  kResynchronised = 1, // current lines start the matching run; cursors stand just before them
  kNotWithinLimit = 2, // current lines unchanged
};

// Looks ahead from the two current lines (non-null, unequal) for the nearest
// place where the files line up again, trying at most limit comparable lines
// of file 1 against file 2's lines of the same hash. Replaces the current
// lines as the outcome says.
int resync(LineRec*& line1, LineRec*& line2, Position limit);

// The look-ahead limit after limit: doubled, with 80 raised to 400. It keeps
// growing instead of wrapping, so that every search ends.
Position next_look_ahead_limit(Position limit);
