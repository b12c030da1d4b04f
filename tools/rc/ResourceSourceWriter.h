// Writes a TResourceSet as C++ source: one function that builds the same set
// from constant tables on its first call and returns it ever after. The
// program is built with the source written for its own script, so that it
// reads its resources without parsing anything at run time.
#pragma once

#include <string>

#include "platform/resources/ResourceSet.h"

// The source of
//     const TResourceSet& functionName();
// returning a set equal to set. scriptName only appears in the comment that
// says where the source came from. Strings may hold any bytes, NUL included.
std::string WriteResourceSource(const TResourceSet& set, const std::string& functionName,
                                const std::string& scriptName);
