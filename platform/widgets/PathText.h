// The text of a file's name or path, the way a pane shows bytes.
//
// Names on Linux are bytes. Each part of a path (between slashes) reads as
// UTF-8 when its bytes are valid UTF-8 and as Latin-1 otherwise, so that no
// byte is dropped or replaced and every name has a text that leads back to
// it. Texts without a name in them (ASCII) read the same either way; the
// windows that show names (captions, the status bar, message boxes, the file
// dialogs) read their bytes so.
#pragma once

#include <string_view>

#include <QString>

// One part of a path.
QString NameText(std::string_view bytes);
// A path, or any text that may hold one: each part between slashes as
// NameText reads it.
QString PathText(std::string_view bytes);
