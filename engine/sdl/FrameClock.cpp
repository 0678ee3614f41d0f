#include "engine/sdl/FrameClock.h"

#include <algorithm>

namespace engine::sdl {

int FrameClock::framesDue(uint64_t nowTicks, uint64_t ticksPerSecond) {
    if (!started_ || nowTicks < last_ || ticksPerSecond == 0) {
        reset(nowTicks);
        return 0;
    }
    // Counting in ticks × frames per second keeps it exact: no fraction of a frame is lost.
    // More than a second at once can only give the most frames anyway (and cannot overflow).
    const uint64_t elapsed = std::min(nowTicks - last_, ticksPerSecond);
    last_ = nowTicks;
    owed_ += elapsed * static_cast<uint64_t>(framesPerSecond_);
    const uint64_t due = owed_ / ticksPerSecond;
    if (due > static_cast<uint64_t>(mostFramesAtOnce_)) {
        owed_ = 0;  // fell behind: do not rush to catch up
        return mostFramesAtOnce_;
    }
    owed_ -= due * ticksPerSecond;
    return static_cast<int>(due);
}

}  // namespace engine::sdl
