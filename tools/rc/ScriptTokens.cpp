#include "tools/rc/ScriptTokens.h"

#include <cctype>
#include <cstdlib>
#include <utility>

#include "tools/rc/ResourceScript.h"

[[noreturn]] void Fail(int line, std::string message) { throw TScriptFault{line, std::move(message)}; }

const char* Describe(TToken::Type type) {
  switch (type) {
    case TToken::Word: return "a word";
    case TToken::Number: return "a number";
    case TToken::String: return "a string";
    case TToken::Comma: return "\",\"";
    case TToken::Bar: return "\"|\"";
    case TToken::Begin: return "BEGIN";
    case TToken::End: return "END";
    case TToken::Eof: return "the end of the script";
  }
  return "?";
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = char(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)); }

// Walks the text once, left to right. Each Read function starts at the
// first character of its token and leaves pos just past it; line counts
// the line feeds passed, so every token and every fault has its line.
class TTokenizer {
 public:
  explicit TTokenizer(const std::string& text) : s(text), n(text.size()) {}

  std::vector<TToken> Run() {
    std::vector<TToken> out;
    while (SkipBlanksAndComments()) out.push_back(ReadToken());
    TToken eof;
    eof.line = line;
    out.push_back(eof);
    return out;
  }

 private:
  // Passes white space and comments; false at the end of the text. A block
  // comment counts its line feeds, and one left open fails at the line it
  // began on.
  bool SkipBlanksAndComments() {
    while (pos < n) {
      const char c = s[pos];
      if (c == '\n') {
        ++line;
        ++pos;
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        ++pos;
      } else if (c == '/' && pos + 1 < n && s[pos + 1] == '/') {
        while (pos < n && s[pos] != '\n') ++pos;
      } else if (c == '/' && pos + 1 < n && s[pos + 1] == '*') {
        const int startLine = line;
        pos += 2;
        while (pos + 1 < n && !(s[pos] == '*' && s[pos + 1] == '/')) {
          if (s[pos] == '\n') ++line;
          ++pos;
        }
        if (pos + 1 >= n) Fail(startLine, "unterminated comment");
        pos += 2;
      } else {
        return true;
      }
    }
    return false;
  }

  TToken ReadToken() {
    TToken t;
    t.line = line;
    const char c = s[pos];
    if (c == ',' || c == '|' || c == '{' || c == '}') {
      t.type = c == ',' ? TToken::Comma : c == '|' ? TToken::Bar : c == '{' ? TToken::Begin : TToken::End;
      ++pos;
    } else if (c == '"') {
      t.type = TToken::String;
      t.text = ReadString();
    } else if (IsDigit(c) || (c == '-' && pos + 1 < n && IsDigit(s[pos + 1]))) {
      t.type = TToken::Number;
      t.value = ReadNumber();
    } else if (IsWordChar(c) || c == '#') {
      const std::size_t start = pos++;
      while (pos < n && IsWordChar(s[pos])) ++pos;
      t.text = s.substr(start, pos - start);
      t.type = t.text == "BEGIN" ? TToken::Begin : t.text == "END" ? TToken::End : TToken::Word;
    } else {
      Fail(line, std::string("unexpected character '") + c + "'");
    }
    return t;
  }

  // A string's bytes, its escapes decoded: \b (the byte 0x08 before a menu
  // item's shortcut), \t, \n, \\, \" and \xHH. A string ends on its line.
  std::string ReadString() {
    std::string text;
    ++pos;
    for (;;) {
      if (pos >= n || s[pos] == '\n') Fail(line, "unterminated string");
      const char d = s[pos++];
      if (d == '"') return text;
      if (d != '\\') {
        text += d;
        continue;
      }
      if (pos >= n) Fail(line, "unterminated string");
      const char e = s[pos++];
      switch (e) {
        case 'b': text += '\b'; break;
        case 't': text += '\t'; break;
        case 'n': text += '\n'; break;
        case '\\': text += '\\'; break;
        case '"': text += '"'; break;
        case 'x': {
          const int hi = pos < n ? HexDigit(s[pos]) : -1;
          const int lo = pos + 1 < n ? HexDigit(s[pos + 1]) : -1;
          if (hi < 0 || lo < 0) Fail(line, "\\x needs two hexadecimal digits");
          text += char(hi * 16 + lo);
          pos += 2;
          break;
        }
        default: Fail(line, std::string("unknown escape \\") + e);
      }
    }
  }

  // A decimal or 0x hexadecimal number, negative after a "-", of at most
  // 32 bits. A leading 0 means decimal, not octal as strtoll would read it.
  long long ReadNumber() {
    const bool negative = s[pos] == '-';
    if (negative) ++pos;
    const std::size_t start = pos;
    while (pos < n && IsWordChar(s[pos])) ++pos;
    const std::string digits = s.substr(start, pos - start);
    char* end = nullptr;
    long long v = std::strtoll(digits.c_str(), &end, 0);
    if (digits.size() > 1 && digits[0] == '0' && std::tolower(digits[1]) != 'x')
      v = std::strtoll(digits.c_str(), &end, 10);
    if (digits.empty() || *end != '\0' || v > 0xFFFFFFFFLL) Fail(line, "bad number \"" + digits + "\"");
    return negative ? -v : v;
  }

  const std::string& s;
  const std::size_t n;
  std::size_t pos = 0;
  int line = 1;
};

}  // namespace

std::vector<TToken> Tokenize(const std::string& text) { return TTokenizer(text).Run(); }
