// The comparison window's painting: the connector strip between the panes.
#include "compare/ConnectorBrushes.h"
#include "compare/DiffGeometry.h"
#include "compare/MyEditFile.h"
#include "compare/MyMDIChild.h"
#include "engine/TDiff.h"
#include "platform/TDC.h"
#include "platform/WinGdi.h"
#include "platform/WinRegions.h"
#include "platform/WinUser.h"

void MyMDIChild::Paint(TDC& dc, bool, TRect&) {
  // The painting asks the panes for their first lines; a paint request that
  // arrives meanwhile has nothing to add.
  if (Painting || PaintFailed) return;
  Painting = true;
  PaintConnectors(dc);
  Painting = false;
}

void MyMDIChild::PaintConnectors(TDC& dc) {
  const int fv1 = int(SendMessage(LeftPane->HWindow, EM_GETFIRSTVISIBLELINE, 0, 0));
  const int fv2 = int(SendMessage(RightPane->HWindow, EM_GETFIRSTVISIBLELINE, 0, 0));
  const int rows = ClientHeight / LineHeight;

  Position b1, a1, b2, a2;
  const DiffRec* d = Diffs->First();
  Diffs->GetRange(b1, a1, b2, a2, d);
  // Passed over: what lies above the view of either pane.
  while (d && ConnectorAboveView(b1, a1, b2, a2, fv1, fv2)) {
    d = Diffs->Next(d);
    Diffs->GetRange(b1, a1, b2, a2, d);
  }
  // Drawn: every difference from there on that is in view in one pane at
  // least; the list is in file order, so the first one below both views
  // ends the walk.
  while (d && ConnectorInView(b1, a1, b2, a2, fv1, fv2, rows)) {
    const auto corners = ConnectorCorners(b1, a1, b2, a2, fv1, fv2, LineHeight, PaneWidth,
                                          RightPaneX);
    HRGN region = CreatePolygonRgn(corners.data(), int(corners.size()), ALTERNATE);
    if (!region) {
      PaintFailed = true;
      return;
    }
    const HBRUSH brush = d == CurrentDiff ? CurrentDiffBrush : OtherDiffBrush;
    const bool filled = FillRgn(dc, region, brush) != FALSE;
    const bool deleted = DeleteObject(region) != FALSE;
    if (!filled || !deleted) {
      // A region whose deletion failed is still there: one more try.
      if (!deleted) DeleteObject(region);
      PaintFailed = true;
      return;
    }
    d = Diffs->Next(d);
    Diffs->GetRange(b1, a1, b2, a2, d);
  }
}
