/*
 * Builds the text that names a file in headers and command lines. quoted_file_name returns a plain
 * name unchanged and otherwise escapes it byte by byte inside double quotes; file_label adds a tab
 * and the local modification time.
 */
#include "cli/FileLabel.h"

#include <cstdio>

namespace {

bool needs_quotes(unsigned char c) { return c < 0x20 || c == ' ' || c == '"' || c == '\\' || c >= 0x80; }

}  // namespace

std::string quoted_file_name(const std::string& name) {
  bool quote = false;
  for (unsigned char c : name) quote = quote || needs_quotes(c);
  if (!quote) return name;
  std::string out = "\"";
  // Bytes are taken as unsigned, since a signed char from 0x80 up would be negative and pass for a
  // control character.
  for (unsigned char c : name) {
    const char* escape = nullptr;
    switch (c) {
      case '\a': escape = "\\a"; break;
      case '\b': escape = "\\b"; break;
      case '\t': escape = "\\t"; break;
      case '\n': escape = "\\n"; break;
      case '\v': escape = "\\v"; break;
      case '\f': escape = "\\f"; break;
      case '\r': escape = "\\r"; break;
      case '"': escape = "\\\""; break;
      case '\\': escape = "\\\\"; break;
      default: break;
    }
    if (escape) {
      out += escape;
    } else if (c < 0x20 || c >= 0x80) {
      char octal[5];
      // Byte 0xC3 becomes \303: four characters and the final zero fill the array exactly.
      std::snprintf(octal, sizeof octal, "\\%03o", c);
      out += octal;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string file_label(const std::string& name, const timespec& modified) {
  std::tm local{};
  localtime_r(&modified.tv_sec, &local);
  char when[64], zone[16];
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
  std::strftime(zone, sizeof zone, "%z", &local);
  char text[96];
  // Nanoseconds are padded to nine digits, so 5 prints as .000000005.
  std::snprintf(text, sizeof text, "%s.%09ld %s", when, static_cast<long>(modified.tv_nsec), zone);
  return quoted_file_name(name) + "\t" + text;
}
