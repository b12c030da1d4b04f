// The comparison window's painting: the connector strip between the panes.
#include "compare/ConnectorBrushes.h"
#include "compare/DiffGeometry.h"
#include "compare/MyEditFile.h"
#include "compare/MyMDIChild.h"
#include "engine/TDiff.h"
#include "platform/classlib/TDC.h"
#include "platform/system/WinGdi.h"
#include "platform/system/WinRegions.h"
#include "platform/system/WinUser.h"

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
  ReadLineGeometry();
  const int rows = ClientHeight / LineHeight;

  // The records in list order, each with its lines in the panes.
  const DiffRec* d = Diffs->First();
  std::size_t i = 0;
  const auto lines = [&] { return d ? DiffLines[i] : PaneLines{}; };
  const auto next = [&] {
    d = Diffs->Next(d);
    ++i;
  };
  // Passed over: what lies above the view of either pane.
  for (PaneLines l = lines(); d && ConnectorAboveView(l.before1, l.after1, l.before2, l.after2, fv1, fv2);
       l = lines())
    next();
  // Drawn: every difference from there on that is in view in one pane at
  // least; the list is in file order, so the first one below both views
  // ends the walk. Records that share a line of a file have overlapping
  // bands: the current one is drawn last, so that it shows whole.
  const auto fill = [&](const PaneLines& l, HBRUSH brush) {
    const ConnectorPolygon polygon = CutToPointRange(
        ConnectorCorners(l.before1, l.after1, l.before2, l.after2, fv1, fv2, LineHeight, PaneWidth, RightPaneX,
                         TextTop[0], TextTop[1]));
    // None of it within the rows a point holds: nothing that could be seen.
    if (polygon.count < 3) return true;
    HRGN region = CreatePolygonRgn(polygon.points.data(), polygon.count, ALTERNATE);
    if (!region) return false;
    const bool filled = FillRgn(dc, region, brush) != FALSE;
    const bool deleted = DeleteObject(region) != FALSE;
    // A region whose deletion failed is still there: one more try.
    if (!deleted) DeleteObject(region);
    return filled && deleted;
  };
  bool currentInView = false;
  for (PaneLines l = lines(); d && ConnectorInView(l.before1, l.after1, l.before2, l.after2, fv1, fv2, rows);
       l = lines()) {
    if (d == CurrentDiff) {
      currentInView = true;
    } else if (!fill(l, OtherDiffBrush)) {
      PaintFailed = true;
      return;
    }
    next();
  }
  if (currentInView && !fill(CurrentLines(), CurrentDiffBrush)) PaintFailed = true;
}
