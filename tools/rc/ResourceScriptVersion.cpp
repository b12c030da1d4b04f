#include "tools/rc/ResourceScriptVersion.h"

#include <cassert>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Every structure of the block starts on a 32-bit boundary, counted from the
// start of the block.
constexpr std::size_t kAlignment = 4;

constexpr std::uint32_t kFixedSignature = 0xFEEF04BD;
constexpr std::uint32_t kFixedStructVersion = 0x00010000;
constexpr std::uint16_t kFixedInfoBytes = 13 * 4;

constexpr std::uint16_t kTypeBinary = 0;
constexpr std::uint16_t kTypeText = 1;

void PutWord(Bytes& out, std::uint16_t w) {
  out.push_back(std::uint8_t(w));
  out.push_back(std::uint8_t(w >> 8));
}

void PutDword(Bytes& out, std::uint32_t d) {
  PutWord(out, std::uint16_t(d));
  PutWord(out, std::uint16_t(d >> 16));
}

void SetWord(Bytes& out, std::size_t at, std::size_t w) {
  assert(w <= 0xFFFF && "version block structure longer than a WORD can say");
  out[at] = std::uint8_t(w);
  out[at + 1] = std::uint8_t(w >> 8);
}

void Pad(Bytes& out) {
  while (out.size() % kAlignment) out.push_back(0);
}

// UTF-8 to UTF-16 code units. The script is our own file, so its UTF-8 is
// trusted to be well formed; a stray byte is taken as Latin-1.
std::u16string Utf16(const std::string& s) {
  std::u16string out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    std::uint32_t cp = c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra && i + extra < s.size()) {
      cp = c & (0x3F >> extra);
      for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (std::uint8_t(s[i + k]) & 0x3F);
      i += extra + 1;
    } else {
      ++i;
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(char16_t(0xD800 + (cp >> 10)));
      out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(char16_t(cp));
    }
  }
  return out;
}

void PutKey(Bytes& out, const std::string& key) {
  for (char16_t u : Utf16(key)) PutWord(out, u);
  PutWord(out, 0);
  Pad(out);
}

// Writes one structure: header, key, value, children. Its wLength covers all
// of it up to the end of its last child or of its value, but not the padding
// that may follow, which belongs to whatever comes next.
void PutNode(Bytes& out, const TVersionNode& node) {
  assert(out.size() % kAlignment == 0);
  std::size_t start = out.size();
  PutWord(out, 0);  // wLength, set below
  switch (node.kind) {
    case TVersionNode::Block:
      PutWord(out, 0);
      PutWord(out, kTypeText);
      PutKey(out, node.key);
      break;
    case TVersionNode::Text: {
      std::u16string value = Utf16(node.text);
      // wValueLength of a text value counts UTF-16 units, its NUL included.
      PutWord(out, std::uint16_t(value.size() + 1));
      PutWord(out, kTypeText);
      PutKey(out, node.key);
      for (char16_t u : value) PutWord(out, u);
      PutWord(out, 0);
      break;
    }
    case TVersionNode::Binary:
      PutWord(out, std::uint16_t(node.binary.size()));
      PutWord(out, kTypeBinary);
      PutKey(out, node.key);
      out.insert(out.end(), node.binary.begin(), node.binary.end());
      break;
  }
  for (const TVersionNode& child : node.children) {
    Pad(out);
    PutNode(out, child);
  }
  SetWord(out, start, out.size() - start);
}

}  // namespace

std::vector<std::uint8_t> BuildVersionBlock(const TFixedVersionInfo& fixed,
                                            const std::vector<TVersionNode>& children) {
  Bytes out;
  PutWord(out, 0);  // wLength, set below
  PutWord(out, kFixedInfoBytes);
  PutWord(out, kTypeBinary);
  PutKey(out, "VS_VERSION_INFO");
  PutDword(out, kFixedSignature);
  PutDword(out, kFixedStructVersion);
  PutDword(out, (std::uint32_t(fixed.fileVersion[0]) << 16) | fixed.fileVersion[1]);
  PutDword(out, (std::uint32_t(fixed.fileVersion[2]) << 16) | fixed.fileVersion[3]);
  PutDword(out, (std::uint32_t(fixed.productVersion[0]) << 16) | fixed.productVersion[1]);
  PutDword(out, (std::uint32_t(fixed.productVersion[2]) << 16) | fixed.productVersion[3]);
  PutDword(out, fixed.fileFlagsMask);
  PutDword(out, fixed.fileFlags);
  PutDword(out, fixed.fileOS);
  PutDword(out, fixed.fileType);
  PutDword(out, fixed.fileSubtype);
  PutDword(out, 0);  // file date, most significant half
  PutDword(out, 0);  // file date, least significant half
  for (const TVersionNode& child : children) {
    Pad(out);
    PutNode(out, child);
  }
  SetWord(out, 0, out.size());
  return out;
}
