// How an edit control draws the symbols that stand in its lines for control
// characters (EditControlText.h): as a box the height of the line, around
// the character's two-letter mnemonic stacked top to bottom ("FF" for a
// form feed, "CR" for a carriage return, "SB" for 0x1A, "NU" for NUL, "DT"
// for DEL, "NL" for a next-line or line separator), the mnemonics of
// RFC 1345.
//
// The letters come from a 3 x 5 pixel font of this file's own, drawn in
// whole device pixels (two or more a font pixel where the cell has room),
// so that they read at every device pixel ratio and on any machine: the
// font's own pictures of these characters are specks of a few pixels.
//
// The picture fills the character's cell as the text layout placed it and
// nothing outside it, so the line's width and every column after it stay
// where the layout put them.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// The mnemonic for a symbol of the shown text (U+2400 .. U+241F, U+2421,
// U+2424), or nullptr for any other character.
const char* ControlPictureCode(QChar c);

// Paints the picture of code into cell (logical coordinates of painter):
// background over the whole cell, then the box and the letters in ink.
// dpr is the device pixel ratio painter draws at.
void PaintControlPicture(QPainter& painter, const QRectF& cell, const char* code, const QColor& ink,
                         const QColor& background, qreal dpr);
