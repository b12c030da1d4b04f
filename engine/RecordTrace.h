// What a comparison run can report of one file's records, for callers that
// must relate the engine's positions to the file's own lines.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/FileData.h"
#include "engine/Position.h"

// Filled by the line store while it reads the file; the caller owns it.
// A run that finds two regular files byte for byte the same reads neither
// (such files have no differences) and leaves both traces empty.
struct RecordTrace {
  struct Record {
    Position position;            // line_position of the record
    std::int64_t raw_line;        // 0-based line of the file (counted by line feeds) it starts in
    std::uint64_t offset : 63;    // where its bytes start in the data
    std::uint64_t skippable : 1;  // is_skippable when it was read
  };
  // The file's bytes as read, carriage returns kept, up to (not including)
  // a byte 0x1A, which ends the data. Null when the file was not read.
  std::shared_ptr<const FileData> data;
  // Every record of the file, in file order.
  std::vector<Record> records;

  std::string_view raw() const { return data ? data->view() : std::string_view(); }
};
