#pragma once
// The activity selection: four large pictures — doctor, spa, dress-up, food.
// Touching one remembers it as "level" and, a second later, opens the loading
// screen, which then opens that activity. Every activity is always open. The
// back key returns home.

#include <array>
#include <memory>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

class Scene_Selection final : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void listTouchTargets(engine::TouchTargets& out) const override;
    void onKeyReleased(int keyCode) override;

    static constexpr int kActivityCount = 4;  // 0 treatment, 1 spa, 2 dress-up, 3 food

private:
    void choose(int activity);
    void openLoading();

    std::array<engine::Vec2, kActivityCount> activityPositions_ = {{{278, 470}, {818, 470}, {278, 170}, {818, 170}}};
    std::array<engine::Sprite*, kActivityCount> activities_{};
    std::array<engine::Rect, kActivityCount> activityBoxes_{};  // refreshed on every touch
    engine::Sprite* background_ = nullptr;

    // Kept from the store for the platform side's use; every activity stays open whatever they hold.
    int lock_ = 0;
    int highestLevel_ = 0;

    bool choiceMade = false;  // only the first touched activity counts
    bool leaving = false;     // a back-key exit is under way
};
