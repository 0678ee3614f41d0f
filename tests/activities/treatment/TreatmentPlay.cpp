/*
 * Starts the check-up screen on the harness's clock, looks up its nodes by picture and turns each
 * step of the check-up into touches and waits. The constructor collects the node pointers once,
 * while the pictures are still the initial ones; later steps swap some pictures, so a lookup then
 * could miss. Touch points are computed from those nodes at the moment of the touch. Playing up to
 * a step waits for the story card to end and then performs the earlier steps in order, each wait
 * being long enough for the next step to accept input.
 */
#include "TreatmentPlay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/MenuItemImage.h"

using engine::Node;
using engine::Vec2;
using testing_support::findAllByImage;
using testing_support::findByImage;

namespace treatment_test {

namespace {

// A missing node is recorded as a failure before the abort so that the log names it. The fatal
// gtest assertions cannot do this here, since they return without a value and so need a void
// function.
Node* existing(Node* n, std::string_view what) {
    if (n == nullptr) {
        ADD_FAILURE() << "the check-up screen has no " << what;
        std::abort();  // every later step would dereference it
    }
    return n;
}

std::string numbered(const char* prefix, int k) { return prefix + std::to_string(k) + ".png"; }

}  // namespace

TreatmentPlay::TreatmentPlay() {
    game.start(Scene_Treatment::createScene());
    screen_ = game.screen<Scene_Treatment>();
    if (screen_ == nullptr) {
        ADD_FAILURE() << "the check-up screen did not start";
        std::abort();
    }
    const auto find = [this](std::string_view image) { return existing(findByImage(*screen_, image), image); };
    // Two nodes share this picture and only their order in the result tells them apart. If the
    // screen adds them the other way round, hotspot and heartIcon swap without any error here.
    const auto hearts = findAllByImage(*screen_, "st_heart.png");
    if (hearts.size() != 2) existing(nullptr, "ear hotspot and heart icon");
    hotspot = hearts[0];
    heartIcon = hearts[1];
    arrow = find("c_arrow.png");
    stethoscope = find("st_statoscope.png");
    thermometer = find("st_thermometer.png");
    injection = find("st_injection_1.png");
    dropper = find("st_tube.png");
    bottle = find("smed_bottle_filled.png");
    spoon = find("st_spoon.png");
    bandage = find("st_bandage_6.png");
    mouth = find("st_lips.png");
    eyes = find("st_eyes_open.png");
    toolColumn = find("st_bar.png");
    for (int e = 0; e < 2; ++e) redEyes[e] = find(numbered("st_red_eye_", e + 1));
    const auto dropList = findAllByImage(*screen_, "st_drop.png");
    if (dropList.size() != 2) existing(nullptr, "two drops");
    drops = {dropList[0], dropList[1]};
    for (int k = 0; k < 6; ++k) bandAids[k] = find(numbered("st_sunnyplast_", k + 1));
}

// The result is in the coordinates of the node's parent. It can be tapped directly only where
// these match the screen's; a button inside the completion panel has to be converted first.
Vec2 TreatmentPlay::middle(const Node* n) {
    const engine::Rect box = n->boundingBox();
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

void TreatmentPlay::tapOn(const Node* n) {
    const Vec2 m = middle(n);
    game.tap(m.x, m.y);
}

// The button is in a menu at the screen's corner, so its box is in design units.
void TreatmentPlay::tapNextStepButton() { tapOn(screen_->nextStepButton()); }

void TreatmentPlay::dragDropperTo(Vec2 point) {
    const Vec2 from = middle(dropper);
    game.touchDown(from.x, from.y);
    game.runFrames(1);
    // A drag that touches an untreated eye ends there at once, so the halfway point is raised by
    // 150 to keep the way to the second eye clear of the first.
    game.touchMove((from.x + point.x) / 2, (from.y + point.y) / 2 + 150);  // over the puppy's head
    game.runFrames(1);
    game.touchMove(point.x, point.y);
    game.touchUp(point.x, point.y);  // the same moment: the time of the arrival is now()
}

void TreatmentPlay::dropIntoEye(int eye) { dragDropperTo(middle(redEyes[static_cast<size_t>(eye)])); }

void TreatmentPlay::returnFromPushedScreen() {
    game.runSeconds(1.0);
    game.director().popScene();
    game.runFrames(1);
}

void TreatmentPlay::play(Step step) {
    switch (step) {
        case Step::FirstEar:
            tapOn(hotspot);
            returnFromPushedScreen();
            break;
        case Step::SecondEar:
            tapOn(arrow);
            returnFromPushedScreen();
            game.runSeconds(0.4);  // the stethoscope finishes coming in
            break;
        case Step::Stethoscope:
            tapOn(stethoscope);
            // The parts add up to 6.9 s, when the lock is cleared; the extra 0.1 s keeps the next
            // tap from landing on that very frame. The thermometer's 9.5 s leaves the same margin
            // over 9.4 s.
            game.runSeconds(7.0);  // beats 3 s, pause 1 s, away 0.8 s, thermometer in 2.1 s
            break;
        case Step::Thermometer:
            tapOn(thermometer);
            game.runSeconds(9.5);  // 6.5 s, away 0.8 s, dropper in 2.1 s
            break;
        case Step::EyeDrops:
            dropIntoEye(0);
            game.runSeconds(3.7);
            dropIntoEye(1);
            game.runSeconds(3.7 + 2.5);  // the dropper leaves, the injection comes
            break;
        case Step::Injection:
            tapOn(injection);
            game.runSeconds(4.5);  // the band-aids are in the column
            break;
        case Step::BandAid:
            tapOn(bandAids[0]);
            game.runFrames(1);
            break;
        case Step::Medicine:
            tapNextStepButton();
            game.runSeconds(2.0);
            returnFromPushedScreen();
            break;
        case Step::Feeding:
            tapOn(bottle);
            game.runSeconds(11.8);
            break;
    }
}

void TreatmentPlay::playUntil(Step step) {
    waitUntilReady();
    // Casts the loop counter to a step, so the enumerators must stay consecutive from 0 and in
    // playing order. For EyeDrops it plays steps 0 to 3; for FirstEar it only waits until the
    // screen is ready.
    for (int s = 0; s < static_cast<int>(step); ++s) play(static_cast<Step>(s));
}

}  // namespace treatment_test
