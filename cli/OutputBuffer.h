// Output collected in large pieces for one stream.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

// A hunk may list whole files, a line at a time, and one library call per
// line would cost more than the copying. Flushes into out when full and
// when destroyed; out must outlive it. Write errors are left in out's
// error flag, for the caller to find with ferror.
class OutputBuffer {
 public:
  explicit OutputBuffer(std::FILE* out) : out(out) {}
  ~OutputBuffer() { flush(); }
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  void put(const char* bytes, std::size_t n);
  void put(std::string_view text) { put(text.data(), text.size()); }
  // A number in decimal.
  void put_number(std::size_t n);
  // Each line of bytes after marker; a last line without a line feed gets
  // one and then "\ No newline at end of file".
  void put_lines(std::string_view marker, std::string_view bytes);
  // The same with each line in a colour: colour, the marker and the line
  // up to its line feed, reset, the line feed. Without a colour (colour
  // empty) as put_lines above.
  void put_lines(std::string_view marker, std::string_view bytes, std::string_view colour, std::string_view reset);
  // One line of text (without its line feed) in a colour, as above.
  void put_line(std::string_view text, std::string_view colour, std::string_view reset);
  void flush();

 private:
  std::FILE* out;
  std::size_t used = 0;
  char buffer[1 << 16];
};
