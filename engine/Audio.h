#pragma once
// The simple audio engine the game plays through: effects once each, one
// background music. The front records every call in the trace and hands it to
// a backend (SDL_mixer in the window, silence under test).

#include <memory>
#include <string>

namespace engine {

class Trace;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playEffect(const std::string& path) = 0;
    virtual void stopAllEffects() = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;  // the music data stays loaded
};

// Plays nothing: a sound "finishes" at once.
class SilentAudio final : public AudioBackend {
public:
    void playEffect(const std::string&) override {}
    void stopAllEffects() override {}
    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
};

class AudioEngine {
public:
    AudioEngine(Trace& trace, std::unique_ptr<AudioBackend> backend, std::string resourceDir);
    void setBackend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }

    // Once, no loop, pitch 1, pan 0, gain 1.
    void playEffect(const std::string& file);
    void stopAllEffects();  // effects only, never the music
    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();

private:
    Trace& trace_;
    std::unique_ptr<AudioBackend> backend_;
    std::string resourceDir_;
};

}  // namespace engine
