#pragma once
// Where everything stands on the check-up screen, in design units (1096 × 640,
// origin bottom-left). The puppy's eyes and mouth are full-screen pictures
// inside the puppy, which itself stands at the screen centre.

#include <array>

#include "engine/Geometry.h"

namespace treatment {

using engine::Vec2;

inline constexpr int kEyes = 2;
inline constexpr int kBandAids = 6;

// Where each tool rests while it waits for its touch.
inline constexpr Vec2 kStethoscopeRest{633, 245};
inline constexpr Vec2 kThermometerRest{593, 205};
inline constexpr Vec2 kDropperRest{698, 320};
inline constexpr Vec2 kInjectionRest{848, 120};

// Tools wait this far below their rest and leave the same way; the injection
// waits a little lower and the dropper leaves a little lower.
inline constexpr Vec2 kBelowScreen{0, -600};
inline constexpr Vec2 kFarBelowScreen{0, -640};

// The two red eyes, the dropper's hover above an eye and where a drop starts.
inline constexpr std::array<Vec2, kEyes> kEyePoint = {Vec2{398, 390}, Vec2{508, 400}};
inline constexpr Vec2 kDropperAboveEye{0, 100};
inline constexpr Vec2 kDropAboveEye{0, 40};

// The band-aid column and where the band-aids wait off the left edge.
inline constexpr std::array<Vec2, kBandAids> kBandAidSlot = {Vec2{113, 535}, Vec2{113, 455}, Vec2{113, 370},
                                                             Vec2{113, 278}, Vec2{113, 185}, Vec2{113, 100}};
inline constexpr Vec2 kBandAidsAway{-640, 0};

// The tool column picture is screen-sized and carries the column on its left edge.
inline constexpr Vec2 kToolColumnAway{-92, 320};
inline constexpr Vec2 kToolColumnIn{573, 320};

// The first ear: an invisible target under the first prompt; the arrow then
// moves over to the second ear.
inline constexpr Vec2 kFirstEarHotspot{348, 420};
inline constexpr Vec2 kFirstEarArrow{348, 450};
inline constexpr Vec2 kSecondEarArrow{608, 450};

// The heart icon beats where the medicine bottle later stands.
inline constexpr Vec2 kHeartIcon{198, 320};
inline constexpr Vec2 kBottleStand{198, 320};
inline constexpr Vec2 kBottleAtMouth{348, 300};
inline constexpr Vec2 kBottleAway{-52, 320};
inline constexpr Vec2 kSpoonStand{593, 305};
inline constexpr Vec2 kSpoonAway{548, -280};

}  // namespace treatment
