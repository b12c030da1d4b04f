// The version block's bytes: the 32-bit VS_VERSIONINFO layout, checked by an
// independent reader of that layout, and the program's own block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "tools/rc/ResourceScriptVersion.h"
#include "platform/resources/Resources.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Joins two bytes, low byte first: E4 04 reads as 0x04E4. The at() calls throw on an offset past
// the end, so a bad offset ends the test instead of reading foreign memory.
std::uint16_t Word(const Bytes& b, std::size_t at) { return std::uint16_t(b.at(at) | (b.at(at + 1) << 8)); }
std::uint32_t Dword(const Bytes& b, std::size_t at) { return Word(b, at) | (std::uint32_t(Word(b, at + 2)) << 16); }
// Rounds up to the next multiple of 4: 102 becomes 104, and 104 stays as it is.
std::size_t Align(std::size_t n) { return (n + 3) & ~std::size_t(3); }

// One structure as a reader of the layout sees it.
struct TNode {
  // Counted from the start of the whole block, not from the parent, since alignment is measured
  // from there.
  std::size_t offset = 0;
  // The length is in bytes and takes in the header, key, value and children. The value length is
  // in 16-bit units when type is 1 and in bytes when it is 0.
  std::uint16_t length = 0, valueLength = 0, type = 0;
  std::string key;  // ASCII keys only, as the program's are
  // The raw bytes as stored; for a text they include the closing NUL.
  Bytes value;
  std::vector<TNode> children;
};

// Reads the structure at offset, which must end exactly at its wLength and
// lie inside [offset, end). Faults are reported as test failures.
TNode Read(const Bytes& b, std::size_t offset, std::size_t end) {
  TNode n;
  n.offset = offset;
  EXPECT_EQ(offset % 4, 0u) << "structure not on a 32-bit boundary at " << offset;
  // The expectation above does not stop the function, so this check returns before the three
  // header words are read from beyond the end.
  if (offset + 6 > end) {
    ADD_FAILURE() << "header past the end at " << offset;
    return n;
  }
  n.length = Word(b, offset);
  n.valueLength = Word(b, offset + 2);
  n.type = Word(b, offset + 4);
  EXPECT_LE(offset + n.length, end) << "wLength runs past its parent at " << offset;
  EXPECT_TRUE(n.type == 0 || n.type == 1) << "wType " << n.type << " at " << offset;
  // A length that is too large has been reported by now; cutting it to the parent's end lets the
  // reading go on without leaving the parent.
  std::size_t stop = std::min(end, offset + n.length);
  std::size_t pos = offset + 6;
  // Collects 16-bit units until the NUL. The loop leaves pos on that NUL, which is why the next
  // step adds 2 before aligning.
  for (;; pos += 2) {
    if (pos + 2 > stop) {
      ADD_FAILURE() << "unterminated key at " << offset;
      return n;
    }
    std::uint16_t u = Word(b, pos);
    if (u == 0) break;
    EXPECT_LT(u, 0x80u);
    n.key += char(u);
  }
  // For "A" at 92 the NUL is at 100, so the content starts at Align(102) = 104. The check below
  // uses this aligned position, so a structure with neither value nor children must count the
  // padding after its key in its length.
  pos = Align(pos + 2);
  // A text counts its value in characters: "vé" with its NUL has value length 3 and takes 6 bytes.
  std::size_t valueBytes = n.type == 1 ? 2u * n.valueLength : n.valueLength;
  if (pos + valueBytes > stop) {
    ADD_FAILURE() << "value runs past wLength in \"" << n.key << "\"";
    return n;
  }
  n.value.assign(b.begin() + pos, b.begin() + pos + valueBytes);
  pos += valueBytes;
  // Padding that merely fills up to the next boundary is not taken for a child. In the small
  // block, "K" ends at 122 and the next child starts at 124; "Bb" ends at 138, and Align gives
  // 140, past the stop, so the loop ends.
  while (Align(pos) < stop) {
    // Padding between structures is zero.
    for (std::size_t p = pos; p < Align(pos); ++p) EXPECT_EQ(b[p], 0) << "padding at " << p;
    n.children.push_back(Read(b, Align(pos), stop));
    // The next sibling is found from the child's own length field, so a wrong length there upsets
    // what follows and is noticed.
    pos = n.children.back().offset + n.children.back().length;
    // A zero length would leave pos on the same child and repeat this loop without end.
    if (n.children.back().length == 0) return n;
  }
  EXPECT_EQ(pos, offset + n.length) << "wLength of \"" << n.key << "\" is not where its content ends";
  return n;
}

