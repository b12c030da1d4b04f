// A toolbar button. Its glyph is the bitmap resource glyphResId (for the
// program's buttons, the number of their command), its command is id.
//
// A Command button sends its command when released over the button. A
// NonExclusive button toggles between down and up on each click and then
// sends its command. The bar keeps enabled and down states up to date from
// the command's enabler (see TControlBar::UpdateButtons). Exclusive buttons
// are not supported.
#pragma once

#include "platform/classlib/TGadget.h"
#include "platform/types/WinTypes.h"

class TButtonGadget : public TGadget {
 public:
  enum TType { Command, Exclusive, NonExclusive };
  enum TState { Up, Down, Indeterminate };

  TButtonGadget(TResId glyphResId, int id, TType type = Command, bool enabled = false, TState state = Up,
                bool repeat = false)
      : TGadget(id), GlyphResId(glyphResId), Type(type), Enabled(enabled), State(state), Repeat(repeat) {}

  TResId GetGlyphResId() const { return GlyphResId; }
  TType GetButtonType() const { return Type; }
  // The states the button starts with.
  bool GetInitiallyEnabled() const { return Enabled; }
  TState GetInitialState() const { return State; }
  bool GetRepeat() const { return Repeat; }

 private:
  TResId GlyphResId;
  TType Type;
  bool Enabled;
  TState State;
  bool Repeat;
};
