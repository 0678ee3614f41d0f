#pragma once
// Finds an installed font by its family name ("Arial"), for labels that name a
// system font. The desktop asks fontconfig (SystemFonts.cpp); the browser has
// no font files of its own to offer, so there no family is found and such
// labels are drawn in the game's bundled font (web/SystemFonts.cpp).

#include <string>

namespace engine::sdl {

// The font file of that family, or empty when the system has no such family.
std::string findSystemFont(const std::string& family);

}  // namespace engine::sdl
