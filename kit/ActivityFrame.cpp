/*
 * Builds the parts the activity screens share from one row of frame values, and handles their
 * buttons and the back key. buildFrame sets up input, panel and buttons; finishFrame adds the
 * story card, progress bar, particles and idle bark. The completion panel needs something from
 * each, so both should have run before it is shown. The scene graph owns the nodes, and the raw
 * pointers kept here also let the click handlers tell which button was pressed. Leaving by the
 * panel or the back key replaces the scene, while a sub-activity's next-step button pops it.
 */
#include "kit/ActivityFrame.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/Bridge.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "kit/LayoutTable.h"
#include "kit/MyClass.h"
#include "kit/ParentalGate.h"
#include "menus/home/Scene_Home.h"
#include "menus/selection/Scene_Selection.h"

using namespace engine;

namespace {

// Far above the other layers here and the next-step button's 55 or 25, so the panel covers them
// all.
constexpr int kPanelZ = 500;
constexpr int kHomeCornerZ = 60;  // above the story card and the next-step button
constexpr int kStoryCardZ = 51;
constexpr int kParticlesZ = 50;
// One above the fill, so the bar's picture is drawn over the growing part.
constexpr int kProgressOverlayZ = 2;
constexpr int kProgressFillZ = 1;
// Voice files are numbered from 1: a random value of 11 gives 11 % 6 + 1 = 6. A larger count needs
// more files for every praise prefix in use.
constexpr int kPraiseVoices = 6;
// Seconds. leaveByBackKey waits the same time before its message, so the two must stay equal.
constexpr double kLeaveFade = 1.0;

void play(std::string_view sound) { audio().playEffect(std::string(sound)); }

}  // namespace

// The row is copied, but its texts are string_views: their characters must outlive the screen, as
// the literals in the table do.
ActivityScreen::ActivityScreen(const frame::FrameValues& values, SceneFactory sameScreen)
    : values_(values), sameScreen_(sameScreen) {}

// ---- building ------------------------------------------------------------------

void ActivityScreen::buildFrame() {
    if (values_.cacheAdAtCreation) privateMessage("cacheSlot3");
    wireInput();
    if (values_.completionPanel) buildCompletionPanel();
    buildNextStepButton(values_.nextButtonPosition, values_.nextButtonZ, values_.nextButtonScaleSet);
    buildHomeCornerButton();
}

// afterStoryCard runs only through the story card. With a row that has no storyImage, such as
// kEarCleaning, it is never called, so such a screen must start its own content another way.
void ActivityScreen::finishFrame(std::function<void()> afterStoryCard) {
    if (!values_.storyImage.empty())
        buildStoryCard(values_.storyImage, values_.storyNarration, values_.storyHold, values_.storyTrailing,
                       std::move(afterStoryCard));
    if (!values_.progressOverlay.empty()) buildProgressBar(values_.progressOverlay, values_.progressFillPosition);
    if (values_.finalScreenParticles) buildFinalScreenParticles(values_.finalScreenParticlesPosition);
    buildDoneParticles();
    startIdleBark();
}

void ActivityScreen::wireInput() {
    enableTouch(true);
    enableKeys();
}

void ActivityScreen::buildCompletionPanel() {
    completionPanel_ = add(Sprite::create("c_complete.png"), kPanelZ);
    completionPanel_->setPosition(layout::kScreenCentre);
    completionPanel_->setScale(0);  // out of sight until shown

    auto button = [this](const char* normal, const char* pressed, Vec2 at) {
        auto item = MenuItemImage::create(normal, pressed, [this](Node* sender) { levelComplete(sender); });
        item->setPosition(at);
        return item;
    };
    auto home = button("c_home.png", "c_home_p.png", layout::kPanelHome);
    auto rate = button("c_rate_us.png", "c_rate_us_p.png", layout::kPanelRateUs);
    auto again = button("c_play_again.png", "c_play_again_p.png", layout::kPanelPlayAgain);
    auto next = button("c_next.png", "c_next_p.png", layout::kPanelNext);
    auto more = button("c_more_games.png", "c_more_games_p.png", layout::kPanelMoreGames);
    // The pointers are taken before the items move into the menu, which empties the locals.
    // levelComplete compares its sender with them.
    homeButton_ = home.get();
    rateButton_ = rate.get();
    playAgainButton_ = again.get();
    nextButton_ = next.get();
    moreGamesButton_ = more.get();

    // The menu sits at the panel's corner, so the button points are in panel coordinates.
    panelMenu_ = completionPanel_->add(
        Menu::create(std::move(home), std::move(rate), std::move(again), std::move(next), std::move(more)), kPanelZ);
    panelMenu_->setPosition({0, 0});
    // Only screens with a completion panel get a gate. On the others gate_ stays null, which is
    // why onKeyReleased tests it, while levelComplete uses it from the panel's own buttons.
    gate_ = ParentalGate::addTo(*this);
}

