// How the fade and the page turn look while they play.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Sprite.h"
#include "sdl/RenderFixture.h"

using testing_support::colorNear;
using testing_support::kBlack;
using testing_support::kBlue;
using testing_support::kRed;
using testing_support::RenderFixture;
using testing_support::Rgba;

namespace {

// Draws a change from a red screen to a blue one at chosen moments and reads pixels to see which
// screen shows where. The constructor puts up the red screen; playUntil then starts the
// transition, advances it frame by frame and draws. A test may call frames again to go on from
// there, but must draw again before it reads. The fade is checked through a table of moments, the
// page turn in both directions and past its end.
class TransitionDraw : public RenderFixture {
protected:
    TransitionDraw() {
        solidPicture("red_screen.png", 8, 8, kRed);
        solidPicture("blue_screen.png", 8, 8, kBlue);
        show(screen("red_screen.png"));
    }

    static std::unique_ptr<engine::Scene> screen(const std::string& picture) {
        auto s = std::make_unique<engine::Scene>(picture);
        auto* filling = s->add(engine::Sprite::create(picture));
        // Centred here and scaled by 137 and 80, the 8 × 8 picture covers exactly 1096 × 640.
        filling->setPosition({548, 320});
        filling->setScale(1096.0f / 8, 640.0f / 8);  // the whole screen
        return s;
    }

    // Replaces the red screen by the blue one and plays the transition up to progress t.
    void playUntil(engine::Transition t, double progress) {
        director().replaceScene(screen("blue_screen.png"), t);
        // The change is applied before any frame runs, so progress is counted from the start of
        // the transition.
        director().applyPendingChanges();
        // At 60 frames a second, progress 0.25 of a 1 s transition is 15 frames. Rounding keeps a
        // product just under a whole number from losing a frame.
        frames(static_cast<int>(std::lround(progress * t.duration * 60)));
        // This leaves only playUntil when it fails; the calling test goes on. The progress given
        // must stop short of the end.
        ASSERT_TRUE(director().isTransitioning());
        draw();
    }
};

struct FadeCase {
    const char* name;
    double progress;
    Rgba seen;
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Fade : public TransitionDraw, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(Fade, GoesThroughBlack) {
    // The old screen darkens over the first half and the new one lights up over the second, so a
    // quarter of the way in, red is at half: 255 / 2, about 128.
    playUntil(engine::Transition::fade(1.0), GetParam().progress);
    EXPECT_TRUE(colorNear(read(548, 320), GetParam().seen));
    EXPECT_TRUE(colorNear(read(5, 5), GetParam().seen)) << "the whole screen fades";
}

INSTANTIATE_TEST_SUITE_P(Cases, Fade,
                         ::testing::Values(FadeCase{"OldScreenHalfDark", 0.25, {128, 0, 0, 255}},
                                           FadeCase{"BlackHalfWay", 0.5, kBlack},
                                           FadeCase{"NewScreenHalfLit", 0.75, {0, 0, 128, 255}}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(TransitionDraw, PageTurnForwardFoldsTheOldScreenAwayOverTheNewOne) {
    playUntil(engine::Transition::pageTurn(1.0, false), 0.5);
    // Half of the old page still stands, from the left edge; the new screen shows beyond it.
    EXPECT_TRUE(colorNear(read(100, 320), kRed));
    EXPECT_TRUE(colorNear(read(900, 320), kBlue));
    EXPECT_TRUE(colorNear(read(1090, 10), kBlue));
    frames(15);  // 0.75: a quarter left
    draw();
    EXPECT_TRUE(colorNear(read(100, 320), kRed));
    // A quarter of 1096 is 274. Point 500 was within the old page's half, up to 548, and is now
    // beyond its edge.
    EXPECT_TRUE(colorNear(read(500, 320), kBlue));
}

TEST_F(TransitionDraw, PageTurnBackwardsBringsTheNewScreenIn) {
    playUntil(engine::Transition::pageTurn(1.0, true), 0.25);
    // At 0.25 the new page reaches from the left edge to about 274, so 100 is on it and 700 is
    // not.
    EXPECT_TRUE(colorNear(read(100, 320), kBlue)) << "the new page has come a quarter of the way";
    EXPECT_TRUE(colorNear(read(700, 320), kRed));
}

TEST_F(TransitionDraw, AfterTheTransitionOnlyTheNewScreenShows) {
    playUntil(engine::Transition::pageTurn(1.0, false), 0.5);
    // 30 frames already played and 31 more make 61, one past the 60 of a 1 s transition.
    frames(31);
    EXPECT_FALSE(director().isTransitioning());
    EXPECT_TRUE(colorNear(drawAndRead(100, 320), kBlue));
}

}  // namespace
