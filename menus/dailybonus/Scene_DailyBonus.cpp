#include "menus/dailybonus/Scene_DailyBonus.h"

#include <algorithm>

#include "app/Screen.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Menu.h"
#include "kit/LayoutTable.h"
#include "kit/MyClass.h"
#include "kit/StoredKeys.h"
#include "menus/age/Scene_Age.h"
#include "menus/home/Scene_Home.h"

using namespace engine;

namespace {
constexpr float kCounterSize = 32;
// The counter sits in the window of the bar's plate, 25 units right of the bar's
// middle; the bar's anchor itself is above the top edge, where text could not be seen.
constexpr Vec2 kCounterOffset{25, -163};
}  // namespace

std::unique_ptr<Scene> Scene_DailyBonus::createScene() {
    return app::createScreenScene<Scene_DailyBonus>("Scene_DailyBonus");
}

bool Scene_DailyBonus::init() {
    enableTouch(true);
    enableKeys();

    coinTotal = store().getInt(storedkeys::kCoins, 0);

    coinBar_ = add(Sprite::create("c_coin_menu.png"), 20);
    coinBar_->setPosition(coinBarAnchor_);

    flyingCoin_ = add(Sprite::create("c_coin.png"), 50);
    flyingCoin_->setPosition(layout::kScreenCentre);
    flyingCoin_->setVisible(false);

    coinCounter_ = add(Label::create(std::to_string(coinTotal), counterFont_, kCounterSize), 55);
    coinCounter_->setPosition(coinBarAnchor_ + kCounterOffset);
    coinCounter_->setColor({0, 0, 0});

    coinParticles_ = add(ParticleSystem::create("p_coin.plist"), 20);
    coinParticles_->setPosition(layout::kDailyBonusPoint);
    coinParticles_->stopSystem();

    auto collectButton = MenuItemImage::create("c_btn_collect.png", "cc_btn_collect_p.png",
                                               [this](Node* sender) { menuCloseCallback(sender); });
    collectItem_ = collectButton.get();
    collectItem_->setPosition({968, 160});
    collectItem_->runAction(repeatForever(sequence(moveBy(0.3, {10, 0}), moveBy(0.3, {-10, 0}))));
    add(Menu::create(std::move(collectButton)), 21);

    background_ = add(Sprite::create("sdb_bg.jpg"), 0);
    background_->setPosition(layout::kScreenCentre);
    for (int i = 0; i < kDayCount; ++i) {
        const auto n = static_cast<size_t>(i);
        dayTiles_[n] = add(Sprite::create("sdb_day_" + std::to_string(i + 1) + ".png"), i);
        dayTiles_[n]->setPosition(dayPositions_[n]);
        ticks_[n] = add(Sprite::create("sdb_tick.png"), i);
        ticks_[n]->setPosition(dayPositions_[n]);
        ticks_[n]->setVisible(false);
    }

    dayIndex = store().getInt(storedkeys::kBonusDay, 0);
    // A stored day past the last tile ticks every tile and no more.
    for (int i = std::min(dayIndex, kDayCount) - 1; i >= 0; --i) ticks_[static_cast<size_t>(i)]->setVisible(true);

    progressBar_ = store().getInt(storedkeys::kBonusProgress, 0);
    return true;
}

bool Scene_DailyBonus::onTouchBegan(const Touch& /*touch*/) {
    return true;  // the screen takes every touch; the collect button above it still gets its own
}

void Scene_DailyBonus::menuCloseCallback(Node* sender) {
    if (sender == collectItem_) collect();
}

void Scene_DailyBonus::collect() {
    if (collected || leaving) return;
    auto& settings = store();

    // All four writes land in the same frame, which the store saves as one:
    // an interrupted collect never awards coins without also using up the bonus.
    settings.setInt(storedkeys::kBonusCounter, 0);
    const int step = settings.getInt(storedkeys::kBonusStep, 0);
    collected = true;
    settings.setInt(storedkeys::kBonusStep, step + 1);

    audio().playEffect("m_click.mp3");

    if (isDay(dayIndex)) {
        const auto n = static_cast<size_t>(dayIndex);
        settings.setInt(storedkeys::kBonusDay, dayIndex + 1);

        flyingCoin_->setPosition(dayPositions_[n]);
        coinTotal += dayAwards_[n];
        MyClass::coins(flyingCoin_, coinCounter_, coinTotal);

        settings.setInt(storedkeys::kCoins, coinTotal);
        coinTotal = settings.getInt(storedkeys::kCoins, 0);

        ticks_[n]->setVisible(true);
    }
    // With no such day (the streak is over) there is nothing to award; the bonus is still used up.

    runAction(sequence(delay(1.0), call([this] { leaveForAge(); })));
}

void Scene_DailyBonus::leaveForAge() {
    // The back key won the race: the home screen is already on its way in.
    if (leaving) return;
    leaving = true;
    director().replaceScene(Scene_Age::createScene(), Transition::fade(1.0));
}

void Scene_DailyBonus::onKeyReleased(int keyCode) {
    if (keyCode != kKeyBack || leaving) return;
    leaving = true;  // never cleared: this screen is on its way out
    audio().stopAllEffects();
    audio().playEffect("m_click.mp3");
    director().replaceScene(Scene_Home::createScene(), Transition::fade(1.0));
}
