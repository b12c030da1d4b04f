// Which kinds of file a comparison run may open. Directories are refused in
// both modes.
#pragma once

enum class OpenMode {
  // Regular files only: a FIFO or a device chosen by mistake would block or
  // never end. Checked with stat before opening, so nothing blocks.
  RegularFilesOnly,
  // Whatever can be read: pipes, process substitution, /dev/null.
  AnyReadable,
};
