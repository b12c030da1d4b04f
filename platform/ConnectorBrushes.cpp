/*
 * Holds two global brush handles, both null until other code assigns them.
 */
#include "platform/ConnectorBrushes.h"

HBRUSH CurrentDiffBrush = nullptr;
HBRUSH OtherDiffBrush = nullptr;
