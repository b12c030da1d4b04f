// The resource script parser on small scripts: what each statement yields,
// and that a malformed script is refused with the line of its fault.
#include "tools/rc/ResourceScript.h"

#include <gtest/gtest.h>

#include <QKeySequence>

#include "platform/types/VirtualKey.h"

namespace {

// The tests feed short scripts to the parser and look up, by resource id, what each statement left
// in the set. Scripts meant to succeed go through Parse, which reports the parser's error as a
// test failure but still returns the set, so the caller's own checks run too. Scripts meant to be
// refused call ParseResourceScript directly and compare the error's line and wording. One test
// leaves the parser aside and checks the virtual-key mapping on its own.
TResourceSet Parse(const std::string& text) {
  TResourceSet set;
  std::string error;
  EXPECT_TRUE(ParseResourceScript(text, set, error)) << error;
  return set;
}

TEST(ResourceScript, StringsTakeEscapesDefinesAndComments) {
  // The raw string keeps the backslashes, so the script's escapes are decoded by the parser and
  // not by the C++ compiler.
  TResourceSet set = Parse(R"(
    // a comment
    #define CM_ONE 7
    #define CM_TWO 0x10   /* sixteen,
                             over two lines */
    STRINGTABLE
    BEGIN
      CM_ONE, "tab\tbs\bquote\"back\\slash\\"
      CM_TWO  "no comma \x41"
      65535, ""
    END
  )");
  ASSERT_EQ(set.strings.size(), 3u);
  // Here the compiler decodes the same escapes, giving the characters the parser should have
  // produced.
  EXPECT_EQ(set.strings[7], "tab\tbs\bquote\"back\\slash\\");
  // CM_TWO is 0x10, so the entry is found under 16, and \x41 is the letter A. The comma after the
  // id is optional.
  EXPECT_EQ(set.strings[16], "no comma A");
  // The largest 16-bit id is accepted, and an empty string still counts as an entry, which the
  // size of 3 above confirms.
  EXPECT_EQ(set.strings[65535], "");
}

TEST(ResourceScript, MenuKeepsOrderFlagsAndNesting) {
  TResourceSet set = Parse(R"(
    5 MENU
    {
      POPUP "&A"
      {
        MENUITEM "&One\bCtrl+1", 11, CHECKED
        MENUITEM SEPARATOR
        POPUP "&Inner", GRAYED
        BEGIN
          MENUITEM "&Two", 12, GRAYED, CHECKED
        END
      }
      POPUP "&B" BEGIN END
    }
  )");
  // Checked before the lookup, so that a missing menu fails here and not on one of its fields.
  ASSERT_EQ(set.menus.count(5), 1u);
  const TMenuRes& m = set.menus[5];
  EXPECT_EQ(m.id, 5);
  ASSERT_EQ(m.popups.size(), 2u);
  const TMenuItemRes& a = m.popups[0];
  EXPECT_EQ(a.kind, TMenuItemRes::Popup);
  EXPECT_EQ(a.text, "&A");
  ASSERT_EQ(a.items.size(), 3u);
  EXPECT_EQ(a.items[0].kind, TMenuItemRes::Item);
  // The literal is split because a hex escape takes every hex digit that follows: unsplit, the C
  // of Ctrl would be read as part of \x08. The script's \b is that same character 8.
  EXPECT_EQ(a.items[0].text, "&One\x08" "Ctrl+1");
  EXPECT_EQ(a.items[0].id, 11);
  EXPECT_TRUE(a.items[0].checked);
  EXPECT_FALSE(a.items[0].grayed);
  EXPECT_EQ(a.items[1].kind, TMenuItemRes::Separator);
  // A separator has no command, so its id stays 0.
  EXPECT_EQ(a.items[1].id, 0);
  const TMenuItemRes& inner = a.items[2];
  EXPECT_EQ(inner.kind, TMenuItemRes::Popup);
  // A popup takes flags as well as an item does.
  EXPECT_TRUE(inner.grayed);
  ASSERT_EQ(inner.items.size(), 1u);
  // Flags add up: the second one written does not replace the first.
  EXPECT_TRUE(inner.items[0].grayed);
  EXPECT_TRUE(inner.items[0].checked);
  // An empty popup is legal, and braces and BEGIN/END may be mixed within one menu.
  EXPECT_TRUE(m.popups[1].items.empty());
}

TEST(ResourceScript, AcceleratorsDialogsAndFiles) {
  TResourceSet set = Parse(R"(
    9 ACCELERATORS
    BEGIN
      "Q", 1, VIRTKEY, CONTROL
      "7", 2, VIRTKEY, SHIFT, ALT, NOINVERT
      0x70, 3, VIRTKEY
    END
    4 BITMAP "images/a.xpm"
    4 ICON "images/b.xpm"
    30 DIALOG 1, -2, 300, 40
    STYLE WS_POPUP | DS_MODALFRAME
    CAPTION "Box"
    FONT 10, "Face"
    BEGIN
      CONTROL "t", -1, "STATIC", WS_CHILD | SS_CENTER | 0x100, 1, 2, 3, 4
    END
  )");
  const auto& acc = set.accelTables[9].entries;
  ASSERT_EQ(acc.size(), 3u);
  // A quoted key is stored as its character code, which for upper-case letters and digits equals
  // the virtual-key number.
  EXPECT_EQ(acc[0].key, 'Q');
  EXPECT_TRUE(acc[0].ctrl);
  EXPECT_FALSE(acc[0].shift || acc[0].alt || acc[0].noInvert);
  EXPECT_EQ(acc[1].key, '7');
  EXPECT_TRUE(acc[1].shift && acc[1].alt && acc[1].noInvert);
  EXPECT_FALSE(acc[1].ctrl);
  // An unquoted number is taken as the virtual key itself, with no flag but VIRTKEY needed.
  EXPECT_EQ(acc[2].key, 0x70);
  EXPECT_EQ(acc[2].command, 3);

  // The bitmap and the icon share id 4 without clashing, because ids need to be unique only within
  // one kind of resource.
  EXPECT_EQ(set.bitmapFiles[4], "images/a.xpm");
  EXPECT_EQ(set.iconFiles[4], "images/b.xpm");

  const TDialogRes& d = set.dialogs[30];
  EXPECT_EQ(d.id, 30);
  EXPECT_EQ(d.x, 1);
  // Coordinates keep their sign.
  EXPECT_EQ(d.y, -2);
  EXPECT_EQ(d.cx, 300);
  EXPECT_EQ(d.cy, 40);
  EXPECT_EQ(d.style, WS_POPUP | DS_MODALFRAME);
  EXPECT_EQ(d.caption, "Box");
  EXPECT_EQ(d.fontPoints, 10);
  EXPECT_EQ(d.fontName, "Face");
  ASSERT_EQ(d.items.size(), 1u);
  // The id stays a signed -1 and is not wrapped to 65535.
  EXPECT_EQ(d.items[0].id, -1);
  EXPECT_EQ(d.items[0].windowClass, "STATIC");
  // Nothing is implied: WS_VISIBLE was not written.
  EXPECT_EQ(d.items[0].style, WS_CHILD | SS_CENTER | 0x100u);
}

// A virtual key gives the key that Qt reports for it, named as Qt names
// keys: the numeric keypad's keys with the keypad modifier, the function
// keys and the navigation keys by their own names, never by the letter
// whose ASCII code the virtual-key number happens to be (VK_F1 is 0x70,
// "p").
TEST(ResourceScript, VirtualKeysAreTheKeysQtReports) {
  // The expected names are Qt's portable key texts. "Num+" is the keypad modifier, so "Num++" is
  // the keypad's plus key and "Num+0" its zero, distinct from the plain "0" of the main keyboard.
  const std::pair<int, const char*> cases[] = {
      {'A', "A"},           {'Z', "Z"},           {'0', "0"},         {'9', "9"},
      {0x70, "F1"},         {0x7B, "F12"},        {0x87, "F24"},      {0x60, "Num+0"},
      {0x69, "Num+9"},      {0x6B, "Num++"},      {0x6F, "Num+/"},    {0x21, "PgUp"},
      {0x22, "PgDown"},     {0x23, "End"},        {0x24, "Home"},     {0x25, "Left"},
      {0x28, "Down"},       {0x2D, "Ins"},        {0x2E, "Del"},      {0x08, "Backspace"},
      {0x09, "Tab"},        {0x0D, "Return"},     {0x1B, "Esc"},      {0x20, "Space"},
  };
  for (const auto& [vk, name] : cases) {
    const int key = QtKeyOfVirtualKey(vk);
    // The returned value holds key and modifier in one int, which QKeySequence turns into the full
    // name. Converting to std::string makes the comparison with the C string go by content and not
    // by address.
    EXPECT_EQ(QKeySequence(key).toString(QKeySequence::PortableText).toStdString(), name) << "virtual key " << vk;
  }
  // Numbers without a key give 0. Several sit just outside a valid range: 0x3A follows '9', 0x40
  // precedes 'A', 0x5B follows 'Z' and 0x88 follows F24, so a range check that is off by one shows
  // up here.
  for (int vk : {0x00, 0x01, 0x10, 0x11, 0x12, 0x3A, 0x40, 0x5B, 0x6C, 0x88, 0xBA, 0xDE, 0xFF})
    EXPECT_EQ(QtKeyOfVirtualKey(vk), 0) << "virtual key " << vk;
}

TEST(ResourceScript, WithoutVersionInfoTheBlockIsEmpty) {
  // Parse also checks that an empty string table is accepted.
  EXPECT_TRUE(Parse("STRINGTABLE BEGIN END").versionBlock.empty());
}

// One refused script with the place and wording of its error. Lines count from 1 and name where
// the parser met the fault, which may be later than the start of the statement.
struct TBadScript {
  const char* text;
  int line;
  const char* message;  // a part of the error
};

TEST(ResourceScript, MalformedScriptsAreRefusedWithTheirLine) {
  const TBadScript cases[] = {
      {"STRINGTABLE\nBEGIN\n1, \"a\n END", 3, "unterminated string"},
      {"STRINGTABLE BEGIN\n1, \"a\\q\"\nEND", 2, "unknown escape"},
      {"STRINGTABLE BEGIN\n1, \"\\x4\"\nEND", 2, "\\x"},
      {"STRINGTABLE BEGIN 1, \"a\"\n1, \"b\" END", 2, "defined twice"},
      {"STRINGTABLE BEGIN\n\n1 2 END", 3, "expected a string"},
      {"STRINGTABLE BEGIN 1, \"a\"", 1, "end of the script"},
      {"/* open\n\ncomment", 1, "unterminated comment"},
      {"\n\n1 MENU BEGIN MENUITEM \"x\", 2 END", 3, "POPUP"},
      {"1 MENU BEGIN\nPOPUP \"a\" BEGIN MENUITEM \"x\", 2, BOLD END END", 2, "unknown menu flag"},
      {"1 MENU BEGIN END\n1 MENU BEGIN END", 2, "menu 1 defined twice"},
      {"1 ACCELERATORS BEGIN\n\"c\", 5, VIRTKEY END", 2, "upper-case"},
      {"1 ACCELERATORS BEGIN\n\"AB\", 5, VIRTKEY END", 2, "upper-case"},
      {"1 ACCELERATORS BEGIN\n\"A\", 5, CONTROL END", 2, "without VIRTKEY"},
      {"1 ACCELERATORS BEGIN\n\"A\", 5, VIRTKEY, META END", 2, "unknown accelerator flag"},
      {"1 ACCELERATORS BEGIN\n0x10, 5, VIRTKEY END", 2, "virtual key 16 is not a key"},   // VK_SHIFT
      {"1 ACCELERATORS BEGIN\n0xBA, 5, VIRTKEY END", 2, "virtual key 186 is not a key"},  // VK_OEM_1
      {"1 ACCELERATORS BEGIN\n0x88, 5, VIRTKEY END", 2, "virtual key 136 is not a key"},  // past VK_F24
      {"\n2 DIALOG 1, 2, 3 BEGIN END", 2, "expected \",\""},
      {"2 DIALOG 1, 2, 3, 4\nSTYLE WS_NOSUCH\nBEGIN END", 2, "unknown name \"WS_NOSUCH\""},
      {"2 CURSOR \"x\"", 1, "unknown resource kind"},
      {"70000 BITMAP \"x\"", 1, "out of range"},
      {"1 VERSIONINFO BEGIN END\n\n2 VERSIONINFO BEGIN END", 3, "second VERSIONINFO"},
      {"1 VERSIONINFO BEGIN\nVALUE \"T\", 0x10000\nEND", 2, "16 bits"},
      {"1 VERSIONINFO\nFILEVERSION 1, 0, 0\nBEGIN END", 3, "expected \",\""},
      {"#define A 1\n#define A 2", 2, "defined twice"},
      {"1 BITMAP 12abc", 1, "bad number"},
      {"\n @", 2, "unexpected character"},
  };
  for (const TBadScript& c : cases) {
    // A fresh set for each case, so a "defined twice" error can come only from the script's own
    // text.
    TResourceSet set;
    std::string error;
    EXPECT_FALSE(ParseResourceScript(c.text, set, error)) << c.text;
    std::string line = "line " + std::to_string(c.line) + ": ";
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(error.rfind(line, 0), 0u) << c.text << "\n  gave: " << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.text << "\n  gave: " << error;
  }
}

}  // namespace
