#pragma once
// The game played in the page's canvas: the browser calls one frame step per
// animation frame (requestAnimationFrame), so nothing here waits or sleeps.

#include <ostream>

#include "host/Options.h"

namespace host::web {

// Opens the canvas, the sound and the saved game and starts the frames; returns at once
// (0) while the browser plays on, or 1 with a message in err and on the page.
int startPlay(const Options& options, std::ostream& err);

}  // namespace host::web
