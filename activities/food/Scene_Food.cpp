// The food screen as built, its opening (story card, side bar and icons
// sliding in, the first wish) and its touches: the pupils' glance, the finger
// trail, picking a food up, dragging it to the mouth and dropping it elsewhere.

#include "activities/food/Scene_Food.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/Screen.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "kit/LayoutTable.h"
#include "kit/MyClass.h"

using namespace engine;
using namespace food;

namespace {

constexpr int kZBackground = -1;
constexpr int kZCharacter = 0;  // the character, its eyes and pupils, the zone pictures
constexpr int kZFace = 1;       // closed eyes, lips, table, plate
constexpr int kZOnTable = 2;    // the foods on the table, the bowl, the milk
constexpr int kZFrontPlate = 3;
constexpr int kZHintArrow = 4;
constexpr int kZSideBar = 5;
constexpr int kZIcons = 8;  // the icons and the wish pictures
constexpr int kZParticles = 50;

// A pupil glance: this far towards the finger, held, and back.
constexpr float kGlance = 5;
constexpr int kGlanceUpDown = 21;  // |dy| from which the pupils look up or down
constexpr int kGlanceLevel = 29;   // |dy| up to which they may look straight sideways
constexpr double kGlanceMove = 0.1;
constexpr double kGlanceHold = 0.3;

// The finger's whole-unit offset from the screen centre (trunc(v - centre)).
// A touch far off the screen, or none at all (NaN), must not overflow the int:
// beyond a million units every glance rule reads the same.
int wholeOffset(float v, float centre) {
    constexpr float kFarthest = 1e6f;
    const float d = v - centre;
    if (std::isnan(d)) return 0;
    return static_cast<int>(std::trunc(std::clamp(d, -kFarthest, kFarthest)));
}

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n) + ".png"; }

void play(const char* sound) { engine::audio().playEffect(sound); }

// Where the pupils look for a finger dx, dy from the screen centre, with the
// character's centre c units right of it: up or down and sideways, or straight
// sideways when the finger is about level. None right above or below the centre.
std::optional<Vec2> glanceTowards(float c, float dx, int dy) {
    if (c == dx) return std::nullopt;
    const float x = c < dx ? kGlance : -kGlance;
    if (dy >= kGlanceUpDown) return Vec2{x, kGlance};
    if (dy <= -kGlanceUpDown) return Vec2{x, -kGlance};
    if (dy >= -kGlanceLevel && dy <= kGlanceLevel) return Vec2{x, 0};
    return std::nullopt;
}

// The little landing of the side bar and an icon: a move in, a nudge left, a nudge right.
ActionPtr slideIn(Vec2 to, float nudgeBack) {
    return sequence(moveTo(0.3, to), moveBy(0.1, {-30, 0}), moveBy(0.1, {nudgeBack, 0}));
}

}  // namespace

std::unique_ptr<Scene> Scene_Food::createScene() { return app::createScreenScene<Scene_Food>("Scene_Food"); }

bool Scene_Food::init() {
    buildFrame();
    buildContent();
    finishFrame([this] { startSequence(); });
    fingerTrail_ = add(ParticleSystem::create("p_touch.plist"), kZParticles);
    fingerTrail_->setPosition(layout::kScreenCentre);
    fingerTrail_->stopSystem();
    return true;
}

Sprite* Scene_Food::tablePicture(int n) const {
    switch (n) {
        case kFish:
            return fish_;
        case kBiscuits:
            return biscuits_;
        case kMeat:
            return meat_;
        case kBone:
            return bone_;
        default:
            return nullptr;
    }
}

Sprite* Scene_Food::addPicture(const char* image, Vec2 at, int z, Node* parent) {
    Node* into = parent != nullptr ? parent : this;
    Sprite* s = into->add(Sprite::create(image), z);
    s->setPosition(at);
    return s;
}

