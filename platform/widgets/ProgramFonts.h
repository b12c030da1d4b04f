// The fonts the program shows its text in. They are chosen by name, not
// found: "monospace" and "sans-serif" are whatever the machine's fontconfig
// happens to rank first, so the panes' rows, the toolbar's and status bar's
// heights and the dialogs' sizes would change from one machine to the next
// with the fonts some unrelated package brought along.
//
// The families are DejaVu Sans Mono and DejaVu Sans, both from Debian's
// fonts-dejavu-core, which the program's package depends on and which is on
// nearly every Debian desktop already: full Latin-1 (the panes show files as
// Latin-1 where they are not UTF-8), hinted for the screen, and the
// monospace face has the box-drawing and control-picture glyphs the panes
// use. Where a family is missing, fontconfig's nearest monospace or sans
// face stands in (the generic family is the fallback, never the choice).
//
// The sizes are the desktop's: the point size of its fixed and general
// fonts, so a user's larger text setting still applies.
#pragma once

#include <QFont>
#include <QString>

namespace program_fonts {

// The family of the panes' text.
inline constexpr const char* kMonospaceFamily = "DejaVu Sans Mono";
// The family of every other text: menus, toolbar, status bar, dialogs.
inline constexpr const char* kInterfaceFamily = "DejaVu Sans";

// The panes' font: kMonospaceFamily at the desktop's fixed-font size.
QFont PaneFont();

// kInterfaceFamily at `points` points (the desktop's general size when
// points <= 0), in the weight and slant given.
QFont InterfaceFont(int points = 0, bool bold = false, bool italic = false);

// The font a resource names by its face (a dialog template's FONT, a gadget
// window's face): the faces of the older window system are shown in
// kInterfaceFamily, any other face as it is named.
QFont FaceFont(const QString& face, int points, bool bold = false, bool italic = false);

// Makes InterfaceFont() the application's font, for Qt's own dialogs and
// message boxes too. Needs a QApplication.
void InstallInterfaceFont();

}  // namespace program_fonts
