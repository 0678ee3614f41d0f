/*
 * Checks the list of places a touch would act on, gathered from a scene by collectTouchTargets.
 * Layers add areas of their own through listTouchTargets, and menu items are found by the
 * collector as well. The tests change what is enabled, shown, scaled or covered, then gather again
 * and compare names, areas and nodes. The list is a snapshot, so it has to be collected anew after
 * every change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/TouchTargets.h"
#include "support/GameHarness.h"

using namespace engine;
using testing_support::GameHarness;

namespace {

// A screen whose own handler acts on one fixed area while `armed`.
struct Screen final : Layer {
    bool armed = true;
    void listTouchTargets(TouchTargets& out) const override {
        // Adds its area only while it would react to a touch, so the list follows the layer's
        // present state and not just its layout.
        if (armed) addTouchTarget(out, "door", Rect(500, 300, 50, 80), this);
    }
};

// Adds a named item whose callback does nothing, since these tests only list items and never press
// them. The menu takes ownership; the returned pointer is for changing the item later.
MenuItemImage* addItem(Menu& menu, const char* name, float x, float y) {
    auto it = MenuItemImage::create("test_missing_normal.png", "", [](Node*) {});
    it->setContentSize({100, 60});
    it->setPosition({x, y});
    it->setName(name);
    return menu.addItem(std::move(it));
}

// Keeps the order of the list, so comparing the result also checks the order in which targets were
// found.
std::vector<std::string> names(const TouchTargets& targets) {
    std::vector<std::string> out;
    for (const auto& t : targets) out.push_back(t.name);
    return out;
}

TouchTargets targetsOf(GameHarness& game) {
    TouchTargets out;
    collectTouchTargets(*game.scene(), out);
    return out;
}

}  // namespace

TEST(TouchTargets, ListsWhatATouchWouldPressAndNothingElse) {
    GameHarness game;
    auto scene = std::make_unique<Scene>("S");
    auto* screen = scene->add(std::make_unique<Screen>());
    auto* menu = screen->add(Menu::create());
    // With the menu at the origin, an item's position is also its place in design coordinates.
    menu->setPosition({0, 0});
    auto* play = addItem(*menu, "play", 200, 100);
    auto* off = addItem(*menu, "off", 400, 100);
    auto* hidden = addItem(*menu, "hidden", 600, 100);
    auto* tiny = addItem(*menu, "tiny", 800, 100);
    off->setEnabled(false);
    hidden->setVisible(false);
    tiny->setScale(0);
    game.start(std::move(scene));
    game.runFrames(1);

    const TouchTargets targets = targetsOf(game);
    // The three items left out are each ruled out by a different cause: disabled, invisible, or
    // scaled to zero.
    EXPECT_EQ(names(targets), (std::vector<std::string>{"door", "play"}));
    // The item's area is its box in design coordinates (anchor at the centre).
    EXPECT_EQ(targets[1].area, Rect(150, 70, 100, 60));
    // The centre (200, 100) less half of 100 × 60 gives the corner (150, 70) checked above.
    EXPECT_EQ(targets[1].node, play);

    // The door and the menu are switched off by separate means, so an empty list needs both to be
    // respected.
    screen->armed = false;
    menu->setScale(0);  // a panel waiting shrunk to nothing
    EXPECT_TRUE(targetsOf(game).empty());
}

TEST(TouchTargets, AScreenPushedBeneathAnotherListsNothing) {
    GameHarness game;
    auto below = std::make_unique<Scene>("Below");
    below->add(std::make_unique<Screen>());
    game.start(std::move(below));
    game.runFrames(1);
    // Kept so that the covered scene can be asked directly later, when game.scene() returns the
    // one on top.
    Scene* beneath = game.scene();
    ASSERT_EQ(targetsOf(game).size(), 1u);

    auto above = std::make_unique<Scene>("Above");
    game.director().pushScene(std::move(above));
    game.runFrames(2);
    // Makes sure the push has taken effect; otherwise the scene asked below would still be the one
    // in front.
    ASSERT_NE(game.scene(), beneath);
    TouchTargets out;
    collectTouchTargets(*beneath, out);
    EXPECT_TRUE(out.empty());
    // The scene on top has no targets of its own, and those of the covered one must not leak into
    // its list.
    EXPECT_TRUE(targetsOf(game).empty());
}

// A panel that claims every touch (the grown-ups' check) hides what lies beneath it.
TEST(TouchTargets, ALayerThatClaimsEveryTouchHidesTheTargetsBeneathIt) {
    struct Panel final : Layer {
        bool shown = false;
        // Blocks only while shown, so the same panel can sit in the tree without hiding anything
        // until it is opened.
        bool blocksTouchesBeneath() const override { return shown; }
        void listTouchTargets(TouchTargets& out) const override {
            if (shown) addTouchTarget(out, "hold", Rect(500, 260, 100, 100), this);
        }
    };
    GameHarness game;
    auto scene = std::make_unique<Scene>("S");
    auto* screen = scene->add(std::make_unique<Screen>());
    auto* menu = screen->add(Menu::create());
    menu->setPosition({0, 0});
    addItem(*menu, "play", 200, 100);
    // Added to the same parent as the menu but at 1000, far in front of it, so both the menu and
    // the parent's own door lie beneath it.
    auto* panel = screen->add(std::make_unique<Panel>(), 1000);
    game.start(std::move(scene));
    game.runFrames(1);
    // The hidden panel is already in the tree here and takes nothing away.
    EXPECT_EQ(names(targetsOf(game)), (std::vector<std::string>{"door", "play"}));
    panel->shown = true;
    EXPECT_EQ(names(targetsOf(game)), (std::vector<std::string>{"hold"}));
    // What a caller listed before stays.
    TouchTargets out{TouchTarget{"earlier", Rect(0, 0, 1, 1), nullptr}};
    // Collecting appends to the list it is given. When the panel hides what lies beneath, only
    // targets found in this call may be dropped, not entries that were there before.
    collectTouchTargets(*game.scene(), out);
    EXPECT_EQ(names(out), (std::vector<std::string>{"earlier", "hold"}));
}
