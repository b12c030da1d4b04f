// Builds the bytes of a version block in the 32-bit VS_VERSIONINFO layout
// from the tree that a VERSIONINFO statement of the resource script describes.
// resources/README.md gives the layout byte by byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The fixed part (VS_FIXEDFILEINFO), without its signature and structure
// version, which are constants. Versions are four 16-bit parts, most
// significant first.
struct TFixedVersionInfo {
  std::uint16_t fileVersion[4] = {0, 0, 0, 0};
  std::uint16_t productVersion[4] = {0, 0, 0, 0};
  std::uint32_t fileFlagsMask = 0;
  std::uint32_t fileFlags = 0;
  std::uint32_t fileOS = 0;
  std::uint32_t fileType = 0;
  std::uint32_t fileSubtype = 0;
};

// A BLOCK (no value, children) or a VALUE (text or binary, no children).
struct TVersionNode {
  enum Kind { Block, Text, Binary };
  Kind kind = Block;
  std::string key;                   // ASCII or UTF-8
  std::string text;                  // Text: UTF-8, stored as UTF-16
  std::vector<std::uint8_t> binary;  // Binary: stored as is
  std::vector<TVersionNode> children;
};

// The whole block: the root node "VS_VERSION_INFO" whose value is the fixed
// part and whose children are the top-level blocks given.
std::vector<std::uint8_t> BuildVersionBlock(const TFixedVersionInfo& fixed,
                                            const std::vector<TVersionNode>& children);
