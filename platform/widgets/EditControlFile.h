// Reading a file into an edit control's text buffer, the way the file editor
// loads a pane: the file's bytes unchanged, NUL-terminated.
//
// No Qt here; POSIX file calls only.
#pragma once

#include <cstddef>
#include <optional>

// Reads the whole file `name` into buffer[0 .. size) and writes a NUL at
// buffer[size]. The file must be smaller than bufferSize bytes, so that the
// NUL fits: a 65,535-byte buffer takes files of 0 to 65,534 bytes.
//
// Refused with nullopt (the buffer's contents are then unspecified): a null
// name; a name that is not a regular file (directories, FIFOs, devices and
// sockets are turned away before anything opens them, so that nothing blocks);
// a file that cannot be opened; a file of bufferSize bytes or more; and a file
// of which fewer bytes can be read than its size. On success the result is the
// number of bytes read.
//
// Precondition: buffer holds bufferSize bytes, and bufferSize is at least 1.
std::optional<std::size_t> ReadFileIntoBuffer(const char* name, char* buffer,
                                              std::size_t bufferSize);
