#pragma once
// Window points to design units and back under the exact-fit stretch: the
// whole design area fills the window, each axis scaled on its own, and the
// window's y (down from the top) is flipped to the design's (up from the bottom).

#include "engine/Geometry.h"

namespace engine::sdl {

// A point in window coordinates (origin top-left) to design units (origin bottom-left).
Vec2 windowToDesign(Vec2 window, Size windowSize, Size designSize);
// A design point to where it shows in the window.
Vec2 designToWindow(Vec2 design, Size windowSize, Size designSize);
// Touch positions arrive normalised to 0..1 across the window.
Vec2 normalizedToDesign(Vec2 normalized, Size designSize);

// The design-to-pixels transform for drawing into an output of that size.
Affine designToPixels(Size outputSize, Size designSize);

}  // namespace engine::sdl
