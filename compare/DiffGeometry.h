// The comparison window's arithmetic: where a difference is scrolled to and
// where its connector's corners lie. Plain integer arithmetic, 64-bit for
// lines and the pixels that follow from them, which gives the same results
// as 16-bit arithmetic wherever 16 bits suffice and the right ones where
// they would wrap (long files, tall windows, wide screens). Divisions
// truncate toward zero.
//
// Lines are counted from 0 in the panes; first and after are a difference's
// before_k and after_k in pane lines (MyMDIChild::PaneLines): the difference
// occupies lines first .. after - 2 of pane k, and after - 1 is the first
// line below it.
#pragma once

#include <array>
#include <cstdint>

#include "platform/types/WinTypes.h"

// The lines to scroll a pane (positive is down) so that the block first/after
// sits in the middle of its view, or, when it is taller than the view, right
// below the view's top line; never above the first line of the text.
//   firstVisible: the pane's first visible line; lineCount: its line count;
//   clientHeight, lineHeight: the window's, lineHeight > 0.
std::int64_t CenterRangeDelta(std::int64_t firstVisible, std::int64_t lineCount, int clientHeight,
                              int lineHeight, std::int64_t first, std::int64_t after);

// A point in client coordinates that may lie beyond what a POINT holds.
struct ConnectorPoint {
  std::int64_t x, y;
};

// The four corners of a difference's connector, in drawing order: left top,
// left bottom, right bottom, right top. Lines lie lineHeight + 1 pixels apart
// from each pane's first visible line, whose top is at y top1 (top2) in the
// window, and each corner lies one pixel above the top of the line it stands
// at. fv1, fv2: the panes' first visible lines; leftX, rightX: the strip's
// left and right edges (PaneWidth, RightPaneX). top1, top2: where the panes
// draw their first visible lines (TEdit::GetLineGeometry), inside the
// border that sits above the text.
// Exact in 64 bits for lines up to 2^62 / (lineHeight + 1) away from the
// view; corners farther than that stay at +-2^62, which moves no pixel of
// the band on any screen (see CutToPointRange).
std::array<ConnectorPoint, 4> ConnectorCorners(std::int64_t before1, std::int64_t after1,
                                               std::int64_t before2, std::int64_t after2,
                                               std::int64_t fv1, std::int64_t fv2, int lineHeight,
                                               int leftX, int rightX, int top1, int top2);

// A connector as a polygon of POINTs: count of them, at most 8.
struct ConnectorPolygon {
  std::array<POINT, 8> points;
  int count;
};

// The connector cut to the rows a POINT can hold, -2^31 .. 2^31 - 1: where
// an edge leaves that range, the polygon gets a corner on its border, so
// every edge keeps its slope and the band its shape where it can be seen.
// Fewer than 3 points when none of it lies in that range. The x of corners
// is taken to lie within the range already.
ConnectorPolygon CutToPointRange(const std::array<ConnectorPoint, 4>& corners);

// Whether a difference lies above the view of either pane (then it is passed
// over), and whether it is in view in at least one pane, for a view of `rows`
// rows (clientHeight / lineHeight) starting at fv1 and fv2.
bool ConnectorAboveView(std::int64_t before1, std::int64_t after1, std::int64_t before2,
                        std::int64_t after2, std::int64_t fv1, std::int64_t fv2);
bool ConnectorInView(std::int64_t before1, std::int64_t after1, std::int64_t before2, std::int64_t after2,
                     std::int64_t fv1, std::int64_t fv2, int rows);
