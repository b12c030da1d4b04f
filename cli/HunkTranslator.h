// Turns the engine's records into hunks of whole lines of the files.
#pragma once

#include <vector>

#include "cli/Hunk.h"
#include "cli/HunkSink.h"
#include "engine/LineMap.h"
#include "engine/RecordTrace.h"
#include "engine/TDiff.h"

// The engine's positions count its records, which differ from the files'
// lines after a form feed and in lines of 254 characters or more. Each
// record's block of records is widened to whole lines of each file; where
// that takes in records that the engine matched, their partners in the
// other file are taken in too, and hunks that come to share a line are
// merged, so that replacing each hunk's lines of file 1 by its lines of
// file 2 turns file 1 into file 2, up to what the engine ignores (blank
// lines outside the differences and the case of a-z).
//
// traces and maps are those of the run that produced diff: each map holds
// the same records as its trace. Positions are found in the maps, and so
// is the line each record starts in.
//
// Each hunk goes to sink as soon as no later record can change it, so that
// the translator holds only the groups of records still open (see the
// translator's notes), not the hunks before them.
void translate_records(const TDiff& diff, const RecordTrace& trace1, const RecordTrace& trace2, const LineMap& map1,
                       const LineMap& map2, HunkSink& sink);
// The same, collected.
std::vector<Hunk> translate_records(const TDiff& diff, const RecordTrace& trace1, const RecordTrace& trace2,
                                    const LineMap& map1, const LineMap& map2);
