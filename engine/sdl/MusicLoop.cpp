/*
 * Copies a sample buffer out endlessly, keeping the read position between fills.
 */
#include "engine/sdl/MusicLoop.h"

#include <algorithm>
#include <cstring>

namespace engine::sdl {

MusicLoop::MusicLoop(std::vector<uint8_t> samples, int frameBytes)
    : samples_(std::move(samples)), frameBytes_(std::max(frameBytes, 1)) {}

void MusicLoop::fill(uint8_t* out, size_t bytes) {
    // With no samples, n would stay 0 and the loop below would never end.
    if (samples_.empty()) {
        std::memset(out, 0, bytes);
        return;
    }
    while (bytes > 0) {
        // With 10 bytes held and position 8, a request for 5 copies 2, wraps, then copies 3.
        const size_t n = std::min(bytes, samples_.size() - position_);
        std::memcpy(out, samples_.data() + position_, n);
        out += n;
        bytes -= n;
        position_ += n;
        if (position_ == samples_.size()) position_ = 0;
    }
}

}  // namespace engine::sdl
