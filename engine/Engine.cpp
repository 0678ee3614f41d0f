/*
 * Builds the services and makes the newest Engine the current one, which nodes and the short
 * accessors reach through a file-wide pointer. Each engine remembers the one before it, so nested
 * engines must be destroyed in reverse order.
 */
#include "engine/Engine.h"

#include <cassert>

namespace engine {

namespace {
Engine* currentEngine = nullptr;
}

// Ten characters at size 20 give 110 by 24. The length is in bytes, so a two-byte UTF-8 character
// counts twice.
Size estimateTextSize(const std::string& text, float fontSize) {
    return {0.55f * fontSize * static_cast<float>(text.size()), 1.2f * fontSize};
}

Engine::Engine(EngineConfig config)
    : previous_(currentEngine),
      resourceDir_(config.resourceDir),
      log_(trace_),
      store_(trace_, log_),
      textures_(log_, config.resourceDir, config.pictureLoading),
      audio_(trace_, std::move(config.audio), config.resourceDir),
      ads_(trace_, config.ads ? std::move(config.ads)
                              : std::make_unique<DesktopAds>([this] { return director_.time(); })),
      urls_(trace_, std::move(config.urls)),
      textMeasure_(std::move(config.textMeasure)),
      director_(actions_, events_, trace_) {
    currentEngine = this;
    log_.setQuiet(config.quietLog);
    trace_.setOutput(config.traceOutput);
    if (!config.dataDir.empty()) store_.open(config.dataDir, std::move(config.settingsSaving));
}

Engine::~Engine() {
    store_.flush();  // quitting: everything set so far is on disk before the program ends
    // Hands the role back to the enclosing engine, or to none.
    currentEngine = previous_;
}

Engine& Engine::current() {
    assert(currentEngine != nullptr && "an Engine must exist before nodes are made");
    return *currentEngine;
}

bool Engine::exists() { return currentEngine != nullptr; }

}  // namespace engine
