/*
 * Plays the test versions of the activity screens on a simulated clock and checks the frame they
 * share, from what is built at creation to the ways of leaving. GameHarness starts a scene,
 * advances it in frames of 1/60 s, delivers taps and keys, and collects the trace events. The
 * tests compare the live nodes of the screen with those events, often one frame before a deadline
 * and again on it. Several groups are driven by tables with one row for each screen or button.
 * Where a test clears the events, its later counts cover only what follows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "kit/ActivityFrame.h"
#include "kit/TestActivity.h"
#include "support/GameHarness.h"
#include "support/ParentalGatePlay.h"

using engine::Vec2;
using testing_support::GameHarness;
using namespace kit_testing;

namespace {

using Factory = std::unique_ptr<engine::Scene> (*)();

// Works for every case struct with a name member. GoogleTest puts the result into the test's name,
// so names must be unique within a table and hold only letters, digits and underscores.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

// Fetches the screen by its common base type, so a table-driven test can handle any of the
// activity screens.
ActivityScreen* activity(GameHarness& game) { return game.screen<ActivityScreen>(); }

// The times at which matching events happened, in trace order. Tests compare the whole list, so a
// missing, extra or late event fails alike.
std::vector<double> timesOf(const GameHarness& game, std::string_view ev, std::string_view fragment) {
    std::vector<double> times;
    for (const auto& e : game.events(ev, fragment)) times.push_back(e.t);
    return times;
}

// Position of the first matching event in the trace.
long indexOf(const GameHarness& game, std::string_view ev, std::string_view fragment) {
    const auto& all = game.events();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].ev == ev && all[i].has(fragment)) return static_cast<long>(i);
    // -1 is smaller than any real position, so an order check with "less than" passes when the
    // first event is missing. The caller therefore also checks that the event occurred.
    return -1;
}

// Where a panel button (given in panel coordinates) is on screen once the panel is shown.
Vec2 onScreen(Vec2 panelPoint) { return {223 + panelPoint.x, 40 + panelPoint.y}; }

// Looks only at direct children and keeps their order, which is the order the expected positions
// are listed in. The screen still owns the systems, so the pointers are good only while it lives.
std::vector<engine::ParticleSystem*> particlesOf(engine::Node& screen, std::string_view file) {
    std::vector<engine::ParticleSystem*> out;
    for (const auto& child : screen.children())
        if (auto* ps = dynamic_cast<engine::ParticleSystem*>(child.get()); ps != nullptr && ps->file() == file)
            out.push_back(ps);
    return out;
}

}  // namespace

// ---- what each screen gets at creation --------------------------------------------

namespace {

// One row describes one screen completely, and absent parts are stated too: a null or empty entry
// requires the part to be missing.
struct RowCase {
    const char* name;
    Factory factory;
    bool cachesAd;
    bool panel;
    Vec2 nextButton;
    // The order of the menu that holds the button, not of the button itself.
    int nextButtonZ;
    const char* storyImage;  // null: none
    const char* narration;
    // Seconds after the start; read only when the row has a story card.
    double followUpAt;
    // The exact times of all barks in the first 27 s. An empty list demands silence.
    std::vector<double> barks;
    const char* overlay;  // null: no progress bar
    Vec2 fill;
    std::optional<Vec2> finale;
    std::vector<Vec2> doneParticles;
};

class FrameRow : public ::testing::TestWithParam<RowCase> {};

}  // namespace

TEST_P(FrameRow, BuildsWhatItsRowOfTheTableSays) {
    const RowCase& c = GetParam();
    GameHarness game;
    game.start(c.factory());
    ActivityScreen* screen = activity(game);
    ASSERT_NE(screen, nullptr);

    // The ad is cached before anything else the screen does.
    const auto bridge = game.events("bridge");
    if (c.cachesAd) {
        // front() below needs at least one event, so an empty trace stops the test here.
        ASSERT_FALSE(game.events().empty());
        EXPECT_EQ(bridge.size(), 1u);
        EXPECT_TRUE(game.events().front().has("cacheSlot3")) << game.events().front().line;
    } else {
        EXPECT_TRUE(bridge.empty());
    }

    // The completion panel waits at scale 0 with its five buttons at the table's points.
    engine::Sprite* panel = screen->completionPanel();
    // Checks presence against the row first; the details below are then examined only on screens
    // that have the panel.
    EXPECT_EQ(panel != nullptr, c.panel);
    if (panel != nullptr) {
        EXPECT_EQ(panel->image(), "c_complete.png");
        EXPECT_EQ(panel->position(), Vec2(548, 320));
        EXPECT_EQ(panel->localZOrder(), 500);
        EXPECT_FLOAT_EQ(panel->scale(), 0);
        ASSERT_EQ(panel->children().size(), 1u);
        auto* menu = dynamic_cast<engine::Menu*>(panel->children().front().get());
        ASSERT_NE(menu, nullptr);
        // With the menu at the panel's origin, the positions of its items are panel coordinates
        // and can be compared with the panel's size directly.
        EXPECT_EQ(menu->position(), Vec2(0, 0));
        const std::pair<const char*, Vec2> buttons[] = {{"c_home.png", {193, 400}},
                                                        {"c_rate_us.png", {458, 400}},
                                                        {"c_play_again.png", {193, 280}},
                                                        {"c_next.png", {458, 280}},
                                                        {"c_more_games.png", {318, 150}}};
        ASSERT_EQ(menu->children().size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            auto* item = dynamic_cast<engine::MenuItemImage*>(menu->children()[i].get());
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->image(), buttons[i].first);
            EXPECT_EQ(item->position(), buttons[i].second) << buttons[i].first;
            // The button lies wholly on the panel picture.
            const engine::Rect box = item->boundingBox();
            EXPECT_GE(box.minX(), 0);
            EXPECT_GE(box.minY(), 0);
            EXPECT_LE(box.maxX(), panel->contentSize().width);
            EXPECT_LE(box.maxY(), panel->contentSize().height);
        }
    }

    // The next-step button: hidden, bobbing by 10 units, in a menu of its own.
    engine::MenuItemImage* next = screen->nextStepButton();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->image(), "c_btn_next.png");
    EXPECT_EQ(next->pressedImage(), "c_btn_next_p.png");
    EXPECT_FALSE(next->isVisible());
    EXPECT_EQ(next->position(), c.nextButton);
    // The button's parent is its menu, so this reads the menu's order, and the next check shows
    // that the menu hangs directly on the screen.
    EXPECT_EQ(next->parent()->localZOrder(), c.nextButtonZ);
    EXPECT_EQ(next->parent()->parent(), screen);

    // The story card.
    engine::Sprite* card = screen->storyCard();
    if (c.storyImage == nullptr) {
        EXPECT_EQ(card, nullptr);
    } else {
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->image(), c.storyImage);
        EXPECT_EQ(card->localZOrder(), 51);
        EXPECT_EQ(card->position(), Vec2(548, 320));
    }

    // The progress bar fills from the bottom up.
    engine::ProgressTimer* bar = screen->progressTimer();
    if (c.overlay == nullptr) {
        EXPECT_EQ(bar, nullptr);
    } else {
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->image(), "sf_bar_fill.png");
        EXPECT_EQ(bar->position(), c.fill);
        EXPECT_EQ(bar->anchorPoint(), Vec2(0, 0));
        // A change rate of (0, 1) ties only the height to the percentage, and a midpoint at y = 0
        // holds the lower edge still. With another midpoint the bar would grow from a different
        // height.
        EXPECT_EQ(bar->barChangeRate(), Vec2(0, 1));
        EXPECT_EQ(bar->midpoint(), Vec2(0, 0));
        EXPECT_EQ(bar->localZOrder(), 1);
        EXPECT_FLOAT_EQ(bar->percentage(), 0);
        auto* overlay = dynamic_cast<engine::Sprite*>(testing_support::findByImage(*screen, c.overlay));
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->position(), Vec2(548, 320));
        // One above the bar, so this picture is drawn over the fill.
        EXPECT_EQ(overlay->localZOrder(), 2);
    }

    // Particle systems, all stopped, at z-order 50.
    const auto finales = particlesOf(*screen, "p_final_screen.plist");
    // The assertion on the count also protects front() below.
    ASSERT_EQ(finales.size(), c.finale ? 1u : 0u);
    if (c.finale) {
        EXPECT_EQ(finales.front()->position(), *c.finale);
        EXPECT_FALSE(finales.front()->isActive());
        EXPECT_EQ(finales.front()->localZOrder(), 50);
    }
    const auto done = particlesOf(*screen, "p_done.plist");
    ASSERT_EQ(done.size(), c.doneParticles.size());
    for (size_t i = 0; i < done.size(); ++i) {
        EXPECT_EQ(done[i]->position(), c.doneParticles[i]);
        EXPECT_FALSE(done[i]->isActive());
        EXPECT_EQ(done[i]->localZOrder(), 50);
    }

    // Over the first 27 s: the narration, the follow-up of the card, the idle bark.
    auto* calls = dynamic_cast<FrameCallbacks*>(screen);
    // The counters of the test screens belong to another type than the common screen class, so
    // they are reached through a checked cast.
    ASSERT_NE(calls, nullptr);
    auto countFollowUps = [calls] { return calls->storyFollowUps; };
    int followUps = 0;
    if (c.storyImage != nullptr) {
        // One frame early nothing may have happened yet, and on the frame itself the follow-up
        // must have run. Together the two checks fix the time to a single frame.
        game.runUntil(c.followUpAt - 1.0 / 60);
        EXPECT_EQ(countFollowUps(), 0);
        game.runUntil(c.followUpAt);
        followUps = countFollowUps();
        EXPECT_EQ(followUps, 1) << "the follow-up runs at " << c.followUpAt << " s";
        EXPECT_EQ(card->opacity(), 0);
        EXPECT_EQ(card->parent(), screen) << "the card stays in the scene, see-through";
        // The quotes around the name make the match cover the whole file name, and the single
        // entry shows that the narration plays once, at 1.0 s.
        EXPECT_EQ(timesOf(game, "sound", std::string("\"") + c.narration + "\""), std::vector<double>{1.0});
    }
    // 27 s is long enough for the third bark of the screens that bark at 2, 14 and 26 s, and for
    // the fifth on the food screen.
    game.runUntil(27);
    EXPECT_EQ(timesOf(game, "sound", "\"m_dog.mp3\""), c.barks);
    // On a screen without a card followUps is still 0, so this also shows that no follow-up runs
    // there.
    EXPECT_EQ(countFollowUps(), followUps) << "the follow-up runs once";
}

// The screens differ in more than pictures. Medicine has neither card, panel, bar nor bark; ear
// cleaning has a bar and the bark but no panel. Barks come 12 s apart, or every 5 s on the food
// screen.
INSTANTIATE_TEST_SUITE_P(
    Screens, FrameRow,
    ::testing::Values(
        RowCase{"Treatment", &TestTreatment::createScene, false, true, {168, 520}, 55, "st_story.png",
                "m_st_story.mp3", 6.5, {2, 14, 26}, "st_bar_bg.png", {913, 86}, Vec2{548, 320}, {}},
        RowCase{"Medicine", &TestMedicine::createScene, true, false, {978, 520}, 25, nullptr, nullptr, 0, {},
                nullptr, {}, std::nullopt, {{498, 320}}},
        RowCase{"EarCleaning", &TestEarCleaning::createScene, false, false, {168, 520}, 55, nullptr, nullptr, 0,
                {2, 14, 26}, "st_bar_bg.png", {913, 86}, std::nullopt, {}},
        RowCase{"Spa", &TestSpa::createScene, false, true, {168, 520}, 55, "sspa_story.png", "m_sspa_story.mp3",
                6.0, {2, 14, 26}, "st_bar_bg.png", {913, 86}, Vec2{548, 320}, {}},
        RowCase{"Food", &TestFood::createScene, true, true, {978, 520}, 25, "sf_story.png", "m_sf_story.mp3", 6.5,
                {5, 10, 15, 20, 25}, "sf_bar_bg.png", {23, 86}, Vec2{548, 320}, {{498, 320}, {98, 320}}},
        RowCase{"DressUp", &TestDressUp::createScene, true, true, {173, 540}, 55, "sd_story.png", "m_sd_story.mp3",
                8.0, {2, 14, 26}, nullptr, {}, Vec2{548, 770}, {}}),
    caseName<RowCase>);

// ---- the next-step button ------------------------------------------------------------

TEST(NextStepButton, BobsAndCannotBePressedUntilShown) {
    GameHarness game;
    game.start(TestSpa::createScene());
    auto* spa = game.screen<TestSpa>();
    engine::MenuItemImage* next = spa->nextStepButton();
    // The button swings from x = 168 to 178 in 0.3 s and back in another 0.3 s. 60.3 s is 100 full
    // swings plus 0.3 s, so the last entry would show any drift that builds up over time.
    const std::pair<double, float> xs[] = {{0.15, 173}, {0.3, 178}, {0.6, 168}, {60.3, 178}};
    for (auto [t, x] : xs) {
        game.runUntil(t);
        EXPECT_NEAR(next->position().x, x, 1e-3) << "at " << t << " s";
    }
    // The button keeps moving while hidden, but a tap at its resting place must neither click nor
    // count as a step.
    game.runUntil(61.0);
    game.tap(168, 520);
    EXPECT_EQ(game.sounds("m_click.mp3"), 0);
    EXPECT_EQ(spa->nextSteps, 0);

    spa->MenuCloseCallback(spa->completionPanel());  // not the next-step button: ignored
    EXPECT_EQ(game.sounds("m_click.mp3"), 0);

    spa->finishLastStep();
    // The position is read at the moment of the tap, because the button is still bobbing.
    game.tap(next->position().x, next->position().y);
    EXPECT_EQ(game.sounds("m_click.mp3"), 1);
    EXPECT_FALSE(next->isVisible());
    EXPECT_EQ(spa->nextSteps, 1) << "the spa goes on with its own exit";
    // Unlike the food screen, the spa asks for no ad, stops no sounds and does not lock the input
    // at this point.
    EXPECT_EQ(game.count("bridge", "showSlot3"), 0);
    EXPECT_EQ(game.count("effects"), 0);
    EXPECT_FALSE(spa->isInputLocked());
}

TEST(NextStepButton, OnTheFoodScreenShowsThePanelFromTwoPointSevenToThreePointFour) {
    GameHarness game;
    game.start(TestFood::createScene());
    auto* food = game.screen<TestFood>();
    game.runUntil(10);
    food->finishLastStep();
    // Read just before the tap, since the button keeps moving.
    const Vec2 at = food->nextStepButton()->position();
    game.tap(at.x, at.y);
    // All times below count from the tap, so the test does not depend on when the last step was
    // finished.
    const double requested = game.now();

    EXPECT_EQ(game.count("effects", "stop_all"), 1);
    EXPECT_LT(indexOf(game, "effects", "stop_all"), indexOf(game, "sound", "m_click.mp3"))
        << "sounds stop before the click";
    EXPECT_EQ(game.sounds("m_click.mp3"), 1);
    EXPECT_TRUE(food->isInputLocked());
    EXPECT_FALSE(food->nextStepButton()->isVisible());
    // The ad is requested at once, well before the panel appears.
    EXPECT_DOUBLE_EQ(game.firstTime("bridge", "showSlot3"), requested);

    engine::Sprite* panel = food->completionPanel();
    // The steps after the tap: by 1.0 s the closing sound has played and the particles run, at 2.7
    // s the particles stop and the panel starts to grow from 0, and at 3.4 s it rests at full
    // size.
    game.runUntil(requested + 1.0);
    EXPECT_EQ(game.sounds("m_scene_done.mp3"), 1);
    EXPECT_TRUE(food->finalScreenParticles()->isActive());
    game.runUntil(requested + 2.7 - 1.0 / 60);
    EXPECT_FLOAT_EQ(panel->scale(), 0);
    game.runUntil(requested + 2.7);
    EXPECT_FALSE(food->finalScreenParticles()->isActive());
    game.runUntil(requested + 2.9);
    EXPECT_NEAR(panel->scale(), 0.5f, 1e-4);
    game.runUntil(requested + 3.4 - 1.0 / 60);
    // More than none and fewer than two: exactly one action is left a frame before the end. The
    // scale alone could not show this, as it may be close to 1 earlier.
    EXPECT_LT(panel->numberOfRunningActions(), 2u);
    EXPECT_GT(panel->numberOfRunningActions(), 0u) << "still settling";
    game.runUntil(requested + 3.4);
    EXPECT_FLOAT_EQ(panel->scale(), 1);
    EXPECT_EQ(panel->numberOfRunningActions(), 0u) << "complete at 3.4 s";
}

namespace {

// A screen that is opened on top of the treatment screen.
struct PopCase {
    const char* name;
    Factory factory;
    // Whether leaving stops the sounds and locks the input. Medicine does both, ear cleaning
    // neither.
    bool quietsAndLocks;
};

class SubActivityNextStep : public ::testing::TestWithParam<PopCase> {};

}  // namespace

TEST_P(SubActivityNextStep, PopsBackToTheTreatmentScreen) {
    const PopCase c = GetParam();
    GameHarness game;
    game.start(TestTreatment::createScene());
    auto* treatment = game.screen<TestTreatment>();
    // The treatment screen stays alive beneath the pushed one, so the pointer taken above can be
    // compared again after the pop. The push takes effect with the next frame.
    game.director().pushScene(c.factory());
    game.runFrames(1);
    ActivityScreen* sub = activity(game);
    // Makes sure that the push happened; otherwise the rest would test the treatment screen
    // itself.
    ASSERT_NE(sub, treatment);
    game.runUntil(3);
    // Shows the button directly instead of playing through the steps of the activity.
    sub->nextStepButton()->setVisible(true);
    // Pressed through its callback: a real tap pops the screen before the test could look at it.
    sub->MenuCloseCallback(sub->nextStepButton());

    EXPECT_EQ(game.sounds("m_click.mp3"), 1);
    EXPECT_FALSE(sub->nextStepButton()->isVisible());
    EXPECT_EQ(game.count("effects", "stop_all"), c.quietsAndLocks ? 1 : 0);
    EXPECT_EQ(sub->isInputLocked(), c.quietsAndLocks);
    EXPECT_EQ(game.screen<ActivityScreen>(), sub) << "the pop waits for the end of the frame";
    // This frame performs the pop, so everything read from sub comes before it.
    game.runFrames(1);
    // The same object comes back, not a newly built treatment screen.
    EXPECT_EQ(game.screen<TestTreatment>(), treatment);
    ASSERT_EQ(game.count("scene", "pop"), 1);
    EXPECT_TRUE(game.events("scene", "pop").front().has("\"transition\":\"none\""))
        << game.events("scene", "pop").front().line;
    EXPECT_EQ(game.count("bridge", "showSlot3"), 0) << "sub-activities have no completion panel";
}

INSTANTIATE_TEST_SUITE_P(Screens, SubActivityNextStep,
                         ::testing::Values(PopCase{"Medicine", &TestMedicine::createScene, true},
                                           PopCase{"EarCleaning", &TestEarCleaning::createScene, false}),
                         caseName<PopCase>);

// ---- the completion panel's buttons -------------------------------------------------------

namespace {

// A button and where it leads: either to a scene or to a store command, with the other entry null.
struct RouteCase {
    const char* name;
    Vec2 button;              // in panel coordinates
    const char* nextScene;    // null: the screen stays
    const char* bridgeCommand;
};

class PanelRoute : public ::testing::TestWithParam<RouteCase> {};

}  // namespace

TEST_P(PanelRoute, LeavesWithAOneSecondFadeOrStays) {
    const RouteCase c = GetParam();
    GameHarness game;
    game.start(TestSpa::createScene());
    auto* spa = game.screen<TestSpa>();
    spa->showCompletionPanel();
    // The panel is full size after 3.4 s. Before that its buttons are drawn smaller and elsewhere,
    // so a tap at the computed point could miss.
    game.runUntil(3.4);
    ASSERT_FLOAT_EQ(spa->completionPanel()->scale(), 1);
    // Something must be running now, or the later check that the actions have stopped would prove
    // nothing.
    ASSERT_GT(spa->numberOfRunningActions(), 0u) << "the idle bark runs on the screen";
    game.clearEvents();

    // Adds the offset of the full-size panel on screen: Home at (193, 400) becomes (416, 440).
    const Vec2 at = onScreen(c.button);
    game.tap(at.x, at.y);
    EXPECT_EQ(game.sounds("m_click.mp3"), 1);
    if (c.nextScene == nullptr) {
        // A store link: the grown-ups' check first, the command once the hold completes.
        EXPECT_EQ(game.count("bridge"), 0);
        testing_support::holdParentalGate(game);
        EXPECT_EQ(game.count("bridge"), 1);
        EXPECT_EQ(game.count("bridge", c.bridgeCommand), 1);
        // Longer than the one-second fade, so a scene change started by mistake would have shown
        // up by now.
        game.runSeconds(1.5);
        EXPECT_EQ(game.screen<TestSpa>(), spa);
        EXPECT_EQ(game.count("scene"), 0);
        EXPECT_FLOAT_EQ(spa->completionPanel()->scale(), 1) << "the panel stays";
        // A second full round, tap and hold, shows that the first use disabled neither the button
        // nor the check.
        game.tap(at.x, at.y);
        testing_support::holdParentalGate(game);
        EXPECT_EQ(game.count("bridge", c.bridgeCommand), 2) << "the button works again";
        return;
    }
    EXPECT_EQ(game.count("bridge", "rateUs") + game.count("bridge", "moreGames"), 0);
    EXPECT_EQ(spa->numberOfRunningActions(), 0u) << "the screen's actions stop";
    // The change of scene is carried out by the next frame, not inside the tap.
    game.runFrames(1);
    ASSERT_EQ(game.count("scene", "replace"), 1);
    EXPECT_TRUE(game.events("scene", "replace").front().has("\"transition\":\"fade\",\"duration\":1.0"));
    game.runSeconds(1.0);
    EXPECT_EQ(game.sceneName(), c.nextScene);
}

// The play-again button has its own test, because it opens the same kind of screen and a scene
// name could not tell the new one from the old.
INSTANTIATE_TEST_SUITE_P(Buttons, PanelRoute,
                         ::testing::Values(RouteCase{"Home", {193, 400}, "Scene_Home", nullptr},
                                           RouteCase{"RateUs", {458, 400}, nullptr, "rateUs"},
                                           RouteCase{"Next", {458, 280}, "Scene_Selection", nullptr},
                                           RouteCase{"MoreGames", {318, 150}, nullptr, "moreGames"}),
                         caseName<RouteCase>);

TEST(PlayAgain, OpensAFreshCopyOfTheSameScreenWithItsStoryCard) {
    GameHarness game;
    game.start(TestFood::createScene());
    game.runUntil(20);
    auto* first = game.screen<TestFood>();
    // Leaves the old screen with progress, locked input and an open panel, so that any state
    // carried over to the new one would be visible. The tap below also shows that the panel's
    // buttons work while the input is locked.
    first->plist();
    first->lockInput(true);
    first->showCompletionPanel();
    // 4 s after the panel was requested, so it has reached full size.
    game.runUntil(24);
    const Vec2 at = onScreen({193, 280});
    game.tap(at.x, at.y);
    const double left = game.now();
    game.runSeconds(1.1);

    auto* again = game.screen<TestFood>();
    ASSERT_NE(again, nullptr);
    // The old screen is compared only by address; nothing is read from it after the change.
    EXPECT_NE(again, first);
    EXPECT_FLOAT_EQ(again->progressTimer()->percentage(), 0);
    EXPECT_FALSE(again->isInputLocked());
    EXPECT_FLOAT_EQ(again->completionPanel()->scale(), 0);
    EXPECT_EQ(again->storyCard()->opacity(), 255);
    EXPECT_EQ(game.count("bridge", "cacheSlot3"), 2) << "the new screen caches the ad again";
    // The new screen starts one frame after the tap, hence the 1/60. Its narration follows 1.0 s
    // later and its follow-up 6.5 s later, as in the food row of the table. The first of the two
    // narrations came from the old screen.
    game.runUntil(left + 1.0 / 60 + 1.0);
    EXPECT_EQ(game.sounds("m_sf_story.mp3"), 2) << "the new story card narrates";
    game.runUntil(left + 1.0 / 60 + 6.5);
    EXPECT_EQ(again->storyFollowUps, 1);
}

// ---- the back key ----------------------------------------------------------------------------

namespace {

// How a screen reacts to the back key. The screens fall into two groups, which differ in the
// click, the input lock and whether the idle bark goes on.
struct BackCase {
    const char* name;
    Factory factory;
    bool clicks;            // click and stop; otherwise input lock
    size_t actionsAfterKey;  // on the screen, during the fade
};

class BackKeyExit : public ::testing::TestWithParam<BackCase> {};

}  // namespace

TEST_P(BackKeyExit, LeavesHomeOnceAndAsksForTheBannerAdOneSecondLater) {
    const BackCase c = GetParam();
    GameHarness game;
    game.start(c.factory());
    ActivityScreen* screen = activity(game);
    game.runUntil(2.5);
    // Another key must do nothing, which shows that the screen looks at the key code.
    game.director().keyReleased(4);  // not the back key
    game.runFrames(1);
    EXPECT_EQ(game.count("scene", "replace"), 0);
    game.clearEvents();

    game.pressBack();
    const double pressed = game.now();
    EXPECT_TRUE(screen->isLeavingByBackKey());
    // Exactly one of the two happens: a screen that clicks does not lock its input, and one that
    // locks stays silent.
    EXPECT_EQ(screen->isInputLocked(), !c.clicks);
    EXPECT_EQ(game.sounds("m_click.mp3"), c.clicks ? 1 : 0);
    EXPECT_EQ(screen->numberOfRunningActions(), c.actionsAfterKey);
    // Calls the screen directly, past the director, so only the screen's own guard can stop a
    // second exit. The press during the fade further down takes the normal way through the
    // director.
    screen->onKeyReleased(engine::kKeyBack);  // a second press reaching the screen: the guard holds
    game.runSeconds(0.5);
    game.pressBack();  // during the fade: ignored
    screen->onKeyReleased(engine::kKeyBack);

    game.runUntil(pressed + 1.0 - 1.0 / 60);
    EXPECT_EQ(game.count("bridge", "showSlot1"), 0);
    game.runUntil(pressed + 1.0);
    // The whole list is compared, so the ad is requested on exactly this frame and not a second
    // time.
    EXPECT_EQ(timesOf(game, "bridge", "showSlot1"), std::vector<double>{pressed + 1.0});
    // Runs well past the end of the fade, so a second scene change or a late click would be
    // counted.
    game.runSeconds(2);
    EXPECT_EQ(game.count("scene", "replace"), 1);
    EXPECT_TRUE(game.events("scene", "replace").front().has("\"transition\":\"fade\",\"duration\":1.0"));
    EXPECT_EQ(game.sceneName(), "Scene_Home");
    EXPECT_EQ(game.count("bridge", "showSlot1"), 1);
    EXPECT_EQ(game.sounds("m_click.mp3"), c.clicks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BackKeyExit,
    ::testing::Values(BackCase{"Spa", &TestSpa::createScene, false, 2},        // the bark and the exit
                      BackCase{"Food", &TestFood::createScene, true, 1},       // only the exit
                      BackCase{"Medicine", &TestMedicine::createScene, true, 1},
                      BackCase{"DressUp", &TestDressUp::createScene, false, 2}),
    caseName<BackCase>);

TEST(BackKey, OnTheFoodScreenStopsTheBarkTimer) {
    GameHarness game;
    game.start(TestFood::createScene());
    // The first bark is due at 5.0 s, and the one-second exit started here ends on that same
    // frame.
    game.runUntil(4.0);
    game.pressBack();
    // The screen lives through the fade, up to and including the frame at 5.0 s
    // when its 5 s timer would have barked.
    game.runUntil(5.0);
    EXPECT_EQ(game.count("bridge", "showSlot1"), 1) << "the screen still ran its actions at 5.0 s";
    EXPECT_EQ(game.sounds("m_dog.mp3"), 0);
    EXPECT_EQ(game.sceneName(), "Scene_Home");
}

TEST(BackKey, InASubActivityLeadsHomeNotBackToTreatment) {
    GameHarness game;
    game.start(TestTreatment::createScene());
    // The ear-cleaning screen lies on top of the treatment screen, so two ways back exist: popping
    // to the treatment or replacing the scene with home. The back key takes the second.
    game.director().pushScene(TestEarCleaning::createScene());
    game.runFrames(1);
    auto* ear = game.screen<TestEarCleaning>();
    ASSERT_NE(ear, nullptr);
    game.runUntil(1);
    game.pressBack();
    // Slightly longer than the one-second fade, so home is the current scene when it is checked.
    game.runSeconds(1.1);
    EXPECT_EQ(game.sceneName(), "Scene_Home");
    EXPECT_EQ(game.count("scene", "pop"), 0);
}

// ---- sparkles and progress -------------------------------------------------------------------

TEST(Plist, SixStepsLeaveTheBarJustShortOfFull) {
    GameHarness game;
    game.start(TestFood::createScene());
    auto* food = game.screen<TestFood>();
    // Lets the narration at 1.0 s pass before the events are cleared; otherwise it would count
    // among the sounds at the end.
    game.runUntil(1.5);
    game.clearEvents();
    // Each step adds 16.66, and six steps make 99.96. Code that waits for the bar to reach 100
    // would therefore wait in vain.
    const float expected[] = {16.66f, 33.32f, 49.98f, 66.64f, 83.3f, 99.96f};
    for (float percent : expected) {
        food->plist();
        EXPECT_NEAR(food->progressTimer()->percentage(), percent, 1e-3);
        // Each call starts one action on the particle node, which is over after a second. The
        // particles themselves stay off.
        EXPECT_EQ(food->plistParticles()->numberOfRunningActions(), 1u);
        game.runSeconds(1.0);
        EXPECT_EQ(food->plistParticles()->numberOfRunningActions(), 0u);
        EXPECT_FALSE(food->plistParticles()->isActive()) << "no particles start";
    }
    EXPECT_NEAR(food->progressValue(), 99.96f, 1e-3);
    EXPECT_LT(food->progressTimer()->percentage(), 100);
    // The six steps last from 1.5 s to 7.5 s, so the bark due at 5 s falls among them and is
    // subtracted.
    EXPECT_EQ(game.count("sound") - game.sounds("m_dog.mp3"), 0) << "plist plays nothing; only the idle bark sounds";
}

namespace {

struct SparkCase {
    const char* name;
    Factory factory;
    // The start of the voice file names; a number and the file ending follow.
    const char* voicePrefix;
};

class FrameSparking : public ::testing::TestWithParam<SparkCase> {};

}  // namespace

TEST_P(FrameSparking, BurstsForOneSecondWithOneOfSixVoices) {
    const SparkCase c = GetParam();
    GameHarness game;
    game.start(c.factory());
    ActivityScreen* screen = activity(game);
    // The screens in this table have at least one such system, as their rows further up state, so
    // front() is valid.
    auto* done = particlesOf(*screen, "p_done.plist").front();
    game.runUntil(0.5);
    game.clearEvents();

    std::srand(99);
    std::vector<int> expected;
    // Draws the expected voices first and then sets the same seed again. This works only if
    // sparking() takes one number from std::rand per call and nothing else draws in between; an
    // extra draw would shift the rest of the list.
    for (int i = 0; i < 120; ++i) expected.push_back(std::rand() % 6 + 1);
    std::srand(99);
    screen->sparking();
    EXPECT_TRUE(done->isActive());
    // The burst began at 0.5 s and must last until exactly 1.5 s: still on one frame before, off
    // on the frame itself.
    game.runUntil(1.5 - 1.0 / 60);
    EXPECT_TRUE(done->isActive());
    game.runUntil(1.5);
    EXPECT_FALSE(done->isActive());
    // The other 119 calls come without any time passing; only their sounds are examined.
    for (int i = 1; i < 120; ++i) screen->sparking();

    std::vector<int> voices;
    for (const auto& e : game.events("sound")) {
        // Searches up to 10 although only 1 to 6 are expected, so a voice from 7 to 10 would
        // appear in the list and fail the comparison. The closing part of the pattern keeps 1 from
        // matching 10.
        for (int k = 1; k <= 10; ++k)
            if (e.has(std::string("\"") + c.voicePrefix + std::to_string(k) + ".mp3\"")) voices.push_back(k);
    }
    EXPECT_EQ(voices, expected);
    EXPECT_EQ(game.sounds("m_sparking.mp3"), 120);
    // Confirms that the draws cover all six voices, so the comparison above has exercised each of
    // them.
    for (int k = 1; k <= 6; ++k)
        EXPECT_NE(std::find(voices.begin(), voices.end(), k), voices.end()) << "voice " << k;
}

INSTANTIATE_TEST_SUITE_P(Screens, FrameSparking,
                         ::testing::Values(SparkCase{"Food", &TestFood::createScene, "m_random_"},
                                           SparkCase{"Medicine", &TestMedicine::createScene, "m_food_"}),
                         caseName<SparkCase>);
