#include "menus/rewardvideo/Reward_Video.h"

#include "app/Bridge.h"
#include "app/Screen.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "kit/LayoutTable.h"
#include "kit/StoredKeys.h"

namespace {

constexpr const char* kWatchedResponse = "video_watched";
constexpr const char* kResponseEntry = "test_response";
constexpr int kResultTextZ = 11;
constexpr float kResultTextSize = 24;
constexpr int kVideoReward = 100;
constexpr double kStay = 0.5;
constexpr engine::Vec2 kBarStart{248, 112};  // the left end of the running bar, on its track

}  // namespace

std::unique_ptr<engine::Scene> Reward_Video::createScene() {
    return app::createScreenScene<Reward_Video>("Reward_Video");
}

bool Reward_Video::init() {
    // Reserved flags of the rewarded-video flow: read, but they decide nothing yet.
    (void)engine::store().getBool(storedkeys::kIsRewardVideo, false);
    (void)engine::store().getBool(storedkeys::kIsUnlockVideo, false);
    // A stand-in for the video: without it the half second is plain black and looks like a fault.
    engine::Sprite* screen = add(engine::Sprite::create("c_video_screen.png"), 0);
    screen->setPosition(layout::kScreenCentre);
    engine::Sprite* bar = add(engine::Sprite::create("c_video_bar.png"), 1);
    bar->setAnchorPoint({0, 0.5f});
    bar->setPosition(kBarStart);
    bar->setScale(0, 1);
    bar->runAction(engine::scaleTo(kStay, 1, 1));

    runAction(engine::sequence(engine::delay(kStay), engine::call([this] { leave(); })));
    return true;
}

void Reward_Video::gameTestMethod(engine::Node* node, const ResultMessage& value) {
    const auto* map = std::get_if<ResultMap>(&value);
    if (map == nullptr) return;
    const auto entry = map->find(kResponseEntry);
    const std::string text = entry != map->end() ? entry->second : std::string();

    engine::Label* label = node->add(engine::Label::create(text, "Arial", kResultTextSize), kResultTextZ);
    label->setPosition(layout::kScreenCentre);

    if (text == kWatchedResponse) {
        privateMessage("showSlot3");
        engine::store().setBool(storedkeys::kVideoWatched, true);
        engine::store().setInt(storedkeys::kVideoCoins, kVideoReward);
    } else {
        engine::store().setBool(storedkeys::kVideoWatched, false);
    }
    leave();
}

// One pop per visit: a second result, or the timer after a result, would
// otherwise pop the screen that pushed this one.
void Reward_Video::leave() {
    if (leaving_) return;
    leaving_ = true;
    stopAllActions();
    engine::director().popScene();
}
