// The program's own resources as the rest of the program looks them up:
// string table, menus, accelerator tables and the About dialog template.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/resources/Resources.h"

namespace {

// A string's resource number and the exact bytes it must hold.
struct TStringCase {
  int id;
  const char* text;
};

// The complete table: the test below also compares the number of entries, so a string added to or
// taken from the program's resources needs the same change here. A number listed twice would upset
// that comparison.
const TStringCase kStrings[] = {
    {101, "About Mivra"},
    {102, "Goto Previous Difference"},
    {103, "Goto Next Difference"},
    {105, "Goto Last Difference"},
    {106, "Goto First Difference"},
    {107, "Display the table of contents for the help system"},
    {202, "Toggles tool bar hint mode"},
    {203, "Toggles tool bar position"},
    {1000, "Toggles display of tool bar"},
    {24310, "Exits Mivra"},
    {24332, "Opens a set of files to compare"},
    {24339, "Close Files in Window"},
    {24361, "Cascades open windows"},
    {24362, "Tiles open windows"},
    {24364, "Arranges iconic windows along bottom"},
    {24365, "Closes all open windows"},
    {32000, "Toggles display of status bar"},
    {61440, "Changes the size of the window"},
    {61456, "Moves the window to another position"},
    {61472, "Reduces the window to an icon"},
    {61488, "Enlarges the window to it maximum size"},
    {61504, "Switches to next window"},
    {61536, "Closes the window"},
    {61728, "Restores the window to its previous size"},
    {61744, "Opens task list"},
    {32550, "(Untitled)"},
    {32551, "Unable to read file %s from disk."},
    {32554, "Text files (*.TXT)|*.TXT|AllFiles (*.*)|*.*|"},
    {32530, "EXT|CAPS|NUM|SCRL|OVR|REC"},
};

// The first loop shows that each listed string is present; the equal count then shows that there
// is no other one in the range searched.
TEST(StringTable, HoldsExactlyTheProgramsStrings) {
  for (const TStringCase& c : kStrings) {
    const std::string* s = FindStringRes(c.id);
    ASSERT_NE(s, nullptr) << c.id;
    EXPECT_EQ(*s, c.text) << c.id;
  }
  int count = 0;
  // Runs from one below to one above the 16-bit numbers 0 to 65535, so a lookup that wrapped at
  // either end would be counted twice.
  for (int id = -1; id <= 0x10000; ++id) count += FindStringRes(id) != nullptr;
  EXPECT_EQ(count, int(std::size(kStrings))) << "the table has strings not listed here";
  // Items without a hint of their own: popups, separators, MDI child list.
  for (int id : {0, 32002, 32010, 24323, 32540}) EXPECT_EQ(FindStringRes(id), nullptr) << id;
}

// The size passed in includes the NUL and the result leaves it out: with room for 11, "About
// Mivra" is cut to 10 characters and the result is 10.
TEST(StringTable, LoadStringCopiesCutsAndTerminates) {
  struct TCase {
    UINT id;
    int max;
    const char* buf;  // what the buffer then holds
    int result;
  };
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
    // The filling makes an untouched buffer visible: where the result is 0, the cases still expect
    // a NUL in the first byte.
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(LoadString(nullptr, c.id, buf, c.max), c.result) << c.id << "/" << c.max;
    EXPECT_STREQ(buf, c.buf) << c.id << "/" << c.max;
  }
  // With a size of 0 there is no room even for the NUL, so nothing may be written.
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

// Writes one line per item and then the item's own children, indented two spaces further.
// Comparing whole menus as text covers order, nesting and flags at once, and a failure shows the
// line that differs.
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
    // Done for items of each kind, so children under a plain item or a separator would appear as
    // unexpected lines.
    DumpItems(it.items, indent + "  ", out);
  }
}

// A missing menu gives a text that matches no expected dump, so the comparison fails without a
// null pointer being followed.
std::string DumpMenu(int id) {
  const TMenuRes* m = FindMenuRes(id);
  if (!m) return "no menu";
  EXPECT_EQ(m->id, id);
  std::string out;
  DumpItems(m->popups, "", out);
  return out;
}

// These are the states in the resource, not those of the running program: Flyover Hints is checked
// here, while FrameStartTest.cpp expects it unchecked after the start.
TEST(Menus, FrameMenu) {
  EXPECT_EQ(DumpMenu(122),
            "[&File]\n"
            "  24332 &Open Files...|Ctrl+O\n"
            "  24339 &Close Files|Ctrl+C grayed\n"
            "  ----\n"
            "  24310 E&xit|Ctrl+X\n"
            "[&View]\n"
            "  32000 &Status bar checked\n"
            "  1000 &Toolbar checked\n"
            "  ----\n"
            "  202 &Flyover Hints checked\n"
            "[&Help]\n"
            "  101 &About...\n"
            "  107 &Contents\n");
}

