/*
 * Turns a touch on one of four pictures into a stored index and a delayed change to the loading
 * screen, or a back key press into a change to the home screen. A touch passes from onTouchBegan
 * to choose, which queues openLoading one second later. The back key stays live during that
 * second, so openLoading checks the flag that onKeyReleased sets before it replaces the scene.
 */
#include "menus/selection/Scene_Selection.h"

#include <string>

#include "app/Bridge.h"
#include "app/Scene_Loading.h"
#include "app/Screen.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "kit/StoredKeys.h"
#include "menus/home/Scene_Home.h"

using namespace engine;

std::unique_ptr<Scene> Scene_Selection::createScene() {
    return app::createScreenScene<Scene_Selection>("Scene_Selection");
}

bool Scene_Selection::init() {
    privateMessage("showSlotB");
    privateMessage("showSlotBT");
    privateMessage("cacheSlot2");  // have the "home" ad ready for the loading screen

    enableTouch(true);
    enableKeys();

    lock_ = store().getInt(storedkeys::kLock, 0);
    highestLevel_ = store().getInt(storedkeys::kHighestLevel, 0);

    background_ = add(Sprite::create("sh_bg.jpg"), 0);
    background_->setPosition({548, 320});
    for (int i = 0; i < kActivityCount; ++i) {
        const auto n = static_cast<size_t>(i);
        // Image names count from 1 while indices count from 0: index 0 loads ss_btn_1.png.
        activities_[n] = add(Sprite::create("ss_btn_" + std::to_string(i + 1) + ".png"), 1);
        activities_[n]->setPosition(activityPositions_[n]);
    }

    runAction(sequence(delay(1.0), call([] { audio().playEffect("m_select.mp3"); })));
    return true;
}

bool Scene_Selection::onTouchBegan(const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.location);
    // The loop runs on after a hit: choiceMade keeps overlapping boxes from choosing twice.
    for (int i = 0; i < kActivityCount; ++i) {
        const auto n = static_cast<size_t>(i);
        // The boxes are in this layer's coordinates, as the pictures are its children, so the
        // touch is converted to the same space before the test.
        activityBoxes_[n] = activities_[n]->boundingBox();
        if (activityBoxes_[n].containsPoint(point) && !choiceMade) choose(i);
    }
    return true;
}

void Scene_Selection::listTouchTargets(TouchTargets& out) const {
    // After a choice no picture is listed, matching onTouchBegan, which then ignores further hits.
    if (choiceMade) return;
    for (const Sprite* activity : activities_) addTouchTarget(out, *activity);
}

void Scene_Selection::choose(int activity) {
    // Stores the zero-based index: the picture at {818, 170} is stored as 3.
    store().setInt(storedkeys::kLevel, activity);
    audio().playEffect("m_click.mp3");
    choiceMade = true;
    runAction(sequence(delay(1.0), call([this] { openLoading(); })));
}

void Scene_Selection::openLoading() {
    // The back key won the race: the home screen is already on its way in.
    if (leaving) return;
    director().replaceScene(Scene_Loading::createScene(), Transition::fade(1.0));
    store().setInt(storedkeys::kSelectedLevel, 3);
}

void Scene_Selection::onKeyReleased(int keyCode) {
    // A repeated back press during the exit would otherwise start a second scene change.
    if (keyCode != kKeyBack || leaving) return;
    leaving = true;
    audio().playEffect("m_click.mp3");
    director().replaceScene(Scene_Home::createScene(), Transition::fade(1.0));
    runAction(sequence(delay(1.0), call([this] {
                           leaving = false;
                           privateMessage("showSlot1");
                       })));
}
