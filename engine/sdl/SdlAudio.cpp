#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <optional>

#include "engine/FileRead.h"
#include "engine/sdl/Mp3Gapless.h"
#include "engine/sdl/Warnings.h"

namespace engine::sdl {

namespace {
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 64;  // plenty for overlapping effects; past that an effect is skipped
// The game's effects are a few kilobytes of MP3 and are decoded whole; its
// music is streamed. Caps well above both keep a damaged file from taking the
// game's memory.
constexpr size_t kMostEffectFileBytes = 1u << 20;
constexpr size_t kMostMusicFileBytes = 16u << 20;
// Decoded, a second of sound is 176 KB, so a 1 MB file of a thousand seconds
// would take 176 MB; the game's longest effect lasts under 5 s.
constexpr double kLongestEffectSeconds = 60;

// The sound's length in seconds, read without decoding it (negative when unknown).
double durationOf(const std::string& bytes) {
    Mix_Music* probe = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (probe == nullptr) return -1;
    const double seconds = Mix_MusicDuration(probe);
    Mix_FreeMusic(probe);
    return seconds;
}

// Looping music longer than this once decoded (about six minutes of 44.1 kHz stereo) streams.
constexpr size_t kMostLoopBytes = 64u << 20;

// The whole file, or a warning and nothing.
std::optional<std::string> readSound(const char* kind, const std::string& path, size_t most) {
    FileRead file = readRegularFile(path, most);
    if (file.ok()) return std::move(file.data);
    warnOnce(path, std::string(kind) + " " + path + " cannot be played (" + file.reason + "); it stays silent");
    return std::nullopt;
}
}  // namespace

void SdlAudio::ChunkDeleter::operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
void SdlAudio::MusicDeleter::operator()(Mix_Music* m) const { Mix_FreeMusic(m); }

std::unique_ptr<SdlAudio> SdlAudio::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("no audio device: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudio> audio(new SdlAudio());
    audio->channels_ = Mix_AllocateChannels(kFirstChannels);
    return audio;
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltMusic();
    effects_.clear();
    music_.clear();
    loops_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::effect(const std::string& path) {
    auto it = effects_.find(path);
    if (it != effects_.end()) return it->second.get();
    Mix_Chunk* chunk = nullptr;
    if (std::optional<std::string> bytes = readSound("sound", path, kMostEffectFileBytes)) {
        const double seconds = durationOf(*bytes);
        if (seconds > kLongestEffectSeconds) {
            warnOnce(path, "sound " + path + " cannot be played (it lasts " + std::to_string(std::lround(seconds)) +
                               " s, longer than the " + std::to_string(std::lround(kLongestEffectSeconds)) +
                               " s an effect may last); it stays silent");
        } else {
            // Decoded whole here, so the file's bytes are not needed afterwards.
            chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
            if (chunk == nullptr)
                warnOnce(path, "sound " + path + " cannot be played (" + Mix_GetError() + "); it stays silent");
        }
    }
    return effects_.emplace(path, chunk).first->second.get();
}

Mix_Music* SdlAudio::music(const std::string& path) {
    auto it = music_.find(path);
    if (it != music_.end()) return it->second.music.get();
    Music& entry = music_[path];
    if (std::optional<std::string> bytes = readSound("music", path, kMostMusicFileBytes)) {
        // Music is decoded while it plays: its bytes live as long as it does.
        entry.bytes = std::move(*bytes);
        entry.music.reset(
            Mix_LoadMUS_RW(SDL_RWFromConstMem(entry.bytes.data(), static_cast<int>(entry.bytes.size())), 1));
        if (!entry.music) {
            warnOnce(path, "music " + path + " cannot be played (" + Mix_GetError() + "); it stays silent");
            entry.bytes.clear();
        }
    }
    return entry.music.get();
}

// One pass of an MP3 tune, decoded at the mixer's format and cut to the tune itself; null
// (and the music streams) for other files, or when the decoded length is not understood.
MusicLoop* SdlAudio::loop(const std::string& path) {
    auto it = loops_.find(path);
    if (it != loops_.end()) return it->second.get();
    std::unique_ptr<MusicLoop> made;
    const FileRead file = readRegularFile(path, kMostMusicFileBytes);  // a refusal is told when it streams
    const std::optional<Mp3Gapless> tag = file.ok() ? readMp3Gapless(file.data) : std::nullopt;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    const int frameBytes =
        tag && Mix_QuerySpec(&rate, &format, &channels) != 0 ? SDL_AUDIO_BITSIZE(format) / 8 * channels : 0;
    // Only what fits once decoded is decoded: its length is read first.
    const double seconds = frameBytes > 0 ? durationOf(file.data) : -1;
    if (seconds > 0 && seconds * rate * frameBytes <= static_cast<double>(kMostLoopBytes)) {
        // Decoded whole here, so the file's bytes are not needed afterwards.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data.data(), static_cast<int>(file.data.size())), 1);
        if (chunk != nullptr) {
            if (auto tune = findTune(*tag, chunk->alen / frameBytes, rate)) {
                const auto* first = chunk->abuf + tune->first * frameBytes;
                made = std::make_unique<MusicLoop>(std::vector<uint8_t>(first, first + tune->count * frameBytes),
                                                   frameBytes);
            }
            Mix_FreeChunk(chunk);
        }
    }
    return loops_.emplace(path, std::move(made)).first->second.get();
}

void SdlAudio::mixLoop(void* loop, uint8_t* stream, int bytes) {
    static_cast<MusicLoop*>(loop)->fill(stream, static_cast<size_t>(bytes));
}

void SdlAudio::playEffect(const std::string& path) {
    Mix_Chunk* chunk = effect(path);
    if (chunk == nullptr) return;
    if (Mix_PlayChannel(-1, chunk, 0) >= 0) return;
    // Every channel busy: open a few more rather than drop the sound.
    if (channels_ >= kMostChannels) return;
    channels_ = Mix_AllocateChannels(channels_ + 8);
    Mix_PlayChannel(-1, chunk, 0);
}

void SdlAudio::stopAllEffects() { Mix_HaltChannel(-1); }  // channels only: the music stream plays on

void SdlAudio::playMusic(const std::string& path, bool loop) {
    stopMusic();
    if (MusicLoop* tune = loop ? this->loop(path) : nullptr) {
        tune->rewind();
        looping_ = tune;
        Mix_HookMusic(&SdlAudio::mixLoop, tune);
        return;
    }
    Mix_Music* m = music(path);
    if (m != nullptr) Mix_PlayMusic(m, loop ? -1 : 1);
}

void SdlAudio::stopMusic() {
    if (looping_ != nullptr) {
        Mix_HookMusic(nullptr, nullptr);  // returns once the mixer has let go of the loop
        looping_ = nullptr;
    }
    Mix_HaltMusic();
}

int SdlAudio::effectsPlaying() const { return Mix_Playing(-1); }

bool SdlAudio::musicPlaying() const { return looping_ != nullptr || Mix_PlayingMusic() != 0; }

}  // namespace engine::sdl
