// The medicine screen as built, and its steps: the three ingredients dragged
// into the bowl, the mixer, pouring into the bottle, and the finger's trail.

#include "activities/medicine/Scene_Medicen.h"

#include <vector>

#include "app/Screen.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/MenuItemImage.h"
#include "engine/ProgressTimer.h"
#include "kit/Animations.h"
#include "kit/LayoutTable.h"
#include "kit/MyClass.h"

using namespace engine;
using namespace medicine;

namespace {

constexpr int kZBackWall = -2;
constexpr int kZRoom = -1;
constexpr int kZPourStream = 0;
constexpr int kZStrip = 1;
constexpr int kZBowlContents = 2;
constexpr int kZBowlFront = 3;
constexpr int kZRightStrip = 5;
constexpr int kZIngredients = 8;
constexpr int kZParticles = 50;

constexpr Vec2 kBowl{548, 280};
constexpr Vec2 kPourStream{248, 320};
constexpr Vec2 kBottle{248, 240};
constexpr Vec2 kRightStrip{1048, 320};
constexpr Vec2 kMixer{848, 320};
constexpr float kDropZoneScale = 1.5f;
constexpr Vec2 kMarker{228, 210};
constexpr Vec2 kProgressFill{28, 100};

constexpr Vec2 kFruitInBowl{548, 270};
constexpr Vec2 kMilkOverBowl{588, 390};
constexpr Vec2 kMilkGone{1548, 245};
constexpr Vec2 kMixerAbove{548, 470};
constexpr Vec2 kMixerInBowl{548, 390};
constexpr Vec2 kMixerGone{1548, 470};
constexpr float kMixerShake = 50;
constexpr Vec2 kBowlOverBottle{373, 530};
constexpr Vec2 kBowlGone{1548, 470};
constexpr Vec2 kIngredientAboveFinger{0, 30};
constexpr int kPraiseVoices = 6;

void play(const char* sound) { engine::audio().playEffect(sound); }
void stopSounds() { engine::audio().stopAllEffects(); }

}  // namespace

std::unique_ptr<Scene> Scene_Medicen::createScene() { return app::createScreenScene<Scene_Medicen>("Scene_Medicen"); }

bool Scene_Medicen::init() {
    buildFrame();
    buildContent();
    finishFrame();  // the done particles of sparking
    touchTrail_ = add(ParticleSystem::create("p_touch.plist"), kZParticles);
    touchTrail_->setPosition(layout::kScreenCentre);
    touchTrail_->stopSystem();
    return true;
}

void Scene_Medicen::buildContent() {
    const auto place = [this](const char* image, Vec2 at, int z) {
        Sprite* s = add(Sprite::create(image), z);
        s->setPosition(at);
        return s;
    };
    backWall_ = place("st_bg.png", layout::kScreenCentre, kZBackWall);
    room_ = place("smed_bg.png", layout::kScreenCentre, kZRoom);
    frameStrip_ = place("smed_bar.png", layout::kScreenCentre, kZStrip);
    bowlBack_ = place("smed_plate1.png", kBowl, kZStrip);
    // The blended medicine lies between the bowl's two halves; as a child of the
    // back half it tips over the bottle and leaves with the bowl.
    mixedInBowl_ = bowlBack_->add(Sprite::create("smed_mixed.png"));
    const engine::Size bowlSize = bowlBack_->contentSize();
    mixedInBowl_->setPosition({bowlSize.width / 2, bowlSize.height / 2});
    mixedInBowl_->setOpacity(0);
    lemonInBowl_ = place("smed_lemon.png", layout::kScreenCentre, kZBowlContents);
    lemonInBowl_->setVisible(false);
    mintInBowl_ = place("smed_mint.png", layout::kScreenCentre, kZBowlContents);
    mintInBowl_->setVisible(false);
    milkStream_ = place("smed_milk_faling.png", layout::kScreenCentre, kZBowlContents);
    milkStream_->setOpacity(0);
    pourStream_ = place("smed_dhar.png", kPourStream, kZPourStream);
    pourStream_->setOpacity(0);
    bowlFront_ = place("smed_plate.png", kBowl, kZBowlFront);
    bottle_ = place("smed_bottle.png", kBottle, kZPourStream);
    rightStrip_ = place("sw_bar.png", kRightStrip, kZRightStrip);
    mixer_ = place("smed_mixer.png", kMixer, kZBowlFront);
    mixerBox_ = mixer_->boundingBox();  // the mixer is only ever started where it stands now
    for (int i = 0; i < kIngredients; ++i)
        ingredients_[i] =
            place(("smed_food_" + std::to_string(i + 1) + ".png").c_str(), kIngredientHome[i], kZIngredients);
    dropZone_ = place("sf_rect.png", layout::kScreenCentre, kZPourStream);
    dropZone_->setScale(kDropZoneScale);
    marker_ = place("sf_rect.png", kMarker, kZPourStream);
    buildProgressFill();
}

