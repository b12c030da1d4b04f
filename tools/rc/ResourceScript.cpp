/*
 * Turns the text of a resource script into the tables of a TResourceSet, in two passes. Tokenize
 * first cuts the whole text into tokens, each with its line number, and ends the list with an Eof
 * token. TParser then walks that list once by recursive descent, one method per construct, storing
 * each resource in the caller's set as it goes. Because there is one pass, a #define must stand
 * before its first use. The version tree is the exception to direct storing: it is gathered in the
 * parser and turned into bytes after the last statement. Any fault in either pass is thrown as a
 * TScriptFault and becomes a false return in ParseResourceScript.
 */
#include "tools/rc/ResourceScript.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "tools/rc/ResourceScriptVersion.h"
#include "platform/types/VirtualKey.h"

namespace {

// One lexical unit. Only Word and String tokens fill text and only Number fills value;
// punctuation, BEGIN and END are told by type alone. The default type is Eof, which Tokenize
// relies on for its closing token.
struct TToken {
  enum Type { Word, Number, String, Comma, Bar, Begin, End, Eof };
  Type type = Eof;
  std::string text;  // Word: the word; String: the decoded bytes
  // Wide enough for a full unsigned 32-bit number as well as a negative one; the range that
  // applies is checked later, where the number is used.
  long long value = 0;
  int line = 0;
};

// The one way out for a malformed script. Being noreturn, it lets a method such as Term end in a
// call to Fail without a return value.
[[noreturn]] void Fail(int line, std::string message) {
  throw TScriptFault{line, std::move(message)};
}

const char* Describe(TToken::Type t) {
  switch (t) {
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

// Returns the value of a hexadecimal digit in either case, or -1 for any other character.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = char(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool IsWordChar(char c) {
  // The cast matters: isalnum is undefined for a negative char, which a byte above 0x7F would be
  // where char is signed.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Skips white space and comments and counts lines on the way, so that every token knows where it
// began. The result always holds at least the Eof token.
std::vector<TToken> Tokenize(const std::string& s) {
  std::vector<TToken> out;
  int line = 1;
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n) {
    char c = s[i];
    if (c == '\n') {
      ++line;
      ++i;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == '/' && i + 1 < n && s[i + 1] == '/') {
      while (i < n && s[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      // An unterminated comment is reported where it opens, since by then line has advanced to the
      // end of the text.
      int startLine = line;
      i += 2;
      while (i + 1 < n && !(s[i] == '*' && s[i + 1] == '/')) {
        if (s[i] == '\n') ++line;
        ++i;
      }
      if (i + 1 >= n) Fail(startLine, "unterminated comment");
      i += 2;
      continue;
    }
    TToken t;
    t.line = line;
    if (c == ',' || c == '|' || c == '{' || c == '}') {
      t.type = c == ',' ? TToken::Comma : c == '|' ? TToken::Bar : c == '{' ? TToken::Begin : TToken::End;
      ++i;
    } else if (c == '"') {
      t.type = TToken::String;
      ++i;
      for (;;) {
        // A string must close on the line it opens, so a forgotten quote is reported there and
        // does not swallow the statements below.
        if (i >= n || s[i] == '\n') Fail(line, "unterminated string");
        char d = s[i++];
        if (d == '"') break;
        if (d != '\\') {
          t.text += d;
          continue;
        }
        if (i >= n) Fail(line, "unterminated string");
        char e = s[i++];
        switch (e) {
          case 'b': t.text += '\b'; break;
          case 't': t.text += '\t'; break;
          case 'n': t.text += '\n'; break;
          case '\\': t.text += '\\'; break;
          case '"': t.text += '"'; break;
          case 'x': {
            // Takes exactly two digits, so "\x41B" gives "A" followed by "B". At the end of the
            // text a missing digit counts as -1 and fails like a wrong one.
            int hi = i < n ? HexDigit(s[i]) : -1;
            int lo = i + 1 < n ? HexDigit(s[i + 1]) : -1;
            if (hi < 0 || lo < 0) Fail(line, "\\x needs two hexadecimal digits");
            t.text += char(hi * 16 + lo);
            i += 2;
            break;
          }
          // This also catches a backslash at the end of a line: there is no line continuation
          // inside strings.
          default: Fail(line, std::string("unknown escape \\") + e);
        }
      }
    } else if (std::isdigit(static_cast<unsigned char>(c)) ||
               (c == '-' && i + 1 < n && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
      t.type = TToken::Number;
      bool negative = c == '-';
      if (negative) ++i;
      // Takes all word characters, not just digits, so that "12ab" is one bad number and not the
      // number 12 followed by a word. The sign is left out and applied at the end.
      std::size_t start = i;
      while (i < n && IsWordChar(s[i])) ++i;
      std::string digits = s.substr(start, i - start);
      char* end = nullptr;
      long long v = std::strtoll(digits.c_str(), &end, 0);
      // A leading 0 would make strtoll read octal; the script means decimal.
      if (digits.size() > 1 && digits[0] == '0' && std::tolower(digits[1]) != 'x')
        v = std::strtoll(digits.c_str(), &end, 10);
      // Refuses trailing characters, as in "0x" or "12ab", and magnitudes above 32 bits. A number
      // too long even for strtoll comes back as the largest long long and so fails here too.
      if (digits.empty() || *end != '\0' || v > 0xFFFFFFFFLL)
        Fail(line, "bad number \"" + digits + "\"");
      t.value = negative ? -v : v;
    } else if (IsWordChar(c) || c == '#') {
      // The first character is taken unchecked because it may be "#", which is allowed only there;
      // this makes "#define" a single word.
      std::size_t start = i++;
      while (i < n && IsWordChar(s[i])) ++i;
      t.text = s.substr(start, i - start);
      t.type = t.text == "BEGIN" ? TToken::Begin : t.text == "END" ? TToken::End : TToken::Word;
    } else {
      Fail(line, std::string("unexpected character '") + c + "'");
    }
    out.push_back(std::move(t));
  }
  TToken eof;
  // Gives faults about a missing END or an early end of the script a line to point at.
  eof.line = line;
  out.push_back(eof);
  return out;
}

// Constants the script may name, besides its own #defines.
const std::map<std::string, long long>& KnownConstants() {
  static const std::map<std::string, long long> constants = {
      {"WS_OVERLAPPED", WS_OVERLAPPED}, {"WS_POPUP", WS_POPUP},
      {"WS_CHILD", WS_CHILD},           {"WS_VISIBLE", WS_VISIBLE},
      {"WS_CAPTION", WS_CAPTION},       {"WS_SYSMENU", WS_SYSMENU},
      {"WS_BORDER", WS_BORDER},         {"WS_GROUP", WS_GROUP},
      {"WS_TABSTOP", WS_TABSTOP},       {"WS_THICKFRAME", WS_THICKFRAME},
      {"WS_VSCROLL", WS_VSCROLL},       {"WS_HSCROLL", WS_HSCROLL},
      {"WS_MINIMIZEBOX", WS_MINIMIZEBOX}, {"WS_MAXIMIZEBOX", WS_MAXIMIZEBOX},
      {"DS_MODALFRAME", DS_MODALFRAME},
      {"SS_LEFT", SS_LEFT},             {"SS_CENTER", SS_CENTER},
      {"SS_ICON", SS_ICON},             {"SS_NOPREFIX", SS_NOPREFIX},
      {"BS_PUSHBUTTON", 0},             {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON},
      {"IDOK", IDOK},                   {"IDCANCEL", IDCANCEL},
      {"VOS__WINDOWS16", 0x00000001},   {"VOS__WINDOWS32", 0x00000004},
      {"VFT_UNKNOWN", 0},               {"VFT_APP", 1},
      {"VFT2_UNKNOWN", 0},
  };
  return constants;
}

// Recursive-descent parser over the token list. Each method starts at the first token of its
// construct and leaves pos_ just after the last one; a mismatch throws. Loops that read up to END
// need no check for Eof: the entry they try to read next fails on it.
class TParser {
 public:
  TParser(std::vector<TToken> tokens, TResourceSet& out, const TImageCheck& imageKnown)
      : tokens_(std::move(tokens)), out_(out), imageKnown_(imageKnown) {}

  // Parses the whole script. The version block is built only if a VERSIONINFO was seen; otherwise
  // versionBlock stays as the caller passed it in.
  void Script() {
    while (Peek().type != TToken::Eof) Statement();
    if (versionSeen_) out_.versionBlock = BuildVersionBlock(fixed_, versionChildren_);
  }

 private:
  const TToken& Peek() const { return tokens_[pos_]; }
  // Does not move past Eof, so Peek stays within the list however often this is called at the end.
  const TToken& Next() {
    const TToken& t = tokens_[pos_];
    if (t.type != TToken::Eof) ++pos_;
    return t;
  }
  // The comparison is case-sensitive. BEGIN and END cannot be matched this way, as the tokenizer
  // gives them types of their own.
  bool PeekWord(const char* w) const { return Peek().type == TToken::Word && Peek().text == w; }

  const TToken& Expect(TToken::Type type, const char* what) {
    if (Peek().type != type)
      Fail(Peek().line, std::string("expected ") + what + ", found " + Found(Peek()));
    return Next();
  }
  // Words are quoted as written and other tokens named by kind, giving messages such as: expected
  // ",", found "MENU".
  static std::string Found(const TToken& t) {
    if (t.type == TToken::Word) return "\"" + t.text + "\"";
    return Describe(t.type);
  }
  void ExpectWord(const char* w) {
    if (!PeekWord(w)) Fail(Peek().line, std::string("expected ") + w + ", found " + Found(Peek()));
    Next();
  }
  void Comma() { Expect(TToken::Comma, "\",\""); }
  std::string String() { return Expect(TToken::String, "a string").text; }

  // One operand of an expression: a literal, a #define'd name or a known constant. The two name
  // tables cannot clash, because Statement refuses a #define of a known constant.
  long long Term() {
    const TToken& t = Peek();
    if (t.type == TToken::Number) return Next().value;
    if (t.type == TToken::Word) {
      if (auto d = defines_.find(t.text); d != defines_.end()) return Next(), d->second;
      if (auto k = KnownConstants().find(t.text); k != KnownConstants().end()) return Next(), k->second;
      Fail(t.line, "unknown name \"" + t.text + "\"");
    }
    Fail(t.line, "expected a number, found " + Found(t));
  }
  // Joins terms with bitwise or, so 0x00C00000 | 0x00080000 yields 0x00C80000. Range checks are
  // left to the callers, since each has its own limits.
  long long Expr() {
    long long v = Term();
    while (Peek().type == TToken::Bar) {
      Next();
      v |= Term();
    }
    return v;
  }
  int Int() {
    // Noted before the expression is read; afterwards Peek is the token that follows, which may be
    // on a later line.
    int line = Peek().line;
    long long v = Expr();
    // Accepts both signed and unsigned 32-bit values. A style such as 0x80000000 turns negative in
    // the int returned, and the callers' cast to DWORD restores the same bits.
    if (v < -0x80000000LL || v > 0xFFFFFFFFLL) Fail(line, "number out of range");
    return int(v);
  }
  // A resource or command number: a 16-bit unsigned value, or -1 for "none".
  int Id() {
    int line = Peek().line;
    long long v = Expr();
    if (v < -1 || v > 0xFFFF) Fail(line, "identifier out of range");
    return int(v);
  }
  std::uint16_t Word16() {
    int line = Peek().line;
    long long v = Expr();
    if (v < 0 || v > 0xFFFF) Fail(line, "value does not fit in 16 bits");
    return std::uint16_t(v);
  }

  // A template because each kind of resource has a map with its own value type. Call it before
  // storing: operator[] would silently replace the earlier entry.
  template <class Map>
  void CheckNew(const Map& m, int id, int line, const char* kind) {
    if (m.count(id)) Fail(line, std::string(kind) + " " + std::to_string(id) + " defined twice");
  }

  // Handles one top-level statement. #define and STRINGTABLE begin with their keyword; everything
  // else begins with a number, and the word after it selects the kind.
  void Statement() {
    const TToken& t = Peek();
    if (PeekWord("#define")) {
      Next();
      const TToken& name = Expect(TToken::Word, "a name");
      if (defines_.count(name.text) || KnownConstants().count(name.text))
        Fail(name.line, "\"" + name.text + "\" defined twice");
      // The value is evaluated before the name is entered, so a name used in its own definition is
      // reported as unknown.
      defines_[name.text] = Expr();
      return;
    }
    if (PeekWord("STRINGTABLE")) {
      Next();
      StringTable();
      return;
    }
    int line = t.line;
    int id = Id();
    const TToken& kind = Expect(TToken::Word, "a resource kind");
    if (kind.text == "MENU") {
      CheckNew(out_.menus, id, line, "menu");
      Menu(id);
    } else if (kind.text == "ACCELERATORS") {
      CheckNew(out_.accelTables, id, line, "accelerator table");
      Accelerators(id);
    } else if (kind.text == "BITMAP") {
      CheckNew(out_.bitmapFiles, id, line, "bitmap");
      out_.bitmapFiles[id] = ImageFile("bitmap", id);
    } else if (kind.text == "ICON") {
      CheckNew(out_.iconFiles, id, line, "icon");
      out_.iconFiles[id] = ImageFile("icon", id);
    } else if (kind.text == "DIALOG") {
      CheckNew(out_.dialogs, id, line, "dialog");
      Dialog(id);
    } else if (kind.text == "VERSIONINFO") {
      // The result holds a single version block, so a second statement is refused whatever its
      // number; the number itself is not kept.
      if (versionSeen_) Fail(line, "a second VERSIONINFO");
      versionSeen_ = true;
      VersionInfo();
    } else {
      Fail(kind.line, "unknown resource kind \"" + kind.text + "\"");
    }
  }

  std::string ImageFile(const char* kind, int id) {
    const int line = Peek().line;
    std::string file = String();
    // An empty std::function throws when called, so it is tested first; without a check every name
    // passes.
    if (imageKnown_ && !imageKnown_(file))
      Fail(line, std::string(kind) + " " + std::to_string(id) + " names \"" + file +
                     "\", which is not among the embedded images");
    return file;
  }

  // Several STRINGTABLE statements add to the same map, so an identifier must be unique across all
  // of them.
  void StringTable() {
    Expect(TToken::Begin, "BEGIN");
    while (Peek().type != TToken::End) {
      int line = Peek().line;
      int id = Id();
      if (id < 0) Fail(line, "string identifier out of range");
      // The comma between identifier and text is optional.
      if (Peek().type == TToken::Comma) Next();
      CheckNew(out_.strings, id, line, "string");
      out_.strings[id] = String();
    }
    Next();
  }

  // Reads the flags after a popup's label or an item's number. Flags may come in any order, and
  // one that is repeated changes nothing.
  void MenuFlags(TMenuItemRes& item) {
    while (Peek().type == TToken::Comma) {
      Next();
      const TToken& f = Expect(TToken::Word, "GRAYED or CHECKED");
      if (f.text == "GRAYED") item.grayed = true;
      else if (f.text == "CHECKED") item.checked = true;
      else Fail(f.line, "unknown menu flag \"" + f.text + "\"");
    }
  }

  // Reads a popup with its entries and calls itself for nested ones, so submenus may go to any
  // depth the stack allows. Separators keep the default id and text.
  TMenuItemRes Popup() {
    ExpectWord("POPUP");
    TMenuItemRes popup;
    popup.kind = TMenuItemRes::Popup;
    popup.text = String();
    MenuFlags(popup);
    Expect(TToken::Begin, "BEGIN");
    while (Peek().type != TToken::End) {
      if (PeekWord("POPUP")) {
        popup.items.push_back(Popup());
        continue;
      }
      ExpectWord("MENUITEM");
      TMenuItemRes item;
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

  void Menu(int id) {
    TMenuRes menu;
    menu.id = id;
    Expect(TToken::Begin, "BEGIN");
    while (Peek().type != TToken::End) menu.popups.push_back(Popup());
    Next();
    out_.menus[id] = std::move(menu);
  }

  void Accelerators(int id) {
    TAccelTableRes table;
    table.id = id;
    Expect(TToken::Begin, "BEGIN");
    while (Peek().type != TToken::End) {
      int line = Peek().line;
      TAccelRes a;
      if (Peek().type == TToken::String) {
        std::string key = Next().text;
        // For upper-case letters and digits the virtual-key code equals the ASCII code, so "C" can
        // be stored directly as 67. A lower-case letter would give the code of a different key,
        // hence the restriction.
        bool ok = key.size() == 1 && (std::isupper(static_cast<unsigned char>(key[0])) ||
                                      std::isdigit(static_cast<unsigned char>(key[0])));
        if (!ok) Fail(line, "a key is one upper-case letter or digit");
        a.key = key[0];
      } else {
        a.key = Word16();
        // A numeric key must have a Qt counterpart; a zero result means there is none.
        if (!QtKeyOfVirtualKey(a.key))
          Fail(line, "virtual key " + std::to_string(a.key) + " is not a key that can be bound");
      }
      Comma();
      a.command = Id();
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
      table.entries.push_back(a);
    }
    Next();
    out_.accelTables[id] = std::move(table);
  }

  void Dialog(int id) {
    TDialogRes d;
    d.id = id;
    d.x = Int();
    Comma();
    d.y = Int();
    Comma();
    d.cx = Int();
    Comma();
    d.cy = Int();
    // The optional clauses may come in any order, or not at all; if one is repeated, the last
    // wins.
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
    while (Peek().type != TToken::End) {
      ExpectWord("CONTROL");
      TDialogItemRes c;
      c.text = String();
      Comma();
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
      d.items.push_back(std::move(c));
    }
    Next();
    out_.dialogs[id] = std::move(d);
  }

  // Reads exactly four comma-separated parts. A fifth is not consumed here, so the caller stops at
  // its comma and reports that BEGIN was expected.
  void VersionParts(std::uint16_t (&parts)[4]) {
    for (int i = 0; i < 4; ++i) {
      if (i) Comma();
      parts[i] = Word16();
    }
  }

  void VersionInfo() {
    // As in Dialog, the fields may come in any order, and those left out keep their defaults from
    // TFixedVersionInfo.
    for (;;) {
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

  // Reads one BEGIN ... END level of the version tree and calls itself for each nested BLOCK.
  std::vector<TVersionNode> VersionChildren() {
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
        // The first token after the comma decides the kind: a string makes a text value, anything
        // else is read as a list of words.
        if (Peek().type == TToken::String) {
          node.kind = TVersionNode::Text;
          node.text = String();
        } else {
          node.kind = TVersionNode::Binary;
          // Reads at least one word, then one more after each comma. The low byte goes first, so
          // 0x0409, 0x04B0 is stored as 09 04 B0 04.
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

  // Not changed after construction, which keeps the token references handed out by Peek and Next
  // valid while parsing goes on.
  std::vector<TToken> tokens_;
  std::size_t pos_ = 0;
  TResourceSet& out_;
  // Only a reference, like out_: the parser must not outlive the call to ParseResourceScript that
  // supplies both.
  const TImageCheck& imageKnown_;
  std::map<std::string, long long> defines_;
  bool versionSeen_ = false;
  TFixedVersionInfo fixed_;
  std::vector<TVersionNode> versionChildren_;
};

}  // namespace

bool ParseResourceScript(const std::string& text, TResourceSet& out, TScriptFault& fault,
                         const TImageCheck& imageKnown) {
  // Tokenizing is inside the try as well. A fault found there leaves out untouched, while one
  // found by the parser leaves the resources stored so far.
  try {
    TParser parser(Tokenize(text), out, imageKnown);
    parser.Script();
  } catch (const TScriptFault& f) {
    fault = f;
    return false;
  }
  return true;
}

bool ParseResourceScript(const std::string& text, TResourceSet& out, std::string& error) {
  TScriptFault fault;
  if (ParseResourceScript(text, out, fault)) return true;
  error = "line " + std::to_string(fault.line) + ": " + fault.message;
  return false;
}
