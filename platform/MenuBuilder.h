// Qt menus from menu resources, and the hint and enabler plumbing every menu
// of the program shares. For platform/ only.
//
// An item's QAction carries its command number as data (CommandIdOf); its
// text is the resource label, with the shortcut text after a tab, which Qt
// shows right-aligned. No QAction gets a Qt shortcut or status tip: keys go
// through the accelerator tables, hints through TrackMenuHints.
#pragma once

#include <QString>

#include "platform/Resources.h"

class QAction;
class QMenu;
class QWidget;
class TFrameWindow;

// The menu of popup resource res (and its nested popups), owned by parent.
QMenu* BuildPopup(const TMenuItemRes& res, QWidget* parent);
// The Qt text of a resource label: the byte 0x08 becomes a tab.
QString MenuText(const std::string& label);
// The command of action; 0 for popups, separators and foreign actions.
int CommandIdOf(const QAction* action);
// While menu is open, the main frame's status bar shows the hint of its
// highlighted item, greyed items included, and an empty one while the popup
// itself, a separator or no item is highlighted; it clears when the menu
// closes. No hint shows unless the main frame tracks menu selection.
void TrackMenuHints(QMenu* menu);
// Enables, greys and checks menu's items after their enablers on frame's
// command route.
void UpdateMenuStates(QMenu* menu, TFrameWindow& frame);
