#pragma once
// Plays the check-up screen in tests the way a child does. Touch points come
// from the nodes' current boxes (the middle of a tool, an eye, a band-aid), so
// the tests follow the real pictures. The pushed ear and medicine screens are
// popped by the test itself once their fade has ended.

#include <array>
#include <string_view>

#include "activities/treatment/Scene_Treatment.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "support/GameHarness.h"

namespace treatment_test {

// The nine steps in their only order.
enum class Step { FirstEar, SecondEar, Stethoscope, Thermometer, EyeDrops, Injection, BandAid, Medicine, Feeding };

inline constexpr double kReady = 7.5;  // story card 6.5 s, then the puppy waits 1 s

class TreatmentPlay {
public:
    TreatmentPlay();  // the check-up screen, running from time 0

    testing_support::GameHarness game;

    // The screen, also while a pushed screen covers it.
    Scene_Treatment& screen() { return *screen_; }

    // Nodes found at creation (their pictures may change later).
    engine::Node* hotspot = nullptr;
    engine::Node* arrow = nullptr;
    engine::Node* stethoscope = nullptr;
    engine::Node* heartIcon = nullptr;
    engine::Node* thermometer = nullptr;
    engine::Node* injection = nullptr;
    engine::Node* dropper = nullptr;
    engine::Node* bottle = nullptr;
    engine::Node* spoon = nullptr;
    engine::Node* bandage = nullptr;
    engine::Node* mouth = nullptr;
    engine::Node* eyes = nullptr;
    engine::Node* toolColumn = nullptr;
    std::array<engine::Node*, 2> redEyes{};
    std::array<engine::Node*, 2> drops{};
    std::array<engine::Node*, 6> bandAids{};

    static engine::Vec2 middle(const engine::Node* n);
    void tapOn(const engine::Node* n);
    void tapNextStepButton();

    // The dropper picked up and dragged to the point (or the red eye 0 or 1), the
    // finger lifted there; it arrives and lifts at now().
    void dragDropperTo(engine::Vec2 point);
    void dropIntoEye(int eye);

    // Lets the push fade end, then pops the pushed screen back to this one.
    void returnFromPushedScreen();

    void waitUntilReady() { game.runUntil(kReady); }
    // Plays the step and waits until the next one may start; the steps before it must be done.
    void play(Step step);
    // Plays every step before this one, from the start.
    void playUntil(Step step);

private:
    Scene_Treatment* screen_ = nullptr;
};

}  // namespace treatment_test
