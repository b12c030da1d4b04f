/*
 * Serves menu calls on a handle by working on the QMenu that MenuOf finds for it; positions index
 * the menu's action list, in which separators and submenus count too.
 */
#include "platform/system/WinMenu.h"

#include <QAction>
#include <QMenu>

#include "platform/types/Handles.h"
#include "platform/widgets/MenuBuilder.h"

namespace {

constexpr UINT kNoItem = 0xFFFFFFFF;

QAction* ItemAt(QMenu* menu, UINT item, UINT flags) {
  if (!menu) return nullptr;
  const QList<QAction*> actions = menu->actions();
  if (flags & MF_BYPOSITION) return item < UINT(actions.size()) ? actions[item] : nullptr;
  // Separators and submenus are passed over here, so they can be removed by position only: the 0
  // that GetMenuItemID gives for a separator does not lead back to it.
  for (QAction* a : actions)
    if (!a->isSeparator() && !a->menu() && UINT(CommandIdOf(a)) == item) return a;
  return nullptr;
}

}  // namespace

int GetMenuItemCount(HMENU menu) {
  QMenu* m = MenuOf(menu, "GetMenuItemCount");
  return m ? int(m->actions().size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int pos) {
  QMenu* m = MenuOf(menu, "GetMenuItemID");
  if (!m || pos < 0) return kNoItem;
  const QList<QAction*> actions = m->actions();
  if (pos >= actions.size()) return kNoItem;
  const QAction* a = actions[pos];
  if (a->menu()) return kNoItem;
  return a->isSeparator() ? 0 : UINT(CommandIdOf(a));
}

BOOL RemoveMenu(HMENU menu, UINT item, UINT flags) {
  QMenu* m = MenuOf(menu, "RemoveMenu");
  QAction* a = ItemAt(m, item, flags);
  // A null menu ends here too, as ItemAt finds nothing in it.
  if (!a) return FALSE;
  m->removeAction(a);
  return TRUE;
}
