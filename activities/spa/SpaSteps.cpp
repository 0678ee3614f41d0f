// The seven cleaning steps of the spa: which touch picks up which tool, how a
// dragged tool cleans, when a spot and a step are done, what lifting the
// finger does, and how each step hands over to the next tool button.

#include <string>
#include <vector>

#include "activities/spa/Scene_Spa.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/MenuItemImage.h"
#include "kit/Animations.h"
#include "kit/LayoutTable.h"
#include "kit/MyClass.h"

using namespace engine;
using namespace spa;

namespace {

// Praise voices for the done sparkle: six for most spots, five for the rinse.
constexpr int kVoices = 6;
constexpr int kRinseVoices = 5;

constexpr float kGermProgress = 33;
constexpr double kRubProgress = 0.46;
constexpr int kBrushSoundEvery = 35;   // strokes between two "m_brush.mp3"
constexpr int kShowerSoundEvery = 50;  // strokes between two "m_shower.mp3"

void play(const char* sound) { engine::audio().playEffect(sound); }
void stopSounds() { engine::audio().stopAllEffects(); }

template <size_t N>
bool all(const std::array<bool, N>& flags) {
    for (bool f : flags)
        if (!f) return false;
    return true;
}

template <size_t N>
bool allFinished(const std::array<RubCounter, N>& spots) {
    for (const auto& s : spots)
        if (!s.finished()) return false;
    return true;
}

}  // namespace

// ---- tools and their buttons ----------------------------------------------------

// Button 1 serves both the magnifier and the spray; every later tool has its own.
constexpr std::array<int, Scene_Spa::kStepCount> kButtonOfStep = {0, 0, 1, 2, 3, 4, 5};

Sprite* Scene_Spa::buttonOf(Step step) const { return buttons_[kButtonOfStep[step]]; }

Vec2 Scene_Spa::restOf(Step step) const { return kButtonRest[kButtonOfStep[step]]; }

void Scene_Spa::refreshBoxes() {
    for (int i = 0; i < kToolButtons; ++i) buttonBoxes_[i] = buttons_[i]->boundingBox();
    for (int s = 0; s < kStepCount; ++s) toolBoxes_[s] = tools_[s]->boundingBox();
    for (int k = 0; k < kGerms; ++k) germBoxes_[k] = germs_[k]->boundingBox();
    for (int k = 0; k < kSpots; ++k) {
        dirtBoxes_[k] = dirt_[k]->boundingBox();
        tailBoxes_[k] = tail_[k]->boundingBox();
    }
}

void Scene_Spa::showArrowsFor(Step step) {
    for (int k = 0; k < kGerms && step == kSpray; ++k) germArrows_[k]->setVisible(!germKilled_[k]);
    for (int k = 0; k < kSpots; ++k) {
        if (step == kPaintBrush) dirtArrows_[k]->setVisible(!dirtLeft_[k].finished());
        if (step == kBrush) tailArrows_[k]->setVisible(!tailLeft_[k].finished());
        if (step == kSoap) frothArrows_[k]->setVisible(!lather_[k].finished());
        if (step == kShower) frothArrows_[k]->setVisible(!latherLeft_[k].finished());
    }
}

void Scene_Spa::hideArrowsFor(Step step) {
    const auto hideAll = [](auto& arrows) {
        for (Sprite* a : arrows) a->setVisible(false);
    };
    switch (step) {
        case kSpray:
            hideAll(germArrows_);
            break;
        case kPaintBrush:
            hideAll(dirtArrows_);
            break;
        case kBrush:
            hideAll(tailArrows_);
            break;
        case kSoap:
        case kShower:
            hideAll(frothArrows_);
            break;
        default:
            break;
    }
}

// ---- touch begin: picking up a tool -------------------------------------------

// A tool is picked up when the touch is on its box, its step is neither under
// way nor done, no other tool is in use, and the step before it is done.
bool Scene_Spa::tryPickUp(Step step, Vec2 at, bool ready) {
    const Rect& box = step == kMagnifier ? buttonBoxes_[0] : toolBoxes_[step];
    if (!box.containsPoint(at) || !canPickUp(step, ready)) return false;
    play("m_click.mp3");
    active_[step] = true;
    inputLock_ = true;
    Sprite* button = buttonOf(step);
    button->stopAllActions();
    button->setScale(1);
    button->setRotation(0);
    return true;
}

bool Scene_Spa::canPickUp(Step step, bool ready) const {
    return ready && !active_[step] && !done_[step] && !inputLock_;
}

// The step before each tool; the magnifier waits for the tool bar.
bool Scene_Spa::isReadyFor(Step step) const { return step == kMagnifier ? toolsReady_ : done_[step - 1]; }

