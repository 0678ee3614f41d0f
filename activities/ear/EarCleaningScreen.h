#pragma once
// Cleaning one of the puppy's ears. A close-up of the ear shows three dirt
// spots; the child picks up the cotton bud and rubs each spot until it has
// faded away, then the next-step arrow pops the screen back to the check-up.
//
// Both ear screens play exactly alike; they differ only in the ear picture,
// where two of the spots sit and how the pointing arrows look. Each screen
// passes its EarLayout; everything else lives here, once.

#include <array>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "kit/ActivityFrame.h"

namespace ear {

inline constexpr int kSpots = 3;

// What sets the two ear screens apart.
struct EarLayout {
    std::string_view earImage;
    std::array<engine::Vec2, kSpots> dirtSpots;
    bool flipSpot3 = false;    // the third spot mirrored left to right
    engine::Vec2 arrowOffset;  // from its spot
    float arrowRotation = 0;   // degrees clockwise
    engine::Vec2 arrowBob;     // there and back, 0.3 s each way
    int arrowZ = 47;
};

inline constexpr EarLayout kFirstEar{
    .earImage = "st_chr_ear.png",
    .dirtSpots = {{{528, 320}, {623, 250}, {628, 355}}},
    .flipSpot3 = true,
    .arrowOffset = {50, 0},
    .arrowRotation = 90,
    .arrowBob = {30, 0},
    .arrowZ = 47,
};

inline constexpr EarLayout kSecondEar{
    .earImage = "st_ear_2.png",
    .dirtSpots = {{{528, 320}, {488, 270}, {413, 340}}},
    .flipSpot3 = false,
    .arrowOffset = {0, 65},
    .arrowRotation = 0,
    .arrowBob = {0, 10},
    .arrowZ = 46,
};

inline constexpr engine::Vec2 kCottonBudRest{98, 455};
inline constexpr engine::Vec2 kDoneParticlesStart{968, 120};
inline constexpr engine::Vec2 kTeethDirt{313, 380};
inline constexpr engine::Vec2 kSpotGone{1448, 320};  // a clean spot is parked off the right edge

// The cotton bud is drawn a little above the finger and cleans further up, at its tip.
inline constexpr engine::Vec2 kBudAboveFinger{40, 100};
inline constexpr engine::Vec2 kTipAboveFinger{70, 200};

// A spot fades by 2 a hit from 255 and is clean at 29 or below: 113 hits.
inline constexpr int kFullDirt = 255;
inline constexpr int kDirtStep = 2;
inline constexpr int kCleanAt = 29;
inline constexpr double kProgressPerHit = 0.323;
inline constexpr int kBrushSoundEvery = 35;  // strokes between two "m_brush.mp3"

}  // namespace ear

class EarCleaningScreen : public ActivityScreen {
public:
    EarCleaningScreen(const ear::EarLayout& layout, SceneFactory sameScreen);
    bool init() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void listTouchTargets(engine::TouchTargets& out) const override;

    // Plays the click and nothing else; no button of these screens calls it.
    void backMenuCallback(engine::Node* sender);

    // ---- for tests to look at ----
    const ear::EarLayout& earLayout() const { return layout_; }
    bool isCottonBudActive() const { return cottonBudActive_; }
    bool isCleaningDone() const { return cleaningDone_; }
    bool isSpotDone(int k) const { return spotDone_[k]; }  // k = 0 … 2
    int spotOpacity(int k) const { return spotOpacity_[k]; }
    int currentSpot() const { return currentSpot_; }  // 1 … 3, the spot rubbed last; 0 before any
    int strokes() const { return strokes_; }
    float progress() const { return progress_; }
    engine::Sprite* cottonBud() const { return cottonBud_; }
    engine::Sprite* dirtSpot(int k) const { return dirt_[k]; }
    engine::Sprite* dirtArrow(int k) const { return dirtArrows_[k]; }
    engine::ParticleSystem* spotParticles() const { return spotParticles_; }

private:
    using Sprite = engine::Sprite;
    using Vec2 = engine::Vec2;
    using Rect = engine::Rect;

    void buildContent();
    bool canPickUpCottonBud() const;
    void wobble();
    void refreshRects();
    void showArrowsOfDirtySpots();
    void hideArrows();
    void hitSpot(int k);
    void finishSpot(int k);
    void finishCleaning();

    ear::EarLayout layout_;

    // ---- nodes (owned by the scene graph) ----
    Sprite* background_ = nullptr;
    Sprite* earFrame_ = nullptr;
    Sprite* ear_ = nullptr;
    std::array<Sprite*, ear::kSpots> dirt_{};
    std::array<Sprite*, ear::kSpots> dirtArrows_{};
    Sprite* cottonBud_ = nullptr;
    Sprite* teethDirt_ = nullptr;
    engine::ParticleSystem* spotParticles_ = nullptr;  // the done sparkle, moved to each spot

    // ---- cleaning state ----
    bool cottonBudActive_ = false;
    bool cleaningDone_ = false;
    std::array<bool, ear::kSpots> spotDone_{};
    std::array<int, ear::kSpots> spotOpacity_{ear::kFullDirt, ear::kFullDirt, ear::kFullDirt};
    int currentSpot_ = 0;
    int strokes_ = 0;     // never reset: paces the brushing sound
    float progress_ = 0;  // mirrored into the progress bar

    // Hit rectangles, taken at each touch begin (a spot's also when it is moved away).
    Rect cottonBudRect_{};
    std::array<Rect, ear::kSpots> dirtRects_{};
};
