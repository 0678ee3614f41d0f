#pragma once
// Where everything stands on the dress-up screen, in design units (1096 × 640,
// origin bottom-left), and what each of the five wardrobe categories shows.
// The character and the store popup are full-screen pictures at the screen
// centre, so their children's coordinates coincide with the screen's.

#include <array>
#include <string>

#include "engine/Geometry.h"

namespace dressup {

using engine::Vec2;

inline constexpr int kCategories = 5;
inline constexpr int kItems = 6;      // items per category
inline constexpr int kFreeItems = 2;  // items 1 and 2 are never locked
inline constexpr int kLockableItems = kItems - kFreeItems;
inline constexpr int kUnlockedFrom = 10;   // a lock value of 10 or more opens the item
inline constexpr int kUnlockedValue = 50;  // the only lock value this screen stores

// Category indices, in button order.
enum Category { kTube, kCrown, kShoes, kGlasses, kDress };

struct CategoryRow {
    const char* wornPrefix;  // worn piece pictures: prefix + k + ".png"
    Vec2 sparklePoint;       // where the put-on sparkle bursts
    float iconScale;         // the item icons' scale
    bool stopsSparkle;       // the closing step stops the sparkle half a second after it
    bool storesShoes;        // putting it on stores the chosen shoes under "cap"
};

inline constexpr std::array<CategoryRow, kCategories> kCategoryRows = {{
    {"sd_tube_", {548, 320}, 1.0f, true, false},
    {"sd_crown_", {498, 480}, 0.8f, false, false},
    {"sd_shoes_", {548, 170}, 1.0f, true, true},
    {"sd_glasses_", {548, 370}, 1.0f, true, true},
    {"sd_dress_", {548, 170}, 1.0f, false, false},
}};

// Category buttons once the wardrobe is in; they wait 640 units further left.
inline constexpr std::array<Vec2, kCategories> kCategoryRest = {Vec2{98, 480}, Vec2{98, 400}, Vec2{98, 320},
                                                                Vec2{98, 240}, Vec2{98, 160}};
inline constexpr Vec2 kCategoryWaiting{-640, 0};
inline constexpr float kCategoryGoneX = -302;  // 400 left of the resting x, when leaving

// How long each category button waits before sliding in, and before leaving.
inline constexpr std::array<double, kCategories> kSlideInDelay = {1.0, 1.3, 1.7, 1.3, 1.7};
inline constexpr std::array<double, kCategories> kLeaveDelay = {0.7, 1.0, 1.4, 1.7, 2.0};

inline constexpr Vec2 kLeftBarStart{-332, 320};
inline constexpr Vec2 kLeftBarIn{88, 340};
inline constexpr Vec2 kLeftBarGone{-352, 320};
inline constexpr double kLeftBarSlideInDelay = 0.7;
inline constexpr double kLeftBarLeaveDelay = 2.3;

inline constexpr Vec2 kRightBar{963, 320};
inline constexpr float kRightBarScaleY = 1.15f;

inline constexpr Vec2 kThought{728, 500};  // the bubble and its thumbnails

// Item icons of every category share these places; the badges sit on items 3 to 6.
inline constexpr float kIconX = 968;
inline constexpr std::array<float, kItems> kIconY = {525, 445, 360, 268, 175, 90};
inline constexpr float kBadgeX = 978;
inline constexpr std::array<float, kLockableItems> kBadgeY = {340, 248, 155, 70};
inline constexpr float kBadgeScale = 0.4f;

// The item store popup's buttons, in the popup's own coordinates.
inline constexpr Vec2 kStoreWatchVideo{548, 320};
inline constexpr Vec2 kStoreButton2{548, 240};
inline constexpr Vec2 kStoreClose{838, 580};

// An item's icon, which is also its thought thumbnail (category and item 0-based).
inline std::string itemImage(int category, int item) {
    return "sd_btn_" + std::to_string(category + 1) + "_" + std::to_string(item + 1) + ".png";
}
// The piece the puppy wears for an item.
inline std::string wornImage(int category, int item) {
    return kCategoryRows[category].wornPrefix + std::to_string(item + 1) + ".png";
}

inline constexpr double kPutOnTime = 1.0;
inline constexpr double kThoughtFadeTime = 0.5;
inline constexpr double kVideoCheckDelay = 0.3;

}  // namespace dressup
