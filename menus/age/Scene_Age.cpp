/*
 * Lets the player pick one or two of ten tiles and shows small copies of the picks in two slots. A
 * touch goes from onTouchBegan to chooseTile, which reads firstPending and secondPending to see
 * which slot to fill and advances them after a short pause. tapLocked covers that pause, and
 * ageComplete ends the choosing. The first pick enables the arrow to the selection scene; the back
 * key leads home instead.
 */
#include "menus/age/Scene_Age.h"

#include <string>

#include "app/Screen.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Menu.h"
#include "menus/home/Scene_Home.h"
#include "menus/selection/Scene_Selection.h"

using namespace engine;

namespace {
constexpr float kCopyScale = 0.6f;
constexpr double kTapPause = 0.4;  // taps right after an accepted one are ignored this long
}  // namespace

std::unique_ptr<Scene> Scene_Age::createScene() { return app::createScreenScene<Scene_Age>("Scene_Age"); }

bool Scene_Age::init() {
    // Not swallowing and never claiming: the next arrow's menu must still see the touch.
    enableTouch(false);
    enableKeys();

    auto next =
        MenuItemImage::create("sa_btn.png", "sa_btn_p.png", [this](Node* sender) { menuCloseCallback(sender); });
    next_ = next.get();
    next_->setPosition({978, 90});
    // Stays disabled until spp() runs, so the player cannot move on without a pick.
    next_->setEnabled(false);
    add(Menu::create(std::move(next)), 55);

    // Added after the menu, yet drawn beneath it and the tiles: its z-order is 0 against their 55
    // and 10.
    background_ = add(Sprite::create("sa_bg.jpg"), 0);
    background_->setPosition({548, 320});

    for (int k = 0; k < kTileCount; ++k) {
        const auto i = static_cast<size_t>(k);
        tiles_[i] = add(Sprite::create("sa_" + std::to_string(k + 1) + ".png"), 10);
        tiles_[i]->setPosition(tilePositions_[i]);
        // Read after setPosition, because the box depends on where the tile stands. Code that
        // moves a tile later must refresh this too, or taps will still hit the old place.
        tileBoxes_[i] = tiles_[i]->boundingBox();
    }
    // Small copies for the board, hidden until their tile is chosen.
    auto makeCopies = [this](std::array<Sprite*, kTileCount>& copies) {
        for (int k = 0; k < kTileCount; ++k) {
            Sprite* copy = add(Sprite::create("sa_" + std::to_string(k + 1) + ".png"), 10);
            copy->setScale(kCopyScale);
            copy->setVisible(false);
            copies[static_cast<size_t>(k)] = copy;
        }
    };
    // Two sets are needed because one tile may fill both slots, which takes two sprites of the
    // same picture.
    makeCopies(spareCopies_);
    makeCopies(firstSlotCopies_);

    runAction(sequence(delay(0.5), call([] { audio().playEffect("m_age.mp3"); })));
    return true;
}

bool Scene_Age::onTouchBegan(const Touch& touch) {
    // The stored boxes are in this layer's coordinates, so the touch is converted before the test.
    const Vec2 point = convertToNodeSpace(touch.location);
    for (int k = 0; k < kTileCount; ++k) {
        // tapLocked is set by the first hit, so overlapping boxes still choose one tile.
        if (!tapLocked && !ageComplete && tileBoxes_[static_cast<size_t>(k)].containsPoint(point)) chooseTile(k);
    }
    return false;
}

void Scene_Age::listTouchTargets(TouchTargets& out) const {
    // Mirrors the conditions in onTouchBegan, so tiles are listed only while a tap on them would
    // count.
    if (tapLocked || ageComplete) return;
    for (size_t i = 0; i < tiles_.size(); ++i)
        addTouchTarget(out, "tile " + std::to_string(i + 1), tileBoxes_[i], tiles_[i]);
}

void Scene_Age::chooseTile(int k) {
    const auto i = static_cast<size_t>(k);
    // At most one of these is true, so a tap fills a single slot. The flags change only in the
    // delayed callbacks below, not during this call.
    const bool fillsFirst = firstPending;
    const bool fillsSecond = secondPending;

    audio().playEffect("m_click.mp3");
    tapLocked = true;
    chosenTile = k;

    if (fillsFirst) {
        spp();
        // Both copies are stacked in the first slot. If tile 3 is picked twice, spareCopies_[2]
        // moves to the second slot and firstSlotCopies_[2] stays behind; if tile 5 follows tile 3,
        // both copies of tile 3 stay and spareCopies_[4] appears in the second slot.
        spareCopies_[i]->setPosition(firstSlot_);
        spareCopies_[i]->setVisible(true);
        firstSlotCopies_[i]->setPosition(firstSlot_);
        firstSlotCopies_[i]->setVisible(true);
        // The slot flags switch in the same callback that lifts the lock, so no tap can arrive
        // between the two.
        runAction(sequence(delay(kTapPause), call([this] {
                               firstPending = false;
                               secondPending = true;
                               tapLocked = false;
                           })));
    }
    if (fillsSecond) {
        // The same tile twice is fine: its first-slot copy stays, its spare copy moves on.
        spareCopies_[i]->setPosition(secondSlot_);
        spareCopies_[i]->setVisible(true);
        runAction(sequence(delay(kTapPause), call([this] {
                               secondPending = false;
                               // Set before the lock is lifted, so a third pick is never accepted.
                               ageComplete = true;
                               tapLocked = false;
                               spp();
                           })));
    }
}

void Scene_Age::spp() {
    next_->setEnabled(true);
    // The two moves cancel out, so the arrow does not drift however long it bobs.
    next_->runAction(repeatForever(sequence(moveBy(0.3, {10, 0}), moveBy(0.3, {-10, 0}))));
}

void Scene_Age::menuCloseCallback(Node* sender) {
    if (sender == next_) director().replaceScene(Scene_Selection::createScene(), Transition::fade(1.0));
}

void Scene_Age::onKeyReleased(int keyCode) {
    if (keyCode != kKeyBack || leaving) return;
    // Stops repeated back presses from each starting another scene change. tapLocked is set as
    // well because onTouchBegan does not look at leaving; both are cleared after 1 s, the length
    // of the fade.
    leaving = true;
    tapLocked = true;
    director().replaceScene(Scene_Home::createScene(), Transition::fade(1.0));
    runAction(sequence(delay(1.0), call([this] {
                           leaving = false;
                           tapLocked = false;
                       })));
}