void Scene_Spa::listTouchTargets(TouchTargets& out) const {
    for (int s = 0; s < kStepCount; ++s) {
        const auto step = static_cast<Step>(s);
        if (!canPickUp(step, isReadyFor(step))) continue;
        // The magnifier is picked up from its button, every other tool from itself.
        addTouchTarget(out, step == kMagnifier ? *buttons_[0] : *tools_[step]);
    }
}

bool Scene_Spa::onTouchBegan(const Touch& touch) {
    const Vec2 at = touch.location;
    refreshBoxes();
    if (tryPickUp(kMagnifier, at, isReadyFor(kMagnifier))) startMagnifier();
    if (tryPickUp(kSpray, at, isReadyFor(kSpray))) {
        tool(kSpray)->setVisible(true);
        showArrowsFor(kSpray);
    }
    for (Step s : {kPaintBrush, kBrush, kSoap}) {
        if (tryPickUp(s, at, isReadyFor(s))) {
            tool(s)->setVisible(true);
            showArrowsFor(s);
        }
    }
    if (tryPickUp(kShower, at, isReadyFor(kShower))) {
        tool(kShower)->setVisible(true);
        showerParticles_->resetSystem();
        showArrowsFor(kShower);
    }
    if (tryPickUp(kNailCutter, at, isReadyFor(kNailCutter))) startNailRun();
    return true;
}

// ---- touch move: the tool in hand cleans ---------------------------------------

void Scene_Spa::onTouchMoved(const Touch& touch) {
    const Vec2 at = touch.location;
    for (Step s : {kSpray, kPaintBrush, kBrush, kSoap, kShower})
        if (active_[s]) tool(s)->setPosition(at);
    if (active_[kSpray]) sprayOnto(at);
    if (active_[kPaintBrush]) rubDirt(at + kPaintBrushTip);
    if (active_[kBrush]) rubTail(at);
    if (active_[kSoap]) latherFroth(at);
    if (active_[kShower]) rinseFroth(at + kShowerHead);
}

void Scene_Spa::countStroke(int soundEvery, const char* sound) {
    strokes_ += 2;
    if (strokes_ % soundEvery == 0) play(sound);
}

void Scene_Spa::addProgress(double amount) { setProgress(static_cast<float>(static_cast<double>(progress_) + amount)); }

void Scene_Spa::setProgress(float value) {
    progress_ = value;
    progressTimer_->setPercentage(progress_);
}

void Scene_Spa::moveDoneParticles(Vec2 to) { spotParticles_->setPosition(to); }

void Scene_Spa::sparkle(int voices) { MyClass::Sparking(spotParticles_, voices); }

// The spray, once on a germ, leaves the finger and does the rest by itself:
// it flies to its spraying spot, sprays twice, and comes home when the germ is
// gone. One germ per pick-up.
void Scene_Spa::sprayOnto(Vec2 testPoint) {
    for (int k = 0; k < kGerms; ++k) {
        if (germKilled_[k] || !germBoxes_[k].containsPoint(testPoint)) continue;
        currentSpot_ = k;
        active_[kSpray] = false;
        germArrows_[k]->setVisible(false);
        tool(kSpray)->runAction(sequence(moveTo(1.0, kGermInPopup[k] + kSprayAim), call([this, k] { sprayGerm(k); })));
        return;
    }
}

void Scene_Spa::sprayGerm(int k) {
    Sprite* spray = tool(kSpray);
    const std::string deadGerm = "sspa_germ_" + std::to_string(k + 1) + ".png";
    const auto puff = [this, spray, k, deadGerm] {
        return call([this, spray, k, deadGerm] {
            Animations::changetexture(spray, "sspa_spray_1.png");
            play("m_spray.mp3");
            sprayParticles_->resetSystem();
            Animations::changetexture(germs_[k], deadGerm);
        });
    };
    const auto release = [this, spray] {
        return call([this, spray] {
            Animations::changetexture(spray, "sspa_spray_2.png");
            sprayParticles_->stopSystem();
        });
    };
    spray->runAction(sequence(puff(), delay(0.3), release(), delay(0.3), puff(), delay(0.3), release(), delay(0.3)));
    germs_[k]->runAction(sequence(delay(0.4), fadeOut(1.5), delay(0.5), call([this, k] { germGone(k); })));
}

