#pragma once

#include "engine/Geometry.h"

namespace engine {

// One finger (or the mouse) in design coordinates.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

// The Android back key, as the game receives it on key release.
inline constexpr int kKeyBack = 6;

}  // namespace engine
