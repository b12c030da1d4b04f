/*
 * Turns the tokens into entries of the resource set by recursive descent, looking one token ahead.
 * Script runs Statement until the Eof token; for a numbered resource, Statement refuses a number
 * already taken for that kind, then hands over to the reader of its body. The readers share the
 * position pos_: peeking leaves it alone, Next moves it on, and a reader stops just past the last
 * token of its part.
 */
#include "tools/rc/ScriptParser.h"

#include <utility>

#include "platform/types/WinTypes.h"

namespace {

// Constants the script may name, besides its own #defines.
const std::map<std::string, long long>& KnownConstants() {
  // Statement refuses a #define of a name listed here, so adding one breaks a script that already
  // defines it itself.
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

}  // namespace

void TParser::Script() {
  while (Peek().type != TToken::Eof) Statement();
  // The flag decides, not the tree: a VERSIONINFO with an empty BEGIN ... END still gets its
  // block.
  if (versionSeen_) out_.versionBlock = BuildVersionBlock(fixed_, versionChildren_);
}

// Eof stays current however often this is called, so Peek always has a token. The reference points
// into tokens_, which the parser does not change, so callers may keep it while reading on.
const TToken& TParser::Next() {
  const TToken& t = tokens_[pos_];
  if (t.type != TToken::Eof) ++pos_;
  return t;
}

const TToken& TParser::Expect(TToken::Type type, const char* what) {
  if (Peek().type != type) Fail(Peek().line, std::string("expected ") + what + ", found " + Found(Peek()));
  return Next();
}

std::string TParser::Found(const TToken& t) {
  if (t.type == TToken::Word) return "\"" + t.text + "\"";
  return Describe(t.type);
}

void TParser::ExpectWord(const char* w) {
  if (!PeekWord(w)) Fail(Peek().line, std::string("expected ") + w + ", found " + Found(Peek()));
  Next();
}

long long TParser::Term() {
  const TToken& t = Peek();
  if (t.type == TToken::Number) return Next().value;
  if (t.type == TToken::Word) {
    if (auto d = defines_.find(t.text); d != defines_.end()) return Next(), d->second;
    if (auto k = KnownConstants().find(t.text); k != KnownConstants().end()) return Next(), k->second;
    Fail(t.line, "unknown name \"" + t.text + "\"");
  }
  Fail(t.line, "expected a number, found " + Found(t));
}

// 0x10 | 0x03 gives 0x13. Int, Id and Word16 check the joined value, not its terms; a #define
// stores it unchecked.
long long TParser::Expr() {
  long long v = Term();
  while (Peek().type == TToken::Bar) {
    Next();
    v |= Term();
  }
  return v;
}

int TParser::Int() {
  const int line = Peek().line;
  const long long v = Expr();
  // The range covers signed and unsigned 32-bit values: 0x80000000 passes and becomes a negative
  // int, and DWORD(Int()) gets the same bits back.
  if (v < -0x80000000LL || v > 0xFFFFFFFFLL) Fail(line, "number out of range");
  return int(v);
}

int TParser::Id() {
  const int line = Peek().line;
  const long long v = Expr();
  if (v < -1 || v > 0xFFFF) Fail(line, "identifier out of range");
  return int(v);
}

std::uint16_t TParser::Word16() {
  const int line = Peek().line;
  const long long v = Expr();
  if (v < 0 || v > 0xFFFF) Fail(line, "value does not fit in 16 bits");
  return std::uint16_t(v);
}

template <class Map>
void TParser::CheckNew(const Map& m, int id, int line, const char* kind) {
  if (m.count(id)) Fail(line, std::string(kind) + " " + std::to_string(id) + " defined twice");
}

void TParser::Statement() {
  const TToken& t = Peek();
  if (PeekWord("#define")) {
    Next();
    const TToken& name = Expect(TToken::Word, "a name");
    if (defines_.count(name.text) || KnownConstants().count(name.text))
      Fail(name.line, "\"" + name.text + "\" defined twice");
    // Expr runs before the name is entered, so a definition that uses its own name fails as an
    // unknown name.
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
    // Checked before the body is read, because the results are stored with operator[], which would
    // silently replace an earlier entry.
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
    if (versionSeen_) Fail(line, "a second VERSIONINFO");
    versionSeen_ = true;
    VersionInfo();
  } else {
    Fail(kind.line, "unknown resource kind \"" + kind.text + "\"");
  }
}

std::string TParser::ImageFile(const char* kind, int id) {
  const int line = Peek().line;
  std::string file = String();
  // An empty std::function throws when called, so it is tested first and then accepts every name.
  if (imageKnown_ && !imageKnown_(file))
    Fail(line, std::string(kind) + " " + std::to_string(id) + " names \"" + file +
                   "\", which is not among the embedded images");
  return file;
}

void TParser::StringTable() {
  Expect(TToken::Begin, "BEGIN");
  // A missing END cannot loop for ever: at Eof, Id finds no number and fails. The Popup and Dialog
  // loops end the same way.
  while (Peek().type != TToken::End) {
    int line = Peek().line;
    int id = Id();
    if (id < 0) Fail(line, "string identifier out of range");
    if (Peek().type == TToken::Comma) Next();
    CheckNew(out_.strings, id, line, "string");
    out_.strings[id] = String();
  }
  Next();
}
