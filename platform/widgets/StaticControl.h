// A static control: a text or an icon at a fixed place in a dialog, styled
// by the static styles of its template (SS_LEFT, SS_CENTER, SS_ICON,
// SS_NOPREFIX). Text wraps at word breaks within the control and starts at
// its top. Without SS_NOPREFIX, "&" marks the next character as the
// control's mnemonic (shown underlined) and "&&" stands for one "&".
//
// The control paints no background of its own (it is not opaque), so the
// dialog always paints beneath it.
#pragma once

#include <QLabel>

#include "platform/types/WinTypes.h"

class StaticControl : public QLabel {
  Q_OBJECT

 public:
  StaticControl(DWORD style, QWidget* parent);

  // The control's text as the program set it, "&" prefixes included.
  const QString& WindowText() const { return text_; }
  void SetWindowText(const QString& text);

  DWORD Style() const { return style_; }

 private:
  DWORD style_;
  QString text_;
};