// The bar fills from the bottom up inside the frame strip; nothing here advances it.
void Scene_Medicen::buildProgressFill() {
    progressTimer_ = add(ProgressTimer::create("sf_bar_fill.png"), kZStrip);
    progressTimer_->setAnchorPoint({0, 0});
    progressTimer_->setBarChangeRate({0, 1});
    progressTimer_->setMidpoint({0, 0});
    progressTimer_->setPosition(kProgressFill);
    progressTimer_->setPercentage(0);
}

void Scene_Medicen::refreshBoxes() {
    for (int i = 0; i < kIngredients; ++i) ingredientBoxes_[i] = ingredients_[i]->boundingBox();
    bowlBox_ = bowlFront_->boundingBox();
    dropZoneBox_ = dropZone_->boundingBox();
}

// ---- touch begin ---------------------------------------------------------------------

// Each ingredient waits for the one before it to be in the bowl.
bool Scene_Medicen::canPickUp(int i) const {
    const bool turn = i == 0 || done_[i - 1];
    return !dragging_[i] && !inputLock_ && turn && !done_[i];
}
bool Scene_Medicen::canStartMixer() const { return !mixerActive_ && !inputLock_ && done_[2] && !mixed_; }
bool Scene_Medicen::canPour() const { return mixed_ && !pouring_ && !inputLock_; }

void Scene_Medicen::listTouchTargets(TouchTargets& out) const {
    for (int i = 0; i < kIngredients; ++i)
        if (canPickUp(i)) addTouchTarget(out, *ingredients_[i]);
    if (canStartMixer()) addTouchTarget(out, "mixer", mixerBox_, mixer_);
    if (canPour()) addTouchTarget(out, *bowlFront_, "bowl");
}

void Scene_Medicen::pickUp(int i) {
    play("m_click.mp3");
    inputLock_ = true;
    dragging_[i] = true;
    ingredients_[i]->setScale(1);
    ingredients_[i]->stopAllActions();
}

bool Scene_Medicen::onTouchBegan(const Touch& touch) {
    const Vec2 at = touch.location;
    // The sparkle trail follows every touch, whatever the step.
    touchTrail_->setPosition(at);
    if (!touchTrailActive_) {
        touchTrailActive_ = true;
        touchTrail_->resetSystem();
    }

    refreshBoxes();
    for (int i = 0; i < kIngredients; ++i)
        if (ingredientBoxes_[i].containsPoint(at) && canPickUp(i)) pickUp(i);
    if (mixerBox_.containsPoint(at) && canStartMixer()) startMixer();
    if (bowlBox_.containsPoint(at) && canPour()) pourIntoBottle();
    return true;
}

// The mixer drops into the bowl, shakes six times and leaves to the right; the
// lemon and the mint melt away meanwhile.
void Scene_Medicen::startMixer() {
    play("m_click.mp3");
    inputLock_ = true;
    mixerActive_ = true;
    mixer_->setScale(1);
    mixer_->stopAllActions();
    mixer_->setLocalZOrder(kZStrip);  // behind the bowl's rim

    std::vector<ActionPtr> steps;
    steps.push_back(moveTo(0.5, kMixerAbove));
    steps.push_back(moveTo(0.5, kMixerInBowl));
    for (int shake = 1; shake <= 6; ++shake) {
        steps.push_back(moveBy(0.5, {shake % 2 == 1 ? kMixerShake : -kMixerShake, 0}));
        if (shake != 4) steps.push_back(call([] { play("m_bucket.mp3"); }));
    }
    steps.push_back(moveTo(0.5, kMixerAbove));
    steps.push_back(moveTo(0.5, kMixerGone));
    steps.push_back(call([this] {
        mixerActive_ = false;
        inputLock_ = false;
        mixed_ = true;
        MyClass::Sparking(doneParticles_, kPraiseVoices);
    }));
    mixer_->runAction(sequence(std::move(steps)));
    lemonInBowl_->runAction(sequence(delay(1.0), fadeOut(2.0)));
    mintInBowl_->runAction(sequence(delay(1.0), fadeOut(2.0)));
    mixedInBowl_->runAction(sequence(delay(1.0), fadeIn(2.0)));  // the fruit blends into the medicine
}

