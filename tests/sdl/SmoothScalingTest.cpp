// Pictures drawn larger than their pixels (the day-1 coin at twice its size, a
// pulsing tool, the whole screen stretched to a window) are sampled smoothly:
// an edge becomes a soft ramp, not a staircase of enlarged pixels.

#include <gtest/gtest.h>

#include <set>

#include "engine/Sprite.h"
#include "sdl/RenderFixture.h"

using testing_support::colorNear;
using testing_support::kBlack;
using testing_support::kWhite;
using testing_support::RenderFixture;

namespace {

class SmoothScaling : public RenderFixture {};

TEST_F(SmoothScaling, AnEnlargedPictureBlendsBetweenItsPixels) {
    // Two pixels, black then white, drawn 40 times larger: 80 × 40 units at 260..340.
    writePicture("two_pixels.png", 2, 1, [](int x, int) { return x == 0 ? kBlack : kWhite; });
    engine::Sprite* s = scene().add(engine::Sprite::create("two_pixels.png"));
    s->setPosition({300, 300});
    s->setScale(40);
    draw();
    EXPECT_TRUE(colorNear(read(262, 300), kBlack)) << "the middle of the black pixel stays black";
    EXPECT_TRUE(colorNear(read(338, 300), kWhite));
    // Across the middle the shade climbs step by step, never back.
    std::set<int> greys;
    int previous = 0;
    for (float x = 262; x <= 338; x += 1) {
        const int shade = read(x, 300).r;
        EXPECT_GE(shade, previous) << "at x " << x;
        previous = shade;
        if (shade > 20 && shade < 235) greys.insert(shade);
    }
    EXPECT_GE(greys.size(), 20u) << "a ramp of greys between the two pixels, not a hard step";
}

}  // namespace
