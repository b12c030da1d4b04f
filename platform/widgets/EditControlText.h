// How an edit control turns a file's bytes into the text it shows.
//
// A pane shows every byte of its file and keeps the engine's line numbering:
//  - the bytes are read as UTF-8 when they are valid UTF-8 (a byte-order mark
//    included, kept as U+FEFF), and as Latin-1 otherwise, so that no byte is
//    ever dropped or replaced;
//  - a line ends only at a line feed; a carriage return right before a line
//    feed belongs to that line end and is not shown;
//  - every other character that would break a line in the text layout, or show
//    as nothing, stays inside its line as a visible symbol: C0 controls other
//    than tab (lone CR, form feed, NUL, ...) as their Control Pictures
//    (U+2400 + code), DEL as U+2421, NEL (U+0085) and LINE SEPARATOR (U+2028)
//    as U+2424, PARAGRAPH SEPARATOR (U+2029) as U+00B6.
//
// The result has one '\n' per line end of the file, so the text has as many
// lines as the file has line feeds plus one.
#pragma once

#include <string_view>

#include <QString>

// True when bytes is well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

// The text an edit control shows for the bytes of a file, as described above.
QString EditDisplayText(std::string_view bytes);
