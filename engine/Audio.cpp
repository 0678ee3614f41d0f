/*
 * Reports each play or stop call to the trace before the backend acts on it. The trace gets the
 * bare file name, while the backend gets the path under the resource directory.
 */
#include "engine/Audio.h"

#include "engine/Trace.h"

namespace engine {

AudioEngine::AudioEngine(Trace& trace, std::unique_ptr<AudioBackend> backend, std::string resourceDir)
    : trace_(trace), backend_(std::move(backend)), resourceDir_(std::move(resourceDir)) {
    // A null backend is replaced by the silent one, because the methods below call through the
    // pointer without checking it.
    if (!backend_) backend_ = std::make_unique<SilentAudio>();
}

void AudioEngine::playEffect(const std::string& file) {
    trace_.emit("sound", [&](JsonWriter& w) { w.field("file", file); });
    backend_->playEffect(resourceDir_ + "/" + file);
}

void AudioEngine::stopAllEffects() {
    trace_.emit("effects", [](JsonWriter& w) { w.field("op", "stop_all"); });
    backend_->stopAllEffects();
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    trace_.emit("music", [&](JsonWriter& w) {
        w.field("op", "play");
        w.field("file", file);
        w.field("loop", loop);
    });
    backend_->playMusic(resourceDir_ + "/" + file, loop);
}

void AudioEngine::stopBackgroundMusic() {
    trace_.emit("music", [](JsonWriter& w) { w.field("op", "stop"); });
    backend_->stopMusic();
}

}  // namespace engine
