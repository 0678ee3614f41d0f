#pragma once
// The game in a window: SDL2 window, renderer, audio and input at 60 frames a second.

#include <ostream>

#include "host/Options.h"

namespace host {

int runWindow(const Options& options, std::ostream& err);

}  // namespace host
