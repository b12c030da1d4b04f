#include "platform/system/Version.h"

#include <cassert>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/resources/Resources.h"

// The buffer that GetFileVersionInfo fills is the version block itself,
// followed by a text area that holds a UTF-8 copy of every text value, so that
// VerQueryValue can hand out NUL-terminated 8-bit strings from a const block.
// A text value whose UTF-16 characters start at block offset o has its copy at
// text area offset (o / 2) * 3: UTF-8 takes at most 3 bytes per UTF-16 unit,
// and the nodes between two values leave room for the NUL, so no copy reaches
// the next one.

namespace {

// Node header: wLength, wValueLength, wType.
constexpr std::size_t kHeaderBytes = 6;
constexpr WORD kTextValue = 1;
// Bytes of text area per byte of block (3 bytes per 2-byte UTF-16 unit).
constexpr std::size_t kTextAreaNumerator = 3;
constexpr std::size_t kTextAreaDenominator = 2;
// Room after the last copy for its NUL.
constexpr std::size_t kTextAreaSlack = 4;

std::optional<std::vector<std::uint8_t>>& Substitute() {
  static std::optional<std::vector<std::uint8_t>> block;
  return block;
}

const std::vector<std::uint8_t>& ProgramBlock() {
  const auto& substitute = Substitute();
  return substitute ? *substitute : VersionBlockRes();
}

std::size_t Align4(std::size_t n) { return (n + 3) & ~std::size_t(3); }

WORD ReadWord(const std::uint8_t* p) { return WORD(p[0] | (p[1] << 8)); }

// The part of the program's block that its root node covers, or 0 when the
// block is missing or its root length is impossible.
std::size_t RootLength(const std::vector<std::uint8_t>& block) {
  if (block.size() < kHeaderBytes) return 0;
  std::size_t length = ReadWord(block.data());
  return length >= kHeaderBytes && length <= block.size() ? length : 0;
}

std::size_t BufferSize(std::size_t rootLength) {
  std::size_t blockPart = Align4(rootLength);
  return blockPart + blockPart / kTextAreaDenominator * kTextAreaNumerator + kTextAreaSlack;
}

// One node of the tree, located inside [0, limit) of the block.
struct Node {
  std::size_t key = 0;       // offset of the key's first UTF-16 unit
  std::size_t keyUnits = 0;  // units before the key's NUL
  WORD type = 0;
  std::size_t value = 0;       // offset of the value
  std::size_t valueBytes = 0;  // its size, cut to the node when text
  bool valueValid = false;     // false: a binary value that overruns the node
  std::size_t children = 0;    // offset of the first child
  std::size_t end = 0;         // offset just past the node
};

// Reads the node at offset within a parent that ends at limit; nullopt when
// the node is damaged (too short, overrunning, or with an unterminated key).
std::optional<Node> ReadNode(const std::uint8_t* base, std::size_t offset, std::size_t limit) {
  if (offset + kHeaderBytes > limit) return std::nullopt;
  std::size_t length = ReadWord(base + offset);
  if (length < kHeaderBytes || offset + length > limit) return std::nullopt;
  Node node;
  node.end = offset + length;
  std::size_t valueLength = ReadWord(base + offset + 2);
  node.type = ReadWord(base + offset + 4);
  node.key = offset + kHeaderBytes;
  std::size_t p = node.key;
  for (;; p += 2) {
    if (p + 2 > node.end) return std::nullopt;
    if (ReadWord(base + p) == 0) break;
  }
  node.keyUnits = (p - node.key) / 2;
  node.value = std::min(Align4(p + 2), node.end);
  std::size_t wanted = node.type == kTextValue ? valueLength * 2 : valueLength;
  std::size_t room = node.end - node.value;
  node.valueValid = node.type == kTextValue || wanted <= room;
  node.valueBytes = std::min(wanted, room);
  node.children = std::min(Align4(node.value + node.valueBytes), node.end);
  return node;
}

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool KeyMatches(const std::uint8_t* base, const Node& node, const char* name, std::size_t n) {
  if (node.keyUnits != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    WORD unit = ReadWord(base + node.key + 2 * i);
    if (unit > 0x7F) return false;  // path components are ASCII
    if (AsciiUpper(char(unit)) != AsciiUpper(name[i])) return false;
  }
  return true;
}

// Appends the UTF-8 form of code point c.
void PutUtf8(char*& out, std::uint32_t c) {
  if (c < 0x80) {
    *out++ = char(c);
  } else if (c < 0x800) {
    *out++ = char(0xC0 | (c >> 6));
    *out++ = char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out++ = char(0xE0 | (c >> 12));
    *out++ = char(0x80 | ((c >> 6) & 0x3F));
    *out++ = char(0x80 | (c & 0x3F));
  } else {
    *out++ = char(0xF0 | (c >> 18));
    *out++ = char(0x80 | ((c >> 12) & 0x3F));
    *out++ = char(0x80 | ((c >> 6) & 0x3F));
    *out++ = char(0x80 | (c & 0x3F));
  }
}

// Writes the UTF-8 copy of a text value (up to its first NUL) into the text
// area and NUL-terminates it.
void CopyText(const std::uint8_t* base, const Node& node, char* out) {
  constexpr std::uint32_t kReplacement = 0xFFFD;  // for a lone surrogate
  std::size_t units = node.valueBytes / 2;
  for (std::size_t i = 0; i < units; ++i) {
    std::uint32_t unit = ReadWord(base + node.value + 2 * i);
    if (unit == 0) break;
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units) {
      std::uint32_t low = ReadWord(base + node.value + 2 * (i + 1));
      if (low >= 0xDC00 && low < 0xE000) {
        PutUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        ++i;
        continue;
      }
    }
    PutUtf8(out, unit >= 0xD800 && unit < 0xE000 ? kReplacement : unit);
  }
  *out = '\0';
}

