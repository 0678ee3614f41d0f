// SDL events to the game's single touch, back key and lifecycle.

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/sdl/FrameClock.h"
#include "engine/sdl/WindowEvents.h"

using engine::sdl::WindowEvent;
using engine::sdl::WindowEventTranslator;
using K = WindowEvent::Kind;

namespace {

// Feeds hand-made SDL events to a WindowEventTranslator, and clock readings to a FrameClock, and
// checks what comes out. The helpers zero an event and fill in the fields these tests use. Both
// classes keep state between calls: the translator remembers the window size and which pointer
// holds the touch, the clock its last reading and the part of a frame not yet given. The calls
// within a test therefore form one sequence, and reordering them changes the results.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 with y going down, where the mouse
// helpers use pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
}

// For a size change, data1 and data2 are the new width and height.
SDL_Event window(Uint8 event, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

class WindowEvents : public ::testing::Test {
protected:
    // The window is twice the design size, so mouse pixels halve on their way to design units.
    WindowEvents() : t_({1096, 640}) { t_.setWindowSize({2192, 1280}); }
    WindowEventTranslator t_;
};

TEST_F(WindowEvents, TheLeftMouseButtonIsOneTouchInDesignUnits) {
    auto down = t_.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 1096, 640));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->kind, K::TouchDown);
    EXPECT_EQ(down->point, (engine::Vec2{548, 320}));
    auto move = t_.translate(mouseMotion(200, 1180));
    ASSERT_TRUE(move);
    EXPECT_EQ(move->kind, K::TouchMove);
    // Window y goes down and design y goes up: (1280 - 1180) / 2 = 50.
    EXPECT_EQ(move->point, (engine::Vec2{100, 50}));
    auto up = t_.translate(mouseButton(SDL_MOUSEBUTTONUP, 200, 1180));
    ASSERT_TRUE(up);
    EXPECT_EQ(up->kind, K::TouchUp);
    EXPECT_FALSE(t_.translate(mouseMotion(300, 300))) << "moving without a button is no touch";
    EXPECT_FALSE(t_.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)));
}

TEST_F(WindowEvents, OnlyTheFirstFingerCountsAndMadeUpMouseEventsAreIgnored) {
    auto down = t_.translate(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    ASSERT_TRUE(down);
    // 0.5 * 1096 = 548, and a quarter down from the top is 0.75 * 640 = 480.
    EXPECT_EQ(down->point, (engine::Vec2{548, 480}));
    // SDL marks the mouse events it makes from touches with SDL_TOUCH_MOUSEID. This one is at the
    // finger's own spot, and taking it would count one tap twice.
    EXPECT_FALSE(t_.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 1096, 320, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(t_.translate(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f))) << "a second finger";
    EXPECT_FALSE(t_.translate(finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f)));
    EXPECT_FALSE(t_.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10))) << "the mouse waits for the finger";
    auto move = t_.translate(finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f));
    ASSERT_TRUE(move);
    EXPECT_EQ(move->point, (engine::Vec2{822, 320}));
    // Lifting the finger that never held the touch must not end it, or finger 7 would have no
    // release to give below.
    EXPECT_FALSE(t_.translate(finger(SDL_FINGERUP, 8, 0.2f, 0.2f)));
    auto up = t_.translate(finger(SDL_FINGERUP, 7, 0.75f, 0.5f));
    ASSERT_TRUE(up);
    EXPECT_EQ(up->kind, K::TouchUp);
    EXPECT_TRUE(t_.translate(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f))) << "free again";
}

TEST_F(WindowEvents, EscapeBackspaceAndTheAndroidBackKeyAreTheBackKeyOnRelease) {
    for (SDL_Keycode k : {SDLK_AC_BACK, SDLK_ESCAPE, SDLK_BACKSPACE}) {
        // A held key repeats its press events but is released once, so acting on release gives one
        // Back for each use of the key.
        EXPECT_FALSE(t_.translate(key(SDL_KEYDOWN, k))) << "nothing on press";
        auto e = t_.translate(key(SDL_KEYUP, k));
        ASSERT_TRUE(e);
        EXPECT_EQ(e->kind, K::Back);
    }
    EXPECT_FALSE(t_.translate(key(SDL_KEYUP, SDLK_SPACE)));
}

