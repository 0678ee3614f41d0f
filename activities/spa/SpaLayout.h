#pragma once
// Where everything stands on the spa screen, in design units (1096 × 640,
// origin bottom-left). The germ positions are inside the full-screen zoom
// popup, which coincides with the screen while it is at scale 1.

#include <array>

#include "engine/Geometry.h"

namespace spa {

using engine::Vec2;

inline constexpr int kToolButtons = 6;
inline constexpr int kGerms = 3;
inline constexpr int kSpots = 2;  // dirt spots, tail patches and froths come in pairs

// Where the six tool buttons stand once the tool bar is in; the tools wait on them.
inline constexpr std::array<Vec2, kToolButtons> kButtonRest = {Vec2{98, 542}, Vec2{98, 455}, Vec2{98, 370},
                                                               Vec2{98, 278}, Vec2{98, 185}, Vec2{93, 100}};
inline constexpr Vec2 kOffScreenAbove{0, 640};  // buttons start this far above their rest
inline constexpr Vec2 kOffScreenLeft{-640, 0};  // and leave this far to the left

inline constexpr std::array<Vec2, kGerms> kGermInPopup = {Vec2{473, 320}, Vec2{608, 190}, Vec2{778, 220}};
inline constexpr std::array<Vec2, kGerms> kGermOnBody = {Vec2{418, 430}, Vec2{628, 150}, Vec2{628, 430}};
inline constexpr std::array<Vec2, kSpots> kDirtSpot = {Vec2{528, 320}, Vec2{588, 130}};  // the froths too
inline constexpr std::array<Vec2, kSpots> kTailDirt = {Vec2{608, 290}, Vec2{713, 160}};

inline constexpr Vec2 kToolBarStart{88, 960};
inline constexpr Vec2 kToolBarIn{88, 345};
inline constexpr Vec2 kToolBarOut{-832, 345};
inline constexpr Vec2 kMagnifierStart{548, 960};
inline constexpr Vec2 kTeethDirt{313, 380};
inline constexpr Vec2 kDirtGone{1448, 320};  // a cleaned dirt spot is parked off the right edge

// Arrows bob this far above the spot they point at.
inline constexpr Vec2 kGermArrowLift{0, 40};
inline constexpr Vec2 kSpotArrowLift{0, 65};
inline constexpr Vec2 kFrothArrowLift{0, 70};

// Tools that clean with their tip rather than under the finger.
inline constexpr Vec2 kPaintBrushTip{40, 0};
inline constexpr Vec2 kShowerHead{0, 100};
// Where the spray parks to reach a germ, relative to the germ.
inline constexpr Vec2 kSprayAim{-90, -85};

// Particle emitters inside their tools' pictures, and the others on the screen.
inline constexpr Vec2 kShowerSpout{78, 320};
inline constexpr Vec2 kSprayNozzle{118, 200};
inline constexpr Vec2 kNailBlade{168, 80};
inline constexpr Vec2 kDoneParticlesStart{968, 120};

// The nail cutter's walk along the paws: a snip at every stop, two at the last.
inline constexpr std::array<Vec2, 9> kNailStops = {Vec2{348, 125}, Vec2{368, 110}, Vec2{408, 90},
                                                   Vec2{428, 90},  Vec2{453, 90},  Vec2{528, 90},
                                                   Vec2{548, 90},  Vec2{568, 105}, Vec2{618, 105}};
inline constexpr Vec2 kNailLastStop{638, 105};

}  // namespace spa
