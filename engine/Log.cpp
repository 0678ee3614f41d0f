#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "engine/JsonWriter.h"
#include "engine/Trace.h"

namespace engine {

std::string Log::printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t n = c < 0x80 ? 1 : validUtf8Length(text.substr(i));
        // C1 controls (U+0080 to U+009F) steer terminals as much as ESC does.
        const bool control =
            c < 0x20 || c == 0x7f || n == 0 || (c == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0);
        if (!control) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        if (n == 0) n = 1;
        for (size_t k = 0; k < n; ++k) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(text[i + k]));
            out += buf;
        }
        i += n;
    }
    return out;
}

void Log::write(std::string_view tag, std::string_view text) {
    // Names in warnings come from files and scripts: nothing in them may steer the terminal.
    if (!quiet_) std::cerr << '[' << printable(tag) << "] " << printable(text) << '\n';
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
