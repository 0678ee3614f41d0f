#include "engine/sdl/FrameClock.h"

#include <algorithm>

namespace engine::sdl {

double FrameClock::step(uint64_t nowTicks, uint64_t ticksPerSecond) {
    if (!started_ || nowTicks < last_ || ticksPerSecond == 0) {
        reset(nowTicks);
        return 0;
    }
    const double seconds = static_cast<double>(nowTicks - last_) / static_cast<double>(ticksPerSecond);
    last_ = nowTicks;
    return std::min(seconds, longestStep_);
}

}  // namespace engine::sdl
