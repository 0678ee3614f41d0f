// The dress-up screen as built, its opening (story card, wardrobe slides in)
// and its leaving (wardrobe slides away, completion panel pops in).

#include "activities/dressup/Scene_DressUp.h"

#include <string>
#include <utility>

#include "app/Screen.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "kit/LayoutTable.h"
#include "kit/MyClass.h"
#include "kit/StoredKeys.h"

using namespace engine;
using namespace dressup;

namespace {

// Depths of the scene's own children, from the background up to the popups at 500, which must top
// everything the wardrobe shows. The bubble and its thumbnails share 0 with the background, so
// depth alone doesn't separate them: buildRoom adds the background before buildWardrobe adds them.
// At 0 they stay under the character at 1.
constexpr int kZBackground = 0;
constexpr int kZCharacter = 1;
constexpr int kZThought = 0;
constexpr int kZBars = 6;
constexpr int kZCategoryButtons = 7;
constexpr int kZItemIcons = 8;
constexpr int kZBadges = 20;
constexpr int kZSparkle = 50;
constexpr int kZPopups = 500;
constexpr int kZStoreButtons = 1;

// Pieces on the character, in its own coordinates.
constexpr int kZEyes = 1;
// Shoes, glasses, tube and eyes share depth 1, below the crown and the dress. The flying copy
// needs the highest value here, so that it passes in front of the pieces already worn.
constexpr int kZShoes = 1;
constexpr int kZDressPiece = 5;
constexpr int kZGlasses = 1;
constexpr int kZTube = 1;
constexpr int kZCrown = 4;
constexpr int kZFlyingCopy = 6;

std::string categoryButtonImage(int c) { return "sd_btn_" + std::to_string(c + 1) + ".png"; }

void play(const char* sound) { engine::audio().playEffect(sound); }

// A wardrobe node has arrived: the pop-up sound, the wardrobe is ready, a little nudge right.
ActionPtr arrive(bool* ready) {
    // Works through a pointer to ready_, so the flag's owner must outlive the action. The flag is
    // set before the nudge, so taps count 0.4 s before the node settles. The two moves cancel out
    // and leave the node at its resting place.
    return sequence(call([ready] {
                        play("m_popUp.mp3");
                        *ready = true;
                    }),
                    moveBy(0.2, {20, 0}), moveBy(0.2, {-20, 0}));
}

}  // namespace

std::unique_ptr<Scene> Scene_DressUp::createScene() { return app::createScreenScene<Scene_DressUp>("Scene_DressUp"); }

bool Scene_DressUp::init() {
    buildFrame();
    // Lock values are read once here; afterwards videoCheck refreshes just the entry it opens.
    readLockValues();
    buildRoom();
    buildWardrobe();
    buildStore();
    finishFrame([this] { afterStory(); });
    return true;
}

// Index j counts lockable items, so it stands for item j + kFreeItems (0-based), while the stored
// key is numbered j + 1. For c = 1 and j = 2 that is the fifth crown, under key number 3 of its
// row. videoCheck builds its key the same way; change both together or an unlock will be stored
// where this doesn't look.
void Scene_DressUp::readLockValues() {
    for (int c = 0; c < kCategories; ++c)
        for (int j = 0; j < kLockableItems; ++j)
            lockValues_[c][j] =
                store().getInt(storedkeys::itemKey(storedkeys::kItemRows[c], j + 1), storedkeys::kItemKeyDefault);
}

