// Empty space between gadgets: size window-border widths wide and size
// border heights high (GetSystemMetrics SM_CXBORDER, SM_CYBORDER).
#pragma once

#include "platform/classlib/TGadget.h"

class TSeparatorGadget : public TGadget {
 public:
  explicit TSeparatorGadget(int size = 6) : TGadget(0), Size(size) {}
  int GetSize() const { return Size; }

 private:
  int Size;
};
