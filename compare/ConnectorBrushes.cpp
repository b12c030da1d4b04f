#include "compare/ConnectorBrushes.h"

HBRUSH CurrentDiffBrush = nullptr;
HBRUSH OtherDiffBrush = nullptr;
