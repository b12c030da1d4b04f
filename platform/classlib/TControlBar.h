// A control bar: a toolbar of button and separator gadgets, laid along one
// edge of a decorated frame (TDecoratedMDIFrame::Insert), tiled in its
// direction: left to right when horizontal, top to bottom when vertical.
// The gadgets keep their sizes and places whatever the bar's length: a bar
// too short for them clips the last ones (GadgetStrip.h), and asks its frame
// for no room along its edge. Buttons are 3-D gadgets with sharp glyphs
// (GadgetButton.h).
//
// Commands: a button's command goes to the frame's command route
// (TFrameWindow::ExecuteCommand), which does nothing for a disabled command.
// Buttons are brought up to date by UpdateButtons, which the frame calls
// whenever the event queue falls idle; it changes a button only when its
// state really changes.
//
// Assistive technology: each button is named after its command, with the
// words of the menu item that carries it ("Next"), and described by its hint
// ("Goto Next Difference"); a command on no menu is named by its hint. Its
// states are the button's: greyed while disabled, pressed while held down,
// checked while a toggle is down.
//
// Hints: the bar shows the hint of a button (the string resource numbered
// like its command) in the frame's status bar. With PressHints, while the
// button is held down with the mouse, cleared when the press ends (released
// or dragged off); with EnterHints, while the pointer is over the button,
// cleared when it leaves. SetHintCommand(-1) clears whatever hint shows.
#pragma once

#include <memory>
#include <vector>

#include "platform/classlib/TGadget.h"
#include "platform/classlib/TGadgetWindowFont.h"
#include "platform/classlib/TWindow.h"

class TFrameWindow;

class TControlBar : public TWindow {
 public:
  enum TTileDirection { Horizontal, Vertical };
  // The values are the program's own hint-mode numbers.
  enum THintMode { PressHints = 1, EnterHints = 2 };

  // The bar keeps its own copy of font.
  explicit TControlBar(TWindow* parent = nullptr, TTileDirection direction = Horizontal,
                       const TGadgetWindowFont& font = TGadgetWindowFont(), TModule* module = nullptr);
  ~TControlBar() override;

  // Appends gadget (not null) after the last one; the bar owns it from now
  // on. Only before Create.
  void Insert(std::unique_ptr<TGadget> gadget);
  const std::vector<std::unique_ptr<TGadget>>& GetGadgets() const { return Gadgets; }

  // The direction in which the gadgets are laid out. The frame's edge
  // decides it for a docked bar; the program keeps the two in step.
  void SetDirection(TTileDirection direction);
  TTileDirection GetDirection() const { return Direction; }

  void SetHintMode(THintMode mode);
  THintMode GetHintMode() const { return HintMode; }
  // Shows the hint of command id in the frame's status bar; -1 clears it.
  void SetHintCommand(int id);

  // Enables, greys, presses or releases each button after its command's
  // enabler. Does nothing before Create.
  void UpdateButtons();

  const TGadgetWindowFont& GetFont() const { return Font; }

  QWidget* CreateWidget(QWidget* parentWidget) override;

 private:
  TFrameWindow* Frame() const;
  void ButtonPressed(int id, bool down);
  void PointerOverButton(int id, bool over);

  std::vector<std::unique_ptr<TGadget>> Gadgets;
  TTileDirection Direction;
  THintMode HintMode = PressHints;
  TGadgetWindowFont Font;
  friend class TControlBarWidget;
};
