// Where the hunk translator hands its hunks, one at a time.
#pragma once

#include "cli/Hunk.h"

// put() receives each hunk once, in file order; a hunk is not kept by the
// caller after the call, so a sink that writes it at once holds no more
// than one.
class HunkSink {
 public:
  virtual ~HunkSink() = default;
  virtual void put(const Hunk& hunk) = 0;
};