void Scene_Food::buildContent() {
    const Vec2 centre = layout::kScreenCentre;
    background_ = addPicture("sf_bg.png", centre, kZBackground);
    character_ = addPicture("sf_chr.png", centre, kZCharacter);
    // The character is a full-screen picture at the centre: its own coordinates are the screen's.
    eyes_ = addPicture("sf_eyes.png", centre, 0, character_);
    pupils_ = addPicture("sf_eyes_bunta.png", centre, 0, character_);
    closedEyes_ = addPicture("sf_eyes_close.png", centre, kZFace);
    MyClass::eyeOpenClose(closedEyes_);
    lips_ = addPicture("sf_lips_2.png", centre, kZFace);
    table_ = addPicture("sf_table.png", centre, kZFace);
    plate_ = addPicture("sf_plate1.png", centre, kZFace);

    fish_ = addPicture("sf_fish_1.png", centre, kZOnTable);
    biscuits_ = addPicture("sf_bicuits_1.png", centre, kZOnTable);
    meat_ = addPicture("sf_meat_1.png", centre, kZOnTable);
    bone_ = addPicture("sf_bone_1.png", centre, kZOnTable);
    for (Sprite* s : {fish_, biscuits_, meat_, bone_}) s->setVisible(false);
    fallingDryFood_ = addPicture("sf_food_faling.png", kFallingDryFood, kZOnTable);
    bowl_ = addPicture("sf_food_bowl_1.png", centre, kZOnTable);
    fallingMilk_ = addPicture("sf_milk_faling.png", kFallingMilk, kZOnTable);
    milk_ = addPicture("sf_milk.png", centre, kZOnTable);
    for (Sprite* s : {fallingDryFood_, bowl_, fallingMilk_, milk_}) s->setOpacity(0);
    frontPlate_ = addPicture("sf_plate.png", centre, kZFrontPlate);

    hintArrow_ = addPicture("c_arrow.png", kHintArrow, kZHintArrow);
    hintArrow_->setVisible(false);
    hintArrow_->setRotation(kHintArrowRotation);
    hintArrow_->runAction(repeatForever(sequence(moveBy(0.3, {20, 0}), moveBy(0.3, {-20, 0}))));

    sideBar_ = addPicture("sw_bar.png", kSideBarStart, kZSideBar);
    for (int n = 1; n <= kFoods; ++n)
        icons_[index(n)] = addPicture(numbered("sf_food_", n).c_str(), {kIconStartX, iconHome(n).y}, kZIcons);
    for (int n = 1; n <= kFoods; ++n) {
        wishes_[index(n)] = addPicture(numbered("sf_think_", n).c_str(), kWish, kZIcons);
        wishes_[index(n)]->setScale(0);
    }

    mouthZone_ = addPicture("sf_rect.png", kMouthZone, kZCharacter);
    secondZone_ = addPicture("sf_rect.png", kSecondZone, kZCharacter);
}

// ---- the opening ---------------------------------------------------------------------

// A second after the story card: the side bar, then an icon every 0.3 s, then
// after a pause the first wish.
void Scene_Food::startSequence() {
    std::vector<ActionPtr> steps;
    steps.push_back(delay(1.0));
    steps.push_back(call([this] { slideSideBarIn(); }));
    for (int i = 0; i < kFoods; ++i) {
        steps.push_back(delay(0.3));
        steps.push_back(call([this] { slideInNextIcon(); }));
    }
    steps.push_back(delay(0.3));
    steps.push_back(delay(1.0));
    steps.push_back(call([this] {
        // The first wish pops up 0.7 s later; food 1 may be taken once it has.
        wishes_[0]->runAction(sequence(delay(0.7), call([this] { popWish(1); })));
        playWrongAfter(0.7 + 0.5);
    }));
    runAction(sequence(std::move(steps)));
}

void Scene_Food::slideSideBarIn() {
    play("m_btn.mp3");
    sideBar_->runAction(slideIn(layout::kScreenCentre, 30));
}

// The icon settles 20 units right of its home (it nudges back by 50, not 30);
// only a drop elsewhere brings it to its home itself.
void Scene_Food::slideInNextIcon() {
    ++slideInCounter_;
    const int n = slideInCounter_ + 1;
    play("m_btn.mp3");
    icons_[index(n)]->runAction(slideIn(iconHome(n), 50));
}

void Scene_Food::popWish(int n) {
    Sprite* w = wishes_[index(n)];
    std::vector<ActionPtr> pop;
    pop.push_back(scaleTo(0.4, 1.0f));
    pop.push_back(scaleTo(0.1, 0.9f));
    pop.push_back(scaleTo(0.1, 1.0f));
    pop.push_back(scaleTo(0.1, 1.0f));
    if (n == 1) pop.push_back(call([this] { ready_ = true; }));
    w->runAction(sequence(std::move(pop)));
}

