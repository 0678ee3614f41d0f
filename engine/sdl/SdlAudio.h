#pragma once
// The game's sounds through SDL_mixer: each effect plays once on a free
// channel; the background music plays on the mixer's music stream, so
// stopping all effects never stops it. Looping MP3 music is decoded once into
// exactly one pass of the tune and looped from memory (MusicLoop.h), so it
// loops without a gap whichever MP3 decoder the mixer has. Decoded sounds stay cached; a missing
// or unreadable sound is warned about once and stays silent.

#include <map>
#include <memory>
#include <string>

#include "engine/Audio.h"
#include "engine/sdl/MusicLoop.h"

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
    // The loop the music plays from memory now (null when it streams), for checks.
    const MusicLoop* musicLoop() const { return looping_; }

private:
    SdlAudio() = default;
    Mix_Chunk* effect(const std::string& path);
    Mix_Music* music(const std::string& path);
    MusicLoop* loop(const std::string& path);
    static void mixLoop(void* loop, uint8_t* stream, int bytes);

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
    std::map<std::string, std::unique_ptr<MusicLoop>> loops_;  // null: streamed instead
    MusicLoop* looping_ = nullptr;                             // the loop the mixer plays now
    int channels_ = 0;
};

}  // namespace engine::sdl
