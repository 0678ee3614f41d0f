// The nine steps of the check-up: which touch starts which step, what each
// tool does, and how each step hands over to the next tool. Every step is
// gated by the flags of the step before it and by the input lock, which is
// held while a tool's animation runs.

#include <string>
#include <vector>

#include "activities/ear/Scene_EarCleaning.h"
#include "activities/ear/Scene_EarCleaning_2.h"
#include "activities/treatment/Scene_Treatment.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/MenuItemImage.h"
#include "engine/ProgressTimer.h"
#include "kit/Animations.h"
#include "kit/MyClass.h"

using namespace engine;
using namespace treatment;

namespace {

constexpr double kPushFade = 1.0;
constexpr double kEarReturn = 0.5;  // the ear step is marked done while its screen fades in
constexpr int kPraiseVoices = 6;

constexpr int kStethoscopeBeats = 5;
constexpr int kStethoscopeShare = 25;
constexpr int kThermometerRounds = 10;  // two beats a round
constexpr int kThermometerShare = 10;

void play(const char* sound) { engine::audio().playEffect(sound); }

// The endless little tilt of a tool that waits for the finger.
void wiggle(Node* tool) { tool->runAction(repeatForever(sequence(rotateTo(0.3, 3), rotateTo(0.3, -3)))); }

std::string numbered(const char* prefix, int k) { return prefix + std::to_string(k + 1) + ".png"; }

}  // namespace

// ---- touch handling -------------------------------------------------------------------

void Scene_Treatment::refreshBoxes() {
    stethoscopeBox_ = stethoscope_->boundingBox();
    thermometerBox_ = thermometer_->boundingBox();
    injectionBox_ = injection_->boundingBox();
    dropperBox_ = dropper_->boundingBox();
    bottleBox_ = bottle_->boundingBox();
    arrowBox_ = arrow_->boundingBox();
    for (int e = 0; e < kEyes; ++e) redEyeBoxes_[e] = redEyes_[e]->boundingBox();
}

// What each step asks of the flags and the lock, besides the finger on its tool.
bool Scene_Treatment::canVisitFirstEar() const { return !firstEarVisited_ && !inputLock_ && !firstEarDone_ && ready_; }
bool Scene_Treatment::canVisitSecondEar() const {
    return !secondEarVisited_ && !inputLock_ && !secondEarDone_ && firstEarDone_;
}
bool Scene_Treatment::canUseStethoscope() const {
    return !stethoscopeActive_ && !inputLock_ && !stethoscopeDone_ && secondEarDone_;
}
// No earlier flag: it waits out of reach below the screen until the stethoscope is done.
bool Scene_Treatment::canUseThermometer() const { return !thermometerActive_ && !inputLock_ && !thermometerDone_; }
bool Scene_Treatment::canPickUpDropper() const {
    return !draggingDropper_ && !inputLock_ && !eyesDone_ && thermometerDone_;
}
bool Scene_Treatment::canUseInjection() const {
    return !injectionActive_ && !inputLock_ && !injectionDone_ && eyesDone_;
}
bool Scene_Treatment::canChooseBandAid() const { return !inputLock_ && !bandAidChoiceClosed_; }
bool Scene_Treatment::canFeedBottle() const { return bottleShown_ && !bottleActive_ && !inputLock_; }

void Scene_Treatment::listTouchTargets(TouchTargets& out) const {
    if (canVisitFirstEar()) addTouchTarget(out, "first ear", firstEarBox_, firstEarHotspot_);
    if (canVisitSecondEar()) addTouchTarget(out, *arrow_, "second ear");
    if (canUseStethoscope()) addTouchTarget(out, *stethoscope_);
    if (canUseThermometer()) addTouchTarget(out, *thermometer_);
    if (canPickUpDropper()) addTouchTarget(out, *dropper_);
    if (canUseInjection()) addTouchTarget(out, *injection_);
    if (canChooseBandAid())
        for (const Sprite* bandAid : bandAids_) addTouchTarget(out, *bandAid);
    if (canFeedBottle()) addTouchTarget(out, *bottle_);
}

