#pragma once
// A bare activity screen on the shared frame, one per row of frame values, with
// no content of its own: it lets the frame be tried before (and beside) the
// real activities. It counts the calls the frame makes back into the screen.

#include <memory>

#include "app/Screen.h"
#include "kit/ActivityFrame.h"

namespace kit_testing {

// What the frame called back, readable whatever the row.
struct FrameCallbacks {
    int storyFollowUps = 0;
    int nextSteps = 0;
};

template <const frame::FrameValues& Values>
class TestActivity final : public ActivityScreen, public FrameCallbacks {
public:
    TestActivity() : ActivityScreen(Values, &TestActivity::createScene) {}
    static std::unique_ptr<engine::Scene> createScene() {
        return app::createScreenScene<TestActivity>("TestActivity");
    }

    bool init() override {
        buildFrame();
        finishFrame([this] { ++storyFollowUps; });
        return true;
    }

    // Opened to the tests: what an activity would do when its last step is done.
    void finishLastStep() { nextStepButton_->setVisible(true); }
    using ActivityScreen::showCompletionPanel;
    engine::ParticleSystem* finalScreenParticles() const { return finalScreenParticles_; }
    engine::ParticleSystem* sparkingParticles() const { return doneParticles_; }
    engine::ParticleSystem* plistParticles() const { return doneParticles2_; }
    engine::Sprite* progressOverlay() const { return progressOverlay_; }
    void lockInput(bool on) { inputLock_ = on; }

protected:
    void onNextStep() override { ++nextSteps; }
};

using TestTreatment = TestActivity<frame::kTreatment>;
using TestMedicine = TestActivity<frame::kMedicine>;
using TestEarCleaning = TestActivity<frame::kEarCleaning>;
using TestSpa = TestActivity<frame::kSpa>;
using TestFood = TestActivity<frame::kFood>;
using TestDressUp = TestActivity<frame::kDressUp>;

}  // namespace kit_testing
