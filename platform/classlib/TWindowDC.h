// The device context of a whole window, or of the screen for a null window
// handle (GetWindowDC); released when the object goes.
#pragma once

#include "platform/classlib/TDC.h"

class TWindowDC : public TDC {
 public:
  explicit TWindowDC(HWND wnd);
  ~TWindowDC() override;

 private:
  HWND Wnd;
};
