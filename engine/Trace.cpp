/*
 * Builds each event as one JSON line in a reused writer, then hands it to the stream and the
 * observer; a changed frame number triggers the flush.
 */
#include "engine/Trace.h"

namespace engine {

void Trace::setOutput(std::ostream* out) {
    // Flushing works on out_, so pending lines must go before the stream is replaced.
    flush();
    out_ = out;
}

void Trace::flush() {
    if (unflushed_ && out_ != nullptr) out_->flush();
    unflushed_ = false;
}

void Trace::setFrame(uint64_t frame) {
    if (frame != frame_) flush();
    frame_ = frame;
}

void Trace::emit(std::string_view ev, const std::function<void(JsonWriter&)>& fields) {
    if (!enabled()) return;
    writer_.clear();
    writer_.beginObject();
    writer_.key("t").number(seconds(), 3);
    writer_.field("frame", static_cast<int64_t>(frame_));
    writer_.field("ev", ev);
    if (fields) fields(writer_);
    writer_.endObject();
    if (out_ != nullptr) {
        *out_ << writer_.str() << '\n';
        unflushed_ = true;
    }
    if (observer_) observer_(ev, writer_.str());
}

}  // namespace engine
