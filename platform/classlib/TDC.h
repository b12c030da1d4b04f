// A device context object: wraps an HDC for the length of a drawing or a
// measurement. TDC itself does not own its handle (the painting code that
// passes it to Paint does); TWindowDC does.
#pragma once

#include "platform/types/WinTypes.h"

class TDC {
 public:
  explicit TDC(HDC dc) : Handle(dc) {}
  virtual ~TDC() = default;
  TDC(const TDC&) = delete;
  TDC& operator=(const TDC&) = delete;

  HDC GetHDC() const { return Handle; }
  operator HDC() const { return Handle; }
  // GetTextMetrics on this context's font; see WinGdi.h.
  bool GetTextMetrics(TEXTMETRIC& metrics) const;

 protected:
  HDC Handle;
};
