#pragma once
// The home screen: the owner and the puppy arrive, the title drops in and the
// play button grows; beside it sit the sound switch, rate and more-games
// buttons, and the background music starts. Play opens the daily bonus when
// one is due, otherwise the age choice. An exit dialog is built here but kept
// hidden, and the back key does nothing on this screen.

#include <array>
#include <memory>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "kit/ProgressRules.h"

class ParentalGate;

class Scene_Home final : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    void onKeyReleased(int keyCode) override;

    // ---- for tests to look at ----
    ParentalGate* parentalGate() const { return gate_; }

private:
    void buildExitDialog();
    void buildCharacters();
    void startBlinking();
    void buildTitleAndStartArrival();
    void buildSoundSwitch();
    void buildMainMenu();

    void titleAndPlayEntrance();  // once the owner has arrived
    void startPlayIdle();
    void decideNextScreen();

    void eventHandler(engine::Node* sender);
    void menuSoundCallback(engine::Node* sender);
    void backMenuCallback(engine::Node* sender);

    engine::Sprite* background_ = nullptr;
    engine::Sprite* character_ = nullptr;
    engine::Sprite* dog_ = nullptr;
    engine::Sprite* eyes_ = nullptr;  // a child of the dog
    engine::Sprite* title_ = nullptr;

    engine::MenuItemImage* play_ = nullptr;
    engine::MenuItemImage* rate_ = nullptr;
    engine::MenuItemImage* moreGames_ = nullptr;
    engine::MenuItemImage* sound_ = nullptr;
    engine::MenuItemImage* mute_ = nullptr;

    engine::Menu* exitMenu_ = nullptr;
    engine::MenuItemImage* exitYes_ = nullptr;
    engine::MenuItemImage* exitNo_ = nullptr;
    std::array<engine::MenuItemImage*, 4> promoIcons_{};
    engine::Sprite* overlay_ = nullptr;
    engine::Sprite* darkOverlay_ = nullptr;
    ParentalGate* gate_ = nullptr;  // before rate and more games leave for the store

    // "DBCOUNT" and "ARRVAL" as stored when the screen was made.
    int dbCount = 0;
    int bonusStep = 0;
    // The same table the bonus rule uses, so the two can never disagree.
    std::array<int, 7> bonusThresholds = progress::kBonusThresholds;

    engine::Vec2 ratePosition_{98, 220};
    engine::Vec2 moreGamesPosition_{98, 90};
};
