#pragma once
// Feeding the puppy. The puppy sits behind a table; a side bar and six food
// icons slide in at the right, and a wish picture beside the puppy shows the
// food it wants next. The child drags that food to the puppy's mouth: fish,
// biscuits, meat and bone are eaten bite by bite; the dry food is poured into a
// bowl and then eaten; the milk is poured and then drunk. Each meal ends with a
// sparkle and a praise voice, fills a sixth of the progress bar and shows the
// next wish. After the sixth food the next-step arrow leads to the completion
// panel. The pupils glance towards the finger and a trail of particles follows
// it while it touches the screen.
//
// Scene_Food.cpp builds the screen, runs its opening and handles the touches;
// FoodMeals.cpp holds the six meals.

#include <array>
#include <memory>

#include "activities/food/FoodLayout.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "kit/ActivityFrame.h"

class Scene_Food final : public ActivityScreen {
public:
    Scene_Food() : ActivityScreen(frame::kFood, &Scene_Food::createScene) {}
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void listTouchTargets(engine::TouchTargets& out) const override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    // ---- for tests to look at; food numbers n = 1 … 6 ----
    bool isTaken(int n) const { return taken_[index(n)]; }
    bool isFed(int n) const { return fed_[index(n)]; }
    bool isEating(int n) const { return eating_[index(n)]; }
    bool isReady() const { return ready_; }
    bool isLooking() const { return look_; }
    bool isTrailing() const { return trail_; }
    int slideInCounter() const { return slideInCounter_; }
    int fingerDx() const { return fingerDx_; }
    int fingerDy() const { return fingerDy_; }
    engine::Sprite* icon(int n) const { return icons_[index(n)]; }
    engine::Sprite* wish(int n) const { return wishes_[index(n)]; }
    engine::Sprite* tablePicture(int n) const;  // the solid foods' pictures on the table; null for the others
    engine::Sprite* mouthZone() const { return mouthZone_; }
    engine::Sprite* hintArrow() const { return hintArrow_; }
    engine::Sprite* pupils() const { return pupils_; }
    engine::Sprite* lips() const { return lips_; }
    engine::Sprite* sideBar() const { return sideBar_; }
    engine::Sprite* bowl() const { return bowl_; }
    engine::Sprite* milk() const { return milk_; }
    engine::Sprite* fallingDryFood() const { return fallingDryFood_; }
    engine::Sprite* fallingMilk() const { return fallingMilk_; }
    engine::ParticleSystem* fingerTrail() const { return fingerTrail_; }
    engine::ParticleSystem* sparkleParticles() const { return doneParticles_; }

private:
    using Sprite = engine::Sprite;
    using Vec2 = engine::Vec2;
    using Rect = engine::Rect;

    static constexpr size_t index(int n) { return static_cast<size_t>(n - 1); }

    // ---- building and the opening (Scene_Food.cpp) ----
    void buildContent();
    Sprite* addPicture(const char* image, Vec2 at, int z, engine::Node* parent = nullptr);
    void startSequence();  // after the story card: side bar, icons, first wish
    void slideSideBarIn();
    void slideInNextIcon();
    void popWish(int n);  // scales the wish picture in; the caller plays "m_wrong.mp3"
    void playWrongAfter(double seconds);

    // ---- touches (Scene_Food.cpp) ----
    void glance(Vec2 at);
    bool mayPickUp(int n) const;
    void pickUp(int n);
    void putBackHome(int n);
    void hideWish(int n);

    // ---- the meals (FoodMeals.cpp) ----
    void startMeal(int n);
    void eatSolid(int n);
    void pourStart(int n);
    void fillStart(int n);
    void pourStop(int n);
    void eatDryFood();
    void drinkMilk();
    void praiseStep(int n);
    void doneStep(int n);

    // ---- nodes (owned by the scene graph) ----
    Sprite* background_ = nullptr;
    Sprite* character_ = nullptr;
    Sprite* eyes_ = nullptr;
    Sprite* pupils_ = nullptr;
    Sprite* closedEyes_ = nullptr;
    Sprite* lips_ = nullptr;
    Sprite* table_ = nullptr;
    Sprite* plate_ = nullptr;
    Sprite* fish_ = nullptr;
    Sprite* biscuits_ = nullptr;
    Sprite* meat_ = nullptr;
    Sprite* bone_ = nullptr;
    Sprite* fallingDryFood_ = nullptr;
    Sprite* bowl_ = nullptr;
    Sprite* fallingMilk_ = nullptr;
    Sprite* milk_ = nullptr;
    Sprite* frontPlate_ = nullptr;
    Sprite* hintArrow_ = nullptr;
    Sprite* sideBar_ = nullptr;
    std::array<Sprite*, food::kFoods> icons_{};
    std::array<Sprite*, food::kFoods> wishes_{};
    Sprite* mouthZone_ = nullptr;
    Sprite* secondZone_ = nullptr;
    engine::ParticleSystem* fingerTrail_ = nullptr;

    // ---- feeding state ----
    std::array<bool, food::kFoods> taken_{};   // being dragged
    std::array<bool, food::kFoods> fed_{};     // eaten; never cleared
    std::array<bool, food::kFoods> eating_{};  // its meal runs: from the mouth to the done step
    bool ready_ = false;                       // the first wish has popped up
    bool look_ = false;                        // a pupil glance runs
    bool trail_ = false;                       // the finger trail emits
    int slideInCounter_ = -1;                  // the last icon sent in, 0-based
    int fingerDx_ = 0;                         // the last move, from the screen centre
    int fingerDy_ = 0;

    // Hit boxes, taken again at every touch begin.
    std::array<Rect, food::kFoods> iconBoxes_{};
    Rect mouthBox_{};
};
