#pragma once
// The frame every activity screen is built in: touch and back-key wiring, the
// completion panel with its five buttons, the bobbing next-step button, the
// story card, the idle bark, the vertical progress bar, the finale and sparkle
// particles, and the back-key exit. An activity derives from ActivityScreen,
// passes its row of frame values, and keeps only its own content in its file:
//
//   class Scene_Spa final : public ActivityScreen {
//   public:
//       Scene_Spa() : ActivityScreen(frame::kSpa, &Scene_Spa::createScene) {}
//       static std::unique_ptr<engine::Scene> createScene() { ... }
//       bool init() override {
//           buildFrame();                          // ad, input, panel, next-step button
//           ... the spa's own content ...
//           finishFrame([this] { startTools(); }); // story card, bar, particles, bark
//           return true;
//       }
//   };
//
// Main activities (treatment, spa, food, dress-up) end in the completion panel;
// sub-activities (medicine, both ear cleanings) are pushed over the treatment
// screen and pop themselves through their next-step button.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

class ParentalGate;

namespace engine {
class Menu;
class MenuItemImage;
class Node;
class ParticleSystem;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace frame {

// How the back key leaves the screen.
enum class BackKey {
    InputLock,     // set the input lock, no sound; the screen keeps running through the fade
    ClickAndStop,  // play the click, stop the screen's actions and timers
};

// What keeps the puppy barking while nothing happens.
enum class IdleBark {
    None,
    Bark,         // on the screen, forever: wait 2 s, bark, wait 10 s
    RandomSound,  // the randomSound timer every 5 s
};

// What the next-step button leads to once it has clicked and hidden itself.
enum class NextStep {
    PopScreen,        // back to the screen beneath (sub-activities)
    CompletionPanel,  // the completion panel at once
    ScreenSequence,   // the screen's own exit (tools slide away), in onNextStep()
};

// One screen's row of frame values. Empty texts mean "none".
struct FrameValues {
    bool cacheAdAtCreation = false;  // "cacheSlot3" to the bridge before anything else
    bool completionPanel = false;    // main activities

    engine::Vec2 nextButtonPosition{};
    int nextButtonZ = 55;
    bool nextButtonScaleSet = true;  // scale set to 1 when built
    NextStep nextStep = NextStep::ScreenSequence;
    bool nextStepQuietsAndLocks = false;  // stop all sound effects first and set the input lock

    std::string_view storyImage{};
    std::string_view storyNarration{};
    double storyHold = 0;      // seconds the card stays after the narration starts
    double storyTrailing = 0;  // seconds between the fade-out and the follow-up

    IdleBark idleBark = IdleBark::None;

    std::string_view progressOverlay{};
    engine::Vec2 progressFillPosition{};

    bool finalScreenParticles = false;
    engine::Vec2 finalScreenParticlesPosition{548, 320};

    bool sparking = false;                             // the first done-particle system and its praise burst
    bool plist = false;                                // the second done-particle system and the progress step
    std::string_view praiseVoicePrefix = "m_random_";  // + 1..6 + ".mp3"

    BackKey backKey = BackKey::InputLock;

