#include "engine/sdl/SystemFonts.h"

namespace engine::sdl {

// A page cannot read the fonts installed on the device: every family falls back to the bundled font.
std::string findSystemFont(const std::string&) { return {}; }

}  // namespace engine::sdl
