// Binary files, as GNU diff tells them and compares them.
#pragma once

#include <string_view>

class InputFile;

// Whether a file whose first buffer is first_buffer is binary: whether it
// holds a NUL.
bool looks_binary(std::string_view first_buffer);

enum class ByteComparison { Same, Different, Trouble1, Trouble2 };

// Compares the bytes of one and two, a block at a time, up to the first
// difference; regular files of different sizes differ without being read.
// Trouble1 and Trouble2 tell of a read error in one or two (see
// InputFile::error).
ByteComparison compare_bytes(InputFile& one, InputFile& two);