// Each test stands on its own; the flags and the lock let one touch start one step at most.
bool Scene_Treatment::onTouchBegan(const Touch& touch) {
    const Vec2 at = touch.location;
    refreshBoxes();
    tryFirstEar(at);
    trySecondEar(at);
    tryStethoscope(at);
    tryThermometer(at);
    tryDropper(at);
    tryInjection(at);
    tryBandAids(at);
    tryBottle(at);
    return true;
}

// The dropper follows the finger; the first untreated red eye it reaches gets the drop.
void Scene_Treatment::onTouchMoved(const Touch& touch) {
    if (!draggingDropper_) return;
    const Vec2 at = touch.location;
    dropper_->setPosition(at);
    for (int e = 0; e < kEyes; ++e) {
        if (eyeDone_[e] || !redEyeBoxes_[e].containsPoint(at)) continue;
        draggingDropper_ = false;
        currentEye_ = e;
        dropIntoEye(e);
        return;
    }
}

// The finger lifted before an eye was reached: the dropper goes back and waits.
void Scene_Treatment::onTouchEnded(const Touch&) {
    if (!draggingDropper_) return;
    draggingDropper_ = false;
    engine::audio().stopAllEffects();
    dropper_->runAction(sequence(moveTo(0.3, kDropperRest), call([this] {
                                     wiggle(dropper_);
                                     inputLock_ = false;
                                 })));
}

// ---- shared pieces ------------------------------------------------------------------------

void Scene_Treatment::setProgress(int value) {
    progress_ = value;
    progressTimer_->setPercentage(static_cast<float>(progress_));
}

void Scene_Treatment::beat(int share) {
    play("m_heart.mp3");
    setProgress(progress_ + share);
}

void Scene_Treatment::sparkle() { MyClass::Sparking(doneParticles_, kPraiseVoices); }

void Scene_Treatment::bringUp(Sprite* tool, Vec2 rest) {
    tool->runAction(
        sequence(delay(1.0), moveTo(0.8, rest), scaleTo(0.1, 1.1f), scaleTo(0.1, 0.9f), scaleTo(0.1, 1), call([this] {
                     inputLock_ = false;
                     setProgress(0);
                 })));
}

// ---- steps 1 and 2: the ears, each cleaned on its own screen ------------------------------

// The return is prepared while the ear screen fades in, so the screen has
// nothing to do when it becomes visible again.
void Scene_Treatment::tryFirstEar(Vec2 at) {
    if (!firstEarBox_.containsPoint(at) || !canVisitFirstEar()) return;
    play("m_click.mp3");
    firstEarVisited_ = true;
    inputLock_ = true;
    arrow_->setVisible(false);
    director().pushScene(Scene_EarCleaning::createScene(), Transition::fade(kPushFade));
    runAction(sequence(delay(kEarReturn), call([this] {
                           firstEarVisited_ = false;
                           firstEarDone_ = true;
                           placeArrow(kSecondEarArrow);
                           arrow_->setVisible(true);
                           inputLock_ = false;
                       })));
}

void Scene_Treatment::trySecondEar(Vec2 at) {
    if (!arrowBox_.containsPoint(at) || !canVisitSecondEar()) return;
    play("m_click.mp3");
    secondEarVisited_ = true;
    inputLock_ = true;
    arrow_->setVisible(false);
    director().pushScene(Scene_EarCleaning_2::createScene(), Transition::fade(kPushFade));
    runAction(sequence(delay(kEarReturn), call([this] {
                           secondEarVisited_ = false;
                           secondEarDone_ = true;
                           stethoscope_->runAction(
                               sequence(moveTo(0.8, kStethoscopeRest), call([this] { inputLock_ = false; })));
                       })));
}

// ---- step 3: the stethoscope ----------------------------------------------------------------

