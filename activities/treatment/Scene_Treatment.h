#pragma once
// The doctor's check-up. The puppy waits on the examination table and the
// child works through nine steps, each unlocked by the one before: clean the
// first ear and the second ear (each on a screen pushed over this one), listen
// with the stethoscope, take the temperature, drag the dropper onto both red
// eyes, give the injection, choose a band-aid, prepare the medicine (another
// pushed screen) and feed it with the spoon. Then the completion panel pops in.
//
// Scene_Treatment.cpp builds the screen and runs its introduction and the
// hand-over to the medicine screen; TreatmentSteps.cpp holds the touch rules
// and the animation of every step.

#include <array>
#include <memory>

#include "activities/treatment/TreatmentLayout.h"
#include "engine/Geometry.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "kit/ActivityFrame.h"

class Scene_Treatment final : public ActivityScreen {
public:
    Scene_Treatment() : ActivityScreen(frame::kTreatment, &Scene_Treatment::createScene) {}
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void listTouchTargets(engine::TouchTargets& out) const override;

    // ---- for tests to look at ----
    bool isReady() const { return ready_; }
    bool firstEarDone() const { return firstEarDone_; }
    bool secondEarDone() const { return secondEarDone_; }
    bool stethoscopeDone() const { return stethoscopeDone_; }
    bool thermometerDone() const { return thermometerDone_; }
    bool isDraggingDropper() const { return draggingDropper_; }
    bool eyeDone(int eye) const { return eyeDone_[static_cast<size_t>(eye)]; }
    bool eyesDone() const { return eyesDone_; }
    bool injectionDone() const { return injectionDone_; }
    bool bandAidChoiceClosed() const { return bandAidChoiceClosed_; }
    bool bottleShown() const { return bottleShown_; }
    bool bottleActive() const { return bottleActive_; }
    int progress() const { return progress_; }

private:
    using Sprite = engine::Sprite;
    using Vec2 = engine::Vec2;
    using Rect = engine::Rect;

    // ---- building, introduction and the medicine hand-over (Scene_Treatment.cpp) ----
    void buildContent();
    void afterStory();
    // Puts the prompt arrow somewhere else and starts its bobbing afresh there
    // (a bob under way would carry it back to where the bob began).
    void placeArrow(Vec2 at);
    void onNextStep() override;  // step 8: the band-aids leave, the medicine screen comes

    // ---- the steps (TreatmentSteps.cpp) ----
    bool canVisitFirstEar() const;
    bool canVisitSecondEar() const;
    bool canUseStethoscope() const;
    bool canUseThermometer() const;
    bool canPickUpDropper() const;
    bool canUseInjection() const;
    bool canChooseBandAid() const;
    bool canFeedBottle() const;
    void refreshBoxes();
    void tryFirstEar(Vec2 at);
    void trySecondEar(Vec2 at);
    void tryStethoscope(Vec2 at);
    void tryThermometer(Vec2 at);
    void tryDropper(Vec2 at);
    void tryInjection(Vec2 at);
    void tryBandAids(Vec2 at);
    void tryBottle(Vec2 at);

    void dropIntoEye(int eye);
    void eyeFinished();
    void bringInjection();
    void bandAidsIntoColumn();

    // One beat of the heart sound, with its share of the progress bar.
    void beat(int share);
    void setProgress(int value);
    void sparkle();
    // The next tool comes up from below, bounces and then frees the touch.
    void bringUp(Sprite* tool, Vec2 rest);

    // ---- nodes (owned by the scene graph) ----
    Sprite* background_ = nullptr;
    Sprite* toolColumn_ = nullptr;
    Sprite* puppy_ = nullptr;
    Sprite* eyes_ = nullptr;
    Sprite* mouth_ = nullptr;
    Sprite* firstEarHotspot_ = nullptr;
    Sprite* arrow_ = nullptr;
    std::array<Sprite*, treatment::kEyes> redEyes_{};
    std::array<Sprite*, treatment::kEyes> drops_{};
    Sprite* wound_ = nullptr;
    Sprite* bandage_ = nullptr;
    std::array<Sprite*, treatment::kBandAids> bandAids_{};
    Sprite* stethoscope_ = nullptr;
    Sprite* heartIcon_ = nullptr;
    Sprite* thermometer_ = nullptr;
    Sprite* injection_ = nullptr;
    Sprite* dropper_ = nullptr;
    Sprite* bottle_ = nullptr;
    Sprite* spoon_ = nullptr;

    // ---- step state ----
    bool ready_ = false;
    bool firstEarVisited_ = false, firstEarDone_ = false;
    bool secondEarVisited_ = false, secondEarDone_ = false;
    bool stethoscopeActive_ = false, stethoscopeDone_ = false;
    bool thermometerActive_ = false, thermometerDone_ = false;
    bool draggingDropper_ = false;
    std::array<bool, treatment::kEyes> eyeDone_{};
    bool eyesDone_ = false;
    int currentEye_ = 0;
    bool injectionActive_ = false, injectionDone_ = false;
    bool bandAidChoiceClosed_ = false;
    bool bottleShown_ = false;
    bool bottleActive_ = false;
    int progress_ = 0;  // percentage fed to the progress bar (the bar clamps at 100)

    // Hit boxes: the first ear's once at creation, the tools' at each touch begin.
    Rect firstEarBox_{};
    Rect stethoscopeBox_{}, thermometerBox_{}, injectionBox_{}, dropperBox_{}, bottleBox_{}, arrowBox_{};
    std::array<Rect, treatment::kEyes> redEyeBoxes_{};
};
