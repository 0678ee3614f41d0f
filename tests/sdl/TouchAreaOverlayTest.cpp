// The touch-area overlay: a see-through box with a solid border over every place a touch would
// act on (menu items that take a press, areas a screen lists), nothing elsewhere, nothing for
// items that take no press, and nothing while a transition plays; the scripted runner's shots
// show it when asked.

#include <stb/stb_image.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Scene.h"
#include "engine/sdl/TouchAreaOverlay.h"
#include "host/Options.h"
#include "host/ScriptRunner.h"
#include "sdl/RenderFixture.h"

using namespace engine;
using engine::sdl::makeTouchAreaOverlay;
using engine::sdl::TouchAreaOverlay;
using testing_support::colorNear;
using testing_support::kBlack;
using testing_support::kGreen;
using testing_support::Rgba;

namespace {

// A screen whose own handler acts on a fixed area.
struct Screen final : Layer {
    void listTouchTargets(TouchTargets& out) const override { addTouchTarget(out, "door", Rect(500, 300, 50, 80)); }
};

class TouchAreaOverlayTest : public testing_support::RenderFixture {
protected:
    void SetUp() override {
        solidPicture("button.png", 100, 60, kGreen);
        auto* screen = scene().add(std::make_unique<Screen>());
        auto* menu = screen->add(Menu::create());
        menu->setPosition({0, 0});
        play_ = addItem(*menu, 200, 100);  // box (150, 70) to (250, 130)
        off_ = addItem(*menu, 800, 100);   // box (750, 70) to (850, 130)
        off_->setEnabled(false);
        frames(1);
        renderer().setOverlay([this](SDL_Renderer* r, const Director& d, int w, int h) { overlay_.draw(r, d, w, h); });
    }
    MenuItemImage* addItem(Menu& menu, float x, float y) {
        auto item = MenuItemImage::create("button.png", "", [](Node*) {});
        item->setPosition({x, y});
        return menu.addItem(std::move(item));
    }

    TouchAreaOverlay overlay_;
    MenuItemImage* play_ = nullptr;
    MenuItemImage* off_ = nullptr;
};

// What a colour looks like under the overlay's fill (magenta, alpha 48) and border (alpha 230).
Rgba under(Rgba c, int alpha) {
    auto mix = [alpha](int top, int below) {
        return static_cast<uint8_t>((top * alpha + below * (255 - alpha)) / 255);
    };
    return {mix(255, c.r), mix(0, c.g), mix(255, c.b), 255};
}

// A button that takes no press is drawn dimmed (60 % colour at 55 % opacity) over the black.
constexpr Rgba kDisabledGreen{0, 84, 0, 255};

}  // namespace

TEST_F(TouchAreaOverlayTest, BoxesEveryTargetAndNothingElse) {
    draw();
    EXPECT_EQ(overlay_.targets().size(), 2u);
    EXPECT_TRUE(colorNear(read(200, 100), under(kGreen, 48), 6)) << "inside a menu item: see-through";
    EXPECT_TRUE(colorNear(read(151, 100), under(kGreen, 230), 6)) << "a menu item's left border";
    EXPECT_TRUE(colorNear(read(200, 129), under(kGreen, 230), 6)) << "its top border";
    EXPECT_TRUE(colorNear(read(525, 340), under(kBlack, 48), 6)) << "inside the screen's own area";
    EXPECT_TRUE(colorNear(read(548, 301), under(kBlack, 230), 6)) << "the screen's area's bottom border";
    EXPECT_TRUE(colorNear(read(800, 100), kDisabledGreen)) << "an item that takes no press";
    EXPECT_TRUE(colorNear(read(751, 100), kDisabledGreen)) << "no border on it either";
    EXPECT_TRUE(colorNear(read(900, 500), kBlack)) << "away from every target";
}

TEST_F(TouchAreaOverlayTest, FollowsWhatATouchWouldHitNow) {
    play_->setEnabled(false);
    off_->setEnabled(true);
    draw();
    EXPECT_TRUE(colorNear(read(200, 100), kDisabledGreen));
    EXPECT_TRUE(colorNear(read(800, 100), under(kGreen, 48), 6));
}

TEST_F(TouchAreaOverlayTest, DrawsNothingDuringATransition) {
    director().replaceScene(std::make_unique<Scene>("Next"), Transition::fade(1.0));
    director().applyPendingChanges();
    frames(1);
    ASSERT_TRUE(director().isTransitioning());
    draw();
    EXPECT_TRUE(overlay_.targets().empty());
}

TEST_F(TouchAreaOverlayTest, ShowsInScreenshots) {
    renderer().setOverlay(makeTouchAreaOverlay());
    std::string error;
    const std::string path = resourceDir() + "/shot.png";
    ASSERT_TRUE(renderer().screenshot(director(), path, error)) << error;
    EXPECT_TRUE(colorNear(read(151, 100), under(kGreen, 230), 6));
}

// ---- in the scripted runner's shots ----------------------------------------------------------

namespace {

struct Shot {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
};

Shot shotOfTheHomeScreen(const std::string& dir, bool showTouchAreas) {
    host::Options o;
    o.resourceDir = std::string(PUPCARE_SOURCE_DIR) + "/resources";
    o.dataDir = dir;
    o.showTouchAreas = showTouchAreas;
    const std::string path = dir + (showTouchAreas ? "/with.png" : "/without.png");
    std::ostringstream trace, err;
    EXPECT_EQ(host::runScriptText("at 4.5\nshot " + path + "\n", o, trace, err), 0) << err.str();
    Shot p;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &p.w, &p.h, &channels, 4);
    if (data != nullptr) p.rgba.assign(data, data + static_cast<size_t>(p.w) * p.h * 4);
    stbi_image_free(data);
    return p;
}

}  // namespace

TEST(TouchAreasInShots, TheOverlayOnlyTintsTheTargetsMagenta) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "pupcare-areas-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    const Shot plain = shotOfTheHomeScreen(tmpl, false), boxed = shotOfTheHomeScreen(tmpl, true);
    ASSERT_EQ(plain.rgba.size(), boxed.rgba.size());
    ASSERT_FALSE(plain.rgba.empty());
    size_t changed = 0;
    for (size_t i = 0; i < plain.rgba.size(); i += 4) {
        if (std::equal(&plain.rgba[i], &plain.rgba[i + 3], &boxed.rgba[i])) continue;
        ++changed;
        // Magenta over the picture: red and blue never drop, green never rises.
        ASSERT_GE(boxed.rgba[i], plain.rgba[i]) << "pixel " << i / 4;
        ASSERT_LE(boxed.rgba[i + 1], plain.rgba[i + 1]) << "pixel " << i / 4;
        ASSERT_GE(boxed.rgba[i + 2], plain.rgba[i + 2]) << "pixel " << i / 4;
    }
    // The home screen's four buttons: some thousands of pixels, far from the whole screen.
    EXPECT_GT(changed, 4000u);
    EXPECT_LT(changed, plain.rgba.size() / 4 / 4);
    std::filesystem::remove_all(tmpl);
}
