// Menu calls on menu handles (Handles.h): the items of a menu by position
// and by command, as the system menu of a window offers them (GetSystemMenu
// in WinUser.h). An item's identifier is its command number; separators
// have identifier 0.
#pragma once

#include "platform/types/WinTypes.h"

// The number of items, separators included; -1 for a null menu.
int GetMenuItemCount(HMENU menu);
// The identifier of the item at pos (0-based); 0 for a separator; 0xFFFFFFFF
// for a popup, a position out of range or a null menu.
UINT GetMenuItemID(HMENU menu, int pos);
// Removes the item named by item: its identifier with MF_BYCOMMAND, its
// position with MF_BYPOSITION. FALSE when there is no such item.
BOOL RemoveMenu(HMENU menu, UINT item, UINT flags);