void Scene_Food::playWrongAfter(double seconds) {
    if (seconds <= 0) {
        play("m_wrong.mp3");
        return;
    }
    runAction(sequence(delay(seconds), call([] { play("m_wrong.mp3"); })));
}

// ---- touches ---------------------------------------------------------------------------

bool Scene_Food::onTouchBegan(const Touch& touch) {
    const Vec2 at = touch.location;

    fingerTrail_->setPosition(at);
    if (!trail_) {
        fingerTrail_->resetSystem();
        trail_ = true;
    }

    for (int n = 1; n <= kFoods; ++n) iconBoxes_[index(n)] = icons_[index(n)]->boundingBox();
    mouthBox_ = mouthZone_->boundingBox();

    for (int n = 1; n <= kFoods; ++n)
        if (iconBoxes_[index(n)].containsPoint(at) && mayPickUp(n)) pickUp(n);
    return true;
}

void Scene_Food::listTouchTargets(TouchTargets& out) const {
    for (int n = 1; n <= kFoods; ++n)
        if (mayPickUp(n)) addTouchTarget(out, *icons_[index(n)]);
}

// Only the wished food: food 1 once the first wish is up, every later one once
// the food before it has been eaten; never while another food is in hand or
// being eaten, and never a food whose own meal is still under way.
bool Scene_Food::mayPickUp(int n) const {
    const size_t i = index(n);
    if (taken_[i] || inputLock_ || fed_[i] || eating_[i]) return false;
    return n == 1 ? ready_ : fed_[i - 1];
}

void Scene_Food::pickUp(int n) {
    play("m_click.mp3");
    taken_[index(n)] = true;
    inputLock_ = true;
    Sprite* icon = icons_[index(n)];
    icon->stopAllActions();  // ends a pulse
    icon->setScale(1);
    if (n != kBiscuits) hintArrow_->setVisible(true);
    hideWish(n);
}

// The wish goes for good: a pop still under way must not bring it back.
void Scene_Food::hideWish(int n) {
    Sprite* w = wishes_[index(n)];
    w->stopAllActions();
    w->setScale(0);
}

void Scene_Food::onTouchMoved(const Touch& touch) {
    const Vec2 at = touch.location;
    glance(at);
    if (trail_) fingerTrail_->setPosition(at);

    for (int n = 1; n <= kFoods; ++n) {
        if (!taken_[index(n)]) continue;
        icons_[index(n)]->setPosition(at + kHoldAboveFinger);
        if (!mouthBox_.containsPoint(at)) continue;
        taken_[index(n)] = false;
        hideWish(n);
        hintArrow_->setVisible(false);
        startMeal(n);
    }
}

// The pupils glance the way the finger is from the puppy, unless a glance runs.
void Scene_Food::glance(Vec2 at) {
    fingerDx_ = wholeOffset(at.x, layout::kScreenCentre.x);
    fingerDy_ = wholeOffset(at.y, layout::kScreenCentre.y);
    if (look_) return;
    const float c = character_->position().x - layout::kScreenCentre.x;
    const float dx = static_cast<float>(fingerDx_);

    const std::optional<Vec2> v = glanceTowards(c, dx, fingerDy_);
    if (!v) return;

    look_ = true;
    pupils_->runAction(sequence(moveBy(kGlanceMove, *v), delay(kGlanceHold), moveBy(kGlanceMove, -*v),
                                call([this] { look_ = false; })));
}

void Scene_Food::onTouchEnded(const Touch&) {
    if (trail_) {
        fingerTrail_->stopSystem();
        trail_ = false;
    }
    for (int n = 1; n <= kFoods; ++n)
        if (taken_[index(n)]) putBackHome(n);
}

// Dropped away from the mouth: the food flies home and pulses there. Its wish
// stays hidden and the hint arrow stays up until the next meal starts.
void Scene_Food::putBackHome(int n) {
    taken_[index(n)] = false;
    Sprite* icon = icons_[index(n)];
    icon->runAction(sequence(moveTo(0.3, iconHome(n)), call([this, icon] {
                                 inputLock_ = false;
                                 MyClass::ScaleTo(icon);
                             })));
}
