// Polygon regions and their filling, on the GDI handle table of WinGdi.h.
// Every function here is a GDI call: the test switch of WinGdi.h can make it
// fail, without effect.
#pragma once

#include "platform/types/WinTypes.h"

// A region of the polygon points[0 .. count) in device coordinates, filled
// with the rule fillMode (ALTERNATE or WINDING); null when it cannot be made
// (count below 3, a bad fill mode, or a failing GDI call). Coordinates of
// any size are taken; drawing clips them. The caller owns the region and
// deletes it with DeleteObject.
HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);

// Fills region with brush on dc, clipped as dc clips. FALSE, with nothing
// drawn, for a null or unknown region or brush, a context that cannot draw,
// or a failing GDI call.
BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush);
