// The wardrobe of the dress-up screen: which tap opens a category or picks an
// item, the thought bubble, putting a piece on, and the item store with its
// pass through the reward video screen.

#include <cstdlib>
#include <string>

#include "activities/dressup/Scene_DressUp.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/MenuItemImage.h"
#include "kit/Animations.h"
#include "kit/LayoutTable.h"
#include "kit/MyClass.h"
#include "kit/StoredKeys.h"
#include "menus/rewardvideo/Reward_Video.h"

using namespace engine;
using namespace dressup;

namespace {

constexpr int kPraiseVoices = 6;

void play(const char* sound) { engine::audio().playEffect(sound); }

}  // namespace

bool Scene_DressUp::isLocked(int category, int item) const {
    return item >= kFreeItems && lockValues_[category][item - kFreeItems] < kUnlockedFrom;
}

// ---- touches ---------------------------------------------------------------------------

bool Scene_DressUp::onTouchBegan(const Touch& touch) {
    const Vec2 at = touch.location;
    tapCategory(at);
    if (opened_[selectedCategory_]) tapItem(at);
    return true;
}

// A category opens when it is not the open one, the lock is clear and the wardrobe is in.
bool Scene_DressUp::canOpenCategory(int category) const { return !opened_[category] && !inputLock_ && ready_; }
bool Scene_DressUp::canPickItem() const { return opened_[selectedCategory_] && !inputLock_; }

void Scene_DressUp::listTouchTargets(TouchTargets& out) const {
    for (int c = 0; c < kCategories; ++c)
        if (canOpenCategory(c)) addTouchTarget(out, *categoryButtons_[c]);
    if (canPickItem())
        for (const Sprite* icon : itemIcons_[selectedCategory_]) addTouchTarget(out, *icon);
}

void Scene_DressUp::onTouchMoved(const Touch&) {}
void Scene_DressUp::onTouchEnded(const Touch&) {}

// The buttons slide, so their boxes are taken at every touch.
void Scene_DressUp::tapCategory(Vec2 at) {
    for (int c = 0; c < kCategories; ++c) {
        if (!categoryButtons_[c]->boundingBox().containsPoint(at)) continue;
        if (!canOpenCategory(c)) continue;
        inputLock_ = true;
        play("m_click.mp3");
        selectedCategory_ = c;
        sparking();
        openCategory(c);
        inputLock_ = false;
    }
}

void Scene_DressUp::openCategory(int category) {
    closeWardrobe();
    rightBar_->setVisible(true);
    opened_[category] = true;
    for (int k = 0; k < kItems; ++k) itemIcons_[category][k]->setVisible(true);
    for (int j = 0; j < kLockableItems; ++j) badges_[category][j]->setVisible(lockValues_[category][j] == 0);
}

// Hides every item icon and badge and leaves no category open.
void Scene_DressUp::closeWardrobe() {
    rightBar_->setVisible(false);
    for (int c = 0; c < kCategories; ++c) {
        opened_[c] = false;
        for (Sprite* icon : itemIcons_[c]) icon->setVisible(false);
        for (Sprite* badge : badges_[c]) badge->setVisible(false);
    }
}

void Scene_DressUp::sparking() {
    const int r = std::rand() % kItems;
    thumbnails_[selectedCategory_][r]->setScale(1);
    thoughtBubble_->setScale(1);
    for (int c = 0; c < kCategories; ++c) {
        if (c == selectedCategory_) continue;
        for (Sprite* t : thumbnails_[c]) t->setScale(0);
    }
}

void Scene_DressUp::tapItem(Vec2 at) {
    const int c = selectedCategory_;
    for (int k = 0; k < kItems; ++k) {
        if (!itemIcons_[c][k]->boundingBox().containsPoint(at) || inputLock_) continue;
        play("m_click.mp3");
        selectedItem_ = k;
        inputLock_ = true;
        if (!isLocked(c, k)) {
            putOn(c, k);
        } else if (lockValues_[c][k - kFreeItems] == 0) {
            openStore();  // the lock holds until the store is left
        } else {
            // Locked without a badge: nothing to offer, so the wardrobe carries on.
            releaseInputLock();
        }
    }
}

