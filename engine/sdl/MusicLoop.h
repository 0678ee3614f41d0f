#pragma once
// Looping background music held in memory as exactly one pass of the tune, in the mixer's
// output format, and handed out round and round: no gap and no click where it starts again,
// whichever decoder made the samples (see Mp3Gapless.h).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::sdl {

class MusicLoop {
public:
    // samples: whole frames of frameBytes bytes (every channel of one sample time).
    MusicLoop(std::vector<uint8_t> samples, int frameBytes);

    // The next bytes of the endless loop.
    void fill(uint8_t* out, size_t bytes);
    void rewind() { position_ = 0; }
    int64_t frames() const { return static_cast<int64_t>(samples_.size()) / frameBytes_; }
    const std::vector<uint8_t>& samples() const { return samples_; }

private:
    std::vector<uint8_t> samples_;
    int frameBytes_;
    size_t position_ = 0;
};

}  // namespace engine::sdl