TEST_F(WindowEvents, MinimisingAndRestoringAndClosing) {
    // Desktop window events and the app events SDL sends on phones lead to the same Background and
    // Foreground kinds.
    EXPECT_EQ(t_.translate(window(SDL_WINDOWEVENT_MINIMIZED))->kind, K::Background);
    EXPECT_EQ(t_.translate(window(SDL_WINDOWEVENT_RESTORED))->kind, K::Foreground);
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    EXPECT_EQ(t_.translate(background)->kind, K::Background);
    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    EXPECT_EQ(t_.translate(foreground)->kind, K::Foreground);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(t_.translate(quit)->kind, K::Quit);
}

TEST_F(WindowEvents, AResizedWindowMapsTouchesByItsNewSize) {
    // A size change gives the game no event but is remembered. The new size scales the axes
    // differently: x 274 of 548 becomes 548, while y 320 of 640 stays 320.
    EXPECT_FALSE(t_.translate(window(SDL_WINDOWEVENT_SIZE_CHANGED, 548, 640)));
    auto down = t_.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 274, 320));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->point, (engine::Vec2{548, 320}));
}

// ---- the frame clock --------------------------------------------------------------------

TEST(FrameClock, GivesWholeFramesAndLosesNoFractionOfOne) {
    // Uneven steps of a millisecond clock: 16, 17, 17 ms … always add up to the frames of the
    // time gone by, 60 in a second.
    engine::sdl::FrameClock clock;
    clock.reset(1000);
    // The steps include a zero and run from 0 to 34 ms, at most three frames at once, so the limit
    // on a stall never comes into play.
    const int steps[] = {16, 17, 17, 5, 28, 0, 17, 16, 34};
    uint64_t now = 1000, elapsed = 0;
    int frames = 0;
    for (int ms : steps) {
        now += ms, elapsed += ms;
        const int due = clock.framesDue(now, 1000);
        EXPECT_GE(due, 0);
        frames += due;
        // Comparing running totals shows a fraction lost at any step: after 16 ms 0 frames, after
        // 33 ms 1, after 50 ms 3.
        EXPECT_EQ(frames, static_cast<int>(elapsed * 60 / 1000)) << "after " << elapsed << " ms";
    }
    // 7 ms is less than half a frame, so frames come only from carried remainders. In all, 7150 ms
    // make 429 frames.
    for (int i = 0; i < 1000; ++i) frames += clock.framesDue(now += 7, 1000);
    EXPECT_EQ(frames, static_cast<int>((elapsed + 7000) * 60 / 1000));
}

TEST(FrameClock, AStallGivesAtMostFourFramesAndTheRestIsDropped) {
    engine::sdl::FrameClock clock;
    clock.reset(0);
    // 5000 ms would be 300 frames. The rest is forgotten, not spread over later calls.
    EXPECT_EQ(clock.framesDue(5000, 1000), 4) << "a five-second stall";
    // 16 ms is 0.96 of a frame; the next millisecond makes it 1.02.
    EXPECT_EQ(clock.framesDue(5016, 1000), 0) << "nothing owed from the stall";
    EXPECT_EQ(clock.framesDue(5017, 1000), 1);
    // Multiplying this gap by 60 would not fit in 64 bits, so the limit has to apply before such a
    // product is formed.
    EXPECT_EQ(clock.framesDue(UINT64_MAX, 1000), 4) << "no overflow on a huge gap";
}

TEST(FrameClock, TimeAwayAndAClockGoingBackwardsGiveNoFrames) {
    engine::sdl::FrameClock clock;
    // With no earlier reading there is no gap to measure, so the first call only sets the starting
    // point.
    EXPECT_EQ(clock.framesDue(500, 1000), 0) << "not started";
    EXPECT_EQ(clock.framesDue(400, 1000), 0) << "backwards";
    // Counted from 400, the reading that went backwards: 34 ms is 2.04 frames. Had the clock kept
    // 500, this would be backwards too and give 0.
    EXPECT_EQ(clock.framesDue(434, 1000), 2);
    // Without the reset, the jump from 434 would count as a stall and give four frames at once.
    clock.reset(90000);  // back from the background
    EXPECT_EQ(clock.framesDue(90010, 1000), 0);
    // The 10 ms of the call before still count: 17 ms since the reset make one frame.
    EXPECT_EQ(clock.framesDue(90017, 1000), 1);
}

}  // namespace
