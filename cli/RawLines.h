// A file's data split into its own lines, as diff counts them.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Lines end after each line feed; a last line without one is a line too.
// Views into data, which must outlive the object. The data is split only as
// far as the lines asked for.
class RawLines {
 public:
  explicit RawLines(std::string_view data) : data(data) {}

  // Line i (0-based) with its line feed, if it has one; i must be a line of
  // the data.
  std::string_view line(std::size_t i);
  // Whether the data has a line i.
  bool has_line(std::size_t i);

 private:
  // Splits until line i is known or the data ends.
  void split_to(std::size_t i);

  std::string_view data;
  std::vector<std::size_t> starts;
  std::size_t scanned = 0;  // data before this offset is split
};
