// The ear cleaning screens as built, and their cleaning rules: picking up the
// cotton bud, rubbing the spots away, lifting the finger, and the hand-over to
// the next-step arrow once all three spots are clean.

#include "activities/ear/EarCleaningScreen.h"

#include <algorithm>
#include <string>

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/MenuItemImage.h"
#include "engine/ProgressTimer.h"
#include "kit/Animations.h"
#include "kit/LayoutTable.h"
#include "kit/MyClass.h"

using namespace engine;
using namespace ear;

namespace {

// Draw order on this screen: a higher number is drawn in front. The spots have to stay above the
// ear and the cotton bud above the spots, or the rubbing would be hidden. The arrows are not
// listed here because each layout brings its own arrowZ.
constexpr int kZBackground = -1;
constexpr int kZTeethDirt = 3;
constexpr int kZEarFrame = 45;
constexpr int kZEar = 46;
constexpr int kZSpots = 47;
constexpr int kZCottonBud = 48;
constexpr int kZDoneParticles = 50;

constexpr float kArrowScale = 0.6f;
constexpr float kCottonBudScale = 0.5f;
constexpr float kWobbleDegrees = 3;
constexpr int kPraiseVoices = 6;

void play(const char* sound) { engine::audio().playEffect(sound); }

}  // namespace

// The layout is copied, but its earImage is only a view, so the characters of the picture name
// must outlive the screen; both layouts use string literals.
EarCleaningScreen::EarCleaningScreen(const EarLayout& layout, SceneFactory sameScreen)
    : ActivityScreen(frame::kEarCleaning, sameScreen), layout_(layout) {}

bool EarCleaningScreen::init() {
    // The panel is built like a main activity's but never shown here.
    wireInput();
    buildCompletionPanel();
    buildNextStepButton(frameValues().nextButtonPosition, frameValues().nextButtonZ, frameValues().nextButtonScaleSet);
    buildHomeCornerButton();  // the back key's way home, as on every activity
    buildContent();
    finishFrame();  // the progress bar (under the ear frame) and the idle bark
    return true;
}

void EarCleaningScreen::buildContent() {
    background_ = add(Sprite::create("sspa_bg.png"), kZBackground);
    background_->setPosition(layout::kScreenCentre);
    earFrame_ = add(Sprite::create("st_popUp.png"), kZEarFrame);
    earFrame_->setPosition(layout::kScreenCentre);
    ear_ = add(Sprite::create(std::string(layout_.earImage)), kZEar);
    ear_->setPosition(layout::kScreenCentre);

    // Pictures are numbered from 1, so k = 0 loads "st_dirt_1.png".
    for (int k = 0; k < kSpots; ++k) {
        dirt_[k] = add(Sprite::create("st_dirt_" + std::to_string(k + 1) + ".png"), kZSpots);
        dirt_[k]->setPosition(layout_.dirtSpots[k]);
        dirt_[k]->setOpacity(kFullDirt);
    }
    dirt_[2]->setFlippedX(layout_.flipSpot3);

    const Vec2 bob = layout_.arrowBob;
    for (int k = 0; k < kSpots; ++k) {
        Sprite* arrow = add(Sprite::create("c_arrow.png"), layout_.arrowZ);
        // On the first ear, spot 0 at (528, 320) gets its arrow at (578, 320), which then bobs to
        // x = 608 and back. The two moves cancel out, so the arrow does not drift.
        arrow->setPosition(layout_.dirtSpots[k] + layout_.arrowOffset);
        arrow->setScale(kArrowScale);
        arrow->setRotation(layout_.arrowRotation);
        arrow->setVisible(false);
        arrow->runAction(repeatForever(sequence(moveBy(0.3, bob), moveBy(0.3, Vec2{-bob.x, -bob.y}))));
        dirtArrows_[k] = arrow;
    }

    cottonBud_ = add(Sprite::create("st_cotton_bud.png"), kZCottonBud);
    cottonBud_->setPosition(kCottonBudRest);
    cottonBud_->setScale(kCottonBudScale);
    // The wobble changes only the rotation and the hop only the position, so both can run at once.
    // The moveTo goes to where the bud already stands and so acts as a further pause: the hop
    // comes after 2.3 s.
    wobble();
    // A little hop after a moment, to say "pick me up".
    cottonBud_->runAction(
        sequence(delay(1.3), moveTo(1.0, kCottonBudRest), moveBy(0.1, {0, 20}), moveBy(0.1, {0, -20})));

    teethDirt_ = add(Sprite::create("sspa_teeth_dirt.png"), kZTeethDirt);
    teethDirt_->setPosition(kTeethDirt);

    spotParticles_ = add(ParticleSystem::create("p_done.plist"), kZDoneParticles);
    spotParticles_->setPosition(kDoneParticlesStart);
    // Kept stopped until finishSpot sets off the burst.
    spotParticles_->stopSystem();
}

void EarCleaningScreen::wobble() {
    cottonBud_->runAction(repeatForever(sequence(rotateTo(0.3, kWobbleDegrees), rotateTo(0.3, -kWobbleDegrees))));
}

