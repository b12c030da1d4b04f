// The comparer's messages on standard error, each a line of its own.
#pragma once

#include <cstddef>
#include <string>

// "mivra-diff: NAME: REASON", REASON being the text of the errno value
// error, as GNU diff names a file it cannot open or read.
void complain_about(const std::string& name, int error);

// "mivra-diff: NAME: a stream over the N GiB limit": a stream holds more
// than limit bytes, the most that is read of one.
void complain_over_limit(const std::string& name, std::size_t limit);

// "mivra-diff: TEXT".
void complain(const std::string& text);
