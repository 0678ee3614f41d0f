// Window points to design units under the exact-fit stretch.

#include <gtest/gtest.h>

#include "engine/sdl/InputMapping.h"

using engine::Size;
using engine::Vec2;
using engine::sdl::designToWindow;
using engine::sdl::windowToDesign;

namespace {

// Unequal sides, so a mapping that swapped the two axes would not reach the expected points.
constexpr Size kDesign{1096, 640};

// Holds a window size, a point in it counted down from the top, and the design point it must give,
// counted up from the bottom. WideWindowButton: x is 200 * 1096 / 2192 = 100, y is 640 - 600 * 640
// / 640 = 40.
struct MappingCase {
    const char* name;
    Size window;
    Vec2 windowPoint, designPoint;
};

class WindowToDesign : public ::testing::TestWithParam<MappingCase> {};

TEST_P(WindowToDesign, StretchesEachAxisOnItsOwnAndFlipsY) {
    const MappingCase& c = GetParam();
    const Vec2 d = windowToDesign(c.windowPoint, c.window, kDesign);
    EXPECT_NEAR(d.x, c.designPoint.x, 1e-3);
    EXPECT_NEAR(d.y, c.designPoint.y, 1e-3);
    // The way back must undo the way there. On its own this would miss an error made alike in both
    // directions, which the fixed design points above catch.
    const Vec2 back = designToWindow(d, c.window, kDesign);
    EXPECT_NEAR(back.x, c.windowPoint.x, 1e-3);
    EXPECT_NEAR(back.y, c.windowPoint.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowToDesign,
                         ::testing::Values(MappingCase{"DesignSizeTopLeft", {1096, 640}, {0, 0}, {0, 640}},
                                           MappingCase{"DesignSizeBottomRight", {1096, 640}, {1096, 640}, {1096, 0}},
                                           MappingCase{"WideWindowCentre", {2192, 640}, {1096, 320}, {548, 320}},
                                           MappingCase{"WideWindowButton", {2192, 640}, {200, 600}, {100, 40}},
                                           MappingCase{"TallWindow", {548, 1280}, {137, 320}, {274, 480}},
                                           MappingCase{"SmallerWindow", {800, 600}, {400, 450}, {548, 160}},
                                           MappingCase{"FullHd", {1920, 1080}, {960, 0}, {548, 640}}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(InputMapping, TouchesNormalisedToTheWindowLandOnTheSamePoints) {
    // x is 0.25 * 1096 = 274, and y is flipped: (1 - 0.75) * 640 = 160.
    const Vec2 d = engine::sdl::normalizedToDesign({0.25f, 0.75f}, kDesign);
    EXPECT_FLOAT_EQ(d.x, 274);
    EXPECT_FLOAT_EQ(d.y, 160);
}

TEST(InputMapping, TheDrawingTransformIsTheInverseOfTheTouchMapping) {
    // Widens x by 1500 / 1096 and shrinks y by 500 / 640, so the two scales cannot stand in for
    // each other.
    const Size window{1500, 500};
    const engine::Affine m = engine::sdl::designToPixels(window, kDesign);
    for (Vec2 p : {Vec2{0, 0}, Vec2{548, 320}, Vec2{1000, 600}}) {
        const Vec2 shown = m.apply(p);
        const Vec2 touched = windowToDesign(shown, window, kDesign);
        EXPECT_NEAR(touched.x, p.x, 1e-3);
        EXPECT_NEAR(touched.y, p.y, 1e-3);
    }
}

// A window with no width or height leaves nothing to divide by, so the result is fixed at the
// origin.
TEST(InputMapping, AnEmptyWindowMapsToTheOrigin) { EXPECT_EQ(windowToDesign({10, 10}, {0, 0}, kDesign), (Vec2{0, 0})); }

}  // namespace
