#include "compare/DiffDescription.h"

#include <cassert>
#include <cstdint>
#include <cstring>

#include "platform/resources/Resources.h"

namespace {

// The caption string of a pane without a file.
constexpr int kUntitledString = 32550;

// One side of a difference: its lines before .. after - 2 (0-based) in the
// pane, or none, belonging at the start of line before.
std::string DescribeSide(int side, std::int64_t before, std::int64_t after) {
  const std::string file = " of file " + std::to_string(side);
  const std::int64_t first = before + 1;  // counted from 1
  const std::int64_t last = after - 1;
  if (last < first) {
    if (before <= 0) return "no lines" + file + ", at its start";
    return "no lines" + file + ", after its line " + std::to_string(before);
  }
  if (last == first) return "line " + std::to_string(first) + file;
  return "lines " + std::to_string(first) + " to " + std::to_string(last) + file;
}

}  // namespace

std::string DescribePane(int side, const char* fileName) {
  assert(side == 1 || side == 2);
  std::string name;
  if (fileName) {
    const char* slash = std::strrchr(fileName, '/');
    name = slash ? slash + 1 : fileName;
  } else if (const std::string* untitled = FindStringRes(kUntitledString)) {
    name = *untitled;
  }
  return "File " + std::to_string(side) + ": " + name;
}

std::string DescribeDifference(std::size_t index, std::size_t count, const MyMDIChild::PaneLines& lines) {
  if (count == 0) return "No differences.";
  assert(index < count);
  return "Difference " + std::to_string(index + 1) + " of " + std::to_string(count) + ": " +
         DescribeSide(1, lines.before1, lines.after1) + ", " + DescribeSide(2, lines.before2, lines.after2) +
         ".";
}
