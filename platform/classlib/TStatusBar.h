// A status bar: one message area across the whole bar, at the bottom of a
// decorated frame.
//
// The message area keeps the last text given to SetText (ShowStatusText
// writes it there). A hint (SetHintText) shows over that text without
// changing it; when the hint is cleared, or the bar is shown again after
// being hidden, the text shows again. Setting a text does not paint at once:
// the bar repaints when the event loop next runs. A text wider than the
// area shows with its middle left out, a path keeping its file's name
// (PathLabel.h); its bytes read as a path does (PathText.h).
//
// Mode indicators (the keyboard-state panes) are not offered: the bar is
// made with none.
#pragma once

#include <string>

#include "platform/classlib/TGadget.h"
#include "platform/classlib/TGadgetWindowFont.h"
#include "platform/classlib/TWindow.h"

class TStatusBar : public TWindow {
 public:
  // modeIndicators must be 0. The bar keeps its own copy of font. Its
  // window identifier is 32000 (IDW_STATUSBAR).
  explicit TStatusBar(TWindow* parent = nullptr, TGadget::TBorderStyle borderStyle = TGadget::Recessed,
                      UINT modeIndicators = 0, const TGadgetWindowFont& font = TGadgetWindowFont(),
                      TModule* module = nullptr);
  ~TStatusBar() override;

  // The message area's text; null counts as "". Works with or without a
  // window.
  void SetText(const char* text);
  const char* GetText() const { return Text.c_str(); }
  // Shows hint over the text; null clears the hint. An empty hint blanks the
  // area while it lasts.
  void SetHintText(const char* hint);
  // What the message area shows now: the hint while one is shown, else the
  // text.
  std::string GetShownText() const;

  const TGadgetWindowFont& GetFont() const { return Font; }

  QWidget* CreateWidget(QWidget* parentWidget) override;

 private:
  friend class TStatusBarWidget;
  void Refresh();

  std::string Text;
  std::string Hint;
  bool HintShown = false;
  TGadget::TBorderStyle BorderStyle;
  TGadgetWindowFont Font;
};
