#include "platform/system/wsprintf.h"

#include <cassert>
#include <cstdint>
#include <cstring>

namespace {

// Appends to a bounded buffer and keeps it NUL-terminated; what does not fit
// is dropped.
class BoundedWriter {
 public:
  BoundedWriter(char* buf, std::size_t size) : buf_(buf), room_(size - 1) { buf_[0] = '\0'; }

  void Put(char c) {
    if (used_ < room_) {
      buf_[used_++] = c;
      buf_[used_] = '\0';
    }
  }
  void Repeat(char c, std::size_t n) {
    while (n-- > 0) Put(c);
  }
  void Write(const char* s, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) Put(s[i]);
  }
  int Used() const { return int(used_); }

 private:
  char* buf_;
  std::size_t room_;  // characters that fit before the NUL
  std::size_t used_ = 0;
};

struct Conversion {
  bool left = false;
  bool zero = false;
  std::size_t width = 0;
  bool hasPrecision = false;
  std::size_t precision = 0;
};

// Writes text padded to the field width; zero padding goes after a sign.
void Field(BoundedWriter& out, const Conversion& conv, const char* text, std::size_t n) {
  std::size_t pad = conv.width > n ? conv.width - n : 0;
  if (conv.left) {
    out.Write(text, n);
    out.Repeat(' ', pad);
  } else if (conv.zero) {
    if (n > 0 && text[0] == '-') {
      out.Put('-');
      ++text;
      --n;
    }
    out.Repeat('0', pad);
    out.Write(text, n);
  } else {
    out.Repeat(' ', pad);
    out.Write(text, n);
  }
}

// Digits of v in the given base, into the end of a small buffer; returns the
// first character.
char* Digits(std::uint32_t v, unsigned base, bool upper, char* end) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  char* p = end;
  do {
    *--p = digits[v % base];
    v /= base;
  } while (v != 0);
  return p;
}

}  // namespace

int wvsprintfn(char* buf, std::size_t size, const char* format, std::va_list args) {
  assert(buf != nullptr && size > 0 && format != nullptr);
  BoundedWriter out(buf, size);
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p != '%') {
      out.Put(*p);
      continue;
    }
    const char* start = p++;
    Conversion conv;
    for (;; ++p) {
      if (*p == '-') conv.left = true;
      else if (*p == '0') conv.zero = true;
      else break;
    }
    while (*p >= '0' && *p <= '9') conv.width = conv.width * 10 + std::size_t(*p++ - '0');
    if (*p == '.') {
      conv.hasPrecision = true;
      ++p;
      while (*p >= '0' && *p <= '9') conv.precision = conv.precision * 10 + std::size_t(*p++ - '0');
    }
    if (*p == 'l') ++p;  // 32-bit; int is 32 bits here as well
    // 10 digits of a 32-bit number, a sign and a NUL.
    char number[12];
    char* end = number + sizeof number;
    switch (*p) {
      case 's': {
        const char* s = va_arg(args, const char*);
        if (s == nullptr) s = "(null)";
        std::size_t n = conv.hasPrecision ? strnlen(s, conv.precision) : std::strlen(s);
        Conversion text = conv;
        text.zero = false;
        Field(out, text, s, n);
        break;
      }
      case 'c': {
        char c = char(va_arg(args, int));
        Field(out, conv, &c, 1);
        break;
      }
      case 'd':
      case 'i': {
        std::int32_t v = va_arg(args, std::int32_t);
        std::uint32_t magnitude = v < 0 ? 0u - std::uint32_t(v) : std::uint32_t(v);
        char* first = Digits(magnitude, 10, false, end);
        if (v < 0) *--first = '-';
        Field(out, conv, first, std::size_t(end - first));
        break;
      }
      case 'u':
      case 'x':
      case 'X': {
        std::uint32_t v = va_arg(args, std::uint32_t);
        char* first = Digits(v, *p == 'u' ? 10 : 16, *p == 'X', end);
        Field(out, conv, first, std::size_t(end - first));
        break;
      }
      case '%':
        out.Put('%');
        break;
      default:
        // Not a conversion: copy it as it stands. A '%' at the very end of
        // the format has nothing after it to copy.
        out.Write(start, std::size_t(p - start) + (*p != '\0' ? 1 : 0));
        if (*p == '\0') return out.Used();
        break;
    }
  }
  return out.Used();
}

int wsprintfn(char* buf, std::size_t size, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  int n = wvsprintfn(buf, size, format, args);
  va_end(args);
  return n;
}
