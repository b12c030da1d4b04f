#include "cli/NormalFormat.h"

#include <string_view>

namespace {

// A range of 1-based lines: "5" or "5,7". An empty range names the line
// before it.
void write_range(std::FILE* out, std::size_t begin, std::size_t end) {
  if (end <= begin + 1)
    std::fprintf(out, "%zu", end > begin ? begin + 1 : begin);
  else
    std::fprintf(out, "%zu,%zu", begin + 1, end);
}

void write_lines(std::FILE* out, const char* marker, RawLines& lines, std::size_t begin, std::size_t end) {
  for (std::size_t i = begin; i < end; ++i) {
    const std::string_view line = lines.line(i);
    std::fputs(marker, out);
    std::fwrite(line.data(), 1, line.size(), out);
    if (line.empty() || line.back() != '\n') std::fputs("\n\\ No newline at end of file\n", out);
  }
}

}  // namespace

void write_normal_format(std::FILE* out, const std::vector<Hunk>& hunks, RawLines& one,
                         RawLines& two) {
  for (const Hunk& h : hunks) {
    const bool has1 = h.end1 > h.begin1;
    const bool has2 = h.end2 > h.begin2;
    write_range(out, h.begin1, h.end1);
    std::fputc(!has1 ? 'a' : !has2 ? 'd' : 'c', out);
    write_range(out, h.begin2, h.end2);
    std::fputc('\n', out);
    write_lines(out, "< ", one, h.begin1, h.end1);
    if (has1 && has2) std::fputs("---\n", out);
    write_lines(out, "> ", two, h.begin2, h.end2);
  }
}
