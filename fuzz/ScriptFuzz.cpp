// Any text as a script: the parser either reports "line N: …" or gives
// commands whose numbers all lie within the bounds the script language sets.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/Script.h"

namespace {

bool within(double v, double lowest, double highest) { return std::isfinite(v) && v >= lowest && v <= highest; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const host::ScriptParse parsed = host::parseScript(text);
    if (!parsed.error.empty()) return 0;
    for (const host::Command& c : parsed.commands) {
        // Points at most one screen (1096 × 640) beyond each edge.
        for (float x : {c.x, c.x2})
            if (!within(x, -1096, 2 * 1096)) std::abort();
        for (float y : {c.y, c.y2})
            if (!within(y, -640, 2 * 640)) std::abort();
        if (!within(c.seconds, 0, host::kLongestScriptSeconds)) std::abort();
        if (c.kind == host::Command::Kind::Rub && (c.count < 0 || c.count > host::kMostRubMoves)) std::abort();
    }
    return 0;
}
