// What a comparison run can report of one file's records, for callers that
// must relate the engine's positions to the file's own lines.
#pragma once

#include <string>
#include <vector>

// Filled by the line store while it reads the file; the caller owns it.
struct RecordTrace {
  struct Record {
    int position;      // line_position of the record
    int raw_line;      // 0-based line of the file (counted by line feeds) it starts in
    bool skippable;    // is_skippable when it was read
  };
  // The bytes of the file as read, carriage returns kept, up to (not
  // including) a byte 0x1A, which ends the data.
  std::string raw;
  // Every record of the file, in file order.
  std::vector<Record> records;
};
