#pragma once
// Turns the wall clock into whole frames of the game clock for the window loop.
// The game always steps in exact frames (1/60 s), as in scripted runs, so that
// anything that happens between two frames in a window happens between the same
// two frames when a recording of it is replayed headless. Wall time is gathered
// until a frame is full; a stall (a dragged window, a slow disk) gives at most a
// few frames and drops the rest, and the time spent in the background does not
// count at all.

#include <cstdint>

namespace engine::sdl {

class FrameClock {
public:
    explicit FrameClock(int framesPerSecond = 60, int mostFramesAtOnce = 4)
        : framesPerSecond_(framesPerSecond), mostFramesAtOnce_(mostFramesAtOnce) {}

    // Starts counting from now (at start-up and on return from the background).
    void reset(uint64_t nowTicks) {
        last_ = nowTicks;
        owed_ = 0;
        started_ = true;
    }
    // Whole frames due since the previous call (or reset).
    int framesDue(uint64_t nowTicks, uint64_t ticksPerSecond);

private:
    int framesPerSecond_;
    int mostFramesAtOnce_;
    uint64_t last_ = 0;
    uint64_t owed_ = 0;  // wall ticks × frames per second not yet turned into a frame
    bool started_ = false;
};

}  // namespace engine::sdl