void Scene_DressUp::buildRoom() {
    background_ = add(Sprite::create("sd_bg.png"), kZBackground);
    background_->setPosition(layout::kScreenCentre);

    character_ = add(Sprite::create("sd_chr.png"), kZCharacter);
    character_->setPosition(layout::kScreenCentre);
    eyes_ = character_->add(Sprite::create("sd_eyes_open.png"), kZEyes);
    eyes_->setPosition(layout::kScreenCentre);
    MyClass::eyeOpenClose(eyes_, "sd_eyes_open.png", "sd_eyes_close.png");

    // Pieces start hidden, and the picture given here is only a start: applyPiece swaps in the
    // chosen one in the same step that shows the piece.
    const auto piece = [this](const char* image, int z) {
        Sprite* s = character_->add(Sprite::create(image), z);
        s->setPosition(layout::kScreenCentre);
        s->setVisible(false);
        return s;
    };
    wornPieces_[kShoes] = piece("sd_shoes_1.png", kZShoes);
    wornPieces_[kDress] = piece("sd_dress_2.png", kZDressPiece);
    wornPieces_[kGlasses] = piece("sd_glasses_1.png", kZGlasses);
    wornPieces_[kTube] = piece("sd_tube_1.png", kZTube);
    wornPieces_[kCrown] = piece("sd_crown_1.png", kZCrown);
    // The copy is a child of the character, yet putOn starts it at an icon's screen position. That
    // works only while the character stands at the screen centre.
    flyingCopy_ = piece("sd_dress_2.png", kZFlyingCopy);
}

// All nodes are made once, off-screen, hidden or at scale 0. Opening a category later just
// switches visibility.
void Scene_DressUp::buildWardrobe() {
    leftBar_ = add(Sprite::create("sd_bar.png"), kZBars);
    leftBar_->setPosition(kLeftBarStart);

    rightBar_ = add(Sprite::create("sd_bar.png"), kZBars);
    rightBar_->setPosition(kRightBar);
    rightBar_->setScale(1, kRightBarScaleY);
    rightBar_->setVisible(false);

    thoughtBubble_ = add(Sprite::create("sd_think.png"), kZThought);
    thoughtBubble_->setPosition(kThought);
    // Scale 0 is the hidden state of the bubble and thumbnails, because sparking sets them to 1
    // and putOn shrinks them back with scaleTo. Visibility is never used for them.
    thoughtBubble_->setScale(0);
    for (int c = 0; c < kCategories; ++c)
        for (int k = 0; k < kItems; ++k) {
            Sprite* t = add(Sprite::create(itemImage(c, k)), kZThought);
            t->setPosition(kThought);
            t->setScale(0);
            thumbnails_[c][k] = t;
        }

    for (int c = 0; c < kCategories; ++c) {
        categoryButtons_[c] = add(Sprite::create(categoryButtonImage(c)), kZCategoryButtons);
        // The first button, resting at (98, 480), waits at (-542, 480).
        categoryButtons_[c]->setPosition(kCategoryRest[c] + kCategoryWaiting);
    }

    // The icons of all five categories lie on the same six places, so at most one category may be
    // visible at a time; openCategory calls closeWardrobe first to keep it so.
    for (int c = 0; c < kCategories; ++c)
        for (int k = 0; k < kItems; ++k) {
            Sprite* icon = add(Sprite::create(itemImage(c, k)), kZItemIcons);
            icon->setPosition({kIconX, kIconY[k]});
            icon->setScale(kCategoryRows[c].iconScale);
            icon->setVisible(false);
            itemIcons_[c][k] = icon;
        }

    for (int c = 0; c < kCategories; ++c)
        for (int j = 0; j < kLockableItems; ++j) {
            Sprite* badge = add(Sprite::create("c_video.png"), kZBadges);
            // Badge j belongs to item j + 2 and sits 10 right of and 20 below its icon: badge 0 at
            // (978, 340) for the icon at (968, 360). Moving one table means moving the other.
            badge->setPosition({kBadgeX, kBadgeY[j]});
            badge->setScale(kBadgeScale);
            badge->setFlippedX(true);
            badge->setVisible(false);
            badges_[c][j] = badge;
        }

    sparkle_ = add(ParticleSystem::create("p_done.plist"), kZSparkle);
    sparkle_->setPosition({0, 0});
    // Kept quiet until applyPiece moves it to the category's sparklePoint and passes it to
    // MyClass::Sparking.
    sparkle_->stopSystem();
}

