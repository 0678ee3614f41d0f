#pragma once
// The dress-up activity. The puppy sits in the dressing room; after the story
// card a bar and five category buttons slide in on the left. A category tap
// opens its six item icons on the right and makes the puppy think of one of
// them; an item tap flies the piece onto the puppy with a sparkle. With one
// piece of each category worn the next-step arrow shows, the wardrobe slides
// away and the completion panel pops in.
//
// Items 3 to 6 of a category may be locked by their stored lock value; a
// locked item with value 0 shows a video badge and opens the item store,
// whose watch-video button passes through the reward video screen.
//
// Scene_DressUp.cpp builds the screen and runs its opening and leaving;
// DressUpWardrobe.cpp holds the touch rules, putting pieces on and the store.

#include <array>
#include <memory>

#include "activities/dressup/DressUpLayout.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "kit/ActivityFrame.h"

namespace engine {
class MenuItemImage;
}

class Scene_DressUp final : public ActivityScreen {
public:
    Scene_DressUp() : ActivityScreen(frame::kDressUp, &Scene_DressUp::createScene) {}
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void listTouchTargets(engine::TouchTargets& out) const override;

    // The three item store buttons, told apart by the sender.
    void playMiniStore(engine::Node* sender);
    // The thought bubble shows one random item of the selected category.
    void sparking();

    // ---- for tests to look at ----
    bool isReady() const { return ready_; }
    int selectedCategory() const { return selectedCategory_; }
    int selectedItem() const { return selectedItem_; }
    int chosenItem(int category) const { return chosen_[category]; }
    bool isOpened(int category) const { return opened_[category]; }
    bool isWorn(int category) const { return worn_[category]; }
    int lockValue(int category, int item) const { return lockValues_[category][item - dressup::kFreeItems]; }
    int videoResult() const { return videoResult_; }
    bool isLocked(int category, int item) const;  // item 0 to 5

    engine::Sprite* categoryButton(int category) const { return categoryButtons_[category]; }
    engine::Sprite* itemIcon(int category, int item) const { return itemIcons_[category][item]; }
    engine::Sprite* videoBadge(int category, int item) const { return badges_[category][item - dressup::kFreeItems]; }
    engine::Sprite* thumbnail(int category, int item) const { return thumbnails_[category][item]; }
    engine::Sprite* wornPiece(int category) const { return wornPieces_[category]; }
    engine::Sprite* thoughtBubble() const { return thoughtBubble_; }
    engine::Sprite* flyingCopy() const { return flyingCopy_; }
    engine::Sprite* rightBar() const { return rightBar_; }
    engine::Sprite* leftBar() const { return leftBar_; }
    engine::Sprite* storePopup() const { return storePopup_; }
    engine::Sprite* coinPanel() const { return coinPanel_; }
    engine::MenuItemImage* storeButton(int k) const { return storeButtons_[k - 1]; }  // k = 1 … 3
    engine::ParticleSystem* sparkleParticle() const { return sparkle_; }

private:
    using Sprite = engine::Sprite;
    using Vec2 = engine::Vec2;
    template <class T>
    using PerCategory = std::array<T, dressup::kCategories>;
    template <class T>
    using PerItem = std::array<T, dressup::kItems>;
    template <class T>
    using PerLockable = std::array<T, dressup::kLockableItems>;

    // ---- building, opening and leaving (Scene_DressUp.cpp) ----
    void buildRoom();
    void buildWardrobe();
    void buildStore();
    void readLockValues();
    void afterStory();
    void slideIn();
    void onNextStep() override;  // the wardrobe slides away, then the completion panel

    // ---- the wardrobe (DressUpWardrobe.cpp) ----
    bool canOpenCategory(int category) const;
    bool canPickItem() const;
    void tapCategory(Vec2 at);
    void openCategory(int category);
    void tapItem(Vec2 at);
    void putOn(int category, int item);
    void applyPiece(int category);
    void closePiece(int category);
    void closeWardrobe();
    void openStore();
    void videoCheck();
    // Clears the input lock, unless the screen is on its way out: the arrow's
    // lock holds for good, whatever lands or closes after it.
    void releaseInputLock();

    // ---- nodes (owned by the scene graph) ----
    Sprite* background_ = nullptr;
    Sprite* character_ = nullptr;
    Sprite* eyes_ = nullptr;
    PerCategory<Sprite*> wornPieces_{};  // tube, crown, shoes, glasses, dress
    Sprite* flyingCopy_ = nullptr;
    Sprite* leftBar_ = nullptr;
    Sprite* rightBar_ = nullptr;
    Sprite* thoughtBubble_ = nullptr;
    PerCategory<PerItem<Sprite*>> thumbnails_{};
    PerCategory<Sprite*> categoryButtons_{};
    PerCategory<PerItem<Sprite*>> itemIcons_{};
    PerCategory<PerLockable<Sprite*>> badges_{};
    engine::ParticleSystem* sparkle_ = nullptr;
    Sprite* coinPanel_ = nullptr;
    Sprite* storePopup_ = nullptr;
    std::array<engine::MenuItemImage*, 3> storeButtons_{};

    // ---- wardrobe state ----
    int selectedCategory_ = 0;
    int selectedItem_ = 0;
    PerCategory<int> chosen_{};
    PerCategory<bool> opened_{};
    PerCategory<bool> worn_{};
    bool ready_ = false;    // the wardrobe has slid in
    bool leaving_ = false;  // the arrow has been tapped
    PerCategory<PerLockable<int>> lockValues_{};
    int videoResult_ = 0;
};