// The click goes through onKeyReleased as if the back key had been pressed, so the parental gate
// gets its say first and the guard against leaving twice holds for both.
void ActivityScreen::buildHomeCornerButton() {
    auto item =
        MenuItemImage::create("c_corner_home.png", "c_corner_home_p.png", [this](Node*) { onKeyReleased(kKeyBack); });
    item->setPosition(values_.homeCornerPosition);
    homeCornerButton_ = item.get();
    Menu* menu = add(Menu::create(std::move(item)), kHomeCornerZ);
    menu->setPosition({0, 0});
}

void ActivityScreen::buildNextStepButton(Vec2 position, int z, bool setScale) {
    auto item = MenuItemImage::create("c_btn_next.png", "c_btn_next_p.png",
                                      [this](Node* sender) { MenuCloseCallback(sender); });
    item->setPosition(position);
    item->setVisible(false);  // the activity shows it when its last step is done
    if (setScale) item->setScale(1);
    // The two moves are relative and cancel out, so the button swings between its position and 10
    // to the right, once every 0.6 s. It already does so while hidden.
    item->runAction(repeatForever(sequence(moveBy(0.3, {10, 0}), moveBy(0.3, {-10, 0}))));
    nextStepButton_ = item.get();
    Menu* menu = add(Menu::create(std::move(item)), z);
    menu->setPosition({0, 0});
}

// The steps run one after another. For kTreatment the narration starts at 1 s, the fade runs from
// 5 s to 6 s and followUp comes at 6.5 s; for kSpa, with no trailing wait, it comes at 6 s. The
// card stays in the scene afterwards, faded out.
void ActivityScreen::buildStoryCard(std::string_view image, std::string_view narration, double hold, double trailing,
                                    std::function<void()> followUp) {
    storyCard_ = add(Sprite::create(std::string(image)), kStoryCardZ);
    storyCard_->setPosition(layout::kScreenCentre);
    std::vector<ActionPtr> steps;
    steps.push_back(delay(1.0));
    // The lambda holds its own string because it runs long after this method has returned.
    steps.push_back(call([sound = std::string(narration)] { play(sound); }));
    steps.push_back(delay(hold));
    steps.push_back(fadeOut(1.0));
    if (trailing > 0) steps.push_back(delay(trailing));
    steps.push_back(call([followUp = std::move(followUp)] {
        if (followUp) followUp();
    }));
    storyCard_->runAction(sequence(std::move(steps)));
}

void ActivityScreen::buildProgressBar(std::string_view overlay, Vec2 fillPosition) {
    progressOverlay_ = add(Sprite::create(std::string(overlay)), kProgressOverlayZ);
    progressOverlay_->setPosition(layout::kScreenCentre);

    progressTimer_ = add(ProgressTimer::create("sf_bar_fill.png"), kProgressFillZ);
    // With this anchor fillPosition is the fill's lower left corner, unlike the overlay, which is
    // placed by the screen's centre.
    progressTimer_->setAnchorPoint({0, 0});
    progressTimer_->setBarChangeRate({0, 1});  // only the height grows
    progressTimer_->setMidpoint({0, 0});       // from the bottom edge
    progressTimer_->setPosition(fillPosition);
    progressTimer_->setPercentage(0);
}

void ActivityScreen::buildFinalScreenParticles(Vec2 position) {
    finalScreenParticles_ = add(ParticleSystem::create("p_final_screen.plist"), kParticlesZ);
    finalScreenParticles_->setPosition(position);
    // Stopped as soon as it is built, so that it does not go on emitting during the activity;
    // showCompletionPanel hands it over later.
    finalScreenParticles_->stopSystem();
}

// A system whose flag is off is not built and its pointer stays null. sparking() and plist() use
// theirs without a test, so a screen may call them only if its row sets the matching flag.
void ActivityScreen::buildDoneParticles() {
    auto build = [this](Vec2 position) {
        ParticleSystem* ps = add(ParticleSystem::create("p_done.plist"), kParticlesZ);
        ps->setPosition(position);
        ps->stopSystem();
        return ps;
    };
    if (values_.sparking) doneParticles_ = build(frame::kSparkingParticlesPosition);
    if (values_.plist) doneParticles2_ = build(frame::kPlistParticlesPosition);
}

// Bark is an action on the screen and sounds at 2, 14, 26 s and so on, as each round takes 12 s.
// RandomSound is a timer instead, so stopping the barking in general means stopping both kinds.
void ActivityScreen::startIdleBark() {
    switch (values_.idleBark) {
        case frame::IdleBark::Bark:
            runAction(repeatForever(sequence(delay(2.0), call([] { play("m_dog.mp3"); }), delay(10.0))));
            break;
        case frame::IdleBark::RandomSound:
            schedule([this](float interval) { randomSound(interval); }, 5.0);
            break;
        case frame::IdleBark::None:
            break;
    }
}