void Scene_Spa::germGone(int k) {
    Sprite* spray = tool(kSpray);
    moveDoneParticles(kGermInPopup[k]);
    sparkle(kVoices);
    germKilled_[k] = true;
    addProgress(kGermProgress);
    sprayParticles_->stopSystem();
    spray->runAction(sequence(moveTo(1.0, restOf(kSpray)), hide(), call([this] { inputLock_ = false; })));
    if (!all(germKilled_)) return;

    // The last germ: the body is clean of germs, the lens closes, button 2 is next.
    for (Sprite* g : bodyGerms_) g->setVisible(false);
    tool(kMagnifier)->setVisible(false);
    popup_->runAction(sequence(delay(1.7), scaleTo(0.5, 0)));
    setProgress(0);
    inputLock_ = false;
    active_[kSpray] = false;
    done_[kSpray] = true;
    spray->runAction(sequence(delay(0.7), moveTo(1.0, restOf(kSpray)), call([this, spray] {
                                  stopSounds();
                                  if (sprayHandedOver_) return;
                                  sprayHandedOver_ = true;
                                  spray->setVisible(false);
                                  wobble(buttons_[1]);
                              })));
}

// The paint brush scrubs with its bristles, 40 units right of the finger. A
// clean spot is parked off-screen so the brush cannot find it again.
void Scene_Spa::rubDirt(Vec2 testPoint) {
    for (int k = 0; k < kSpots; ++k) {
        if (!dirtBoxes_[k].containsPoint(testPoint)) continue;
        countStroke(kBrushSoundEvery, "m_brush.mp3");
        currentSpot_ = k;
        addProgress(kRubProgress);
        dirtArrows_[k]->setVisible(false);
        const bool clean = dirtLeft_[k].hit();
        moveDoneParticles(kDirtSpot[k]);
        dirt_[k]->setOpacity(static_cast<uint8_t>(dirtLeft_[k].value()));
        if (!clean) continue;
        dirtArrows_[k]->setVisible(false);
        dirt_[k]->setPosition(kDirtGone);
        dirtBoxes_[k] = dirt_[k]->boundingBox();
        sparkle(kVoices);
        if (!allFinished(dirtLeft_)) continue;

        setProgress(0);
        inputLock_ = false;
        active_[kPaintBrush] = false;
        done_[kPaintBrush] = true;
        Sprite* brush = tool(kPaintBrush);
        brush->runAction(sequence(delay(1.5), moveTo(0.5, restOf(kPaintBrush)), call([this, brush] {
                                      stopSounds();
                                      wobble(buttons_[2]);
                                      brush->setVisible(false);
                                  })));
        return;
    }
}

// The brush works the tail under the finger, shedding hairs as it goes.
void Scene_Spa::rubTail(Vec2 testPoint) {
    for (int k = 0; k < kSpots; ++k) {
        if (tailLeft_[k].finished() || !tailBoxes_[k].containsPoint(testPoint)) continue;
        countStroke(kBrushSoundEvery, "m_brush.mp3");
        currentSpot_ = k;
        hairParticles_[k]->resetSystem();
        addProgress(kRubProgress);
        const bool clean = tailLeft_[k].hit();
        tailArrows_[k]->setVisible(false);
        moveDoneParticles(kTailDirt[k]);
        tail_[k]->setOpacity(static_cast<uint8_t>(tailLeft_[k].value()));
        if (!clean) continue;
        sparkle(kVoices);
        hairParticles_[k]->stopSystem();
        if (!allFinished(tailLeft_)) continue;

        setProgress(0);
        inputLock_ = false;
        active_[kBrush] = false;
        done_[kBrush] = true;
        Sprite* brush = tool(kBrush);
        brush->runAction(sequence(delay(1.5), moveTo(0.5, restOf(kBrush)), call([this, brush] {
                                      stopSounds();
                                      brush->setVisible(false);
                                      stopSounds();
                                      wobble(buttons_[3]);
                                  })));
        return;
    }
}

// The soap lathers a froth on where the dirt was. When both are full the soap
// keeps the other tools locked until it is back on its button.
void Scene_Spa::latherFroth(Vec2 testPoint) {
    for (int k = 0; k < kSpots; ++k) {
        if (lather_[k].finished() || !frothBoxes_[k].containsPoint(testPoint)) continue;
        currentSpot_ = k;
        countStroke(kBrushSoundEvery, "m_brush.mp3");
        addProgress(kRubProgress);
        const bool full = lather_[k].hit();
        frothArrows_[k]->setVisible(false);
        moveDoneParticles(kDirtSpot[k]);
        froth_[k]->setOpacity(static_cast<uint8_t>(lather_[k].value()));
        if (!full) continue;
        sparkle(kVoices);
        if (!allFinished(lather_)) continue;

        setProgress(0);
        done_[kSoap] = true;
        active_[kSoap] = false;
        Sprite* soap = tool(kSoap);
        soap->runAction(sequence(delay(1.5), moveTo(0.5, restOf(kSoap)), call([this, soap] {
                                     stopSounds();
                                     soap->setVisible(false);
                                     inputLock_ = false;
                                     wobble(buttons_[4]);
                                 })));
        return;
    }
}

