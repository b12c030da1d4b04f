// Qt menus from menu resources, and the hint plumbing every menu of the
// program shares. For platform/ only.
//
// An item's QAction carries its command number as data (CommandIdOf); its
// text is the resource label, with the shortcut text after a tab, which Qt
// shows right-aligned. No QAction gets a Qt shortcut or status tip: keys go
// through the accelerator tables, hints through TrackMenuHints.
#pragma once

#include <QString>

#include "platform/resources/Resources.h"

class QAction;
class QMenu;
class QWidget;

// The menu of popup resource res (and its nested popups), owned by parent.
QMenu* BuildPopup(const TMenuItemRes& res, QWidget* parent);
// The Qt text of a resource label: the byte 0x08 becomes a tab.
QString MenuText(const std::string& label);
// The command of action; 0 for popups, separators and foreign actions.
int CommandIdOf(const QAction* action);
// While menu is open, the hint sink is told the command of its highlighted
// item, greyed items included, 0 while the popup itself, a separator or no
// item is highlighted, and -1 when the menu closes.
void TrackMenuHints(QMenu* menu);

// Where the hints of TrackMenuHints go: the main frame's status bar, which
// installs the sink (TDecoratedMDIFrame); until a sink is set, nowhere. The
// sink is asked at each hint, so it finds whichever frame is main then.
using TMenuHintSink = void (*)(int command);
void SetMenuHintSink(TMenuHintSink sink);