// ---- the completion panel ----------------------------------------------------------

void ActivityScreen::showCompletionPanel() { MyClass::levelComplete(completionPanel_, finalScreenParticles_); }

void ActivityScreen::levelComplete(Node* sender) {
    play("m_click.mp3");
    SceneFactory route = nullptr;
    if (sender == homeButton_) {
        route = &Scene_Home::createScene;
    } else if (sender == playAgainButton_) {
        route = sameScreen_;
    } else if (sender == nextButton_) {
        route = &Scene_Selection::createScene;
    } else if (sender == rateButton_) {
        gate_->open([] { privateMessage("rateUs"); });
    } else if (sender == moreGamesButton_) {
        gate_->open([] { privateMessage("moreGames"); });
    }
    // Rate us, more games and an unknown sender set no route, so the screen stays as it is.
    if (route == nullptr) return;
    // Done before the fade, or the idle bark could still sound while the screen is on its way out.
    stopScreenActionsAndTimers();
    director().replaceScene(route(), Transition::fade(kLeaveFade));
}

// ---- the next-step button -------------------------------------------------------------

void ActivityScreen::MenuCloseCallback(Node* sender) {
    // The null test matters before the button is built: a null sender would otherwise equal
    // nextStepButton_.
    if (sender == nullptr || sender != nextStepButton_) return;
    // Has to come before the click, which is itself an effect and would be cut off.
    if (values_.nextStepQuietsAndLocks) audio().stopAllEffects();
    play("m_click.mp3");
    if (values_.nextStepQuietsAndLocks) inputLock_ = true;
    nextStepButton_->setVisible(false);
    switch (values_.nextStep) {
        case frame::NextStep::PopScreen:
            director().popScene();
            break;
        case frame::NextStep::CompletionPanel:
            showCompletionPanel();
            break;
        case frame::NextStep::ScreenSequence:
            onNextStep();
            break;
    }
}

// ---- sparkles and progress ------------------------------------------------------------

void ActivityScreen::sparking() {
    // The burst runs on the particle node, so stopScreenActionsAndTimers does not end it. The
    // prefix is copied into a string for the delayed call: with "m_food_" and a random value of 8
    // the voice is m_food_3.mp3.
    ParticleSystem* ps = doneParticles_;
    const std::string prefix(values_.praiseVoicePrefix);
    ps->runAction(sequence(call([ps, prefix] {
                               ps->resetSystem();
                               play("m_sparking.mp3");
                               play(prefix + std::to_string(std::rand() % kPraiseVoices + 1) + ".mp3");
                           }),
                           delay(1.0), call([ps] { ps->stopSystem(); })));
}

// Needs a row with both a progress overlay and the plist flag, as kFood has. The sum is not capped
// here: after six steps it is 99.96, and a seventh would pass 116.62 on.
void ActivityScreen::plist() {
    progressValue_ += frame::kPlistStep;
    progressTimer_->setPercentage(progressValue_);
    // A quiet second on the other system: it neither emits nor plays.
    doneParticles2_->runAction(sequence(call([] {}), delay(1.0), call([] {})));
}

void ActivityScreen::randomSound(float /*interval*/) { play("m_dog.mp3"); }

// ---- leaving by the back key -------------------------------------------------------------

void ActivityScreen::onKeyReleased(int keyCode) {
    // The gate is asked first: a key it takes must not also leave the screen.
    if (gate_ != nullptr && gate_->takeBackKey(keyCode)) return;
    if (keyCode == kKeyBack) leaveByBackKey();
}

void ActivityScreen::leaveByBackKey() {
    // The screen lives on through the fade, so a second press or a tap on the corner button would
    // otherwise start another change of scene.
    if (backKeyGuard_) return;
    backKeyGuard_ = true;
    const bool locks = values_.backKey == frame::BackKey::InputLock;
    if (locks) {
        inputLock_ = true;
    } else {
        play("m_click.mp3");
        // Must stay ahead of the runAction at the end, or it would stop the action that sends
        // "showSlot1" as well.
        stopScreenActionsAndTimers();
    }
    director().replaceScene(Scene_Home::createScene(), Transition::fade(kLeaveFade));
    // Ends with the fade, while this screen still runs its actions. The guard and
    // the lock stay set: the screen is freed at the end of this same frame, so
    // nothing could ever see them cleared.
    runAction(sequence(delay(kLeaveFade), call([] { privateMessage("showSlot1"); })));
}

// Both calls are needed: the idle bark is an action on some screens and a timer on others.
void ActivityScreen::stopScreenActionsAndTimers() {
    stopAllActions();
    unscheduleAllTimers();
}
