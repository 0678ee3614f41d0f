// The page turn checked pixel by pixel against a reference drawn another way:
// the turning screen is drawn flat on its own, and every pixel of the
// mid-turn frame must be the flat screen's pixel that the turn's geometry
// (narrowed to the standing width, lifted in proportion to x) puts there. The
// page is a full-screen picture wider than a thousand pixels, the kind SDL's
// software triangles used to mis-map, with an object on it.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/Sprite.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/TextureStore.h"
#include "sdl/RenderFixture.h"
#include "support/AllocationHook.h"

using testing_support::colorNear;
using testing_support::RenderFixture;
using testing_support::Rgba;

namespace {

constexpr int kW = 1096, kH = 640;

struct Frame {
    std::vector<Rgba> px;
    Rgba at(int x, int yDown) const { return px[static_cast<size_t>(yDown * kW + x)]; }
};

class PageTurnDraw : public RenderFixture, public ::testing::WithParamInterface<double> {
protected:
    PageTurnDraw() {
        // Blocks of 16 pixels, each its own colour: a misplaced or mis-mapped part shows at once.
        writePicture("page.png", kW, kH, [](int x, int y) {
            const int bx = x / 16, by = y / 16;
            return Rgba{static_cast<uint8_t>(bx * 37 % 256), static_cast<uint8_t>(by * 53 % 256),
                        static_cast<uint8_t>((bx + by) * 29 % 256), 255};
        });
        writePicture("puppy.png", 120, 90, [](int x, int y) {
            return Rgba{255, static_cast<uint8_t>(200 + x % 50), static_cast<uint8_t>(y * 2), 255};
        });
        solidPicture("flat.png", 8, 8, {20, 40, 200, 255});
    }

    static std::unique_ptr<engine::Scene> pageScreen() {
        auto s = std::make_unique<engine::Scene>("Page");
        s->add(engine::Sprite::create("page.png"))->setPosition({548, 320});
        s->add(engine::Sprite::create("puppy.png"))->setPosition({300, 380});
        return s;
    }
    static std::unique_ptr<engine::Scene> flatScreen() {
        auto s = std::make_unique<engine::Scene>("Flat");
        auto* fill = s->add(engine::Sprite::create("flat.png"));
        fill->setPosition({548, 320});
        fill->setScale(kW / 8.0f, kH / 8.0f);
        return s;
    }

    Frame capture() {
        draw();
        return Frame{renderer().pixels()};
    }
};

TEST_P(PageTurnDraw, EveryPixelOfTheStandingPageComesFromWhereTheTurnPutsIt) {
    const double progress = GetParam();
    show(pageScreen());
    const Frame page = capture();
    show(flatScreen());
    const Frame flat = capture();

    show(pageScreen());
    director().replaceScene(flatScreen(), engine::Transition::pageTurn(1.0, false));
    director().applyPendingChanges();
    frames(static_cast<int>(std::lround(progress * 60)));
    ASSERT_TRUE(director().isTransitioning());
    const Frame turned = capture();

    // The turn's geometry: x' = standing·x, y' = y + lift·x (design units, here one a pixel).
    const double standing = 1.0 - progress;
    const double lift = 0.06 * std::sin(std::numbers::pi * progress);
    const double edge = standing * kW;
    const double fold = 24.0 + 0.12 * kW * progress + 4;  // the paper curl drawn over the page's edge
    const double shadow = 14.0 + 50.0 * standing + 4;
    long compared = 0, wrong = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const Rgba got = turned.at(x, y);
            if (x + 0.5 > edge + shadow) {  // beyond the page and its shadow: the new screen as it is
                ++compared;
                wrong += colorNear(got, flat.at(x, y)) ? 0 : 1;
                continue;
            }
            if (x + 0.5 > edge - fold) continue;
            const double sx = (x + 0.5) / standing;
            const double sy = y + lift * sx;  // rows count down: the lifted page shows lower rows here
            if (sy > kH - 2) continue;        // below the lifted page's bottom edge
            ++compared;
            bool near = false;
            for (int dx = -1; dx <= 1 && !near; ++dx)
                for (int dy = -1; dy <= 1 && !near; ++dy) {
                    const int px = static_cast<int>(sx) + dx, py = static_cast<int>(sy) + dy;
                    if (px >= 0 && px < kW && py >= 0 && py < kH) near = colorNear(got, page.at(px, py), 6);
                }
            if (!near) ++wrong;
        }
    }
    ASSERT_GT(compared, kW * kH / 3);
    EXPECT_LT(static_cast<double>(wrong) / static_cast<double>(compared), 0.002)
        << wrong << " of " << compared << " pixels are not where the turn puts them";
}

TEST_F(PageTurnDraw, TheFramesOfATurnDrawWithoutAllocating) {
    // Every strip of a narrowing page is a scaled copy: one copied at its own size among them
    // (the last sliver, by rounding, at some points of the turn) made SDL's software renderer
    // set the page texture up afresh, allocating.
    show(pageScreen());
    draw();
    director().replaceScene(flatScreen(), engine::Transition::pageTurn(1.0, false));
    director().applyPendingChanges();
    draw();  // the page's texture and the new screen's pictures are made
    if (!testing_support::countsAllocations()) GTEST_SKIP() << "no allocation callback in this build";
    const auto& textures = renderer().drawer().textures();
    std::vector<int> allocating;
    int steady = 0;
    for (int frame = 1;; ++frame) {
        frames(1);
        if (!director().isTransitioning()) break;  // over: the old screen goes, a screen change
        const unsigned long before = testing_support::allocationsSoFar(), made = textures.uploads();
        draw();
        if (textures.uploads() != made) continue;  // a texture made (the fill, once held at its size)
        ++steady;
        if (testing_support::allocationsSoFar() != before) allocating.push_back(frame);
    }
    EXPECT_GT(steady, 50);
    EXPECT_TRUE(allocating.empty()) << allocating.size() << " frames of the turn allocate, the first "
                                    << (allocating.empty() ? 0 : allocating.front());
}

INSTANTIATE_TEST_SUITE_P(Progress, PageTurnDraw, ::testing::Values(0.25, 0.5, 0.8),
                         [](const auto& c) { return "AtPercent" + std::to_string(std::lround(c.param * 100)); });

}  // namespace
