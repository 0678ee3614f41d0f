#pragma once
// Where everything stands on the food screen, in design units (1096 × 640,
// origin bottom-left), and the six foods in the order the puppy asks for them.
// The character, table, plates, bowl, milk and foods on the table are
// full-screen pictures drawn on one canvas, all placed at the screen centre.

#include <array>

#include "engine/Geometry.h"

namespace food {

using engine::Vec2;

inline constexpr int kFoods = 6;

// Food numbers (1-based, as the puppy asks for them) of the ones with a meal of their own kind.
inline constexpr int kFish = 1;
inline constexpr int kDryFood = 2;
inline constexpr int kMilk = 3;
inline constexpr int kBiscuits = 4;
inline constexpr int kMeat = 5;
inline constexpr int kBone = 6;

// The icons' home column on the side bar; they start 500 units further right.
inline constexpr float kIconHomeX = 968;
inline constexpr std::array<float, kFoods> kIconHomeY = {570, 470, 370, 270, 170, 70};
inline constexpr float kIconStartX = 1468;
inline constexpr Vec2 iconHome(int n) { return {kIconHomeX, kIconHomeY[static_cast<size_t>(n - 1)]}; }

inline constexpr Vec2 kSideBarStart{1048, 320};
inline constexpr Vec2 kWish{748, 480};
inline constexpr Vec2 kMouthZone{548, 220};   // its box is where a dragged food is eaten
inline constexpr Vec2 kSecondZone{228, 210};  // a second zone picture that does nothing
inline constexpr Vec2 kHintArrow{448, 220};   // points right, at the mouth
inline constexpr float kHintArrowRotation = -90;
inline constexpr Vec2 kFallingDryFood{578, 220};
inline constexpr Vec2 kFallingMilk{548, 170};

// A dragged icon is held a little above the finger, so the child sees it.
inline constexpr Vec2 kHoldAboveFinger{0, 30};

// Where a solid food is carried to be eaten, and where the dry food and the
// milk are tipped over the bowl and then put away off the right edge.
inline constexpr Vec2 kAtTheMouth{548, 220};
inline constexpr Vec2 kPouring{608, 245};
inline constexpr Vec2 kPutAway{1548, 245};

}  // namespace food