// ---- putting a piece on -------------------------------------------------------------------

void Scene_DressUp::putOn(int category, int item) {
    chosen_[category] = item;

    flyingCopy_->setScale(0);
    flyingCopy_->setPosition({kIconX, kIconY[item]});
    flyingCopy_->setVisible(true);
    Animations::changetexture(flyingCopy_, wornImage(category, item));

    thoughtBubble_->runAction(scaleTo(kThoughtFadeTime, 0));
    for (auto& row : thumbnails_)
        for (Sprite* t : row) t->runAction(scaleTo(kThoughtFadeTime, 0));

    // The flight and the growth end together; the piece goes on once.
    flyingCopy_->runAction(sequence(moveTo(kPutOnTime, layout::kScreenCentre),
                                    call([this, category] { applyPiece(category); }), delay(0.5),
                                    call([this, category] { closePiece(category); })));
    flyingCopy_->runAction(sequence(scaleTo(kPutOnTime, 1), call([this, category] { applyPiece(category); })));
}

void Scene_DressUp::applyPiece(int category) {
    if (!flyingCopy_->isVisible()) return;  // already applied by the other half of the flight
    flyingCopy_->setVisible(false);

    Sprite* piece = wornPieces_[category];
    piece->setVisible(true);
    if (category == kDress) wornPieces_[kTube]->setVisible(false);
    if (category == kTube) wornPieces_[kDress]->setVisible(false);

    sparkle_->setPosition(kCategoryRows[category].sparklePoint);
    MyClass::Sparking(sparkle_, kPraiseVoices);

    Animations::changetexture(piece, wornImage(category, chosen_[category]));
    if (kCategoryRows[category].storesShoes) store().setInt(storedkeys::kChosenShoes, chosen_[kShoes]);
    worn_[category] = true;

    closeWardrobe();
    if (leaving_) return;  // the arrow was tapped while this piece flew on
    bool allWorn = true;
    for (bool w : worn_) allWorn = allWorn && w;
    if (allWorn) nextStepButton_->setVisible(true);
    releaseInputLock();
}

void Scene_DressUp::releaseInputLock() {
    if (!leaving_) inputLock_ = false;
}

void Scene_DressUp::closePiece(int category) {
    if (kCategoryRows[category].stopsSparkle) sparkle_->stopSystem();
}

// ---- the item store ------------------------------------------------------------------------

void Scene_DressUp::openStore() { MyClass::miniGameBtn(storePopup_, coinPanel_); }

void Scene_DressUp::playMiniStore(Node* sender) {
    play("m_click.mp3");
    if (sender == storeButtons_[0]) {
        store().setInt(storedkeys::kWatchedVideo, 0);
        director().pushScene(Reward_Video::createScene());
        storePopup_->setVisible(false);
        // This screen waits while the video screen runs, so the check comes 0.3 s after it is back.
        runAction(sequence(delay(kVideoCheckDelay), call([this] { videoCheck(); })));
    } else if (sender == storeButtons_[2]) {
        releaseInputLock();
        storePopup_->setVisible(false);
    }
}

void Scene_DressUp::videoCheck() {
    videoResult_ = store().getInt(storedkeys::kWatchedVideo, 0);
    storePopup_->setVisible(false);
    const int c = selectedCategory_;
    const int k = selectedItem_;
    if (videoResult_ == 1 && k >= kFreeItems) {
        const int j = k - kFreeItems;
        const std::string key = storedkeys::itemKey(storedkeys::kItemRows[c], j + 1);
        store().setInt(key, kUnlockedValue);
        lockValues_[c][j] = store().getInt(key, storedkeys::kItemKeyDefault);
        coinPanel_->setVisible(false);
        badges_[c][j]->setVisible(false);
    }
    releaseInputLock();
}