// The bowl lifts over the bottle, tips and pours, and leaves; the next-step
// arrow appears 3.5 s after the tap. The input lock stays set from here on.
// The medicine drains from the bowl while the stream runs into the bottle.
void Scene_Medicen::pourIntoBottle() {
    play("m_click.mp3");
    inputLock_ = true;
    pouring_ = true;
    bowlFront_->runAction(sequence(moveTo(0.5, kBowlOverBottle), rotateTo(0.5, -70),
                                   call([] { play("m_pouring.mp3"); }), delay(1.5),
                                   call([this] { Animations::changetexture(bottle_, "smed_bottle_filled.png"); }),
                                   rotateTo(0.5, 0), moveTo(0.5, kBowlGone)));
    bowlBack_->runAction(sequence(moveTo(0.5, kBowlOverBottle), rotateTo(0.5, -70), delay(1.5),
                                  call([this] { pourStream_->setOpacity(0); }), rotateTo(0.5, 0),
                                  moveTo(0.5, kBowlGone), call([this] { nextStepButton_->setVisible(true); })));
    pourStream_->runAction(sequence(delay(1.0), call([this] { pourStream_->setOpacity(255); })));
    mixedInBowl_->runAction(sequence(delay(1.0), fadeOut(1.5)));
}

// ---- touch move: dragging into the bowl ------------------------------------------------

void Scene_Medicen::onTouchMoved(const Touch& touch) {
    if (touchTrailActive_) touchTrail_->setPosition(touch.location);
    for (int i = 0; i < kIngredients; ++i) {
        if (!dragging_[i]) continue;
        ingredients_[i]->setPosition(touch.location + kIngredientAboveFinger);
        if (dropZoneBox_.containsPoint(touch.location)) {
            dragging_[i] = false;
            dropIntoBowl(i);
        }
    }
}

void Scene_Medicen::dropIntoBowl(int i) {
    if (i == 0) dropFruit(0, lemonInBowl_);
    if (i == 1) dropFruit(1, mintInBowl_);
    if (i == 2) pourMilk();
}

// The lemon or the mint lands in the bowl with a sparkle; a second later the
// next ingredient starts to pulse. The input lock holds until then, so the
// hidden ingredient cannot be picked up again in between.
void Scene_Medicen::dropFruit(int i, Sprite* inBowl) {
    Sprite* ingredient = ingredients_[i];
    ingredient->runAction(sequence(moveTo(0.5, kFruitInBowl), call([ingredient, inBowl] {
                                       ingredient->setVisible(false);
                                       inBowl->setVisible(true);
                                   }),
                                   delay(1.0), call([this] {
                                       stopSounds();
                                       sparking();
                                   }),
                                   delay(1.0), call([this, i] {
                                       stopSounds();
                                       inputLock_ = false;
                                       done_[i] = true;
                                       MyClass::ScaleTo(ingredients_[i + 1]);
                                   })));
}

// The milk tips over the bowl, pours for a moment and goes off to the right;
// then the mixer calls for a tap. No sparkle here.
void Scene_Medicen::pourMilk() {
    Sprite* milk = ingredients_[2];
    milk->runAction(sequence(moveTo(0.5, kMilkOverBowl), rotateTo(0.5, -90), call([this] {
                                 milkStream_->setOpacity(255);
                                 play("m_pouring.mp3");
                             }),
                             delay(1.5), call([this] { milkStream_->setOpacity(0); }), rotateTo(0.5, 0),
                             moveTo(0.5, kMilkGone), delay(1.0), call([this] {
                                 inputLock_ = false;
                                 done_[2] = true;
                                 MyClass::ScaleTo(mixer_);
                             })));
}

// ---- touch end: back to the shelf ---------------------------------------------------------

void Scene_Medicen::onTouchEnded(const Touch&) {
    if (touchTrailActive_) {
        touchTrail_->stopSystem();
        touchTrailActive_ = false;
    }
    for (int i = 0; i < kIngredients; ++i)
        if (dragging_[i]) backToShelf(i);
}

void Scene_Medicen::backToShelf(int i) {
    dragging_[i] = false;
    Sprite* ingredient = ingredients_[i];
    ingredient->runAction(sequence(moveTo(0.3, kIngredientHome[i]), call([this, ingredient] {
                                       inputLock_ = false;
                                       MyClass::ScaleTo(ingredient);
                                   })));
}