    // The small home button: the top-right corner, clear of every tool.
    engine::Vec2 homeCornerPosition{1058, 600};
};

// ---- the per-screen table ----------------------------------------------------

inline constexpr FrameValues kTreatment{
    .completionPanel = true,
    .nextButtonPosition = {168, 520},
    .nextStep = NextStep::ScreenSequence,
    .storyImage = "st_story.png",
    .storyNarration = "m_st_story.mp3",
    .storyHold = 4.0,
    .storyTrailing = 0.5,
    .idleBark = IdleBark::Bark,
    .progressOverlay = "st_bar_bg.png",
    .progressFillPosition = {913, 86},
    .finalScreenParticles = true,
    .backKey = BackKey::InputLock,
};

inline constexpr FrameValues kMedicine{
    .cacheAdAtCreation = true,
    .nextButtonPosition = {978, 520},
    .nextButtonZ = 25,
    .nextButtonScaleSet = false,
    .nextStep = NextStep::PopScreen,
    .nextStepQuietsAndLocks = true,
    .sparking = true,
    .praiseVoicePrefix = "m_food_",
    .backKey = BackKey::ClickAndStop,
};

// Both ear cleaning screens.
inline constexpr FrameValues kEarCleaning{
    .nextButtonPosition = {168, 520},
    .nextStep = NextStep::PopScreen,
    .idleBark = IdleBark::Bark,
    .progressOverlay = "st_bar_bg.png",
    .progressFillPosition = {913, 86},
    .backKey = BackKey::InputLock,
};

inline constexpr FrameValues kSpa{
    .completionPanel = true,
    .nextButtonPosition = {168, 520},
    .nextStep = NextStep::ScreenSequence,
    .storyImage = "sspa_story.png",
    .storyNarration = "m_sspa_story.mp3",
    .storyHold = 4.0,
    .storyTrailing = 0.0,
    .idleBark = IdleBark::Bark,
    .progressOverlay = "st_bar_bg.png",
    .progressFillPosition = {913, 86},
    .finalScreenParticles = true,
    .backKey = BackKey::InputLock,
};

inline constexpr FrameValues kFood{
    .cacheAdAtCreation = true,
    .completionPanel = true,
    .nextButtonPosition = {978, 520},
    .nextButtonZ = 25,
    .nextButtonScaleSet = false,
    .nextStep = NextStep::CompletionPanel,
    .nextStepQuietsAndLocks = true,
    .storyImage = "sf_story.png",
    .storyNarration = "m_sf_story.mp3",
    .storyHold = 4.0,
    .storyTrailing = 0.5,
    .idleBark = IdleBark::RandomSound,
    .progressOverlay = "sf_bar_bg.png",
    .progressFillPosition = {23, 86},
    .finalScreenParticles = true,
    .sparking = true,
    .plist = true,
    .praiseVoicePrefix = "m_random_",
    .backKey = BackKey::ClickAndStop,
    // The food column reaches the top-right corner: the home button takes the top-left one,
    // beside the progress bar's heart.
    .homeCornerPosition = {112, 604},
};

// Dress-up has its own sparkle burst; its finale waits above the top edge.
inline constexpr FrameValues kDressUp{
    .cacheAdAtCreation = true,
    .completionPanel = true,
    .nextButtonPosition = {173, 540},
    .nextStep = NextStep::ScreenSequence,
    .storyImage = "sd_story.png",
    .storyNarration = "m_sd_story.mp3",
    .storyHold = 5.5,
    .storyTrailing = 0.5,
    .idleBark = IdleBark::Bark,
    .finalScreenParticles = true,
    .finalScreenParticlesPosition = {548, 770},
    .backKey = BackKey::InputLock,
};

// Where the done-particle systems of sparking and plist stand.
inline constexpr engine::Vec2 kSparkingParticlesPosition{498, 320};
inline constexpr engine::Vec2 kPlistParticlesPosition{98, 320};
// One plist step: six of them fill the bar to 99.96 %.
inline constexpr float kPlistStep = 16.66f;

}  // namespace frame

class ActivityScreen : public engine::Layer {
public:
    using SceneFactory = std::unique_ptr<engine::Scene> (*)();

    // values: the screen's row of the table above; sameScreen: the screen's own
    // createScene, which the play-again button uses to open a fresh copy.
    ActivityScreen(const frame::FrameValues& values, SceneFactory sameScreen);

    // Completion panel buttons: home, play again and next leave with a 1 s fade;
    // rate us and more games go to the bridge and the screen stays.
    void levelComplete(engine::Node* sender);
    // The next-step button; any other sender is ignored.
    virtual void MenuCloseCallback(engine::Node* sender);
    // Sparkle burst on the first done-particle system with a praise voice.
    void sparking();
    // One sixth more on the progress bar (16.66 %).
    void plist();
    // The idle bark of the food screen: "m_dog.mp3".
    void randomSound(float interval);

