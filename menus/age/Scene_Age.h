#pragma once
// The age choice: ten picture tiles; the child taps one or two of them and
// small copies appear side by side on the board at the top right. After the
// first tap the next arrow wakes up and leads on to the activity selection.
// The answer is not kept anywhere; the back key returns home.

#include <array>
#include <memory>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/MenuItemImage.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

class Scene_Age final : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void listTouchTargets(engine::TouchTargets& out) const override;
    void onKeyReleased(int keyCode) override;

    static constexpr int kTileCount = 10;

private:
    void menuCloseCallback(engine::Node* sender);
    // Wakes the next arrow: enabled, and bobbing sideways for good.
    void spp();
    void chooseTile(int k);

    // clang-format off
    std::array<engine::Vec2, kTileCount> tilePositions_ = {{{248, 420}, {448, 420}, {648, 420}, {848, 420},
                                                            {248, 250}, {448, 250}, {648, 250}, {848, 250},
                                                            {348, 90},  {548, 90}}};
    // clang-format on
    engine::Vec2 firstSlot_{933, 560};
    engine::Vec2 secondSlot_{1018, 560};

    std::array<engine::Sprite*, kTileCount> tiles_{};
    // Taken once at creation: the tiles never move, so the boxes are not refreshed.
    std::array<engine::Rect, kTileCount> tileBoxes_{};
    std::array<engine::Sprite*, kTileCount> spareCopies_{};
    std::array<engine::Sprite*, kTileCount> firstSlotCopies_{};
    engine::MenuItemImage* next_ = nullptr;
    engine::Sprite* background_ = nullptr;

    int chosenTile = 0;
    bool firstPending = true;    // the next accepted tap fills the first slot
    bool secondPending = false;  // the next accepted tap fills the second slot
    bool tapLocked = false;      // taps are ignored for a moment after each accepted one
    bool ageComplete = false;    // both slots filled: taps are ignored for good
    bool leaving = false;        // a back-key exit is under way
};
