// The bodies of the numbered resources: menus, accelerator tables, dialogs
// and the version block's tree.
#include <cctype>
#include <utility>

#include "platform/types/VirtualKey.h"
#include "platform/types/WinTypes.h"
#include "tools/rc/ScriptParser.h"

// Reads flags in any order, and a repeated one changes nothing. A comma commits to a flag, so a
// trailing comma is a fault.
void TParser::MenuFlags(TMenuItemRes& item) {
  while (Peek().type == TToken::Comma) {
    Next();
    const TToken& f = Expect(TToken::Word, "GRAYED or CHECKED");
    if (f.text == "GRAYED") item.grayed = true;
    else if (f.text == "CHECKED") item.checked = true;
    else Fail(f.line, "unknown menu flag \"" + f.text + "\"");
  }
}

TMenuItemRes TParser::Popup() {
  ExpectWord("POPUP");
  TMenuItemRes popup;
  popup.kind = TMenuItemRes::Popup;
  popup.text = String();
  MenuFlags(popup);
  Expect(TToken::Begin, "BEGIN");
  while (Peek().type != TToken::End) {
    // Only peeked at, because the nested call expects the POPUP word itself. That call also
    // consumes its own END, so the END this loop sees is the one of this level.
    if (PeekWord("POPUP")) {
      popup.items.push_back(Popup());
      continue;
    }
    ExpectWord("MENUITEM");
    TMenuItemRes item;
    // Only the bare word makes a separator; the quoted string "SEPARATOR" is a different token
    // type and becomes an ordinary label.
    if (PeekWord("SEPARATOR")) {
      Next();
      item.kind = TMenuItemRes::Separator;
    } else {
      item.text = String();
      Comma();
      item.id = Id();
      MenuFlags(item);
    }
    popup.items.push_back(std::move(item));
  }
  Next();
  return popup;
}

// Only popups may stand at the top level, since Popup fails on a MENUITEM there. The menu is built
// locally and stored after its END, so a fault inside leaves no half-read menu in out_.
void TParser::Menu(int id) {
  TMenuRes menu;
  menu.id = id;
  Expect(TToken::Begin, "BEGIN");
  while (Peek().type != TToken::End) menu.popups.push_back(Popup());
  Next();
  out_.menus[id] = std::move(menu);
}

void TParser::Accelerators(int id) {
  TAccelTableRes table;
  table.id = id;
  Expect(TToken::Begin, "BEGIN");
  while (Peek().type != TToken::End) table.entries.push_back(Accelerator());
  Next();
  out_.accelTables[id] = std::move(table);
}

// One entry: its key, as a one-character string or a virtual-key number
// that names a key the program can bind (VirtualKey.h, the same table the
// program matches key presses with), its command, and its flags.
TAccelRes TParser::Accelerator() {
  const int line = Peek().line;
  TAccelRes a;
  if (Peek().type == TToken::String) {
    const std::string key = Next().text;
    // The cast matters: passing a negative char to isupper or isdigit is undefined behaviour.
    const bool ok = key.size() == 1 && (std::isupper(static_cast<unsigned char>(key[0])) ||
                                        std::isdigit(static_cast<unsigned char>(key[0])));
    if (!ok) Fail(line, "a key is one upper-case letter or digit");
    // For upper-case letters and digits the virtual-key number equals the character code, so "C"
    // gives 67.
    a.key = key[0];
  } else {
    a.key = Word16();
    if (!QtKeyOfVirtualKey(a.key)) Fail(line, "virtual key " + std::to_string(a.key) + " is not a key that can be bound");
  }
  Comma();
  a.command = Id();
  // Noted here and tested after the loop, because VIRTKEY may stand anywhere among the flags.
  bool virtkey = false;
  while (Peek().type == TToken::Comma) {
    Next();
    const TToken& f = Expect(TToken::Word, "an accelerator flag");
    if (f.text == "VIRTKEY") virtkey = true;
    else if (f.text == "CONTROL") a.ctrl = true;
    else if (f.text == "SHIFT") a.shift = true;
    else if (f.text == "ALT") a.alt = true;
    else if (f.text == "NOINVERT") a.noInvert = true;
    else Fail(f.line, "unknown accelerator flag \"" + f.text + "\"");
  }
  // Character accelerators (without VIRTKEY) are not supported: every
  // key is a virtual key.
  if (!virtkey) Fail(line, "accelerator without VIRTKEY");
  return a;
}

