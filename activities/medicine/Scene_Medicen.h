#pragma once
// Making the puppy's medicine, pushed by the check-up. Three ingredients wait
// on the shelf; the child drags them one after the other into the bowl (a
// lemon, mint, then the milk is poured), taps the mixer to blend them, taps the
// bowl to pour the medicine into the bottle, and the next-step arrow pops the
// screen back to the check-up. A sparkle trail follows the finger throughout.

#include <array>
#include <memory>

#include "engine/Geometry.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "kit/ActivityFrame.h"

namespace medicine {

inline constexpr int kIngredients = 3;
// Shelf places of the lemon, the mint and the milk.
inline constexpr std::array<engine::Vec2, kIngredients> kIngredientHome = {
    engine::Vec2{298, 495}, engine::Vec2{498, 495}, engine::Vec2{718, 505}};

}  // namespace medicine

class Scene_Medicen final : public ActivityScreen {
public:
    Scene_Medicen() : ActivityScreen(frame::kMedicine, &Scene_Medicen::createScene) {}
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void listTouchTargets(engine::TouchTargets& out) const override;

    // ---- for tests to look at ----
    bool isDragging(int i) const { return dragging_[i]; }  // i = 0 … 2
    bool isDone(int i) const { return done_[i]; }
    bool isMixerActive() const { return mixerActive_; }
    bool isMixed() const { return mixed_; }
    bool isPouring() const { return pouring_; }
    bool isTouchTrailActive() const { return touchTrailActive_; }
    engine::Rect mixerHitBox() const { return mixerBox_; }
    engine::Sprite* ingredient(int i) const { return ingredients_[i]; }
    engine::Sprite* mixer() const { return mixer_; }
    engine::Sprite* bowlFront() const { return bowlFront_; }
    engine::Sprite* bowlBack() const { return bowlBack_; }
    engine::Sprite* bottle() const { return bottle_; }
    engine::Sprite* dropZone() const { return dropZone_; }
    engine::Sprite* lemonInBowl() const { return lemonInBowl_; }
    engine::Sprite* mintInBowl() const { return mintInBowl_; }
    engine::Sprite* mixedInBowl() const { return mixedInBowl_; }
    engine::Sprite* milkStream() const { return milkStream_; }
    engine::Sprite* pourStream() const { return pourStream_; }
    engine::ParticleSystem* touchTrail() const { return touchTrail_; }

private:
    using Sprite = engine::Sprite;
    using Vec2 = engine::Vec2;
    using Rect = engine::Rect;

    void buildContent();
    void buildProgressFill();
    void refreshBoxes();
    // What each step asks of the flags and the lock, besides the finger on its object.
    bool canPickUp(int i) const;
    bool canStartMixer() const;
    bool canPour() const;
    void pickUp(int i);
    void startMixer();
    void pourIntoBottle();
    void dropIntoBowl(int i);
    void dropFruit(int i, Sprite* inBowl);
    void pourMilk();
    void backToShelf(int i);

    // ---- nodes (owned by the scene graph) ----
    Sprite* backWall_ = nullptr;
    Sprite* room_ = nullptr;
    Sprite* frameStrip_ = nullptr;
    Sprite* bowlBack_ = nullptr;
    Sprite* lemonInBowl_ = nullptr;
    Sprite* mintInBowl_ = nullptr;
    Sprite* mixedInBowl_ = nullptr;  // a child of the bowl's back half
    Sprite* milkStream_ = nullptr;
    Sprite* pourStream_ = nullptr;
    Sprite* bowlFront_ = nullptr;
    Sprite* bottle_ = nullptr;
    Sprite* rightStrip_ = nullptr;
    Sprite* mixer_ = nullptr;
    std::array<Sprite*, medicine::kIngredients> ingredients_{};
    Sprite* dropZone_ = nullptr;
    Sprite* marker_ = nullptr;
    engine::ParticleSystem* touchTrail_ = nullptr;

    // ---- step state ----
    std::array<bool, medicine::kIngredients> dragging_{};
    std::array<bool, medicine::kIngredients> done_{};
    bool mixerActive_ = false;
    bool mixed_ = false;
    bool pouring_ = false;
    bool touchTrailActive_ = false;

    // Hit boxes: the ingredients, the bowl and the drop zone taken at each touch
    // begin; the mixer's once where it stands at creation.
    std::array<Rect, medicine::kIngredients> ingredientBoxes_{};
    Rect bowlBox_{};
    Rect dropZoneBox_{};
    Rect mixerBox_{};
};
