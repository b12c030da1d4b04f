// The width of a line position.
#pragma once

#include <cstdint>

// A line position, (page - 1) * page_length + line (see line_position), and
// the counts of lines and pages it is made of. 64 bits: a file of one form
// feed per line reaches 2^31 pages at 2 GiB of data, and no file that fits
// in memory comes near 2^63.
using Position = std::int64_t;