void TParser::Dialog(int id) {
  TDialogRes d;
  d.id = id;
  d.x = Int();
  Comma();
  d.y = Int();
  Comma();
  d.cx = Int();
  Comma();
  d.cy = Int();
  // The clauses may come in any order or be left out, and a repeated one replaces the earlier
  // value. Any other token ends the loop and must then be BEGIN.
  for (;;) {
    if (PeekWord("STYLE")) {
      Next();
      d.style = DWORD(Int());
    } else if (PeekWord("CAPTION")) {
      Next();
      d.caption = String();
    } else if (PeekWord("FONT")) {
      Next();
      d.fontPoints = Int();
      Comma();
      d.fontName = String();
    } else {
      break;
    }
  }
  Expect(TToken::Begin, "BEGIN");
  while (Peek().type != TToken::End) d.items.push_back(DialogControl());
  Next();
  out_.dialogs[id] = std::move(d);
}

// CONTROL "text", id, "class", styles, x, y, cx, cy: the styles exactly as
// written.
TDialogItemRes TParser::DialogControl() {
  // Each field is read in its own statement because the readers consume tokens: the order of these
  // lines is the order in the script.
  ExpectWord("CONTROL");
  TDialogItemRes c;
  c.text = String();
  Comma();
  // Id lets a control have the number -1, meaning none.
  c.id = Id();
  Comma();
  c.windowClass = String();
  Comma();
  c.style = DWORD(Int());
  Comma();
  c.x = Int();
  Comma();
  c.y = Int();
  Comma();
  c.cx = Int();
  Comma();
  c.cy = Int();
  return c;
}

// Takes exactly four parts. With "1, 2" the third pass fails for want of a comma; with five, the
// comma after the fourth is left over and VersionInfo fails on it when it expects BEGIN.
void TParser::VersionParts(std::uint16_t (&parts)[4]) {
  for (int i = 0; i < 4; ++i) {
    if (i) Comma();
    parts[i] = Word16();
  }
}

void TParser::VersionInfo() {
  for (;;) {
    // PeekWord compares the whole word, so FILEFLAGS and FILEFLAGSMASK cannot be confused whatever
    // the order of the tests. Omitted clauses keep their zero defaults.
    if (PeekWord("FILEVERSION")) Next(), VersionParts(fixed_.fileVersion);
    else if (PeekWord("PRODUCTVERSION")) Next(), VersionParts(fixed_.productVersion);
    else if (PeekWord("FILEFLAGSMASK")) Next(), fixed_.fileFlagsMask = DWORD(Int());
    else if (PeekWord("FILEFLAGS")) Next(), fixed_.fileFlags = DWORD(Int());
    else if (PeekWord("FILEOS")) Next(), fixed_.fileOS = DWORD(Int());
    else if (PeekWord("FILETYPE")) Next(), fixed_.fileType = DWORD(Int());
    else if (PeekWord("FILESUBTYPE")) Next(), fixed_.fileSubtype = DWORD(Int());
    else break;
  }
  versionChildren_ = VersionChildren();
}

// Reads one BEGIN ... END level and calls itself for a nested BLOCK, so the depth of the tree
// follows the script.
std::vector<TVersionNode> TParser::VersionChildren() {
  std::vector<TVersionNode> children;
  Expect(TToken::Begin, "BEGIN");
  while (Peek().type != TToken::End) {
    TVersionNode node;
    if (PeekWord("BLOCK")) {
      Next();
      node.kind = TVersionNode::Block;
      node.key = String();
      node.children = VersionChildren();
    } else {
      ExpectWord("VALUE");
      node.key = String();
      Comma();
      // The first token after the comma fixes the kind for the whole value; text and words cannot
      // be mixed.
      if (Peek().type == TToken::String) {
        node.kind = TVersionNode::Text;
        node.text = String();
      } else {
        node.kind = TVersionNode::Binary;
        // The comma after the key is already consumed, so the first pass reads a word directly and
        // at least one is required. The words 0x1234, 0x5678 become the bytes 34 12 78 56.
        for (bool first = true; first || Peek().type == TToken::Comma; first = false) {
          if (!first) Next();
          std::uint16_t w = Word16();
          node.binary.push_back(std::uint8_t(w));
          node.binary.push_back(std::uint8_t(w >> 8));
        }
      }
    }
    children.push_back(std::move(node));
  }
  Next();
  return children;
}