// Five heart beats fill the bar (full at the fourth); the stethoscope then
// leaves and the thermometer comes up.
void Scene_Treatment::tryStethoscope(Vec2 at) {
    if (!stethoscopeBox_.containsPoint(at) || !canUseStethoscope()) return;
    play("m_click.mp3");
    stethoscopeActive_ = true;
    inputLock_ = true;
    heartIcon_->setVisible(true);
    std::vector<ActionPtr> steps;
    for (int i = 0; i < kStethoscopeBeats; ++i) {
        steps.push_back(scaleTo(0.3, 1.1f));
        steps.push_back(call([this] { beat(kStethoscopeShare); }));
        steps.push_back(scaleTo(0.3, 1));
    }
    steps.push_back(delay(1.0));
    steps.push_back(call([this] {
        stethoscope_->runAction(sequence(moveTo(0.8, kStethoscopeRest + kBelowScreen), call([this] {
                                             sparkle();
                                             stethoscopeActive_ = false;
                                             stethoscopeDone_ = true;
                                             heartIcon_->setVisible(false);
                                             bringUp(thermometer_, kThermometerRest);
                                         })));
    }));
    heartIcon_->runAction(sequence(std::move(steps)));
}

// ---- step 4: the thermometer ------------------------------------------------------------------

// Twenty beats (the bar is full at the tenth) while the thermometer is in;
// it leaves after 6.5 s and the dropper comes up. It has no earlier flag: it
// stays out of reach below the screen until the stethoscope is done.
void Scene_Treatment::tryThermometer(Vec2 at) {
    if (!thermometerBox_.containsPoint(at) || !canUseThermometer()) return;
    play("m_click.mp3");
    thermometerActive_ = true;
    inputLock_ = true;
    std::vector<ActionPtr> beats;
    for (int i = 0; i < kThermometerRounds; ++i) {
        for (int b = 0; b < 2; ++b) {
            beats.push_back(delay(0.3));
            beats.push_back(call([this] { beat(kThermometerShare); }));
        }
    }
    heartIcon_->runAction(sequence(std::move(beats)));
    thermometer_->runAction(sequence(delay(6.5), moveTo(0.8, kThermometerRest + kBelowScreen), call([this] {
                                         sparkle();
                                         thermometerActive_ = false;
                                         thermometerDone_ = true;
                                         heartIcon_->setVisible(false);
                                         bringUp(dropper_, kDropperRest);
                                     })));
}

// ---- step 5: eye drops ---------------------------------------------------------------------------

void Scene_Treatment::tryDropper(Vec2 at) {
    if (!dropperBox_.containsPoint(at) || !canPickUpDropper()) return;
    play("m_click.mp3");
    draggingDropper_ = true;
    inputLock_ = true;
    dropper_->setScale(1);
    dropper_->stopAllActions();
    dropper_->setRotation(0);
    dropper_->setVisible(true);
}

// The dropper hovers over the eye, turns over, squeezes and comes back; the
// drop falls into the eye and takes the redness with it.
void Scene_Treatment::dropIntoEye(int eye) {
    const Vec2 point = kEyePoint[eye];
    dropper_->runAction(sequence(moveTo(0.5, point + kDropperAboveEye), rotateTo(0.4, 180), moveBy(0.3, {0, 20}),
                                 moveBy(0.3, {0, -20}), delay(1.2), rotateTo(0.4, 0), moveTo(0.5, kDropperRest),
                                 call([this] { eyeFinished(); })));
    Sprite* drop = drops_[eye];
    Sprite* redEye = redEyes_[eye];
    drop->runAction(sequence(delay(1.2), show(), call([] { play("m_drop.mp3"); })));
    drop->runAction(sequence(delay(1.2), moveTo(0.5, point), call([drop, redEye] {
                                 drop->runAction(fadeOut(1.0));
                                 redEye->runAction(fadeOut(1.0));
                             })));
}

void Scene_Treatment::eyeFinished() {
    inputLock_ = false;
    eyeDone_[currentEye_] = true;
    if (!eyeDone_[0] || !eyeDone_[1]) return;
    eyesDone_ = true;
    MyClass::eyeOpenClose(eyes_, "st_eyes_open.png", "st_eyes_close.png");
    dropper_->runAction(sequence(delay(0.8), moveTo(0.5, kDropperRest + kFarBelowScreen), call([this] {
                                     play("m_btn.mp3");
                                     bringInjection();
                                 })));
}

