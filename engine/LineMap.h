// Where the engine's records of one file stand in the file's own lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The engine numbers its records by line_position, which runs ahead of the
// file's lines after a form feed (a new page) and counts every piece of a
// line of 254 characters or more as a line of its own. A LineMap is filled
// with each record's position and the 0-based line of the file, counted by
// line feeds, that the record starts in; it then turns a difference's
// positions into whole lines of the file, the lines a viewer of the file
// shows (carriage returns, form feeds and 0x1A break no line there).
//
// Records are added in file order while the file is read. Positions must
// increase strictly from 1 on, and each record's line is its predecessor's
// or the one after it (the first record's is 0). Within these rules any
// record fits; a file without form feeds and without lines of 254 or more
// characters maps every position p to line p - 1.
//
// Memory grows with the places where the step from one record's position to
// the next changes (a new page after a page of lines) and with the records
// that stay on their predecessor's line (the pieces of a long line after
// its first, four bytes each), not with the records: a map of a plain file
// holds one run however long the file is, and so does a file in which
// every line starts a page with a form feed. At most 2^32 records, which is
// what the line store numbers.
//
// A map is a value; its queries do not change what it answers, but line_of
// keeps a hint for the next call, so one map serves one thread at a time.
class LineMap {
 public:
  // An engine position (line_position) and a 0-based line of the file.
  using Position = std::int64_t;
  using Line = std::int64_t;

  // Lines [begin, end) of the file. When begin == end the block has no
  // lines and stands at the start of line begin (a line past the last is
  // the end of the file).
  struct Lines {
    Line begin, end;
    bool operator==(const Lines&) const = default;
  };

  // The same in a DiffRec's form: the block's first line is `before` and the
  // first line after it `after` - 1, so that code written for the engine's
  // positions reads pane lines unchanged.
  struct Bounds {
    Line before, after;
    bool operator==(const Bounds&) const = default;
  };

  // Appends the file's next record. feed_only: its text, carriage returns
  // dropped, is a single line feed. Such a record on the line of the record
  // before it is the lone line feed of a line of exactly 254 * k characters.
  void add(Position position, Line line, bool feed_only);

  // Records added.
  std::size_t size() const { return count; }
  // How many records have a position <= p, which is also the index of the
  // first record past p.
  std::size_t records_through(Position p) const;
  // The line that record i starts in; i < size().
  Line line_of(std::size_t i) const;
  // Whether record i is the lone line feed of a line whose text has filled
  // whole records before it; i < size().
  bool lone_feed(std::size_t i) const;

  // The lines of the block of records with before < position < after, for a
  // difference's before and after (before < after). A block with records
  // covers every line from its first record's to its last record's; but a
  // first record that is the lone line feed of its line is left out, since
  // the text of that line lies outside the block. A block without records
  // stands at the start of the line after that of the last record at or
  // before `before`, or at line 0 when there is none.
  Lines block(Position before, Position after) const;
  // block() in a DiffRec's form: {begin, end + 1}.
  Bounds bounds(Position before, Position after) const;

 private:
  // Records index .. the next run's index - 1: each one's position is
  // stride more than its predecessor's.
  struct Run {
    std::size_t index;
    Position position;
    Position stride;  // at least 1
  };
  // How many records up to and including record i stay on their
  // predecessor's line.
  std::size_t continuations_through(std::size_t i) const;

  std::vector<Run> runs;
  // The numbers of the records that stay on their predecessor's line, in
  // order, and of those among them that are lone line feeds.
  std::vector<std::uint32_t> continuations;
  std::vector<std::uint32_t> lone_feeds;
  std::size_t count = 0;
  Position last_position = 0;
  Line last_line = -1;
  // continuations_through of the record line_of was asked for last:
  // callers mostly ask for the same or the next records.
  mutable std::size_t hint = 0;
};
