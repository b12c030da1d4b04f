// Virtual-key codes, as accelerator tables write their keys, and the Qt keys
// that a key event of the same key carries.
//
// This header includes no Qt. The result is an int holding a Qt::Key, with
// Qt::KeypadModifier's bit set for the keys of the numeric keypad (which
// have virtual keys of their own, while Qt reports Key_0 and the like with
// that modifier). 0 means that the virtual key names no key this program can
// bind: a modifier key alone, a mouse button, or a key whose character
// depends on the keyboard layout (the VK_OEM_* punctuation keys).
#pragma once

int QtKeyOfVirtualKey(int virtualKey);