void Scene_Treatment::bringInjection() {
    injection_->runAction(sequence(delay(0.5), moveTo(0.5, kInjectionRest), call([this] {
                                       inputLock_ = false;
                                       play("m_btn.mp3");
                                       wiggle(injection_);
                                   }),
                                   moveBy(0.1, {0, 20}), moveBy(0.1, {0, -20})));
}

// ---- step 6: the injection --------------------------------------------------------------------------

void Scene_Treatment::tryInjection(Vec2 at) {
    if (!injectionBox_.containsPoint(at) || !canUseInjection()) return;
    play("m_click.mp3");
    injectionActive_ = true;
    inputLock_ = true;
    injection_->stopAllActions();
    injection_->setRotation(0);
    injection_->setVisible(true);

    // Four pushes of the plunger: the bar climbs in quarters and the puppy yelps.
    const auto push = [this](const char* sound, int picture, int percent) {
        return call([this, sound, picture, percent] {
            play(sound);
            Animations::changetexture(injection_, numbered("st_injection_", picture - 1));
            if (picture == 2) Animations::changetexture(mouth_, "st_lips_1.png");
            setProgress(percent);
        });
    };
    runAction(sequence(delay(0.7), push("m_injection.mp3", 2, 25), delay(0.4), push("m_dog.mp3", 3, 50), delay(0.4),
                       push("m_injection.mp3", 4, 75), delay(0.4), push("m_dog.mp3", 5, 100), delay(0.4), call([this] {
                           Animations::changetexture(mouth_, "st_lips_2.png");
                           sparkle();
                           injectionActive_ = false;
                           injectionDone_ = true;
                           heartIcon_->setVisible(false);
                           bandAidsIntoColumn();
                           injection_->runAction(sequence(moveTo(0.8, kInjectionRest + kBelowScreen), call([this] {
                                                              inputLock_ = false;
                                                              setProgress(0);
                                                          })));
                       })));
}

void Scene_Treatment::bandAidsIntoColumn() {
    for (int k = 0; k < kBandAids; ++k)
        bandAids_[k]->runAction(sequence(delay(1.0), moveTo(0.8, kBandAidSlot[k]), scaleTo(0.1, 1.1f),
                                         scaleTo(0.1, 0.9f), scaleTo(0.1, 1)));
    toolColumn_->runAction(sequence(delay(1.0), moveTo(0.8, kToolColumnIn)));
}

// ---- step 7: the band-aid ------------------------------------------------------------------------------

// Any band-aid may be tried on, as often as the child likes, until the
// next-step button closes the choice.
void Scene_Treatment::tryBandAids(Vec2 at) {
    for (int k = 0; k < kBandAids; ++k) {
        if (!bandAids_[k]->boundingBox().containsPoint(at) || !canChooseBandAid()) continue;
        play("m_click.mp3");
        Animations::changetexture(bandage_, numbered("st_bandage_", k));
        bandage_->setVisible(true);
        nextStepButton_->setVisible(true);
    }
}

// ---- step 9: feeding the medicine ------------------------------------------------------------------------

// The bottle pours onto the spoon at the puppy's mouth and leaves; the spoon
// follows it down and the completion panel comes. The lock stays on for good.
void Scene_Treatment::tryBottle(Vec2 at) {
    if (!bottleBox_.containsPoint(at) || !canFeedBottle()) return;
    play("m_click.mp3");
    bottleActive_ = true;
    inputLock_ = true;
    spoon_->setVisible(true);
    bottle_->stopAllActions();
    bottle_->setScale(1);
    bottle_->runAction(sequence(moveTo(1.0, kBottleAtMouth), rotateTo(0.4, 90), delay(1.0),
                                call([this] { Animations::changetexture(spoon_, "st_spoon_1.png"); }), rotateTo(0.4, 0),
                                delay(1.5), moveTo(1.0, kBottleAway), call([this] {
                                    Animations::changetexture(mouth_, "st_lips.png");
                                    play("m_drink.mp3");
                                    Animations::changetexture(spoon_, "st_spoon.png");
                                    spoon_->runAction(sequence(delay(0.8), moveTo(1.0, kSpoonAway), delay(1.2),
                                                               call([this] { showCompletionPanel(); })));
                                })));
    runAction(sequence(delay(1.4), call([] { play("m_drop.mp3"); })));
}
