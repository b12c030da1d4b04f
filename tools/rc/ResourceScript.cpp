// The resource script's steps: the text to tokens (ScriptTokens.cpp), the
// tokens to resources (ScriptParser.cpp, ScriptParserResources.cpp), the
// version block laid out at the end (ResourceScriptVersion.cpp). A fault in
// any step ends the parse with its line.
#include "tools/rc/ResourceScript.h"

#include "tools/rc/ScriptParser.h"
#include "tools/rc/ScriptTokens.h"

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
