#pragma once
// The game's sounds through SDL_mixer: each effect plays once on a free
// channel; the background music plays on the mixer's music stream, so
// stopping all effects never stops it. Decoded sounds stay cached; a missing
// or unreadable sound is warned about once and stays silent.

#include <map>
#include <memory>
#include <string>

#include "engine/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine::sdl {

class SdlAudio final : public AudioBackend {
public:
    // Null (with the reason) when there is no audio device; the game then runs silent.
    static std::unique_ptr<SdlAudio> open(std::string& error);
    ~SdlAudio() override;

    void playEffect(const std::string& path) override;
    void stopAllEffects() override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;

    // For checks: effects sounding now, and whether music is playing.
    int effectsPlaying() const;
    bool musicPlaying() const;

private:
    SdlAudio() = default;
    Mix_Chunk* effect(const std::string& path);
    Mix_Music* music(const std::string& path);

    struct ChunkDeleter {
        void operator()(Mix_Chunk* c) const;
    };
    struct MusicDeleter {
        void operator()(Mix_Music* m) const;
    };
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> effects_;  // null: cannot be played
    struct Music {
        std::string bytes;                               // the file, read while it plays: outlives music
        std::unique_ptr<Mix_Music, MusicDeleter> music;  // null: cannot be played
    };
    std::map<std::string, Music> music_;
    int channels_ = 0;
};

}  // namespace engine::sdl