// Turns a text value into a narrow string. It keeps the low byte of each unit, which is enough for
// the ASCII texts that are compared here.
std::string TextValue(const TNode& n) {
  EXPECT_EQ(n.type, 1) << n.key;
  std::string s;
  for (std::size_t i = 0; i + 1 < n.value.size(); i += 2) {
    std::uint16_t u = Word(n.value, i);
    if (u == 0) {
      // The first NUL must be the last unit: in a value of 6 bytes it may stand at index 4 but not
      // at 2.
      EXPECT_EQ(i + 2, n.value.size()) << "text value of \"" << n.key << "\" has a NUL inside";
      break;
    }
    s += char(u);
  }
  if (n.value.size() >= 2) {
    EXPECT_EQ(Word(n.value, n.value.size() - 2), 0) << "no NUL in " << n.key;
  }
  return s;
}

// Checks the bytes against offsets worked out by hand and does not go through Read, so an error
// shared by the builder and the reader would still show. Fixed fields that are not set here are
// expected to be zero.
TEST(VersionBlock, SmallBlockHasTheExactLayout) {
  TFixedVersionInfo fixed;
  fixed.fileVersion[0] = 1;
  fixed.fileVersion[1] = 2;
  fixed.fileVersion[2] = 3;
  fixed.fileVersion[3] = 4;
  fixed.productVersion[0] = 5;
  fixed.productVersion[3] = 6;
  fixed.fileFlagsMask = 0x3F;
  fixed.fileFlags = 0x11;
  fixed.fileOS = 4;
  fixed.fileType = 1;
  fixed.fileSubtype = 7;
  // The members are kind, key, text, binary data and children. The text goes in as UTF-8: the two
  // bytes C3 A9 must come out as the single unit 0xE9.
  TVersionNode text{TVersionNode::Text, "K", "v\xC3\xA9", {}, {}};   // "vé"
  TVersionNode bin{TVersionNode::Binary, "Bb", "", {0xE4, 0x04}, {}};
  TVersionNode block{TVersionNode::Block, "A", "", {}, {text, bin}};
  Bytes b = BuildVersionBlock(fixed, {block});

  // Root: header 6, "VS_VERSION_INFO" and NUL 32, padding 2, fixed part 52.
  // Block "A" at 92: header 6, key 4, padding 2. Text at 104: header 6, key
  // 4, padding 2, "vé" and NUL 6 = 18 bytes, then 2 bytes of padding.
  // Binary at 124: header 6, key 6, value 2 = 14. So "A" is 46 long, and the
  // root 138: no structure counts the padding after its end.
  struct TWordAt {
    std::size_t at;
    std::uint16_t word;
  };
  const TWordAt expected[] = {
      {0, 138}, {2, 52}, {4, 0}, {6, 'V'}, {8, 'S'}, {10, '_'}, {34, 'O'}, {36, 0}, {38, 0},
      {40, 0x04BD}, {42, 0xFEEF}, {44, 0x0000}, {46, 0x0001},  // signature, struct version
      {48, 2}, {50, 1}, {52, 4}, {54, 3},                        // file version 1.2.3.4
      {56, 0}, {58, 5}, {60, 6}, {62, 0},                        // product version 5.0.0.6
      {64, 0x3F}, {68, 0x11}, {72, 4}, {76, 1}, {80, 7}, {84, 0}, {88, 0},
      {92, 46}, {94, 0}, {96, 1}, {98, 'A'}, {100, 0}, {102, 0},
      {104, 18}, {106, 3}, {108, 1}, {110, 'K'}, {112, 0}, {114, 0},
      {116, 'v'}, {118, 0xE9}, {120, 0}, {122, 0},
      {124, 14}, {126, 2}, {128, 0}, {130, 'B'}, {132, 'b'}, {134, 0}, {136, 0x04E4},
  };
  // Must be fatal: with a shorter block, Word would throw in the loop below.
  ASSERT_EQ(b.size(), 138u);
  for (const TWordAt& w : expected) EXPECT_EQ(Word(b, w.at), w.word) << "at byte " << w.at;
}

