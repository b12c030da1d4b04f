// The program's own resources as the rest of the program looks them up:
// string table, menus, accelerator tables, images and the About dialog
// template, each served exactly as resources/mivra.rc writes it (read here
// with the resource compiler's parser), and the lookups' own behaviour.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/resources/Resources.h"
#include "tools/rc/ResourceScript.h"

namespace {

// The script the program is built from, parsed once.
const TResourceSet& Script() {
  // The set is parsed at the first call and kept for the whole run. A script that cannot be read
  // or parsed fails the test that made that call; later tests get the set as it was left, without
  // a second report. ADD_FAILURE is used because a fatal assertion cannot return from a function
  // that has a result.
  static const TResourceSet script = [] {
    std::ifstream in(MIVRA_RESOURCE_SCRIPT, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    TResourceSet set;
    std::string error;
    if (!in) ADD_FAILURE() << "cannot read " << MIVRA_RESOURCE_SCRIPT;
    else if (!ParseResourceScript(text.str(), set, error)) ADD_FAILURE() << MIVRA_RESOURCE_SCRIPT << ": " << error;
    return set;
  }();
  return script;
}

// How many numbers from -1 to 65536 find something: the lookups serve no
// resource that the script does not write.
template <typename Found>
int CountFound(Found found) {
  int count = 0;
  // Both ends are included, so -1 and 65536, the numbers just outside the unsigned 16-bit range,
  // are tried as well. Each hit adds 1.
  for (int id = -1; id <= 0x10000; ++id) count += found(id);
  return count;
}

TEST(StringTable, HoldsExactlyTheScriptsStrings) {
  // An empty table would let the loop below pass without checking anything.
  ASSERT_FALSE(Script().strings.empty());
  for (const auto& [id, text] : Script().strings) {
    const std::string* s = FindStringRes(id);
    ASSERT_NE(s, nullptr) << id;
    EXPECT_EQ(*s, text) << id;
  }
  // The loop has found every number of the script, so an equal count means that no other number in
  // the range finds a string.
  EXPECT_EQ(CountFound([](int id) { return FindStringRes(id) != nullptr; }), int(Script().strings.size()));
  // Items without a hint of their own: popups, separators, MDI child list.
  for (int id : {0, 32002, 32010, 24323, 32540}) EXPECT_EQ(FindStringRes(id), nullptr) << id;
}

TEST(StringTable, LoadStringCopiesCutsAndTerminates) {
  struct TCase {
    UINT id;
    int max;
    const char* buf;  // what the buffer then holds
    int result;
  };
  // The result counts the characters copied without the NUL, while max includes it. The text has
  // 11 characters: a max of 12 takes it whole, 11 leaves room for 10, and 1 leaves room for the
  // NUL alone.
  const TCase cases[] = {
      {101, 128, "About Mivra", 11},
      {101, 12, "About Mivra", 11},  // just fits, with its NUL
      {101, 11, "About Miv" "r", 10},
      {101, 2, "A", 1},
      {101, 1, "", 0},
      {999, 128, "", 0},       // no such string
      {0x1F000, 128, "", 0},   // beyond any resource number
  };
  for (const TCase& c : cases) {
    char buf[130];
    // The fill leaves no NUL in the buffer, so the cases that expect an empty string pass only if
    // LoadString writes one itself.
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(LoadString(nullptr, c.id, buf, c.max), c.result) << c.id << "/" << c.max;
    EXPECT_STREQ(buf, c.buf) << c.id << "/" << c.max;
  }
  char untouched[4] = "abc";
  EXPECT_EQ(LoadString(nullptr, 101, untouched, 0), 0);
  EXPECT_STREQ(untouched, "abc");
}

// "&Open Files...\bCtrl+O" reads back as "&Open Files...|Ctrl+O".
std::string Readable(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\b' ? std::string("|") : std::string(1, c);
  return out;
}

// Writes one line per item and then, two spaces further in, the items below it, to any depth. A
// popup is written by its text in brackets and a command by its number and text, so order, nesting
// and marks all take part when two dumps are compared.
void DumpItems(const std::vector<TMenuItemRes>& items, const std::string& indent, std::string& out) {
  for (const TMenuItemRes& it : items) {
    out += indent;
    switch (it.kind) {
      case TMenuItemRes::Separator: out += "----"; break;
      case TMenuItemRes::Popup: out += "[" + Readable(it.text) + "]"; break;
      case TMenuItemRes::Item: out += std::to_string(it.id) + " " + Readable(it.text); break;
    }
    if (it.checked) out += " checked";
    if (it.grayed) out += " grayed";
    out += "\n";
    DumpItems(it.items, indent + "  ", out);
  }
}

std::string DumpMenu(const TMenuRes* m) {
  // A failed lookup becomes a text of its own, so the comparison fails with both dumps printed
  // instead of following a null pointer.
  if (!m) return "no menu";
  std::string out = "menu " + std::to_string(m->id) + "\n";
  DumpItems(m->popups, "", out);
  return out;
}

TEST(Menus, AreTheScriptsMenus) {
  ASSERT_EQ(Script().menus.size(), 2u) << "the frame's and the comparison window's";
  for (const auto& [id, menu] : Script().menus) EXPECT_EQ(DumpMenu(FindMenuRes(id)), DumpMenu(&menu));
  EXPECT_EQ(CountFound([](int id) { return FindMenuRes(id) != nullptr; }), int(Script().menus.size()));
}

TEST(Menus, ShortcutTextFollowsTheByte08) {
  const TMenuItemRes& open = FindMenuRes(122)->popups.at(0).items.at(0);
  // The literal is split because a hex escape takes in every hex digit that follows: joined up,
  // the C of Ctrl would belong to the escape, giving the value 0x8C.
  EXPECT_EQ(open.text, std::string("&Open Files...\x08" "Ctrl+O"));
}

// Writes one line per entry in table order, with the modifiers in the fixed order Ctrl, Shift,
// Alt. An entry for Ctrl+O with command 24332 gives "Ctrl+O 24332".
std::string DumpAccels(const TAccelTableRes* t) {
  if (!t) return "no table";
  std::string out = "table " + std::to_string(t->id) + "\n";
  for (const TAccelRes& a : t->entries) {
    if (a.ctrl) out += "Ctrl+";
    if (a.shift) out += "Shift+";
    if (a.alt) out += "Alt+";
    out += char(a.key);
    out += " " + std::to_string(a.command);
    if (a.noInvert) out += " noinvert";
    out += "\n";
  }
  return out;
}

TEST(Accelerators, AreTheScriptsTables) {
  ASSERT_EQ(Script().accelTables.size(), 2u) << "the frame's and the comparison window's";
  for (const auto& [id, table] : Script().accelTables)
    EXPECT_EQ(DumpAccels(FindAccelTableRes(id)), DumpAccels(&table));
  EXPECT_EQ(CountFound([](int id) { return FindAccelTableRes(id) != nullptr; }),
            int(Script().accelTables.size()));
}

// An image is served under the root of the embedded images, by the name the
// script gives it.
TEST(Images, AreTheScriptsFiles) {
  ASSERT_FALSE(Script().bitmapFiles.empty());
  ASSERT_FALSE(Script().iconFiles.empty());
  for (const auto& [id, file] : Script().bitmapFiles) EXPECT_EQ(FindBitmapResPath(id), ":/mivra/" + file) << id;
  for (const auto& [id, file] : Script().iconFiles) EXPECT_EQ(FindIconResPath(id), ":/mivra/" + file) << id;
  // These two lookups report an unknown number by an empty path, not by a null pointer.
  EXPECT_EQ(CountFound([](int id) { return !FindBitmapResPath(id).empty(); }), int(Script().bitmapFiles.size()));
  EXPECT_EQ(CountFound([](int id) { return !FindIconResPath(id).empty(); }), int(Script().iconFiles.size()));
}

TEST(Dialogs, AreTheScriptsTemplates) {
  ASSERT_EQ(Script().dialogs.size(), 1u) << "the About box's";
  for (const auto& [id, want] : Script().dialogs) {
    const TDialogRes* d = FindDialogRes(id);
    ASSERT_NE(d, nullptr) << id;
    EXPECT_EQ(d->id, id);
    EXPECT_EQ(d->x, want.x);
    EXPECT_EQ(d->y, want.y);
    EXPECT_EQ(d->cx, want.cx);
    EXPECT_EQ(d->cy, want.cy);
    EXPECT_EQ(d->style, want.style) << std::hex << d->style << " vs " << want.style;
    EXPECT_EQ(d->caption, want.caption);
    EXPECT_EQ(d->fontName, want.fontName);
    EXPECT_EQ(d->fontPoints, want.fontPoints);
    // The loop indexes both lists by the script's count, so a different length has to end the test
    // here.
    ASSERT_EQ(d->items.size(), want.items.size());
    for (std::size_t i = 0; i < want.items.size(); ++i) {
      const TDialogItemRes& w = want.items[i];
      const TDialogItemRes& got = d->items[i];
      SCOPED_TRACE("control " + std::to_string(i));
      EXPECT_EQ(got.windowClass, w.windowClass);
      EXPECT_EQ(got.id, w.id);
      EXPECT_EQ(got.text, w.text);
      EXPECT_EQ(got.x, w.x);
      EXPECT_EQ(got.y, w.y);
      EXPECT_EQ(got.cx, w.cx);
      EXPECT_EQ(got.cy, w.cy);
      EXPECT_EQ(got.style, w.style) << std::hex << got.style << " vs " << w.style;
    }
  }
  EXPECT_EQ(CountFound([](int id) { return FindDialogRes(id) != nullptr; }), int(Script().dialogs.size()));
}

// Each kind of resource has its own numbers: 122 is a menu, 133 an icon and 2001 a bitmap, and the
// lookup for another kind must not find them.
TEST(Lookups, UnknownNumbersFindNothing) {
  EXPECT_EQ(FindMenuRes(100), nullptr);
  EXPECT_EQ(FindAccelTableRes(122), nullptr);
  EXPECT_EQ(FindDialogRes(1), nullptr);
  EXPECT_EQ(FindBitmapResPath(107), "");
  EXPECT_EQ(FindBitmapResPath(133), "");
  EXPECT_EQ(FindIconResPath(2001), "");
  EXPECT_EQ(FindIconResPath(134), "");
}

}  // namespace
