// A menu descriptor: a menu resource and how many of its leading popups
// belong to each of the six menu groups, in the order file, edit, container,
// object, window, help. Popups past the counted ones are never shown.
//
// Merging: the frame's menu bar shows, group by group, the active MDI child's
// popups of a group where the child's descriptor counts any, and the frame's
// own popups of that group otherwise.
#pragma once

#include "platform/types/WinTypes.h"

class TMenuDescr {
 public:
  enum TGroup { FileGroup, EditGroup, ContainerGroup, ObjectGroup, WindowGroup, HelpGroup, NumGroups };

  TMenuDescr() = default;
  TMenuDescr(TResId id, int fg, int eg, int cg, int og, int wg, int hg)
      : Id(id), Counts{fg, eg, cg, og, wg, hg} {}

  TResId GetId() const { return Id; }
  int GetGroupCount(int group) const { return Counts[group]; }
  // Index of the group's first popup in the menu resource.
  int GetGroupStart(int group) const {
    int start = 0;
    for (int g = 0; g < group; ++g) start += Counts[g];
    return start;
  }

 private:
  TResId Id = 0;
  int Counts[NumGroups] = {0, 0, 0, 0, 0, 0};
};