// Random trees of blocks and values survive a round trip through the reader.
TVersionNode RandomNode(std::mt19937& rng, int depth) {
  auto n = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto word = [&](int len) {
    std::string s;
    for (int i = 0; i < len; ++i) s += char('a' + n(0, 25));
    return s;
  };
  TVersionNode node;
  // Lengths from 0 to 9 give the empty key, and both odd and even lengths, so the value starts
  // with and without padding before it.
  node.key = word(n(0, 9));
  // Kind 0 is a block. From depth 3 on it is not drawn, which ends the recursion: blocks occur at
  // depths 0 to 2 and values at depth 3 at the deepest.
  int kind = depth >= 3 ? n(1, 2) : n(0, 2);
  if (kind == 0) {
    node.kind = TVersionNode::Block;
    for (int i = n(0, 4); i > 0; --i) node.children.push_back(RandomNode(rng, depth + 1));
  } else if (kind == 1) {
    node.kind = TVersionNode::Text;
    node.text = word(n(0, 11));
  } else {
    node.kind = TVersionNode::Binary;
    // Odd byte counts are included, so the structure after this one may need 1, 2 or 3 bytes of
    // padding.
    for (int i = n(0, 7); i > 0; --i) node.binary.push_back(std::uint8_t(n(0, 255)));
  }
  return node;
}

// Compares a tree given to the builder with what Read made of its bytes, node by node and in
// order.
void ExpectSame(const TVersionNode& want, const TNode& got) {
  EXPECT_EQ(got.key, want.key);
  switch (want.kind) {
    case TVersionNode::Block:
      EXPECT_EQ(got.type, 1);
      // A block has no value of its own, yet its type is 1 like that of a text.
      EXPECT_EQ(got.valueLength, 0);
      break;
    case TVersionNode::Text:
      // Counts characters plus the NUL. The random texts are letters a to z, so one byte of text
      // is one 16-bit unit.
      EXPECT_EQ(got.valueLength, want.text.size() + 1);
      EXPECT_EQ(TextValue(got), want.text);
      break;
    case TVersionNode::Binary:
      EXPECT_EQ(got.type, 0);
      EXPECT_EQ(got.value, want.binary);
      break;
  }
  // A failure here leaves this call alone, before the loop could index past the children that were
  // read; the test finds out through HasFailure.
  ASSERT_EQ(got.children.size(), want.children.size()) << want.key;
  for (std::size_t i = 0; i < want.children.size(); ++i) ExpectSame(want.children[i], got.children[i]);
}

TEST(VersionBlock, RandomTreesReadBackThroughTheLayout) {
  // The fixed seed gives the same trees on each run with the same standard library, so a reported
  // round can be repeated.
  std::mt19937 rng(20261222);
  for (int round = 0; round < 200; ++round) {
    std::vector<TVersionNode> top;
    for (int i = std::uniform_int_distribution<int>(0, 3)(rng); i > 0; --i) top.push_back(RandomNode(rng, 0));
    Bytes b = BuildVersionBlock(TFixedVersionInfo{}, top);
    TNode root = Read(b, 0, b.size());
    ASSERT_EQ(root.length, b.size());
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    ASSERT_EQ(root.children.size(), top.size());
    for (std::size_t i = 0; i < top.size(); ++i) ExpectSame(top[i], root.children[i]);
    // A fatal failure inside a helper does not end the test by itself. Stopping here keeps the
    // output to the first bad tree and adds its round number.
    if (HasFailure()) {
      ADD_FAILURE() << "round " << round;
      return;
    }
  }
}

