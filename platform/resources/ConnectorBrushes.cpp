/*
 * Defines the two brush handles, both null at program start.
 */
#include "platform/resources/ConnectorBrushes.h"

HBRUSH CurrentDiffBrush = nullptr;
HBRUSH OtherDiffBrush = nullptr;
