#pragma once
// Turns the wall clock into frame steps for the window loop. A step never
// exceeds a few frames, so a stall (a dragged window, a slow disk) does not
// make the game jump, and after the app comes back from the background the
// time it was away does not count at all.

#include <cstdint>

namespace engine::sdl {

class FrameClock {
public:
    explicit FrameClock(double longestStep = 4.0 / 60.0) : longestStep_(longestStep) {}

    // Starts counting from now (at start-up and on return from the background).
    void reset(uint64_t nowTicks) {
        last_ = nowTicks;
        started_ = true;
    }
    // Seconds since the previous step (or reset), at most the longest step.
    double step(uint64_t nowTicks, uint64_t ticksPerSecond);

private:
    double longestStep_;
    uint64_t last_ = 0;
    bool started_ = false;
};

}  // namespace engine::sdl
