/*
 * Routes every status text through one file-local pointer, null until set.
 */
#include "engine/StatusText.h"

namespace {
TStatusTextSink statusSink = nullptr;
}  // namespace

void ShowStatusText(const char* text) {
  if (statusSink) statusSink(text);
}

void SetStatusTextSink(TStatusTextSink sink) { statusSink = sink; }
