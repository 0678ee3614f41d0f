/*
 * Plays the home screen through a GameHarness and checks what it leaves behind: the recorded
 * scene, sound, music, bridge and exit events, and the state of nodes found by their picture. A
 * test sets stored values or the music state first, calls startHome(), runs the clock to a given
 * second, taps a fixed point and runs on until the effect can be seen. That order matters, because
 * the outcome depends on values set before the screen is created and on how far its opening
 * animation has come. Times are seconds from the start of the scene.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/MusicState.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "kit/StoredKeys.h"
#include "menus/MenuTestSupport.h"
#include "menus/home/Scene_Home.h"
#include "support/GameHarness.h"
#include "support/ParentalGatePlay.h"

using testing_support::findByImage;
using testing_support::GameHarness;

namespace {

// Points the tests tap, with y growing upwards: the title drops from y 960 to y 320.
constexpr engine::Vec2 kPlay{308, 160};
constexpr engine::Vec2 kSoundSwitch{98, 350};
constexpr engine::Vec2 kRate{98, 220};
constexpr engine::Vec2 kMoreGames{98, 90};
// Not a tap point but the place where the owner and the title come to rest.
constexpr engine::Vec2 kCentre{548, 320};

// The music switch outlives a screen, so every test starts and ends with it on.
class HomeScreen : public ::testing::Test {
protected:
    void SetUp() override { setMusicState(1); }
    void TearDown() override { setMusicState(1); }

    void startHome() { game.start(Scene_Home::createScene()); }
    // Searches the running scene, so startHome() must come first. A miss is reported with the
    // picture's name but does not stop the test, and the null pointer is still returned.
    engine::Node* node(const char* image) {
        engine::Node* n = findByImage(*game.scene(), image);
        EXPECT_NE(n, nullptr) << image;
        return n;
    }

    // gtest builds a new fixture object for each test, so no two tests share a harness. The music
    // state lies outside it and needs the reset in SetUp and TearDown.
    GameHarness game;
};

struct BonusCase {
    const char* name;
    int bonusStep;     // "ARRVAL"; -1 leaves it unset
    int bonusCounter;  // "DBCOUNT"; -1 leaves it unset
    const char* expected;
};
// Failure messages name the case rather than dumping its bytes.
void PrintTo(const BonusCase& c, std::ostream* os) { *os << c.name; }

// HomeScreen already derives from ::testing::Test, so the case data comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class HomeBonusDecision : public HomeScreen, public ::testing::WithParamInterface<BonusCase> {};

// The counter has to equal the threshold, not just reach it: with a step of 1, a counter of 3
// opens the bonus while 0 and 4 lead to the age screen. With a step of 6 the matching counter is
// 8, and from a step of 7 on even 8 no longer opens it.
TEST_P(HomeBonusDecision, PlayOpensTheBonusOnlyWhenTheCounterMeetsItsThreshold) {
    const BonusCase& c = GetParam();
    // A case with -1 writes nothing, so the screen meets an absent key and not a stored zero.
    if (c.bonusStep >= 0) game.store().setInt(storedkeys::kBonusStep, c.bonusStep);
    if (c.bonusCounter >= 0) game.store().setInt(storedkeys::kBonusCounter, c.bonusCounter);
    startHome();
    game.runUntil(4.5);
    game.tap(kPlay.x, kPlay.y);
    // The change comes at about 4.72 s and its transition takes 1 s, so 6.0 s lies past the end of
    // both.
    game.runUntil(6.0);
    const auto replaces = game.events("scene", "replace");
    ASSERT_EQ(replaces.size(), 1u);
    const std::string daily = R"("scene":"Scene_DailyBonus","transition":"fade","duration":1.0)";
    const std::string age = R"("scene":"Scene_Age","transition":"pageturn","duration":1.0)";
    // Only "Scene_DailyBonus" selects the first pattern; another expected name falls through to
    // the age screen's page turn.
    EXPECT_TRUE(replaces[0].has(std::string(c.expected) == "Scene_DailyBonus" ? daily : age)) << replaces[0].line;
    // One frame of 1/60 s after the tap at 4.5 s, then the button's 0.2 s turn, gives about 4.717
    // s.
    EXPECT_NEAR(replaces[0].t, 4.5 + 1.0 / 60 + 0.2, 1e-9) << "after the play button's turn";
}

INSTANTIATE_TEST_SUITE_P(Cases, HomeBonusDecision,
                         ::testing::Values(BonusCase{"FreshInstall", -1, -1, "Scene_DailyBonus"},
                                           BonusCase{"OneCollectedCounterAtZero", 1, 0, "Scene_Age"},
                                           BonusCase{"OneCollectedCounterAtThree", 1, 3, "Scene_DailyBonus"},
                                           BonusCase{"CounterAboveItsThreshold", 1, 4, "Scene_Age"},
                                           BonusCase{"SixCollectedCounterAtEight", 6, 8, "Scene_DailyBonus"},
                                           BonusCase{"SevenCollected", 7, 0, "Scene_Age"},
                                           BonusCase{"SevenCollectedCounterAtEight", 7, 8, "Scene_Age"},
                                           BonusCase{"ManyCollected", 40, 0, "Scene_Age"}),
                         [](const auto& p) { return std::string(p.param.name); });

struct PressCase {
    const char* name;
    double t;
    bool changesScreen;
};
// Failure messages name the case rather than dumping its bytes.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class HomePlayTiming : public HomeScreen, public ::testing::WithParamInterface<PressCase> {};

// A press that comes too early must be lost altogether: it plays no sound and is not kept for
// later. One that counts plays its sound and changes the screen.
TEST_P(HomePlayTiming, PlayCannotBePressedUntilItHasGrownIn) {
    const PressCase& c = GetParam();
    startHome();
    game.runUntil(c.t);
    game.tap(kPlay.x, kPlay.y);
    // A press that counts needs about 0.22 s to change the screen, so half a second is enough to
    // see it.
    game.runSeconds(0.5);
    EXPECT_EQ(game.count("scene", "replace"), c.changesScreen ? 1 : 0);
    EXPECT_EQ(game.sounds("m_play.mp3"), c.changesScreen ? 1 : 0);
}

// The button grows from 3.8 s to 4.3 s, so 3.78 s is just before the start and 4.05 s is halfway.
// Being partly grown is already enough to take a press.
INSTANTIATE_TEST_SUITE_P(Times, HomePlayTiming,
                         ::testing::Values(PressCase{"AtOneSecond", 1.0, false},
                                           PressCase{"AtThreeSeconds", 3.0, false},
                                           PressCase{"JustBeforeItGrows", 3.78, false},
                                           PressCase{"HalfGrown", 4.05, true}, PressCase{"FullyGrown", 4.5, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// The second press at 4.6 s falls within the button's turn, before the change at about 4.72 s.
// Both presses are heard, yet the scene must be replaced once, and running to 8.0 s would reveal a
// late second change.
TEST_F(HomeScreen, TwoQuickPlayPressesGiveOneScreenChange) {
    startHome();
    game.runUntil(4.5);
    game.tap(kPlay.x, kPlay.y);
    game.runUntil(4.6);
    game.tap(kPlay.x, kPlay.y);
    game.runUntil(8.0);
    EXPECT_EQ(game.sounds("m_play.mp3"), 2);
    EXPECT_EQ(game.sounds("m_click.mp3"), 2);
    EXPECT_EQ(menus_test::sceneChanges(game, "replace"), (std::vector<std::string>{"Scene_DailyBonus"}));
}

struct MusicCase {
    const char* name;
    int stateAtCreation;
    int toggles;
    // Compared as a whole and in order; an empty list means the screen must cause no music event
    // at all.
    std::vector<std::string> musicEvents;  // "play loop", "play once", "stop"
    int stateAfter;
    bool muteShown;
    bool soundShown;
};
// Failure messages name the case rather than dumping its bytes.
void PrintTo(const MusicCase& c, std::ostream* os) { *os << c.name; }

class HomeMusicSwitch : public HomeScreen, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(HomeMusicSwitch, TogglesTheMusicAndTheSwitchPicture) {
    const MusicCase& c = GetParam();
    // Replaces the value from SetUp, and has to come before startHome() because the music at
    // creation depends on it.
    setMusicState(c.stateAtCreation);
    startHome();
    for (int i = 0; i < c.toggles; ++i) {
        // Taps fall at 0.5 s and 1.0 s, long before the play button grows in, so the switch must
        // work during the opening animation.
        game.runSeconds(0.5);
        game.tap(kSoundSwitch.x, kSoundSwitch.y);
    }
    game.runSeconds(0.5);
    // Turns each music event into a short word for the comparison. An event that fits no pattern
    // is kept as its full line, so it fails the test and shows itself in the message.
    std::vector<std::string> music;
    for (const auto& e : game.events("music")) {
        if (e.has(R"("op":"stop")"))
            music.push_back("stop");
        else if (e.has(R"("file":"m_bg.mp3","loop":true)"))
            music.push_back("play loop");
        else if (e.has(R"("file":"m_bg.mp3","loop":false)"))
            music.push_back("play once");
        else
            music.push_back(e.line);
    }
    EXPECT_EQ(music, c.musicEvents);
    EXPECT_EQ(getMusicState(), c.stateAfter);
    EXPECT_EQ(game.sounds("m_click.mp3"), c.toggles);
    EXPECT_EQ(node("sh_mute.png")->isVisible(), c.muteShown);
    EXPECT_EQ(node("sh_sound.png")->isVisible(), c.soundShown);
}

// Music loops only when it is on as the screen is created; turning it on with the switch plays the
// file once. An even number of toggles returns to the starting state, but not always to the
// starting pictures: created off, both are visible, while after two toggles only the mute picture
// is.
INSTANTIATE_TEST_SUITE_P(
    Cases, HomeMusicSwitch,
    ::testing::Values(MusicCase{"OnAtCreationLoops", 1, 0, {"play loop"}, 1, false, true},
                      MusicCase{"OnThenMuted", 1, 1, {"play loop", "stop"}, 0, true, false},
                      MusicCase{"OnMutedAndBackOnPlaysOnce", 1, 2, {"play loop", "stop", "play once"}, 1, false, true},
                      // The mute picture lies over the sound picture, which stays shown underneath.
                      MusicCase{"OffAtCreationIsSilent", 0, 0, {}, 0, true, true},
                      MusicCase{"OffThenOnPlaysOnce", 0, 1, {"play once"}, 1, false, true},
                      MusicCase{"OffOnOff", 0, 2, {"play once", "stop"}, 0, true, false}),
    [](const auto& p) { return std::string(p.param.name); });

// Both leave for the store, so a grown-up's hold comes first; the command goes out after it.
TEST_F(HomeScreen, RateAndMoreGamesClickAndSendTheirCommandsAfterTheGrownUpsCheck) {
    startHome();
    game.runUntil(1.0);
    game.tap(kRate.x, kRate.y);
    EXPECT_EQ(game.count("bridge"), 0) << "the grown-ups' check comes first";
    testing_support::holdParentalGate(game);
    game.runUntil(4.5);
    game.tap(kMoreGames.x, kMoreGames.y);
    testing_support::holdParentalGate(game);
    const auto bridge = game.events("bridge");
    // Stops here on a wrong count, since the lines below index both events.
    ASSERT_EQ(bridge.size(), 2u);
    EXPECT_TRUE(bridge[0].has(R"("cmd":"rateUs")"));
    EXPECT_TRUE(bridge[1].has(R"("cmd":"moreGames")"));
    // One click for each button, so holding the gate must not add this sound.
    EXPECT_EQ(game.sounds("m_click.mp3"), 2);
    EXPECT_EQ(game.count("scene", "replace"), 0);
}

// Follows the opening in order: the owner waits until 0.7 s and arrives by 2.3 s, the title lands
// at 2.8 s, and the play button grows from 3.8 s to 4.3 s and is rocking by 4.55 s. Each stage is
// checked at its borders, so changing one duration shifts the later checks too.
TEST_F(HomeScreen, TheOwnerArrivesThenTheTitleDropsInAndPlayGrows) {
    startHome();
    engine::Node* owner = node("sh_chr.png");
    engine::Node* title = node("sh_name_1.png");
    engine::Node* play = node("sh_btn_play.png");
    // Both start away from the centre at (548, 320): the owner 1096 to the right, the title 640
    // above. Nothing has moved yet, so exact equality holds here, while the end points of the
    // moves are compared with a tolerance.
    EXPECT_EQ(owner->position(), (engine::Vec2{1644, 320}));
    EXPECT_EQ(title->position(), (engine::Vec2{548, 960}));
    EXPECT_FLOAT_EQ(play->scale(), 0);

    game.runUntil(0.7);
    EXPECT_EQ(owner->position(), (engine::Vec2{1644, 320})) << "the owner waits 0.7 s";
    game.runUntil(2.3);
    EXPECT_NEAR(owner->position().x, kCentre.x, 1e-3);
    EXPECT_NEAR(owner->position().y, kCentre.y, 1e-3);
    EXPECT_EQ(title->position(), (engine::Vec2{548, 960})) << "the title waits for the owner";
    game.runUntil(2.8);
    EXPECT_NEAR(title->position().y, kCentre.y, 1e-3);
    // The sound has to fall on the very moment the title lands.
    EXPECT_DOUBLE_EQ(game.firstTime("sound", "m_popUp.mp3"), 2.8);
    game.runUntil(3.8);
    EXPECT_NEAR(play->scale(), 0, 1e-6);
    game.runUntil(4.3);
    EXPECT_NEAR(play->scale(), 1, 1e-4);
    game.runUntil(4.55);
    EXPECT_GT(play->rotation(), 0) << "the idle rocking has started";
}

TEST_F(HomeScreen, ThePuppyBlinksOpenOneSecondClosedBriefly) {
    startHome();
    // Found once and kept, because the sprite swaps its picture as it blinks and a later search
    // for the open eyes could miss it.
    auto* eyes = dynamic_cast<engine::Sprite*>(node("sh_eyes_Open.png"));
    ASSERT_NE(eyes, nullptr);
    EXPECT_EQ(eyes->parent(), node("sh_dog.png")) << "the eyes move with the puppy";
    // The first closed spell runs from 1.0 s until just before 1.4 s. The eyes are then open until
    // 2.4 s and open again by 2.6 s, so the second spell is shorter. The times must rise, as one
    // scene is run on through them all.
    const std::pair<double, const char*> expected[] = {
        {0.5, "sh_eyes_Open.png"},  {1.0, "sh_eyes_close.png"}, {1.38, "sh_eyes_close.png"}, {1.4, "sh_eyes_Open.png"},
        {2.4, "sh_eyes_close.png"}, {2.6, "sh_eyes_Open.png"},  {3.6, "sh_eyes_close.png"}};
    for (auto [t, image] : expected) {
        game.runUntil(t);
        EXPECT_EQ(eyes->image(), image) << "at " << t << " s";
    }
}

TEST_F(HomeScreen, TheExitDialogIsBuiltHidden) {
    startHome();
    game.runUntil(1.0);
    for (const char* image : {"e_overlay.png", "e_overlay_black.png"}) EXPECT_FALSE(node(image)->isShown()) << image;
    // The dimming is set at creation even though the overlay is hidden, so showing it takes no
    // more than switching its visibility.
    EXPECT_EQ(node("e_overlay_black.png")->opacity(), 200);
    for (const char* image :
         {"e_btn_yes.png", "e_btn_no.png", "e_icon_1.PNG", "e_icon_2.png", "e_icon_3.png", "e_icon_4.png"})
        EXPECT_FALSE(node(image)->isShown()) << image;
    // While hidden, neither the yes button nor the first promotion icon may take a touch: a click
    // sound or an ended game would give them away.
    game.tap(443, 90);  // where the yes button would be
    game.tap(438, 403);
    EXPECT_FALSE(game.director().hasEnded());
    EXPECT_EQ(game.sounds("m_click.mp3"), 0);
}

class HomeExitDialog : public HomeScreen {
protected:
    // The dialog as it would look if something showed it.
    void showDialog() {
        // The buttons are shown through their parent, the two overlays one by one. The nodes are
        // looked up in the running scene, so call this after startHome().
        node("e_btn_yes.png")->parent()->setVisible(true);
        node("e_overlay.png")->setVisible(true);
        node("e_overlay_black.png")->setVisible(true);
    }
};

TEST_F(HomeExitDialog, APromotionIconOnlyClicks) {
    startHome();
    showDialog();
    game.runUntil(1.0);
    // All four icons are tapped in one visit: each must click, open no link, send no command and
    // leave the dialog up.
    for (engine::Vec2 icon : {engine::Vec2{438, 403}, {628, 403}, {438, 248}, {628, 248}}) game.tap(icon.x, icon.y);
    EXPECT_EQ(game.sounds("m_click.mp3"), 4);
    EXPECT_EQ(game.count("bridge"), 0);
    EXPECT_EQ(game.count("url"), 0);
    EXPECT_TRUE(node("e_btn_yes.png")->isShown());
    EXPECT_FALSE(game.director().hasEnded());
}

TEST_F(HomeExitDialog, NoHidesItAndYesEndsTheGame) {
    startHome();
    showDialog();
    game.runUntil(1.0);
    game.tap(653, 90);
    EXPECT_FALSE(node("e_btn_yes.png")->isShown());
    EXPECT_FALSE(node("e_overlay.png")->isVisible());
    EXPECT_FALSE(node("e_overlay_black.png")->isVisible());
    EXPECT_FALSE(game.director().hasEnded());

    // No merely hides the dialog, so the same nodes can be shown again on the same screen. The
    // click of No and the click of yes make the two counted below.
    showDialog();
    game.tap(443, 90);
    EXPECT_EQ(game.sounds("m_click.mp3"), 2);
    EXPECT_TRUE(game.director().hasEnded());
    EXPECT_EQ(game.count("exit", R"("status":0)"), 1);
}

}  // namespace
