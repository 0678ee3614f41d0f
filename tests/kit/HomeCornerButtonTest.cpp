// The small home button in the corner of every activity, for devices without
// a back key: it is there from the first frame and does exactly what the back
// key does on that screen. Checked on the frame's test screens and on every
// screen of the game, since a screen may build its frame step by step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/dressup/Scene_DressUp.h"
#include "activities/ear/Scene_EarCleaning.h"
#include "activities/ear/Scene_EarCleaning_2.h"
#include "activities/food/Scene_Food.h"
#include "activities/medicine/Scene_Medicen.h"
#include "activities/spa/Scene_Spa.h"
#include "activities/treatment/Scene_Treatment.h"
#include "engine/MenuItemImage.h"
#include "kit/TestActivity.h"
#include "support/GameHarness.h"

using engine::Vec2;
using testing_support::GameHarness;
using namespace kit_testing;

namespace {

using Factory = std::unique_ptr<engine::Scene> (*)();

struct CornerCase {
    const char* name;
    Factory factory;
    bool clicks;  // the back key of this screen plays the click and stops the screen
};

class HomeCornerButton : public ::testing::TestWithParam<CornerCase> {};

struct Outcome {
    std::string scene;
    int replaces = 0;
    bool fades = false;
    int clicks = 0;
    std::vector<double> bannerAsks;  // "showSlot1", from the press
};

// One game: 2.5 s in (over the story card, where there is one), the corner
// button or the back key, then two seconds.
Outcome leave(const CornerCase& c, bool byButton) {
    GameHarness game;
    game.start(c.factory());
    auto* screen = game.screen<ActivityScreen>();
    engine::MenuItemImage* button = screen->homeCornerButton();
    EXPECT_NE(button, nullptr);
    if (button == nullptr) return {};
    EXPECT_EQ(button->position(), screen->frameValues().homeCornerPosition);
    game.runUntil(2.5);
    EXPECT_TRUE(button->isShown());
    double pressed = 0;
    if (byButton) {
        const engine::Rect box = button->worldBoundingBox();
        game.tap(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
        pressed = game.now();
    } else {
        game.runFrames(1);  // as long as the tap takes
        game.pressBack();
        pressed = game.now();
    }
    EXPECT_TRUE(screen->isLeavingByBackKey());
    EXPECT_EQ(screen->isInputLocked(), !c.clicks);
    game.runSeconds(2.0);

    Outcome o;
    o.scene = game.sceneName();
    o.replaces = game.count("scene", "replace");
    o.fades =
        o.replaces == 1 && game.events("scene", "replace").front().has("\"transition\":\"fade\",\"duration\":1.0");
    o.clicks = game.sounds("m_click.mp3");
    for (const auto& e : game.events("bridge", "showSlot1")) o.bannerAsks.push_back(e.t - pressed);
    return o;
}

TEST_P(HomeCornerButton, DoesWhatTheBackKeyDoes) {
    const CornerCase c = GetParam();
    const Outcome button = leave(c, true);
    const Outcome key = leave(c, false);
    for (const Outcome* o : {&button, &key}) {
        EXPECT_EQ(o->scene, "Scene_Home");
        EXPECT_EQ(o->replaces, 1);
        EXPECT_TRUE(o->fades);
        EXPECT_EQ(o->clicks, c.clicks ? 1 : 0);
    }
    ASSERT_EQ(button.bannerAsks.size(), 1u);
    EXPECT_EQ(button.bannerAsks, key.bannerAsks);
}

INSTANTIATE_TEST_SUITE_P(Screens, HomeCornerButton,
                         ::testing::Values(CornerCase{"Treatment", &TestTreatment::createScene, false},
                                           CornerCase{"Medicine", &TestMedicine::createScene, true},
                                           CornerCase{"EarCleaning", &TestEarCleaning::createScene, false},
                                           CornerCase{"Spa", &TestSpa::createScene, false},
                                           CornerCase{"Food", &TestFood::createScene, true},
                                           CornerCase{"DressUp", &TestDressUp::createScene, false},
                                           // The game's own screens, each built its own way.
                                           CornerCase{"Scene_Treatment", &Scene_Treatment::createScene, false},
                                           CornerCase{"Scene_Medicen", &Scene_Medicen::createScene, true},
                                           CornerCase{"Scene_EarCleaning", &Scene_EarCleaning::createScene, false},
                                           CornerCase{"Scene_EarCleaning_2", &Scene_EarCleaning_2::createScene, false},
                                           CornerCase{"Scene_Spa", &Scene_Spa::createScene, false},
                                           CornerCase{"Scene_Food", &Scene_Food::createScene, true},
                                           CornerCase{"Scene_DressUp", &Scene_DressUp::createScene, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
