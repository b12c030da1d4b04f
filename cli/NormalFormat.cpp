#include "cli/NormalFormat.h"

namespace {

// A range of 1-based lines: "5" or "5,7". An empty range names the line
// before it.
void write_range(std::FILE* out, std::size_t begin, std::size_t end) {
  if (end <= begin + 1)
    std::fprintf(out, "%zu", end > begin ? begin + 1 : begin);
  else
    std::fprintf(out, "%zu,%zu", begin + 1, end);
}

// The lines of bytes, each after marker.
void write_lines(std::FILE* out, const char* marker, std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t feed = bytes.find('\n');
    const std::size_t length = feed == std::string_view::npos ? bytes.size() : feed + 1;
    std::fputs(marker, out);
    std::fwrite(bytes.data(), 1, length, out);
    if (feed == std::string_view::npos) std::fputs("\n\\ No newline at end of file\n", out);
    bytes.remove_prefix(length);
  }
}

}  // namespace

void write_normal_format(std::FILE* out, const std::vector<Hunk>& hunks, std::string_view one,
                         std::string_view two) {
  for (const Hunk& h : hunks) {
    const bool has1 = h.end1 > h.begin1;
    const bool has2 = h.end2 > h.begin2;
    write_range(out, h.begin1, h.end1);
    std::fputc(!has1 ? 'a' : !has2 ? 'd' : 'c', out);
    write_range(out, h.begin2, h.end2);
    std::fputc('\n', out);
    write_lines(out, "< ", one.substr(h.from1, h.to1 - h.from1));
    if (has1 && has2) std::fputs("---\n", out);
    write_lines(out, "> ", two.substr(h.from2, h.to2 - h.from2));
  }
}
