#pragma once
// The spa bath. A dirty puppy stands in the bathroom; a tool bar with six
// buttons slides in at the left and the player works through seven tools in a
// fixed order: magnifier (shows three germs in a zoom popup), spray (kills them
// one by one), paint brush (two dirt spots), brush (two dirty tail patches),
// soap (lathers two froths on), shower (rinses them off) and nail cutter (trims
// the nails by itself). Then the next-step arrow slides the bar away and the
// completion panel pops in.
//
// Scene_Spa.cpp builds the screen and runs its introduction and exit;
// SpaSteps.cpp holds the seven cleaning steps and their touch rules.

#include <array>
#include <memory>

#include "activities/spa/SpaLayout.h"
#include "activities/spa/SpaRub.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "kit/ActivityFrame.h"

class Scene_Spa final : public ActivityScreen {
public:
    Scene_Spa() : ActivityScreen(frame::kSpa, &Scene_Spa::createScene) {}
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void listTouchTargets(engine::TouchTargets& out) const override;

    // Plays the click and nothing else; no button of this screen calls it.
    void backMenuCallback(engine::Node* sender);

    // The seven steps in their only order; each has a tool button and a tool.
    enum Step { kMagnifier, kSpray, kPaintBrush, kBrush, kSoap, kShower, kNailCutter, kStepCount };

    bool toolsReady() const { return toolsReady_; }
    bool isDone(Step s) const { return done_[s]; }
    bool isActive(Step s) const { return active_[s]; }
    float progress() const { return progress_; }

private:
    using Sprite = engine::Sprite;
    using Vec2 = engine::Vec2;
    using Rect = engine::Rect;

    // ---- building, introduction and exit (Scene_Spa.cpp) ----
    void buildContent();
    void buildParticles();
    void afterStory();
    void slideToolBarIn();
    void onNextStep() override;  // the tool bar slides away, then the completion panel
    Sprite* addArrow(Vec2 at, int z);
    static void bob(engine::Node* node);
    static void wobble(engine::Node* button, float degrees = 3);

    // ---- the cleaning steps (SpaSteps.cpp) ----
    void refreshBoxes();
    bool canPickUp(Step step, bool ready) const;
    bool isReadyFor(Step step) const;
    bool tryPickUp(Step step, Vec2 at, bool ready);
    void startMagnifier();
    void startNailRun();
    void snip();

    void sprayOnto(Vec2 testPoint);
    void sprayGerm(int k);
    void germGone(int k);
    void rubDirt(Vec2 testPoint);
    void rubTail(Vec2 testPoint);
    void latherFroth(Vec2 testPoint);
    void rinseFroth(Vec2 testPoint);
    void countStroke(int soundEvery, const char* sound);
    void addProgress(double amount);
    void setProgress(float value);
    void moveDoneParticles(Vec2 to);
    void sparkle(int voices);

    void putBack(Step step);  // the finger lifted: the tool flies home
    void showArrowsFor(Step step);
    void hideArrowsFor(Step step);

    Sprite* tool(Step step) const { return tools_[step]; }
    Sprite* buttonOf(Step step) const;
    Vec2 restOf(Step step) const;

    // ---- nodes (owned by the scene graph) ----
    Sprite* toolBar_ = nullptr;
    Sprite* background_ = nullptr;
    std::array<Sprite*, spa::kToolButtons> buttons_{};
    Sprite* character_ = nullptr;
    Sprite* eyes_ = nullptr;
    Sprite* lips_ = nullptr;
    Sprite* popup_ = nullptr;
    std::array<Sprite*, spa::kGerms> germs_{};
    std::array<Sprite*, spa::kGerms> bodyGerms_{};
    std::array<Sprite*, spa::kGerms> germArrows_{};
    std::array<Sprite*, spa::kSpots> dirt_{};
    std::array<Sprite*, spa::kSpots> dirtArrows_{};
    std::array<Sprite*, spa::kSpots> tail_{};
    std::array<Sprite*, spa::kSpots> tailArrows_{};
    std::array<Sprite*, spa::kSpots> froth_{};
    std::array<Sprite*, spa::kSpots> frothArrows_{};
    Sprite* teethDirt_ = nullptr;
    std::array<Sprite*, kStepCount> tools_{};  // the magnifier stands in for step 1
    engine::ParticleSystem* showerParticles_ = nullptr;
    engine::ParticleSystem* sprayParticles_ = nullptr;
    engine::ParticleSystem* nailParticles_ = nullptr;
    engine::ParticleSystem* spotParticles_ = nullptr;  // the done sparkle, moved to each spot
    std::array<engine::ParticleSystem*, spa::kSpots> hairParticles_{};

    // ---- step state ----
    bool toolsReady_ = false;
    std::array<bool, kStepCount> active_{};
    std::array<bool, kStepCount> done_{};
    std::array<bool, spa::kGerms> germKilled_{};
    using Rub = spa::RubCounter;
    std::array<Rub, spa::kSpots> dirtLeft_{Rub(Rub::Direction::RubAway), Rub(Rub::Direction::RubAway)};
    std::array<Rub, spa::kSpots> tailLeft_{Rub(Rub::Direction::RubAway), Rub(Rub::Direction::RubAway)};
    std::array<Rub, spa::kSpots> lather_{Rub(Rub::Direction::RubOn), Rub(Rub::Direction::RubOn)};
    std::array<Rub, spa::kSpots> latherLeft_{Rub(Rub::Direction::RubAway), Rub(Rub::Direction::RubAway)};
    int currentSpot_ = 0;
    int strokes_ = 0;     // never reset: paces the rubbing sounds
    float progress_ = 0;  // mirrored into the progress bar
    bool sprayHandedOver_ = false;

    // Hit boxes: tools, buttons, germs, dirt and tail taken at each touch begin;
    // the froths' once at creation (they never move).
    std::array<Rect, spa::kToolButtons> buttonBoxes_{};
    std::array<Rect, kStepCount> toolBoxes_{};
    std::array<Rect, spa::kGerms> germBoxes_{};
    std::array<Rect, spa::kSpots> dirtBoxes_{};
    std::array<Rect, spa::kSpots> tailBoxes_{};
    std::array<Rect, spa::kSpots> frothBoxes_{};
};
