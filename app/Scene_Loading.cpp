#include "app/Scene_Loading.h"

#include "activities/dressup/Scene_DressUp.h"
#include "activities/food/Scene_Food.h"
#include "activities/spa/Scene_Spa.h"
#include "activities/treatment/Scene_Treatment.h"
#include "app/Bridge.h"
#include "app/Screen.h"
#include "app/ScreenPictures.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "kit/StoredKeys.h"

using namespace engine;

namespace {

// The activity each stored "level" leads to.
struct Activity {
    std::unique_ptr<Scene> (*create)();
    const char* screenName;
    bool stopsThisScreenFirst;  // treatment and spa stop the loading screen's actions before they are made
};

const Activity* activityFor(int level) {
    static const Activity activities[] = {
        {Scene_Treatment::createScene, "Scene_Treatment", true},
        {Scene_Spa::createScene, "Scene_Spa", true},
        {Scene_DressUp::createScene, "Scene_DressUp", false},
        {Scene_Food::createScene, "Scene_Food", false},
    };
    if (level < 0 || level >= static_cast<int>(std::size(activities))) return nullptr;
    return &activities[level];
}

}  // namespace

std::unique_ptr<Scene> Scene_Loading::createScene() {
    auto scene = app::createScreenScene<Scene_Loading>("Scene_Loading");
    // The activity that follows is known already: its pictures load while the bar fills,
    // so its page turn finds them ready. (The route at 7.0 s reads "level" again.)
    if (const Activity* next = activityFor(engine::store().getInt(storedkeys::kLevel, 0)))
        app::keepScreenPictures(*scene, next->screenName);
    return scene;
}

bool Scene_Loading::init() {
    background_ = add(Sprite::create("sl_bg.png"), 1);
    background_->setPosition({548, 320});

    text_ = add(Sprite::create("sl_text_1.png"), 11);
    text_->setPosition({548, 320});
    // Width and height stretch in turn, so the text wobbles for as long as the screen runs.
    text_->runAction(repeatForever(sequence(scaleTo(0.5, 1.3f, 1.0f), scaleTo(0.5, 1.0f, 1.3f))));

    barBackground_ = add(Sprite::create("sl_bar_bg.png"), 11);
    barBackground_->setPosition({548, 125});

    bar_ = add(ProgressTimer::create("sl_bar.png"), 12);
    // Anchored at its bottom-left corner, so the position below is where the filling starts.
    bar_->setAnchorPoint({0, 0});
    bar_->setPosition({268, 87});
    bar_->setBarChangeRate({1, 0});  // only the width grows
    bar_->setMidpoint({0, 0.1f});    // from the left edge
    bar_->setPercentage(0);

    // Builds a fresh action for each place in the sequence.
    auto stepNow = [this] { return call([this] { step(); }); };
    runAction(sequence(stepNow(), delay(0.5), stepNow(), delay(0.5), stepNow(), delay(0.5), stepNow(),
                       delay(0.5), stepNow(),                           // 50 % at 2.0 s
                       delay(0.5), delay(0.5), stepNow(),               // a pause at half way, 60 % at 3.0 s
                       delay(0.5), stepNow(), delay(0.5), stepNow(), delay(0.5), stepNow(),
                       delay(0.5), stepNow(),                           // 100 % at 5.0 s
                       delay(1.0), call([] { privateMessage("showSlot2"); }),  // 6.0 s
                       delay(1.0), call([this] { route(); })));                // 7.0 s
    return true;
}

void Scene_Loading::step() {
    // Ten calls of 10 end exactly at 100; another call in the sequence would need a smaller share.
    progress_ += 10;
    bar_->setPercentage(static_cast<float>(progress_));
}

void Scene_Loading::route() {
    const Activity* next = activityFor(engine::store().getInt(storedkeys::kLevel, 0));
    if (next == nullptr) return;  // no such activity: the loading screen stays, bar full
    if (next->stopsThisScreenFirst) stopActionsAndTimersRecursively();
    engine::director().replaceScene(next->create(), Transition::pageTurn(1.0, pageTurnBackwards_));
}
