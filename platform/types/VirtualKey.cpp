#include "platform/types/VirtualKey.h"

#include <Qt>

namespace {

constexpr int kKeypad = int(Qt::KeypadModifier);

struct TKeyRun {
  int firstVirtual;
  int lastVirtual;
  int firstQt;  // the Qt key of firstVirtual; the run maps one to one
};

// Runs of virtual keys whose Qt keys follow in the same order. Letters and
// digits are their upper-case ASCII codes in both.
constexpr TKeyRun kRuns[] = {
    {0x08, 0x08, Qt::Key_Backspace},
    {0x09, 0x09, Qt::Key_Tab},
    {0x0D, 0x0D, Qt::Key_Return},
    {0x13, 0x13, Qt::Key_Pause},
    {0x1B, 0x1B, Qt::Key_Escape},
    {0x20, 0x20, Qt::Key_Space},
    {0x21, 0x21, Qt::Key_PageUp},    // VK_PRIOR
    {0x22, 0x22, Qt::Key_PageDown},  // VK_NEXT
    {0x23, 0x23, Qt::Key_End},
    {0x24, 0x24, Qt::Key_Home},
    {0x25, 0x25, Qt::Key_Left},
    {0x26, 0x26, Qt::Key_Up},
    {0x27, 0x27, Qt::Key_Right},
    {0x28, 0x28, Qt::Key_Down},
    {0x2C, 0x2C, Qt::Key_Print},  // VK_SNAPSHOT
    {0x2D, 0x2D, Qt::Key_Insert},
    {0x2E, 0x2E, Qt::Key_Delete},
    {0x2F, 0x2F, Qt::Key_Help},
    {0x30, 0x39, Qt::Key_0},
    {0x41, 0x5A, Qt::Key_A},
    {0x60, 0x69, kKeypad | Qt::Key_0},  // VK_NUMPAD0 to 9
    {0x6A, 0x6A, kKeypad | Qt::Key_Asterisk},
    {0x6B, 0x6B, kKeypad | Qt::Key_Plus},
    {0x6D, 0x6D, kKeypad | Qt::Key_Minus},
    {0x6E, 0x6E, kKeypad | Qt::Key_Period},
    {0x6F, 0x6F, kKeypad | Qt::Key_Slash},
    {0x70, 0x87, Qt::Key_F1},  // VK_F1 to VK_F24
};

}  // namespace

int QtKeyOfVirtualKey(int virtualKey) {
  for (const TKeyRun& r : kRuns)
    if (virtualKey >= r.firstVirtual && virtualKey <= r.lastVirtual) return r.firstQt + (virtualKey - r.firstVirtual);
  return 0;
}
