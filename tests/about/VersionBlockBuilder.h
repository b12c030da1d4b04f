// Builds version blocks in the 32-bit VS_VERSIONINFO layout for tests: each
// node is wLength, wValueLength, wType, a UTF-16 key with its NUL, padding to
// 4 bytes, the value, padding, and the child nodes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testblock {

struct VersionNode {
  std::u16string key;
  std::uint16_t type = 0;                 // 1: text, 0: binary
  std::vector<std::uint8_t> value;        // raw bytes of the value
  std::uint16_t valueLength = 0;          // as stored: UTF-16 units for text
  std::vector<VersionNode> children;
};

inline void PutWord(std::vector<std::uint8_t>& out, std::uint16_t w) {
  out.push_back(std::uint8_t(w));
  out.push_back(std::uint8_t(w >> 8));
}

inline void Pad4(std::vector<std::uint8_t>& out) {
  while (out.size() % 4 != 0) out.push_back(0);
}

// Appends node at the end of out, which must be 4-byte aligned.
inline void Serialize(const VersionNode& node, std::vector<std::uint8_t>& out) {
  std::size_t start = out.size();
  PutWord(out, 0);
  PutWord(out, node.valueLength);
  PutWord(out, node.type);
  for (char16_t c : node.key) PutWord(out, std::uint16_t(c));
  PutWord(out, 0);
  Pad4(out);
  out.insert(out.end(), node.value.begin(), node.value.end());
  for (const auto& child : node.children) {
    Pad4(out);
    Serialize(child, out);
  }
  std::size_t length = out.size() - start;
  out[start] = std::uint8_t(length);
  out[start + 1] = std::uint8_t(length >> 8);
}

inline std::vector<std::uint8_t> Bytes(const VersionNode& root) {
  std::vector<std::uint8_t> out;
  Serialize(root, out);
  return out;
}

inline VersionNode Text(std::u16string key, std::u16string text) {
  VersionNode node{std::move(key), 1, {}, 0, {}};
  for (char16_t c : text) PutWord(node.value, std::uint16_t(c));
  PutWord(node.value, 0);
  node.valueLength = std::uint16_t(text.size() + 1);
  return node;
}

inline VersionNode Binary(std::u16string key, std::vector<std::uint8_t> bytes) {
  auto size = std::uint16_t(bytes.size());
  return VersionNode{std::move(key), 0, std::move(bytes), size, {}};
}

inline VersionNode Group(std::u16string key, std::vector<VersionNode> children) {
  return VersionNode{std::move(key), 1, {}, 0, std::move(children)};
}

// A whole block: fixed part, one string table under tableKey with the given
// strings, and a translation entry stored as the given four bytes.
inline std::vector<std::uint8_t> Block(std::u16string tableKey,
                                       std::vector<VersionNode> strings,
                                       std::vector<std::uint8_t> translation) {
  // VS_FIXEDFILEINFO is 52 bytes and starts with its signature 0xFEEF04BD.
  std::vector<std::uint8_t> fixed(52, 0);
  fixed[0] = 0xBD;
  fixed[1] = 0x04;
  fixed[2] = 0xEF;
  fixed[3] = 0xFE;
  VersionNode root = Binary(u"VS_VERSION_INFO", fixed);
  root.children.push_back(
      Group(u"StringFileInfo", {Group(std::move(tableKey), std::move(strings))}));
  root.children.push_back(
      Group(u"VarFileInfo", {Binary(u"Translation", std::move(translation))}));
  return Bytes(root);
}

}  // namespace testblock
