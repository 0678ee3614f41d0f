/*
 * Checks who hears a touch, in what order, and when a menu item fires. Recorder layers write the
 * calls they get into a shared log, and items made by the helper count their callbacks. Each test
 * builds a scene, hands it to GameHarness and then sends touches at screen points. The scene owns
 * its nodes after that, so the raw pointers kept from add are good only while those nodes stay in
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "support/GameHarness.h"

using namespace engine;
using testing_support::GameHarness;

namespace {

// A layer that logs the touch calls it receives. Claiming and swallowing are separate: claim is
// what onTouchBegan returns, while swallow is given to enableTouch when the layer is built. The
// log is not owned and must outlive the scene.
struct Recorder final : Layer {
    std::vector<std::string>* log;
    std::string name;
    bool claim;
    Recorder(std::vector<std::string>* l, std::string n, bool c, bool swallow) : log(l), name(std::move(n)), claim(c) {
        enableTouch(swallow);
    }
    bool onTouchBegan(const Touch&) override {
        log->push_back(name + ":began");
        return claim;
    }
    void onTouchMoved(const Touch&) override { log->push_back(name + ":moved"); }
    void onTouchEnded(const Touch&) override { log->push_back(name + ":ended"); }
};

// The picture's size does not matter: items get an explicit size.
std::unique_ptr<MenuItemImage> item(int* fired, float x, float y) {
    // Keeps the pointer to the caller's counter, so that counter has to stay alive as long as the
    // item can be touched.
    auto it = MenuItemImage::create("test_missing_normal.png", "test_missing_pressed.png", [fired](Node*) { ++*fired; });
    it->setContentSize({100, 100});
    it->setPosition({x, y});
    return it;
}

}  // namespace

struct DispatchCase {
    const char* name;
    // Whether the front layer claims the touch, and whether it swallows what it claims; the back
    // layer is the same in each case.
    bool frontClaims, frontSwallows;
    std::vector<std::string> expected;
};

class TouchOrder : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(TouchOrder, FrontMostListenerFirstAndSwallowingHidesTheRest) {
    const DispatchCase c = GetParam();
    GameHarness game;
    std::vector<std::string> log;
    auto scene = std::make_unique<Scene>("S");
    // The back layer claims but does not swallow, so its lines in the log depend on the front
    // layer alone.
    Node* back = scene->add(std::make_unique<Recorder>(&log, "back", true, false), 1);
    // Higher z is drawn later, so it is in front.
    scene->add(std::make_unique<Recorder>(&log, "front", c.frontClaims, c.frontSwallows), 5);
    (void)back;
    game.start(std::move(scene));
    game.touchDown(10, 10);
    game.touchMove(12, 10);
    game.touchUp(12, 10);
    EXPECT_EQ(log, c.expected);
}

// Swallowing counts only together with a claim. In NoClaim the front layer is set to swallow but
// returns false, so the touch goes on to the back layer, and the front one hears nothing after
// began.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchOrder,
    ::testing::Values(
        DispatchCase{"SwallowingClaim", true, true, {"front:began", "front:moved", "front:ended"}},
        DispatchCase{"SharedClaim", true, false,
                     {"front:began", "back:began", "front:moved", "back:moved", "front:ended", "back:ended"}},
        DispatchCase{"NoClaim", false, true, {"front:began", "back:began", "back:moved", "back:ended"}}),
    [](const auto& p) { return std::string(p.param.name); });

// A child is drawn above its parent from z 0 up, so it hears a touch first;
// below z 0 it is drawn, and hears, after its parent. Both swallow, so only
// the first one hears anything.
struct ChildZCase {
    const char* name;
    int childZ;
    const char* first;  // the one that hears the touch
};
// Lets gtest print a failing case by name instead of as raw bytes. It is found through the
// argument's type, so it has to sit in the same namespace as ChildZCase.
void PrintTo(const ChildZCase& c, std::ostream* os) { *os << c.name; }

class ChildTouchOrder : public ::testing::TestWithParam<ChildZCase> {};

TEST_P(ChildTouchOrder, TheOneDrawnOnTopTakesTheTouch) {
    const ChildZCase c = GetParam();
    GameHarness game;
    std::vector<std::string> log;
    auto scene = std::make_unique<Scene>("S");
    auto* parent = scene->add(std::make_unique<Recorder>(&log, "parent", true, true));
    // Parent and child both claim and swallow, so the log holds one name, that of whichever is
    // asked first.
    parent->add(std::make_unique<Recorder>(&log, "child", true, true), c.childZ);
    game.start(std::move(scene));
    game.touchDown(10, 10);
    game.touchUp(10, 10);
    const std::string who = c.first;
    EXPECT_EQ(log, (std::vector<std::string>{who + ":began", who + ":ended"})) << "child at z " << c.childZ;
}

INSTANTIATE_TEST_SUITE_P(Z, ChildTouchOrder,
                         ::testing::Values(ChildZCase{"BelowZero", -1, "parent"}, ChildZCase{"AtZero", 0, "child"},
                                           ChildZCase{"AboveZero", 1, "child"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(MenuTouches, AMenuChildSeesTheTouchBeforeItsLayerAndSwallowsIt) {
    GameHarness game;
    std::vector<std::string> log;
    int fired = 0;
    auto scene = std::make_unique<Scene>("S");
    auto* layer = scene->add(std::make_unique<Recorder>(&log, "layer", true, true));
    // The menu is the layer's child at z 10, so it is drawn over the layer and is asked first.
    auto* menu = layer->add(Menu::create(item(&fired, 300, 300)), 10);
    (void)menu;
    game.start(std::move(scene));
    game.tap(300, 300);
    EXPECT_EQ(fired, 1);
    // The layer would have claimed this touch too, so an empty log shows that the menu swallowed
    // it.
    EXPECT_TRUE(log.empty());
    game.tap(600, 600);  // off the item: the layer gets it
    EXPECT_EQ(log.front(), "layer:began");
}

TEST(MenuTouches, AnItemFiresOnlyWhenReleasedOnIt) {
    GameHarness game;
    int fired = 0;
    auto scene = std::make_unique<Scene>("S");
    // Both items share one counter, so a wrong callback from either would show.
    Menu* menu = scene->add(Menu::create(item(&fired, 300, 300), item(&fired, 700, 300)));
    auto* first = dynamic_cast<MenuItemImage*>(menu->children().front().get());
    game.start(std::move(scene));

    game.touchDown(300, 300);
    EXPECT_TRUE(first->isSelected());
    EXPECT_EQ(first->image(), "test_missing_pressed.png");
    // A point between the two items: leaving the item clears its pressed look while the touch is
    // still down.
    game.touchMove(500, 300);
    EXPECT_FALSE(first->isSelected());
    // The touch began on the first item, so the second does not take it over even though the
    // finger lifts there.
    game.touchUp(700, 300);  // released on the other item: neither fires
    EXPECT_EQ(fired, 0);

    game.touchDown(300, 300);
    game.touchMove(500, 300);
    // Coming back before the release selects the item again, so letting go at 310 counts as a
    // press.
    game.touchMove(310, 300);  // back onto it
    game.touchUp(310, 300);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(first->image(), "test_missing_normal.png");
}

struct BlockedCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the cases capture nothing. It gets
    // both item and menu, so a case can block either one.
    void (*block)(MenuItemImage&, Menu&);
};

class BlockedItems : public ::testing::TestWithParam<BlockedCase> {};

TEST_P(BlockedItems, TakeNoTouch) {
    GameHarness game;
    int fired = 0;
    auto scene = std::make_unique<Scene>("S");
    Menu* menu = scene->add(Menu::create(item(&fired, 300, 300)));
    auto* it = dynamic_cast<MenuItemImage*>(menu->children().front().get());
    // Applied before the scene starts, so the tap meets the item already blocked.
    GetParam().block(*it, *menu);
    game.start(std::move(scene));
    game.tap(300, 300);
    EXPECT_EQ(fired, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlockedItems,
    ::testing::Values(BlockedCase{"Invisible", [](MenuItemImage& i, Menu&) { i.setVisible(false); }},
                      BlockedCase{"Disabled", [](MenuItemImage& i, Menu&) { i.setEnabled(false); }},
                      BlockedCase{"ScaledToZero", [](MenuItemImage& i, Menu&) { i.setScale(0); }},
                      BlockedCase{"HiddenMenu", [](MenuItemImage&, Menu& m) { m.setVisible(false); }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(MenuTouches, ACallbackMayRemoveItsOwnMenu) {
    GameHarness game;
    auto scene = std::make_unique<Scene>("S");
    // Created empty because the item's callback needs the menu's pointer, which exists only after
    // this line.
    Menu* menu = scene->add(Menu::create());
    int fired = 0;
    auto it = item(&fired, 300, 300);
    // Replaces the counting callback that the helper installed, so fired is raised here instead.
    it->setCallback([&](Node*) {
        ++fired;
        // Runs while the menu is still handling the touch, so the dispatch has to cope with the
        // menu leaving the scene under it.
        menu->removeFromParent();
    });
    menu->addItem(std::move(it));
    game.start(std::move(scene));
    game.tap(300, 300);
    // The menu is gone by now, so the same point reaches nothing and the count stays at 1.
    game.tap(300, 300);
    EXPECT_EQ(fired, 1);
}

TEST(MenuTouches, AMenuInsideAPanelAtScaleZeroTakesNoTouch) {
    GameHarness game;
    int fired = 0;
    auto scene = std::make_unique<Scene>("S");
    Node* panel = scene->add(std::make_unique<Node>());
    panel->setContentSize({650, 560});
    panel->setAnchorPoint({0.5f, 0.5f});
    panel->setPosition({548, 320});
    // Scale 0 shrinks the panel and the menu in it to a single point, and a screen point cannot be
    // mapped back through that scale.
    panel->setScale(0);
    panel->add(Menu::create(item(&fired, 193, 280)));
    game.start(std::move(scene));
    game.tap(193, 280);  // the item's point in the panel, read as a screen point
    game.tap(548, 320);  // the point the whole panel shrank to
    EXPECT_EQ(fired, 0);
    // The panel is centred on (548, 320), so its corner is at 548 - 325 = 223 and 320 - 280 = 40;
    // adding (193, 280) gives (416, 320).
    panel->setScale(1);  // shown: the item sits at panel (193, 280) = screen (416, 320)
    game.tap(416, 320);
    EXPECT_EQ(fired, 1);
}
