// The engine's fuzz check, shared by the libFuzzer target and the seed test.
#pragma once

#include <string>

namespace mivra_test {

// Compares one and two with the engine and checks the result: every record
// is the reference finder's (tests/engine/ReferenceFinder.h), so that a
// wrong record fails even when it is consistent; replacing each block of
// file 1 by the matching block of file 2 gives file 2's records; and so
// does replacing each of mivra-diff's hunks of file 1's
// lines by its lines of file 2 as GNU patch does (up to blank records and
// case). Returns "" when both hold, otherwise what went wrong.
std::string check_pair(const std::string& one, const std::string& two);

}  // namespace mivra_test
