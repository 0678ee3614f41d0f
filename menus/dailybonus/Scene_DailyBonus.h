#pragma once
// The daily bonus: eight day tiles on a streak, a tick on every day already
// collected and a bobbing collect button. Collecting awards the next day's
// coins with a coin flying to the counter, records the streak and a second
// later moves on to the age choice. The back key returns home without
// collecting, so the bonus stays due.

#include <array>
#include <memory>
#include <string>

#include "engine/Geometry.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/MenuItemImage.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

class Scene_DailyBonus final : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    // The screen claims every touch but acts on none: only its collect button counts.
    void listTouchTargets(engine::TouchTargets& /*out*/) const override {}
    void onKeyReleased(int keyCode) override;

    static constexpr int kDayCount = 8;

private:
    void menuCloseCallback(engine::Node* sender);
    void collect();
    void leaveForAge();
    bool isDay(int index) const { return index >= 0 && index < kDayCount; }

    std::array<engine::Vec2, kDayCount> dayPositions_ = {
        {{148, 400}, {348, 400}, {548, 400}, {748, 400}, {148, 195}, {348, 195}, {548, 195}, {748, 195}}};
    std::array<int, kDayCount> dayAwards_ = {50, 100, 150, 200, 250, 300, 350, 400};
    std::string counterFont_ = "f_DalelandsUncialCondensed.otf";
    // The bar hangs from above the top edge; only its plate reaches into the screen.
    engine::Vec2 coinBarAnchor_{548, 750};

    std::array<engine::Sprite*, kDayCount> dayTiles_{};
    std::array<engine::Sprite*, kDayCount> ticks_{};
    engine::Sprite* background_ = nullptr;
    engine::Sprite* coinBar_ = nullptr;
    engine::Sprite* flyingCoin_ = nullptr;
    engine::Label* coinCounter_ = nullptr;
    engine::ParticleSystem* coinParticles_ = nullptr;
    engine::MenuItemImage* collectItem_ = nullptr;

    int dayIndex = 0;      // "DAY": the ticks shown, and the index of the day collecting awards
    int coinTotal = 0;     // "coin" as shown on the counter
    int progressBar_ = 0;  // "PROGBAR", kept for the platform side
    bool collected = false;
    bool leaving = false;
};
