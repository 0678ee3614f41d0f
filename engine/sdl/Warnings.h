#pragma once
// Warnings of the SDL backends about files (a font or sound that cannot be
// used). Backends are made before the engine they serve, so they reach its log
// only when they warn.

#include <string>

namespace engine::sdl {

// A warning about one file, once, in the running engine's log (standard error without one).
void warnOnce(const std::string& file, const std::string& text);

}  // namespace engine::sdl
