#pragma once
// The event trace of a run, one JSON object a line: what the game played, sent,
// stored and showed, stamped with the host frame. Tests and scripts read it.
// Lines are flushed to the output once a frame (and when the stream closes, or
// when the host asks).

#include <cstdint>
#include <functional>
#include <ostream>
#include <string_view>

#include "engine/JsonWriter.h"

namespace engine {

class Trace {
public:
    // Without an output stream events are dropped (the windowed game).
    void setOutput(std::ostream* out);
    bool enabled() const { return out_ != nullptr || observer_ != nullptr; }
    // Tests watch events as they are written: (event name, whole JSON line).
    void setObserver(std::function<void(std::string_view ev, std::string_view line)> fn) { observer_ = std::move(fn); }

    // A new frame begins: the lines of the frame before reach the output now,
    // one flush a frame rather than one a line.
    void setFrame(uint64_t frame);
    uint64_t frame() const { return frame_; }
    // The lines written so far reach the output now: for events between frames when no frame
    // may follow soon (a browser tab sent to the background gets none).
    void flush();
    double seconds() const { return static_cast<double>(frame_) / 60.0; }

    // Writes {"t":…,"frame":…,"ev":ev, <fields>}.
    void emit(std::string_view ev, const std::function<void(JsonWriter&)>& fields = {});

private:
    std::ostream* out_ = nullptr;
    std::function<void(std::string_view, std::string_view)> observer_;
    uint64_t frame_ = 0;
    bool unflushed_ = false;
    JsonWriter writer_;
};

}  // namespace engine