char* TextCopyOf(std::uint8_t* base, std::size_t blockPart, const Node& node) {
  return reinterpret_cast<char*>(base + blockPart) + node.value / 2 * kTextAreaNumerator;
}

// Writes the text copies of node's subtree.
void CopyTexts(std::uint8_t* base, std::size_t blockPart, const Node& node, int depth) {
  // A version block is four levels deep; the bound only stops a damaged block
  // from recursing without end.
  constexpr int kMaxDepth = 16;
  if (depth > kMaxDepth) return;
  if (node.type == kTextValue) CopyText(base, node, TextCopyOf(base, blockPart, node));
  for (std::size_t child = node.children; child < node.end;) {
    auto next = ReadNode(base, child, node.end);
    if (!next) break;
    CopyTexts(base, blockPart, *next, depth + 1);
    child = Align4(next->end);
  }
}

std::filesystem::path ProgramFile() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error);
}

bool IsProgramFile(const char* file) {
  if (file == nullptr || *file == '\0') return false;
  std::error_code error;
  return std::filesystem::equivalent(file, ProgramFile(), error) && !error;
}

}  // namespace

DWORD GetModuleFileName(HINSTANCE, char* buf, DWORD size) {
  assert(buf != nullptr && size > 0);
  std::string name = ProgramFile().string();
  std::size_t n = std::min<std::size_t>(name.size(), size - 1);
  std::memcpy(buf, name.data(), n);
  buf[n] = '\0';
  return DWORD(n);
}

DWORD GetFileVersionInfoSize(const char* file, DWORD* handle) {
  if (handle != nullptr) *handle = 0;
  if (!IsProgramFile(file)) return 0;
  std::size_t rootLength = RootLength(ProgramBlock());
  return rootLength == 0 ? 0 : DWORD(BufferSize(rootLength));
}

BOOL GetFileVersionInfo(const char* file, DWORD, DWORD size, void* data) {
  if (data == nullptr || !IsProgramFile(file)) return FALSE;
  const auto& block = ProgramBlock();
  std::size_t rootLength = RootLength(block);
  if (rootLength == 0 || size < BufferSize(rootLength)) return FALSE;
  auto* base = static_cast<std::uint8_t*>(data);
  std::memset(base, 0, BufferSize(rootLength));
  std::memcpy(base, block.data(), rootLength);
  if (auto root = ReadNode(base, 0, rootLength)) CopyTexts(base, Align4(rootLength), *root, 0);
  return TRUE;
}

BOOL VerQueryValue(const void* block, const char* path, void** value, UINT* length) {
  if (block == nullptr || path == nullptr || value == nullptr) return FALSE;
  auto* base = static_cast<std::uint8_t*>(const_cast<void*>(block));
  std::size_t rootLength = ReadWord(base);
  auto node = ReadNode(base, 0, rootLength);
  if (!node) return FALSE;
  for (const char* p = path; *p != '\0';) {
    if (*p == '\\') {
      ++p;
      continue;
    }
    std::size_t n = std::strcspn(p, "\\");
    std::optional<Node> found;
    for (std::size_t child = node->children; child < node->end;) {
      auto next = ReadNode(base, child, node->end);
      if (!next) break;
      if (KeyMatches(base, *next, p, n)) {
        found = next;
        break;
      }
      child = Align4(next->end);
    }
    if (!found) return FALSE;
    node = found;
    p += n;
  }
  if (!node->valueValid) return FALSE;
  if (node->type == kTextValue) {
    char* text = TextCopyOf(base, Align4(rootLength), *node);
    *value = text;
    if (length != nullptr) *length = UINT(std::strlen(text) + 1);
  } else {
    *value = base + node->value;
    if (length != nullptr) *length = UINT(node->valueBytes);
  }
  return TRUE;
}

void SubstituteVersionBlockForTesting(const std::vector<std::uint8_t>* block) {
  if (block != nullptr) Substitute() = *block;
  else Substitute().reset();
}
