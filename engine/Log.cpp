#include "engine/Log.h"

#include <algorithm>
#include <iostream>

#include "engine/Trace.h"

namespace engine {

void Log::write(std::string_view tag, std::string_view text) {
    if (!quiet_) std::cerr << '[' << tag << "] " << text << '\n';
    trace_.emit("log", [&](JsonWriter& w) {
        w.field("tag", tag);
        w.field("text", text);
    });
}

void Log::warnOnce(std::string_view file, std::string_view text) {
    if (std::find(warnedFiles_.begin(), warnedFiles_.end(), file) != warnedFiles_.end()) return;
    warnedFiles_.emplace_back(file);
    warn(text);
}

}  // namespace engine
