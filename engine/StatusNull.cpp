#include "engine/StatusText.h"

// Where no status bar exists the text is dropped.
void ShowStatusText(const char*) {}
