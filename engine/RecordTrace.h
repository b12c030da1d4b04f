// What a comparison run can report of one file's records, for callers that
// must relate the engine's positions to the file's own bytes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/CopiedOffsets.h"
#include "engine/FileData.h"
#include "engine/Position.h"
#include "engine/RecordStore.h"

// Filled at the end of a run with the line store's own records, which it
// then owns; nothing is kept twice. The caller owns the trace. A run that
// finds two regular files byte for byte the same reads neither (such files
// have no differences) and leaves both traces empty. The records' texts
// are not kept: record i's bytes start at offset(i) of the data.
struct RecordTrace {
  // The file's bytes as read, carriage returns kept, up to (not including)
  // a byte 0x1A, which ends the data. Null when the file was not read.
  std::shared_ptr<const FileData> data;
  // Every record of the file, in file order.
  RecordStore records;
  // For the records whose text was copied without its carriage returns,
  // by number: where each one's bytes start in the data.
  CopiedOffsets copied_offsets;

  std::size_t size() const { return records.size(); }
  Position position(std::size_t i) const { return records.at(i)->position; }
  // is_skippable of record i when it was read.
  bool skippable(std::size_t i) const { return records.at(i)->skippable; }
  // Where record i's bytes start in the data.
  std::size_t offset(std::size_t i) const {
    if (!copied_offsets.empty()) {
      const std::size_t copied = copied_offsets.find(i);
      if (copied != CopiedOffsets::kNone) return copied;
    }
    return static_cast<std::size_t>(records.at(i)->text - data->data());
  }
  void clear() {
    data.reset();
    records.release();
    copied_offsets.clear();
  }

  std::string_view raw() const { return data ? data->view() : std::string_view(); }
};
