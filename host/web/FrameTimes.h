#pragma once
// Times every frame of a scripted run in the browser (index.html?script=…&time-frames): each
// frame is stepped, drawn into the canvas with WebGL and waited for until the browser has
// really drawn it, so a frame's time is what it costs to show it. For the benchmark.

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace host::web {

class CanvasRenderer;

class FrameTimes {
public:
    FrameTimes();
    ~FrameTimes();

    // Called after each frame of the script: draws it and counts its time.
    void afterFrame(engine::Engine& engine);
    // One JSON object: frames, mean, median, 99th percentile and slowest frame in milliseconds,
    // the game time of the slowest, the drawing alone, the frames over 1/60 s and the five
    // slowest with their game times.
    std::string summary() const;

private:
    std::unique_ptr<CanvasRenderer> renderer_;
    std::vector<double> frameMs_;  // from the end of one frame to the end of the next
    std::vector<double> drawMs_;   // drawing and waiting for it
    std::vector<double> gameSeconds_;
    double lastEnd_ = -1;
};

}  // namespace host::web
