/*
 * Gathers output in a fixed buffer. The number and line writers all end in the byte version of
 * put, which flushes when a piece does not fit, so bytes reach the stream in the order they were
 * put.
 */
#include "cli/OutputBuffer.h"

#include <cstring>

void OutputBuffer::put(const char* bytes, std::size_t n) {
  // An empty view (a colour that is off) may have no bytes at all.
  if (n == 0) return;
  if (n > sizeof buffer - used) {
    flush();
    // The buffer is empty by now, so a piece too long for it can go straight to out without
    // overtaking earlier bytes.
    if (n > sizeof buffer) {
      std::fwrite(bytes, 1, n, out);
      return;
    }
  }
  std::memcpy(buffer + used, bytes, n);
  used += n;
}

void OutputBuffer::put_number(std::size_t n) {
  char digits[24];
  char* end = digits + sizeof digits;
  char* p = end;
  // Digits come lowest first, so they are filled in from the end. The body runs before the test,
  // so that 0 still gives "0".
  do *--p = static_cast<char>('0' + n % 10);
  while (n /= 10);
  put(p, static_cast<std::size_t>(end - p));
}

void OutputBuffer::put_lines(std::string_view marker, std::string_view bytes) {
  while (!bytes.empty()) {
    const void* feed = std::memchr(bytes.data(), '\n', bytes.size());
    const std::size_t length =
        feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - bytes.data()) + 1 : bytes.size();
    put(marker);
    put(bytes.data(), length);
    if (!feed) put("\n\\ No newline at end of file\n");
    bytes.remove_prefix(length);
  }
}

void OutputBuffer::put_lines(std::string_view marker, std::string_view bytes, std::string_view colour,
                             std::string_view reset) {
  if (colour.empty()) {
    put_lines(marker, bytes);
    return;
  }
  while (!bytes.empty()) {
    const std::size_t feed = bytes.find('\n');
    const std::size_t length = feed == std::string_view::npos ? bytes.size() : feed;
    put(colour);
    put(marker);
    put(bytes.data(), length);
    put(reset);
    put(feed == std::string_view::npos ? "\n\\ No newline at end of file\n" : "\n");
    // A last line without a line feed has none to step over; length + 1 would go past the view's
    // end.
    bytes.remove_prefix(feed == std::string_view::npos ? length : length + 1);
  }
}

void OutputBuffer::put_line(std::string_view text, std::string_view colour, std::string_view reset) {
  put(colour);
  put(text);
  if (!colour.empty()) put(reset);
  put("\n");
}

void OutputBuffer::flush() {
  if (used) std::fwrite(buffer, 1, used, out);
  used = 0;
}
