/*
 * Runs FcInit on its own thread and joins it once, however often Wait is called.
 */
#include "platform/widgets/FontConfigPreload.h"

#include <fontconfig/fontconfig.h>

FontConfigPreload::FontConfigPreload() : loader_([] { FcInit(); }) {}

FontConfigPreload::~FontConfigPreload() { Wait(); }

void FontConfigPreload::Wait() {
  if (loader_.joinable()) loader_.join();
}
