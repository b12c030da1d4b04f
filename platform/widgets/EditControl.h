// A multi-line edit control that behaves as the system's edit control does
// towards the program: the edit-control messages sent to its handle
// (EM_GETFIRSTVISIBLELINE, EM_GETLINECOUNT, EM_LINEINDEX, EM_SETSEL,
// EM_LINESCROLL, EM_SETREADONLY, EM_SETMODIFY) are answered with their
// 16-bit Windows meaning through WindowMessageTarget.
//
// What it shows:
//  - the panes' font (program_fonts::PaneFont), no wrapping, one text line per line of
//    the file (see EditControlText.h for how bytes become lines);
//  - a one-pixel border on all four sides (WS_BORDER);
//  - lines exactly LinePitch() = LineHeight + 1 pixels apart, LineHeight being
//    tmHeight + tmExternalLeading of its font (ascent + descent, plus the
//    leading when it is positive), with the first visible line's top just
//    inside the border, at y 1 of the control: line n of the view occupies
//    rows 1 + n * pitch to n * pitch + pitch of the widget;
//  - the symbols that stand for control characters (EditControlText.h) as
//    boxed two-letter mnemonics the height of the line, in the text colour
//    or, selected, in the selected text's colour (ControlPictures.h);
//  - the selection as one solid band over whole line pitches, in the active
//    highlight colours also while the control does not have the focus (the
//    system's ES_NOHIDESEL).
//
// Positions (EM_LINEINDEX, EM_SETSEL) count characters of the shown text, one
// per line end; a pane holds at most 65,534 bytes, so every position fits in
// 16 bits and 0xFFFF is never a real position.
//
// Scrolling is reported for every cause: ScrollBarAction when the scroll bar
// or the mouse wheel scrolls, FirstVisibleLineChanged after the first visible
// line has changed for any reason (scroll bar, wheel, keys, caret movement,
// the messages above).
//
// The control has no context menu: a right click or the menu key opens
// nothing, here or in a parent. Ctrl+Insert copies the selection.
//
// Accelerators win over the control: it never claims a key as a shortcut
// override, so a shortcut such as Ctrl+C reaches the window's command route
// even while the control has the focus, as accelerators do on the system.
#pragma once

#include <string_view>

#include <QPlainTextEdit>

#include "platform/types/WindowMessageTarget.h"

class EditControlLayout;

class EditControl : public QPlainTextEdit, public WindowMessageTarget {
  Q_OBJECT
 public:
  explicit EditControl(QWidget* parent = nullptr);
  // Empties Qt's pixmap cache (see EditControl.cpp).
  ~EditControl() override;

  // tmHeight + tmExternalLeading of font: ascent + descent + max(leading, 0).
  static int LineHeightOf(const QFont& font);
  // The distance between the tops of two successive lines.
  int LinePitch() const;
  // The y of the first visible line's top, in the control's own coordinates:
  // the row just inside the border while the view is scrolled by whole lines.
  // What the control paints is the measure: windows that draw beside the
  // lines (the connector strip) take the lines' places from here and from
  // LinePitch, never from a font of their own.
  int FirstLineTop() const;

  // Replaces the whole text by what a file of these bytes shows; the caret
  // goes to the start, the view to the top, and the undo history is dropped.
  void SetFileBytes(std::string_view bytes);

  // 0-based index of the line at the top of the view.
  int FirstVisibleLine() const;

  LRESULT WindowMessage(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override;

 signals:
  // A scroll bar action: SB_LINEUP ... SB_BOTTOM, or SB_THUMBTRACK for a drag
  // or a wheel turn. The scroll bar's value has not changed yet, though a
  // page step may already have moved the text.
  void ScrollBarAction(int code);
  // The first visible line is now `line`.
  void FirstVisibleLineChanged(int line);
  // The pointer moved over the text area, buttons pressed or not; pos is in
  // the control's own coordinates.
  void MouseMoved(QPoint pos, Qt::MouseButtons buttons);

 protected:
  bool event(QEvent* e) override;
  void changeEvent(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void ApplyFont();
  void ApplyPalette();
  void NoteScroll();
  // Calls visit(block, line, top, x) for each line from the first visible
  // one to the bottom of the view: its block, its text line, the y of its
  // top and the x of the text's origin in the viewport. visit returns false
  // to stop.
  template <class Visit>
  void ForEachShownLine(Visit&& visit) const;
  void PaintSelection(const QRect& area);
  // The symbols of control characters as boxed mnemonics (ControlPictures.h),
  // over what the text layout drew for them.
  void PaintControlPictures(const QRect& area);
  LRESULT LineIndex(WPARAM line) const;
  LRESULT SetSel(bool scrollCaret, LPARAM ends);
  LRESULT LineScroll(LPARAM amounts);

  EditControlLayout* layout_;
  QBrush selectionBrush_;
  int lastFirstVisible_ = 0;
  bool applyingPalette_ = false;
};