void Scene_DressUp::buildStore() {
    coinPanel_ = add(Sprite::create("c_coin_bg.png"), kZPopups);
    coinPanel_->setPosition(layout::kScreenCentre);
    coinPanel_->setVisible(false);

    storePopup_ = add(Sprite::create("c_store_bg.png"), kZPopups);
    storePopup_->setPosition(layout::kScreenCentre);
    storePopup_->setVisible(false);

    // The order matters: playMiniStore knows index 0 as watch-video and index 2 as close.
    constexpr std::array<Vec2, 3> at = {kStoreWatchVideo, kStoreButton2, kStoreClose};
    for (int k = 0; k < 3; ++k) {
        const std::string name = "c_btn_store_" + std::to_string(k + 1);
        auto item =
            MenuItemImage::create(name + ".png", name + "_p.png", [this](Node* sender) { playMiniStore(sender); });
        item->setPosition(at[k]);
        // The raw pointer must be taken before the move below, which hands the item over to the
        // menu and leaves the local one empty.
        storeButtons_[k] = item.get();
        Menu* menu = storePopup_->add(Menu::create(std::move(item)), kZStoreButtons);
        menu->setPosition({0, 0});
    }
    // Button 2 has no use in this store.
    storeButtons_[1]->setEnabled(false);
    storeButtons_[1]->setVisible(false);
}

// ---- opening -------------------------------------------------------------------------

// After the story card: a second's pause on the character, then the wardrobe.
void Scene_DressUp::afterStory() {
    character_->runAction(sequence(moveTo(1.0, layout::kScreenCentre), call([this] { slideIn(); })));
}

// The bar and the five buttons slide in; the first to arrive makes the wardrobe ready.
void Scene_DressUp::slideIn() {
    // The bar lands after 0.7 + 0.5 = 1.2 s, ahead of the first button at 1.5 s, so it is the one
    // that makes the wardrobe ready. Buttons still sliding can already be tapped.
    leftBar_->runAction(sequence(delay(kLeftBarSlideInDelay), moveTo(0.5, kLeftBarIn), arrive(&ready_)));
    for (int c = 0; c < kCategories; ++c) {
        if (c == kCategories - 1) {
            categoryButtons_[c]->runAction(sequence(delay(kSlideInDelay[c]), moveTo(0.5, kCategoryRest[c]),
                                                    arrive(&ready_), call([this] { ready_ = true; })));
        } else {
            categoryButtons_[c]->runAction(
                sequence(delay(kSlideInDelay[c]), moveTo(0.5, kCategoryRest[c]), arrive(&ready_)));
        }
    }
}

// ---- leaving ---------------------------------------------------------------------------

// The arrow has clicked and hidden itself: the buttons leave one by one, then
// the bar, and the completion panel is asked for 3.2 s after the tap.
void Scene_DressUp::onNextStep() {
    // releaseInputLock checks this flag, so a piece still in flight or a pending video check can't
    // reopen the wardrobe. ready_ stays true, which leaves the input lock as the only bar to new
    // taps.
    leaving_ = true;
    inputLock_ = true;  // for good: the screen is on its way out
    // Each button takes 0.9 s after its delay, so the last is gone at 2.0 + 0.9 = 2.9 s.
    for (int c = 0; c < kCategories; ++c)
        categoryButtons_[c]->runAction(sequence(delay(kLeaveDelay[c]), moveBy(0.2, {20, 0}), moveBy(0.2, {-20, 0}),
                                                moveTo(0.5, {kCategoryGoneX, kCategoryRest[c].y}),
                                                call([] { play("m_popUp.mp3"); })));
    // The bar ends at 2.3 + 0.9 = 3.2 s, after the last button. The panel hangs on this sequence,
    // so longer button delays need a longer bar delay, and stopping the bar's actions would lose
    // the panel.
    leftBar_->runAction(sequence(delay(kLeftBarLeaveDelay), moveBy(0.2, {20, 0}), moveBy(0.2, {-20, 0}),
                                 moveTo(0.5, kLeftBarGone), call([this] {
                                     play("m_popUp.mp3");
                                     showCompletionPanel();
                                 })));
}