// Gives the first child with this key, or null. The pointer goes into the node's own vector, so
// the node must outlive it.
const TNode* Child(const TNode& n, const std::string& key) {
  for (const TNode& c : n.children)
    if (c.key == key) return &c;
  return nullptr;
}

TEST(ProgramVersionBlock, FixedPartStringsAndTranslation) {
  const Bytes& b = VersionBlockRes();
  ASSERT_FALSE(b.empty());
  TNode root = Read(b, 0, b.size());
  // Read returns a partly filled node after a fault, so nothing below is worth comparing then.
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(root.length, b.size());
  EXPECT_EQ(root.key, "VS_VERSION_INFO");
  EXPECT_EQ(root.type, 0);
  ASSERT_EQ(root.valueLength, 52);
  const Bytes& f = root.value;
  // These 13 numbers of 4 bytes make up the 52 bytes asserted above. In the version numbers,
  // 0x00010000 is a high word of 1 and a low word of 0, that is 1.0.
  const std::uint32_t fixed[13] = {0xFEEF04BD, 0x00010000, 0x00010000, 0, 0x00010000, 0,
                                   0, 0x3F, 1, 1, 0, 0, 0};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(Dword(f, 4 * i), fixed[i]) << "fixed part DWORD " << i;

  ASSERT_EQ(root.children.size(), 2u);
  const TNode* sfi = Child(root, "StringFileInfo");
  ASSERT_NE(sfi, nullptr);
  ASSERT_EQ(sfi->children.size(), 1u);
  const TNode& table = sfi->children[0];
  EXPECT_EQ(table.key, "040904E4");
  const char* keys[] = {"CompanyName", "FileDescription", "FileVersion", "InternalName",
                        "LegalCopyright", "LegalTrademarks", "OriginalFilename",
                        "ProductName", "ProductVersion"};
  ASSERT_EQ(table.children.size(), std::size(keys));
  // Compared by index, so the order of the strings counts as well as their presence.
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    EXPECT_EQ(table.children[i].key, keys[i]);
    EXPECT_EQ(table.children[i].type, 1);
  }
  struct TValue {
    const char* key;
    const char* text;
  };
  const TValue given[] = {
      {"FileDescription", "Mivra for Windows"}, {"FileVersion", "1.0"},
      {"InternalName", "Mivra"},                {"OriginalFilename", "Mivra.EXE"},
      {"ProductName", "Mivra"},                 {"ProductVersion", "1.0"},
  };
  for (const TValue& v : given) EXPECT_EQ(TextValue(*Child(table, v.key)), v.text) << v.key;
  // Ours to choose, but they name the project.
  for (const char* k : {"CompanyName", "LegalCopyright", "LegalTrademarks"})
    EXPECT_NE(TextValue(*Child(table, k)).find("Mivra"), std::string::npos) << k;

  const TNode* vfi = Child(root, "VarFileInfo");
  ASSERT_NE(vfi, nullptr);
  ASSERT_EQ(vfi->children.size(), 1u);
  const TNode& tr = vfi->children[0];
  EXPECT_EQ(tr.key, "Translation");
  EXPECT_EQ(tr.type, 0);
  EXPECT_EQ(tr.valueLength, 4);
  // Code page first: read as one 32-bit number it names the string block.
  EXPECT_EQ(tr.value, (Bytes{0xE4, 0x04, 0x09, 0x04}));
  // Eight hex digits and the NUL. The bytes E4 04 09 04 read as 0x040904E4, which prints as
  // "040904E4".
  char name[9];
  std::snprintf(name, sizeof name, "%08X", unsigned(Dword(tr.value, 0)));
  EXPECT_EQ(std::string(name), table.key);
}

}  // namespace
