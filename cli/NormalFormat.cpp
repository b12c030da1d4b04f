#include "cli/NormalFormat.h"

#include <cstring>

namespace {

// Collects output in large pieces: a hunk may list whole files, a line at a
// time, and one library call per line would cost more than the copying.
class Output {
 public:
  explicit Output(std::FILE* out) : out(out) {}
  ~Output() { flush(); }

  void put(const char* bytes, std::size_t n) {
    if (n > sizeof buffer - used) {
      flush();
      if (n > sizeof buffer) {
        std::fwrite(bytes, 1, n, out);
        return;
      }
    }
    std::memcpy(buffer + used, bytes, n);
    used += n;
  }
  void put(std::string_view text) { put(text.data(), text.size()); }

  void flush() {
    if (used) std::fwrite(buffer, 1, used, out);
    used = 0;
  }

 private:
  std::FILE* out;
  std::size_t used = 0;
  char buffer[1 << 16];
};

// A range of 1-based lines: "5" or "5,7". An empty range names the line
// before it.
void write_range(Output& out, std::size_t begin, std::size_t end) {
  char text[48];
  int n;
  if (end <= begin + 1)
    n = std::snprintf(text, sizeof text, "%zu", end > begin ? begin + 1 : begin);
  else
    n = std::snprintf(text, sizeof text, "%zu,%zu", begin + 1, end);
  out.put(text, static_cast<std::size_t>(n));
}

// The lines of bytes, each after marker.
void write_lines(Output& out, std::string_view marker, std::string_view bytes) {
  while (!bytes.empty()) {
    const void* feed = std::memchr(bytes.data(), '\n', bytes.size());
    const std::size_t length =
        feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - bytes.data()) + 1 : bytes.size();
    out.put(marker);
    out.put(bytes.data(), length);
    if (!feed) out.put("\n\\ No newline at end of file\n");
    bytes.remove_prefix(length);
  }
}

}  // namespace

void write_normal_format(std::FILE* file, const std::vector<Hunk>& hunks, std::string_view one,
                         std::string_view two) {
  Output out(file);
  for (const Hunk& h : hunks) {
    const bool has1 = h.end1 > h.begin1;
    const bool has2 = h.end2 > h.begin2;
    write_range(out, h.begin1, h.end1);
    out.put(!has1 ? "a" : !has2 ? "d" : "c");
    write_range(out, h.begin2, h.end2);
    out.put("\n");
    write_lines(out, "< ", one.substr(h.from1, h.to1 - h.from1));
    if (has1 && has2) out.put("---\n");
    write_lines(out, "> ", two.substr(h.from2, h.to2 - h.from2));
  }
}
