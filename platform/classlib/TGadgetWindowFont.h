// The font of a gadget window (control bar, status bar): "MS Sans Serif" at
// pointSize points, or the desktop's nearest face where it is missing. A
// plain value: each bar keeps its own copy.
#pragma once

#include <string>

class TGadgetWindowFont {
 public:
  explicit TGadgetWindowFont(int pointSize = 6, bool bold = false, bool italic = false)
      : PointSize(pointSize), Bold(bold), Italic(italic) {}

  const char* GetFaceName() const { return FaceName.c_str(); }
  int GetPointSize() const { return PointSize; }
  bool IsBold() const { return Bold; }
  bool IsItalic() const { return Italic; }

 private:
  std::string FaceName = "MS Sans Serif";
  int PointSize;
  bool Bold;
  bool Italic;
};
