// How the unified format's header lines name a file.
#pragma once

#include <ctime>
#include <string>

// name, quoted as GNU diff quotes it, a tab, and the modification time in
// local time as "2026-12-24 21:03:32.451932406 +0000". A name with a space,
// a control character, a double quote, a backslash or a byte from 0x80 up is
// written in double quotes with C's escapes (\t, \n, \", \\, \ooo ...).
std::string file_label(const std::string& name, const timespec& modified);

// name quoted as above, without the time: as the command line printed
// before each pair of files in trees names them.
std::string quoted_file_name(const std::string& name);
