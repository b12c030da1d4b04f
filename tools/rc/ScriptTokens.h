// The resource script's first step: its text as a list of tokens. For the
// resource compiler only (ResourceScript.cpp runs the steps).
#pragma once

#include <string>
#include <vector>

struct TToken {
  enum Type { Word, Number, String, Comma, Bar, Begin, End, Eof };
  Type type = Eof;
  std::string text;  // Word: the word; String: the decoded bytes
  long long value = 0;
  int line = 0;
};

// How a message names a kind of token: "a number", "\",\"", "BEGIN".
const char* Describe(TToken::Type type);

// Ends the parse with a fault at line (throws the TScriptFault of
// ResourceScript.h, which ParseResourceScript catches).
[[noreturn]] void Fail(int line, std::string message);

// The tokens of text, in order, each with its line, and one Eof token at the
// end. Comments (// and /* */) and white space are dropped; BEGIN and END
// are written as words or as { and }. A malformed comment, string or number
// fails with its line.
std::vector<TToken> Tokenize(const std::string& text);
