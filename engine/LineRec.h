// One line of a compared file as the line store holds it.
#pragma once

#include <cstdint>

#include "engine/Position.h"

// A record is one line of its file, or one piece of a line of 254
// characters or more (the line store reads records of at most 254
// characters). Records are owned by the line store (see RecordStore) and
// live until release_all_lines, or for as long as a RecordTrace holds them.
// They hold no links: a record's neighbours in its file follow from where
// it is stored (previous_record, next_line), and the hash buckets list
// records by number. 24 bytes, since a file has one per line.
//
// text[0 .. length) holds the record's characters, the line feed included
// when the line had one, up to the first NUL byte: a NUL ends a line's text
// for hashing, comparing and the blank test, so the bytes after it are not
// part of it. The text is not NUL-terminated; it points into the file's data
// or, for a record from which carriage returns were dropped, into the line
// store's own memory, which lives only until release_all_lines.
struct LineRec {
  // line_position: (page - 1) * page_length + line, with line the number
  // within its page (1..page_length) and page the page number, from 1.
  // Kept whole rather than as its two numbers, which record_line and
  // record_page give back.
  Position position = 0;
  const char* text = nullptr;
  // A wider hash of the same folded bytes as `hash`. Lines with different
  // values are never equal, so most unequal lines are told apart without
  // reading their text. It changes no result.
  std::uint32_t wide_hash = 0;
  std::uint8_t hash = 0;      // line_hash of text: 8-bit XOR of the (folded) bytes
  std::uint8_t length = 0;    // 0..254
  // Whether text holds only spaces and tabs before a line feed or its end;
  // set when the record is read, for is_skippable.
  bool blank = false;
  // is_skippable when the record was read: whether it is in a bucket.
  bool skippable = false;
};
