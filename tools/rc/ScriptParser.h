// The resource script's second step: its tokens (ScriptTokens.h) read
// statement by statement into a resource set. For the resource compiler
// only (ResourceScript.cpp runs the steps; ResourceScript.h gives the
// language).
//
// The parser owns its tokens and writes into out, which must outlive it;
// imageKnown likewise. Every fault ends the parse through Fail
// (ScriptTokens.h) with the line of the token where it was found; out is
// then partly filled.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/resources/ResourceSet.h"
#include "tools/rc/ResourceScript.h"
#include "tools/rc/ResourceScriptVersion.h"
#include "tools/rc/ScriptTokens.h"

class TParser {
 public:
  TParser(std::vector<TToken> tokens, TResourceSet& out, const TImageCheck& imageKnown)
      : tokens_(std::move(tokens)), out_(out), imageKnown_(imageKnown) {}

  // Reads every statement, then lays out the version block if there was one.
  void Script();

 private:
  // Tokens (ScriptParser.cpp). Next never passes the Eof token.
  const TToken& Peek() const { return tokens_[pos_]; }
  const TToken& Next();
  bool PeekWord(const char* w) const { return Peek().type == TToken::Word && Peek().text == w; }
  const TToken& Expect(TToken::Type type, const char* what);
  void ExpectWord(const char* w);
  static std::string Found(const TToken& t);
  void Comma() { Expect(TToken::Comma, "\",\""); }
  std::string String() { return Expect(TToken::String, "a string").text; }

  // Numbers (ScriptParser.cpp): a term is a number, a #define'd name or a
  // known constant; an expression joins terms with "|". Each reader checks
  // the range of what it returns.
  long long Term();
  long long Expr();
  int Int();
  // A resource or command number: a 16-bit unsigned value, or -1 for "none".
  int Id();
  std::uint16_t Word16();

  // Statements (ScriptParser.cpp): #define, STRINGTABLE, or a numbered
  // resource, which must be new for its kind.
  void Statement();
  template <class Map>
  void CheckNew(const Map& m, int id, int line, const char* kind);
  void StringTable();
  std::string ImageFile(const char* kind, int id);

  // The bodies of the numbered resources (ScriptParserResources.cpp).
  void MenuFlags(TMenuItemRes& item);
  TMenuItemRes Popup();
  void Menu(int id);
  void Accelerators(int id);
  TAccelRes Accelerator();
  void Dialog(int id);
  TDialogItemRes DialogControl();
  void VersionParts(std::uint16_t (&parts)[4]);
  void VersionInfo();
  std::vector<TVersionNode> VersionChildren();

  std::vector<TToken> tokens_;
  std::size_t pos_ = 0;
  TResourceSet& out_;
  const TImageCheck& imageKnown_;
  std::map<std::string, long long> defines_;
  bool versionSeen_ = false;
  TFixedVersionInfo fixed_;
  std::vector<TVersionNode> versionChildren_;
};
