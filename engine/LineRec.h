// One line of a compared file as the line store holds it.
#pragma once

#include <cstdint>

#include "engine/Position.h"

// A record is one line of its file, or one piece of a line of 254 characters
// or more (the line store reads records of at most 254 characters). Records
// are owned by the line store and live until release_all_lines.
//
// text[0 .. length) holds the record's characters, the line feed included
// when the line had one, up to the first NUL byte: a NUL ends a line's text
// for hashing, comparing and the blank test, so the bytes after it are not
// part of it. The text is not NUL-terminated; it points into the file's data
// or, for a record from which carriage returns were dropped, into the line
// store's own memory.
struct LineRec {
  // line_position: (page - 1) * page_length + line, with line the number
  // within its page (1..page_length) and page the page number, from 1.
  // Kept whole rather than as its two numbers, which record_line and
  // record_page give back.
  Position position = 0;
  // A wider hash of the same folded bytes as `hash`. Lines with different
  // values are never equal, so most unequal lines are told apart without
  // reading their text. It changes no result.
  std::uint32_t wide_hash = 0;
  std::uint8_t hash = 0;      // line_hash of text: 8-bit XOR of the (folded) bytes
  // Whether text holds only spaces and tabs before a line feed or its end;
  // set when the record is read, for is_skippable.
  bool blank = false;
  std::uint16_t length = 0;   // 0..254
  LineRec* prev = nullptr;         // previous record of the file; null for the first
  LineRec* next = nullptr;         // next record; null for the last one read so far
  LineRec* bucket_next = nullptr;  // next record of the file with the same hash
  const char* text = nullptr;
};