    // Only the back key (code 6) leaves: to a fresh home screen.
    void onKeyReleased(int keyCode) override;

    // ---- for screens and tests to look at ----
    const frame::FrameValues& frameValues() const { return values_; }
    engine::Sprite* completionPanel() const { return completionPanel_; }
    engine::MenuItemImage* nextStepButton() const { return nextStepButton_; }
    engine::ProgressTimer* progressTimer() const { return progressTimer_; }
    engine::Sprite* storyCard() const { return storyCard_; }
    engine::MenuItemImage* homeCornerButton() const { return homeCornerButton_; }
    ParentalGate* parentalGate() const { return gate_; }
    float progressValue() const { return progressValue_; }
    bool isInputLocked() const { return inputLock_; }
    bool isLeavingByBackKey() const { return backKeyGuard_; }

protected:
    // ---- building, in the order a screen's init() uses them ----

    // First in init(): "cacheSlot3" where due, input wiring, the completion
    // panel (main activities), the hidden next-step button and the home corner button.
    void buildFrame();
    // Last in init(): the story card (its follow-up runs when the card is gone),
    // the progress bar, the finale and done particles, and the idle bark.
    void finishFrame(std::function<void()> afterStoryCard = {});

    // The single steps, for a screen that needs them on their own.
    void wireInput();
    void buildCompletionPanel();
    void buildNextStepButton(engine::Vec2 position, int z, bool setScale);
    // The small house in the top-right corner: the back key's way home, for
    // devices without one.
    void buildHomeCornerButton();
    void buildStoryCard(std::string_view image, std::string_view narration, double hold, double trailing,
                        std::function<void()> followUp);
    void buildProgressBar(std::string_view overlay, engine::Vec2 fillPosition);
    void buildFinalScreenParticles(engine::Vec2 position);
    void buildDoneParticles();
    void startIdleBark();

    // The completion panel pops in 2.7 s from now, fully shown at 3.4 s.
    void showCompletionPanel();
    // ScreenSequence screens: what follows the next-step button's click.
    virtual void onNextStep() {}
    // The back-key exit: guard, lock or stop, fade home, "showSlot1" 1 s later.
    void leaveByBackKey();
    // Every action and timer of the screen itself (not its children).
    void stopScreenActionsAndTimers();

    // ---- frame members (non-owning; the scene graph owns the nodes) ----
    engine::Sprite* completionPanel_ = nullptr;
    engine::MenuItemImage* homeButton_ = nullptr;
    engine::MenuItemImage* rateButton_ = nullptr;
    engine::MenuItemImage* playAgainButton_ = nullptr;
    engine::MenuItemImage* nextButton_ = nullptr;
    engine::MenuItemImage* moreGamesButton_ = nullptr;
    engine::Menu* panelMenu_ = nullptr;
    engine::MenuItemImage* nextStepButton_ = nullptr;
    engine::MenuItemImage* homeCornerButton_ = nullptr;
    ParentalGate* gate_ = nullptr;  // before rate us and more games leave for the store
    bool backKeyGuard_ = false;
    bool inputLock_ = false;  // blocks tool touches while an animation runs
    engine::Sprite* progressOverlay_ = nullptr;
    engine::ProgressTimer* progressTimer_ = nullptr;
    float progressValue_ = 0;  // accumulated percentage of plist
    engine::ParticleSystem* finalScreenParticles_ = nullptr;
    engine::ParticleSystem* doneParticles_ = nullptr;   // sparking
    engine::ParticleSystem* doneParticles2_ = nullptr;  // plist
    engine::Sprite* storyCard_ = nullptr;

private:
    frame::FrameValues values_;
    SceneFactory sameScreen_;
};