// The shower rinses with its head, 100 units above the finger.
void Scene_Spa::rinseFroth(Vec2 testPoint) {
    for (int k = 0; k < kSpots; ++k) {
        if (latherLeft_[k].finished() || !frothBoxes_[k].containsPoint(testPoint)) continue;
        currentSpot_ = k;
        moveDoneParticles(kDirtSpot[k]);
        addProgress(kRubProgress);
        const bool rinsed = latherLeft_[k].hit();
        froth_[k]->setOpacity(static_cast<uint8_t>(latherLeft_[k].value()));
        frothArrows_[k]->setVisible(false);
        countStroke(kShowerSoundEvery, "m_shower.mp3");
        if (!rinsed) continue;
        sparkle(kRinseVoices);
        if (!allFinished(latherLeft_)) continue;

        active_[kShower] = false;
        stopSounds();
        showerParticles_->stopSystem();
        done_[kShower] = true;
        inputLock_ = false;
        setProgress(0);
        Sprite* shower = tool(kShower);
        shower->runAction(sequence(moveTo(1.0, restOf(kShower)), call([this, shower] {
                                       inputLock_ = false;
                                       done_[kShower] = true;
                                       shower->setVisible(false);
                                       wobble(buttons_[5], 4);
                                   })));
        return;
    }
}

// ---- touch end: the finger lets go of the tool ----------------------------------

void Scene_Spa::onTouchEnded(const Touch&) {
    for (Step s : {kSpray, kPaintBrush, kSoap, kBrush, kShower})
        if (active_[s]) putBack(s);
}

// The tool flies back to its button; every counter stays where it was, so the
// next pick-up carries on from there.
void Scene_Spa::putBack(Step step) {
    active_[step] = false;
    stopSounds();
    Sprite* t = tool(step);
    t->runAction(sequence(moveTo(0.3, restOf(step)), call([this, step, t] {
                              t->setVisible(false);
                              wobble(buttonOf(step));
                              inputLock_ = false;
                              hideArrowsFor(step);
                              if (step == kShower) showerParticles_->stopSystem();
                          })));
}

// ---- the two tools that work by themselves ----------------------------------------

// The magnifier flies to the middle and the zoom popup opens on three germs.
void Scene_Spa::startMagnifier() {
    tool(kMagnifier)->runAction(sequence(moveTo(0.3, layout::kScreenCentre), delay(0.5), call([this] {
                                             play("m_wrong.mp3");
                                             popup_->runAction(sequence(scaleTo(0.5, 1), scaleTo(0.1, 0.9f),
                                                                        scaleTo(0.1, 1), call([this] {
                                                                            active_[kMagnifier] = false;
                                                                            inputLock_ = false;
                                                                            done_[kMagnifier] = true;
                                                                            wobble(buttons_[0]);
                                                                        })));
                                         })));
}

// The nail cutter walks along the paws, snipping at every stop, and comes home;
// then the next-step arrow appears.
void Scene_Spa::startNailRun() {
    Sprite* cutter = tool(kNailCutter);
    cutter->setVisible(true);
    std::vector<ActionPtr> run;
    for (Vec2 stop : kNailStops) {
        run.push_back(moveTo(1.0, stop));
        run.push_back(call([this] { snip(); }));
        run.push_back(delay(0.5));
    }
    run.push_back(moveTo(1.0, kNailLastStop));
    run.push_back(call([this] { snip(); }));
    run.push_back(call([this] { snip(); }));
    run.push_back(delay(1.2));
    run.push_back(moveTo(1.0, restOf(kNailCutter)));
    run.push_back(call([this, cutter] {
        active_[kNailCutter] = false;
        inputLock_ = false;
        done_[kNailCutter] = true;
        cutter->setVisible(false);
        sparkle(kVoices);
        nextStepButton_->setVisible(true);
    }));
    cutter->runAction(sequence(std::move(run)));
}

void Scene_Spa::snip() {
    Sprite* cutter = tool(kNailCutter);
    const auto closeBlades = [this, cutter] {
        return call([this, cutter] {
            Animations::changetexture(cutter, "sspa_nail_cuter_1.png");
            play("m_scissors.mp3");
            nailParticles_->resetSystem();
        });
    };
    cutter->runAction(sequence(closeBlades(), delay(0.2),
                               call([cutter] { Animations::changetexture(cutter, "sspa_nail_cuter_2.png"); }),
                               delay(0.2), closeBlades()));
}
