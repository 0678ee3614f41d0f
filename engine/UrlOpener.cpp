/*
 * Traces a request before the backend acts on it; a null backend passed to the constructor is
 * replaced by NoUrlBackend.
 */
#include "engine/UrlOpener.h"

#include "engine/Trace.h"

namespace engine {

UrlOpener::UrlOpener(Trace& trace, std::unique_ptr<UrlBackend> backend) : trace_(trace), backend_(std::move(backend)) {
    if (!backend_) backend_ = std::make_unique<NoUrlBackend>();
}

void UrlOpener::open(const std::string& url) {
    trace_.emit("url", [&](JsonWriter& w) { w.field("url", url); });
    backend_->open(url);
}

}  // namespace engine
