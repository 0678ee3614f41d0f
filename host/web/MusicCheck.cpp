/*
 * Sets three lengths of one tune side by side (the mixer's full decode, the tag's own figure, the
 * pass the game loops) and compares the jump at the loop point with the tune's ordinary steps. The
 * audio is opened first because the rate and format queried from the mixer enter the later
 * figures. A length or step that could not be worked out stays -1, and the result is still 0.
 */
#include "host/web/MusicCheck.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/FileRead.h"
#include "engine/sdl/Mp3Gapless.h"
#include "engine/sdl/SdlAudio.h"

namespace host::web {

int checkMusicLoop(const std::string& path, std::ostream& out) {
    std::string error;
    auto audio = engine::sdl::SdlAudio::open(error);
    if (!audio) {
        out << "music-check {\"error\":\"" << error << "\"}\n";
        return 1;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    // Bytes for one sample of every channel: 16-bit stereo gives 16 / 8 * 2 = 4.
    const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;

    // What the mixer's own decoder makes of the whole file.
    Mix_Chunk* decoded = Mix_LoadWAV(path.c_str());
    const long long decodedSamples = decoded != nullptr && frameBytes > 0 ? decoded->alen / frameBytes : -1;
    if (decoded != nullptr) Mix_FreeChunk(decoded);
    const engine::FileRead file = engine::readRegularFile(path, 16u << 20);
    const auto tag = file.ok() ? engine::sdl::readMp3Gapless(file.data) : std::nullopt;
    // Converted to the mixer's rate to compare with the other lengths: 441000 samples tagged at
    // 44100 Hz become 480000 at 48000 Hz.
    const long long tuneSamples = tag ? tag->tuneSamples() * rate / tag->sampleRate : -1;

    const double before = emscripten_get_now();
    audio->playMusic(path, true);  // decodes the tune and cuts it to one pass: the game's first music
    const double loopMs = emscripten_get_now() - before;
    const engine::sdl::MusicLoop* loop = audio->musicLoop();
    long long passSamples = -1;
    int seamStep = -1, highStep = -1;
    // The samples are read as 16-bit integers below, so another format is left out. More than two
    // frames guarantee that steps is not empty.
    if (loop != nullptr && format == AUDIO_S16SYS && loop->frames() > 2) {
        // The left channel of one pass; the step from its last sample to its first is the seam.
        const auto* samples = reinterpret_cast<const int16_t*>(loop->samples().data());
        const size_t n = static_cast<size_t>(loop->frames());
        std::vector<int> steps;
        steps.reserve(n);
        for (size_t t = 0; t + 1 < n; ++t)
            steps.push_back(std::abs(samples[(t + 1) * channels] - samples[t * channels]));
        seamStep = std::abs(samples[0] - samples[(n - 1) * channels]);
        // The index stays below the size: 10000 steps give 9990, and 500 give 499, the largest
        // step.
        auto high = steps.begin() + static_cast<long>(steps.size() * 999 / 1000);
        std::nth_element(steps.begin(), high, steps.end());
        highStep = *high;
        passSamples = loop->frames();
    }
    audio->stopMusic();
    out << "music-check {\"rate\":" << rate << ",\"decodedSamples\":" << decodedSamples
        << ",\"tuneSamples\":" << tuneSamples << ",\"passSamples\":" << passSamples << ",\"seamStep\":" << seamStep
        << ",\"highStep\":" << highStep << ",\"startMs\":" << loopMs << "}\n";
    return 0;
}

}  // namespace host::web
