/*
 * Writes each hunk as a command line and then its text: the line numbers come from begin and end,
 * the text is cut from the files' data by the byte offsets from and to.
 */
#include "cli/NormalFormat.h"

namespace {

// A range of 1-based lines: "5" or "5,7". An empty range names the line
// before it.
void write_range(OutputBuffer& out, std::size_t begin, std::size_t end) {
  // begin is 0-based and end exclusive: 4 to 5 gives "5", 4 to 7 gives "5,7", and the empty 4 to 4
  // gives "4".
  if (end <= begin + 1) {
    out.put_number(end > begin ? begin + 1 : begin);
    return;
  }
  out.put_number(begin + 1);
  out.put(",");
  out.put_number(end);
}

}  // namespace

void NormalFormat::put(const Hunk& h) {
  const bool has1 = h.end1 > h.begin1;
  const bool has2 = h.end2 > h.begin2;
  out.put(palette.hunk);
  write_range(out, h.begin1, h.end1);
  out.put(!has1 ? "a" : !has2 ? "d" : "c");
  write_range(out, h.begin2, h.end2);
  if (palette.on()) out.put(palette.reset);
  out.put("\n");
  out.put_lines("< ", one.substr(h.from1, h.to1 - h.from1), palette.deleted, palette.reset);
  if (has1 && has2) out.put("---\n");
  out.put_lines("> ", two.substr(h.from2, h.to2 - h.from2), palette.added, palette.reset);
}

void write_normal_format(std::FILE* file, const std::vector<Hunk>& hunks, std::string_view one,
                         std::string_view two, const Palette& palette) {
  NormalFormat format(file, one, two, palette);
  for (const Hunk& h : hunks) format.put(h);
}
