#pragma once
// What the play-through measures of every frame, and the figures made of them.

#include <cstdint>
#include <string>
#include <vector>

namespace playthrough {

struct FrameRecord {
    uint64_t frame = 0;
    std::string screen;   // the running screen after the frame
    double updateMs = 0;  // input and the game's step, from the end of the last draw
    double drawMs = 0;    // the software renderer drawing the frame
    uint64_t updateAllocations = 0, drawAllocations = 0;
    size_t decodedBytes = 0, textureBytes = 0;  // pictures held after the frame
    bool writesStore = false;                   // a stored value was set
    bool makesScreen = false;                   // a screen was created, replaced, pushed or popped
    bool steadyUpdate = false;                  // nothing happened: no event, node or action started
    bool steadyDraw = false;                    // nothing new to draw: no screen came or went, no picture or text made
    std::string firstFrameOf;                   // the screen this frame shows for the first time, if any
};

struct Percentiles {
    double p50 = 0, p99 = 0, max = 0;
    size_t count = 0;
};
Percentiles percentiles(std::vector<double> values);

// Prints the summary table of a whole run.
void printSummary(const std::vector<FrameRecord>& frames, long peakRssKb, std::ostream& out);

}  // namespace playthrough
