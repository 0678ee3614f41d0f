// The check-up screen as built, its introduction (story card, first prompt)
// and the hand-over to the medicine screen after the band-aid is chosen.

#include "activities/treatment/Scene_Treatment.h"

#include <string>

#include "activities/medicine/Scene_Medicen.h"
#include "app/Screen.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "kit/LayoutTable.h"
#include "kit/MyClass.h"

using namespace engine;
using namespace treatment;

namespace {

constexpr int kZBackground = -1;
constexpr int kZToolColumn = 0;
constexpr int kZHotspot = 1;
constexpr int kZInPuppy = 2;  // eyes and mouth inside the puppy
constexpr int kZPuppy = 3;    // the puppy, the arrow and the wound
constexpr int kZEyes = 4;     // red eyes, drops and the bandage
constexpr int kZBandAids = 6;
constexpr int kZTools = 8;
constexpr int kZBottle = 9;
constexpr int kZDoneParticles = 50;

constexpr double kPromptDelay = 1.0;    // after the story card
constexpr double kSlideAway = 0.8;      // band-aids and the column leave
constexpr double kMedicineComes = 2.0;  // after the next-step button
constexpr double kPushFade = 1.0;

std::string numbered(const char* prefix, int k) { return prefix + std::to_string(k + 1) + ".png"; }

void play(const char* sound) { engine::audio().playEffect(sound); }

}  // namespace

std::unique_ptr<Scene> Scene_Treatment::createScene() {
    return app::createScreenScene<Scene_Treatment>("Scene_Treatment");
}

bool Scene_Treatment::init() {
    buildFrame();
    // The panel waits at scale 0; hidden as well, its buttons cannot be hit
    // through it before it is shown (showing it makes it visible again).
    completionPanel_->setVisible(false);
    buildContent();
    finishFrame([this] { afterStory(); });
    arrow_->setVisible(false);
    return true;
}

void Scene_Treatment::buildContent() {
    const auto sprite = [](Node* parent, const std::string& image, Vec2 at, int z) {
        Sprite* s = parent->add(Sprite::create(image), z);
        s->setPosition(at);
        return s;
    };

    background_ = sprite(this, "st_bg.png", layout::kScreenCentre, kZBackground);
    toolColumn_ = sprite(this, "st_bar.png", kToolColumnAway, kZToolColumn);

    puppy_ = sprite(this, "st_chr.png", layout::kScreenCentre, kZPuppy);
    eyes_ = sprite(puppy_, "st_eyes_open.png", layout::kScreenCentre, kZInPuppy);
    mouth_ = sprite(puppy_, "st_lips.png", layout::kScreenCentre, kZInPuppy);

    firstEarHotspot_ = sprite(this, "st_heart.png", kFirstEarHotspot, kZHotspot);
    firstEarHotspot_->setOpacity(0);
    firstEarBox_ = firstEarHotspot_->boundingBox();  // the hotspot never moves: boxed once

    arrow_ = sprite(this, "c_arrow.png", kFirstEarArrow, kZPuppy);
    arrow_->setVisible(false);
    placeArrow(kFirstEarArrow);

    for (int e = 0; e < kEyes; ++e) redEyes_[e] = sprite(this, numbered("st_red_eye_", e), kEyePoint[e], kZEyes);
    for (int e = 0; e < kEyes; ++e) {
        drops_[e] = sprite(this, "st_drop.png", kEyePoint[e] + kDropAboveEye, kZEyes);
        drops_[e]->setVisible(false);
    }

    wound_ = sprite(this, "st_cut.png", layout::kScreenCentre, kZPuppy);
    bandage_ = sprite(this, "st_bandage_6.png", layout::kScreenCentre, kZEyes);
    bandage_->setVisible(false);

    for (int k = 0; k < kBandAids; ++k)
        bandAids_[k] = sprite(this, numbered("st_sunnyplast_", k), kBandAidSlot[k] + kBandAidsAway, kZBandAids);

    stethoscope_ = sprite(this, "st_statoscope.png", kStethoscopeRest + kBelowScreen, kZTools);
    heartIcon_ = sprite(this, "st_heart.png", kHeartIcon, kZTools);
    heartIcon_->setVisible(false);
    thermometer_ = sprite(this, "st_thermometer.png", kThermometerRest + kBelowScreen, kZTools);
    injection_ = sprite(this, "st_injection_1.png", kInjectionRest + kFarBelowScreen, kZTools);
    dropper_ = sprite(this, "st_tube.png", kDropperRest + kBelowScreen, kZTools);

    bottle_ = sprite(this, "smed_bottle_filled.png", kBottleStand, kZBottle);
    bottle_->setVisible(false);
    MyClass::ScaleTo(bottle_);
    spoon_ = sprite(this, "st_spoon.png", kSpoonStand, kZTools);
    spoon_->setVisible(false);

    // The frame's sparkle system: this screen's stands in the middle.
    doneParticles_ = add(ParticleSystem::create("p_done.plist"), kZDoneParticles);
    doneParticles_->setPosition(layout::kScreenCentre);
    doneParticles_->stopSystem();
}

void Scene_Treatment::placeArrow(Vec2 at) {
    arrow_->stopAllActions();
    arrow_->setPosition(at);
    arrow_->runAction(repeatForever(sequence(moveBy(0.3, {0, 10}), moveBy(0.3, {0, -10}))));
}

// ---- introduction ------------------------------------------------------------------

// The story card has faded: a second later the arrow points at the first ear.
void Scene_Treatment::afterStory() {
    puppy_->runAction(sequence(delay(kPromptDelay), call([this] {
                                   placeArrow(kFirstEarArrow);
                                   arrow_->setVisible(true);
                                   ready_ = true;
                               })));
}

// ---- step 8: the medicine screen ---------------------------------------------------

// The next-step button has clicked and hidden itself: the band-aid stays as
// chosen, the band-aids and the column slide away, and two seconds later the
// medicine screen is pushed. The bottle it prepares is waiting here when it pops.
void Scene_Treatment::onNextStep() {
    bandAidChoiceClosed_ = true;
    for (int k = 0; k < kBandAids; ++k) bandAids_[k]->runAction(moveTo(kSlideAway, kBandAidSlot[k] + kBandAidsAway));
    toolColumn_->runAction(moveTo(kSlideAway, kToolColumnAway));
    runAction(sequence(delay(kMedicineComes), call([this] {
                           // Leaving home by the back key during the wait: the fade home is
                           // under way and a push now would land the medicine screen on top of it.
                           if (isLeavingByBackKey()) return;
                           play("m_popUp.mp3");
                           director().pushScene(Scene_Medicen::createScene(), Transition::fade(kPushFade));
                           spoon_->setVisible(true);
                           bottle_->setVisible(true);
                           bottleShown_ = true;
                       })));
}