// The boxes hold for a whole drag: onTouchMoved tests against these copies and does not measure
// again.
void EarCleaningScreen::refreshRects() {
    cottonBudRect_ = cottonBud_->boundingBox();
    for (int k = 0; k < kSpots; ++k) dirtRects_[k] = dirt_[k]->boundingBox();
}

void EarCleaningScreen::showArrowsOfDirtySpots() {
    for (int k = 0; k < kSpots; ++k)
        if (!spotDone_[k]) dirtArrows_[k]->setVisible(true);
}

void EarCleaningScreen::hideArrows() {
    for (Sprite* arrow : dirtArrows_) arrow->setVisible(false);
}

// ---- touches ---------------------------------------------------------------------

bool EarCleaningScreen::canPickUpCottonBud() const { return !cottonBudActive_ && !inputLock_ && !cleaningDone_; }

void EarCleaningScreen::listTouchTargets(TouchTargets& out) const {
    if (canPickUpCottonBud()) addTouchTarget(out, *cottonBud_);
}

bool EarCleaningScreen::onTouchBegan(const Touch& touch) {
    refreshRects();
    // The lock taken here lasts until the bud is back at rest or the last spot is clean.
    if (cottonBudRect_.containsPoint(touch.location) && canPickUpCottonBud()) {
        play("m_click.mp3");
        cottonBudActive_ = true;
        inputLock_ = true;
        // The endless wobble, and a hop or return still under way, would otherwise keep moving the
        // bud against the finger. Stopping may leave it tilted, hence the rotation reset.
        cottonBud_->stopAllActions();
        cottonBud_->setRotation(0);
        cottonBud_->setVisible(true);
        showArrowsOfDirtySpots();
    }
    return true;
}

void EarCleaningScreen::onTouchMoved(const Touch& touch) {
    if (!cottonBudActive_) return;
    cottonBud_->setPosition(touch.location + kBudAboveFinger);
    // A finger at (458, 120) puts the tip at (528, 320), the middle of the first spot. Each move
    // event counts as one hit, so a finger held still cleans nothing, and a tip inside two
    // overlapping boxes rubs both spots.
    const Vec2 tip = touch.location + kTipAboveFinger;
    for (int k = 0; k < kSpots; ++k)
        if (dirtRects_[k].containsPoint(tip)) hitSpot(k);
}

void EarCleaningScreen::onTouchEnded(const Touch&) {
    // Also true after finishCleaning, so lifting the finger then does not start a second way back.
    if (!cottonBudActive_) return;
    cottonBudActive_ = false;
    engine::audio().stopAllEffects();
    // The input lock is released only on arrival, so the bud can't be picked up during these 0.3
    // s.
    cottonBud_->runAction(sequence(moveTo(0.3, kCottonBudRest), call([this] {
                                       wobble();
                                       hideArrows();
                                       inputLock_ = false;
                                   })));
}

// ---- rubbing the spots -------------------------------------------------------------

void EarCleaningScreen::hitSpot(int k) {
    // The count goes up in twos, so it is a multiple of 35 only at 70, 140 and so on: the sound
    // plays on every 35th hit, counted over all spots.
    strokes_ += 2;
    if (strokes_ % kBrushSoundEvery == 0) play("m_brush.mp3");

    currentSpot_ = k + 1;
    progress_ = static_cast<float>(static_cast<double>(progress_) + kProgressPerHit);
    progressTimer_->setPercentage(progress_);
    dirtArrows_[k]->setVisible(false);
    spotOpacity_[k] -= kDirtStep;
    spotParticles_->setPosition(layout_.dirtSpots[k]);
    // The int is clamped before the cast, as a negative value would wrap round to a nearly opaque
    // one.
    dirt_[k]->setOpacity(static_cast<uint8_t>(std::max(spotOpacity_[k], 0)));

    if (spotOpacity_[k] <= kCleanAt) finishSpot(k);
}

void EarCleaningScreen::finishSpot(int k) {
    Animations::changetexture(cottonBud_, "st_cotton_bud_1.png");  // dirty from the first clean spot on
    spotOpacity_[k] = 0;
    dirt_[k]->setOpacity(0);
    dirtArrows_[k]->setVisible(false);
    spotDone_[k] = true;
    // The box must be taken again after the move; with the old one, the same drag would go on
    // hitting this spot and finish it repeatedly.
    dirt_[k]->setPosition(kSpotGone);
    dirtRects_[k] = dirt_[k]->boundingBox();
    MyClass::Sparking(spotParticles_, kPraiseVoices);

    if (std::all_of(spotDone_.begin(), spotDone_.end(), [](bool done) { return done; })) finishCleaning();
}

void EarCleaningScreen::finishCleaning() {
    progress_ = 0;
    progressTimer_->setPercentage(progress_);
    inputLock_ = false;
    // Ends the drag even with the finger still down: later moves are ignored and the bud waits
    // where it is for 1.5 s. With the lock open, cleaningDone_ alone keeps it from being picked up
    // again.
    cottonBudActive_ = false;
    cleaningDone_ = true;
    cottonBud_->runAction(sequence(delay(1.5), moveTo(0.5, kCottonBudRest), call([this] {
                                       engine::audio().stopAllEffects();
                                       nextStepButton_->setVisible(true);
                                   })));
}

void EarCleaningScreen::backMenuCallback(Node*) { play("m_click.mp3"); }
