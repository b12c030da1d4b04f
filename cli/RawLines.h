// A file's data split into its own lines, as diff counts them.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Lines end after each line feed; a last line without one is a line too.
// Views into data, which must outlive the object.
class RawLines {
 public:
  explicit RawLines(std::string_view data);

  std::size_t size() const { return starts.size(); }
  // Line i (0-based) with its line feed, if it has one.
  std::string_view line(std::size_t i) const;

 private:
  std::string_view data;
  std::vector<std::size_t> starts;
};