TEST(Menus, ComparisonWindowMenu) {
  EXPECT_EQ(DumpMenu(121),
            "[&Difference]\n"
            "  103 &Next|Ctrl+N\n"
            "  102 &Previous|Ctrl+P\n"
            "  106 &First|Ctrl+F\n"
            "  105 &Last|Ctrl+L\n"
            "[&Window]\n"
            "  24361 &Cascade\n"
            "  24362 &Tile\n"
            "  24364 Arrange &Icons\n"
            "  24365 C&lose All\n");
}

TEST(Menus, ShortcutTextFollowsTheByte08) {
  const TMenuItemRes& open = FindMenuRes(122)->popups.at(0).items.at(0);
  // The literal is split because a hex escape takes in every hex digit that follows: unsplit, the
  // C of "Ctrl" would become part of the number.
  EXPECT_EQ(open.text, std::string("&Open Files...\x08" "Ctrl+O"));
}

// Writes one line per entry, in table order, with the modifiers in the fixed order Ctrl, Shift,
// Alt. The key code is printed as a character, which reads well for the letter keys used here.
std::string DumpAccels(int id) {
  const TAccelTableRes* t = FindAccelTableRes(id);
  if (!t) return "no table";
  EXPECT_EQ(t->id, id);
  std::string out;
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

// The order of the entries is part of the comparison, and so is the noinvert mark, which two
// entries of the first table carry and the second table lacks.
TEST(Accelerators, FrameAndComparisonTables) {
  EXPECT_EQ(DumpAccels(100),
            "Ctrl+O 24332\n"
            "Ctrl+C 24339 noinvert\n"
            "Ctrl+X 24310 noinvert\n");
  EXPECT_EQ(DumpAccels(121),
            "Ctrl+N 103\n"
            "Ctrl+P 102\n"
            "Ctrl+F 106\n"
            "Ctrl+L 105\n");
}

TEST(Dialogs, AboutBoxTemplate) {
  const TDialogRes* d = FindDialogRes(22000);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->id, 22000);
  EXPECT_EQ(d->x, 12);
  EXPECT_EQ(d->y, 17);
  EXPECT_EQ(d->cx, 253);
  EXPECT_EQ(d->cy, 149);
  // Compared as a whole number, so a surplus style bit fails just as a missing one does.
  EXPECT_EQ(d->style, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
  EXPECT_EQ(d->caption, "About Mivra");
  EXPECT_EQ(d->fontName, "MS Sans Serif");
  EXPECT_EQ(d->fontPoints, 8);

  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  // The columns are class, id, text, x, y, width, height and style. Two controls share the id -1,
  // so the controls are matched by position and not by id. The text "133" of the SS_ICON control
  // is the number of the icon to show.
  const TDialogItemRes expected[] = {
      {"STATIC", 22001, "Version ", 102, 15, 147, 8, kChild | WS_GROUP | SS_CENTER | SS_NOPREFIX},
      {"STATIC", -1, "Windows Visual file comparison utility", 102, 4, 147, 8,
       kChild | WS_GROUP | SS_CENTER | SS_NOPREFIX},
      {"STATIC", 22002, "", 83, 28, 164, 17, kChild | WS_GROUP | SS_CENTER | SS_NOPREFIX},
      {"STATIC", -1, "133", 82, 4, 16, 16, kChild | SS_ICON},
      {"BUTTON", 1, "OK", 108, 131, 28, 12, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
      {"STATIC", 22004, "", 1, 1, 76, 121, kChild | WS_GROUP | SS_LEFT},
      {"STATIC", 22005, "Distributed by", 83, 49, 164, 10, kChild | WS_GROUP | SS_CENTER},
  };
  // Must be fatal, as the loop below indexes both lists with the same number.
  ASSERT_EQ(d->items.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const TDialogItemRes& want = expected[i];
    const TDialogItemRes& got = d->items[i];
    SCOPED_TRACE("control " + std::to_string(i));
    EXPECT_EQ(got.windowClass, want.windowClass);
    EXPECT_EQ(got.id, want.id);
    // The notice is a placeholder that the box replaces at set-up.
    if (want.id != 22002) {
      EXPECT_EQ(got.text, want.text);
    }
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.cx, want.cx);
    EXPECT_EQ(got.cy, want.cy);
    EXPECT_EQ(got.style, want.style) << std::hex << got.style << " vs " << want.style;
  }
}

// Numbers are separate for each kind of resource. Several of these exist as another kind: 100 is
// an accelerator table but no menu, 133 an icon but no bitmap, 2001 a bitmap but no icon.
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
