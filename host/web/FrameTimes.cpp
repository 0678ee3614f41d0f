/*
 * Draws and times the frames of a scripted run and sums the figures up as JSON. afterFrame makes
 * its renderer on the first call and appends to three vectors together, so one index means the
 * same frame in all of them. summary relies on that to look up the game time of a slow frame.
 */
#include "host/web/FrameTimes.h"

#include <emscripten.h>

#include <algorithm>
#include <numeric>
#include <sstream>

#include "engine/Engine.h"
#include "host/web/CanvasRenderer.h"

namespace host::web {

namespace {

// Takes its own copy because nth_element reorders it, which would break the shared index. The
// position is rounded down: for four values and p = 0.5 it is 1.5, so 1, the second smallest.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    const auto at = v.begin() + static_cast<long>(p * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), at, v.end());
    return *at;
}

}  // namespace

FrameTimes::FrameTimes() {
    // A long demo has a few thousand frames: no growing while timing.
    frameMs_.reserve(16384);
    drawMs_.reserve(16384);
    gameSeconds_.reserve(16384);
}

FrameTimes::~FrameTimes() = default;

void FrameTimes::afterFrame(engine::Engine& engine) {
    if (!renderer_) {
        std::string error;
        renderer_ = CanvasRenderer::create(engine, error);
        if (!renderer_) return;
    }
    const double drawStart = emscripten_get_now();
    renderer_->render(engine.director());
    renderer_->waitUntilDrawn();
    const double end = emscripten_get_now();
    // The first drawn frame has no earlier end to measure from and only sets lastEnd_, so ten
    // drawn frames give nine entries.
    if (lastEnd_ >= 0) {
        frameMs_.push_back(end - lastEnd_);
        drawMs_.push_back(end - drawStart);
        gameSeconds_.push_back(engine.trace().seconds());
    }
    lastEnd_ = end;
}

std::string FrameTimes::summary() const {
    std::ostringstream out;
    // Without this return the mean would divide by zero and the iterators of the empty vectors
    // would be dereferenced.
    if (frameMs_.empty()) return "{\"frames\":0}";
    const auto slowest = std::max_element(frameMs_.begin(), frameMs_.end());
    const double mean = std::accumulate(frameMs_.begin(), frameMs_.end(), 0.0) / static_cast<double>(frameMs_.size());
    out << "{\"frames\":" << frameMs_.size() << ",\"meanMs\":" << mean << ",\"medianMs\":" << percentile(frameMs_, 0.5)
        << ",\"p99Ms\":" << percentile(frameMs_, 0.99) << ",\"maxMs\":" << *slowest
        << ",\"slowestAtSeconds\":" << gameSeconds_[static_cast<size_t>(slowest - frameMs_.begin())]
        << ",\"drawMedianMs\":" << percentile(drawMs_, 0.5)
        << ",\"drawMaxMs\":" << *std::max_element(drawMs_.begin(), drawMs_.end());
    // How many frames missed 60 fps, and when the five slowest came (game seconds, ms).
    const long over = std::count_if(frameMs_.begin(), frameMs_.end(), [](double ms) { return ms > 1000.0 / 60; });
    // Indices are sorted, not the times, so that each can still fetch its game time.
    std::vector<size_t> order(frameMs_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const size_t shown = std::min<size_t>(5, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<long>(shown), order.end(),
                      [this](size_t a, size_t b) { return frameMs_[a] > frameMs_[b]; });
    out << ",\"over60fps\":" << over << ",\"slowest\":[";
    for (size_t i = 0; i < shown; ++i)
        out << (i ? "," : "") << "[" << gameSeconds_[order[i]] << "," << frameMs_[order[i]] << "]";
    out << "]}";
    return out.str();
}

}  // namespace host::web
