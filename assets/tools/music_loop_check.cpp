// Plays a music file looping through SDL_mixer, exactly as the game does, into a buffer
// instead of a sound card, and checks that the loop point is seamless as heard: one pass
// of playback lasts exactly the loop's own length (no gap from encoder padding), and the
// largest sample-to-sample step across the loop point is no bigger than the tune's own
// loudest steps (no click).
//
//   music_loop_check FILE LOOP_SAMPLES     prints the figures; exit status 1 when not seamless
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kRate = 44100;

struct Recording {
    std::vector<Sint16> left;  // the left channel of the mixed output
    std::size_t wanted = 0;
    std::atomic<bool> full{false};
};

void capture(void* user, Uint8* stream, int bytes) {
    auto* rec = static_cast<Recording*>(user);
    if (rec->full) return;
    const auto* frames = reinterpret_cast<const Sint16*>(stream);
    for (int i = 0; i + 1 < bytes / 2 && rec->left.size() < rec->wanted; i += 2) rec->left.push_back(frames[i]);
    if (rec->left.size() >= rec->wanted) rec->full = true;
}

int step(const std::vector<Sint16>& x, std::size_t t) { return std::abs(x[t + 1] - x[t]); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: music_loop_check FILE LOOP_SAMPLES\n");
        return 2;
    }
    const auto loop = static_cast<std::size_t>(std::atol(argv[2]));
    // no sound card needed, and no waiting: the disk driver mixes as fast as it can
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);  // "using the disk driver!"
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "music_loop_check: no audio: %s\n", SDL_GetError());
        return 2;
    }
    Mix_Init(MIX_INIT_MP3);
    Mix_Music* music = Mix_LoadMUS(argv[1]);
    if (music == nullptr) {
        std::fprintf(stderr, "music_loop_check: %s: %s\n", argv[1], Mix_GetError());
        return 2;
    }
    Recording rec;
    rec.wanted = 2 * loop + kRate;
    rec.left.reserve(rec.wanted);
    Mix_SetPostMix(capture, &rec);
    Mix_PlayMusic(music, -1);
    while (!rec.full) SDL_Delay(2);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    Mix_CloseAudio();
    SDL_Quit();
    const std::vector<Sint16>& x = rec.left;

    // where playback starts, then the lag at which one second of the first pass repeats best
    std::size_t start = 0;
    while (start < static_cast<std::size_t>(kRate) && x[start] == 0) ++start;
    const std::size_t probe = start + kRate / 2, window = kRate, reach = 4000;
    std::size_t period = loop;
    long long bestError = -1;
    for (std::size_t lag = loop - reach; lag <= loop + reach; ++lag) {
        long long error = 0;
        for (std::size_t k = 0; k < window && (bestError < 0 || error < bestError); ++k)
            error += std::abs(x[probe + k] - x[probe + lag + k]);
        if (bestError < 0 || error < bestError) bestError = error, period = lag;
    }

    // the click figure: the largest step within 1 ms of the loop point, against the steps of one pass
    const std::size_t seam = start + period, ms = kRate / 1000;
    int seamStep = 0;
    for (std::size_t t = seam - ms; t < seam + ms; ++t) seamStep = std::max(seamStep, step(x, t));
    std::vector<int> steps;
    steps.reserve(period);
    for (std::size_t t = start; t + 1 < start + period; ++t) steps.push_back(step(x, t));
    auto high = steps.begin() + static_cast<long>(steps.size() * 999 / 1000);
    std::nth_element(steps.begin(), high, steps.end());
    // the gap figure: the longest near-silence within 50 ms of the loop point
    std::size_t quiet = 0, run = 0;
    for (std::size_t t = seam - 50 * ms; t < seam + 50 * ms; ++t) {
        run = std::abs(x[t]) <= 2 ? run + 1 : 0;
        quiet = std::max(quiet, run);
    }

    const bool gapless = period == loop;
    const bool clickless = seamStep <= *high;
    std::printf(
        "  loop check: one pass plays %zu samples (the tune has %zu), silence at the loop point %zu samples, "
        "step across it %d (the tune's 99.9th percentile step %d): %s\n",
        period, loop, quiet, seamStep, *high, gapless && clickless ? "seamless" : "NOT seamless");
    return gapless && clickless ? 0 : 1;
}
