#pragma once
// Where the tune itself lies among an MP3's decoded samples, so that looping music loops
// without a gap. An encoder adds silence before the tune (its delay) and after it (padding
// up to a whole frame); LAME writes both into the "Info" (or "Xing") tag that fills the
// file's first frame. A decoder that reads the tag (mpg123, on the desktop) gives the tune
// alone. One that ignores it (dr_mp3, in the browser's SDL_mixer) gives the tag's frame as
// silence, then the delay, the tune and the padding: played round and round, that pauses
// for about 50 ms each time.
//
//   if (auto tag = readMp3Gapless(fileBytes))
//       if (auto tune = findTune(*tag, decodedSamples, outputRate)) ... loop tune->first, tune->count

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::sdl {

struct Mp3Gapless {
    int sampleRate = 0;
    int samplesPerFrame = 0;  // 1152 for MPEG-1, 576 for MPEG-2 and 2.5
    int64_t frames = 0;       // audio frames, without the tag's own
    int encoderDelay = 0;     // samples of silence before the tune
    int encoderPadding = 0;   // samples of silence after it
    int64_t tuneSamples() const { return frames * samplesPerFrame - encoderDelay - encoderPadding; }
};

// The tag of an MP3 file (after any ID3v2 block); nullopt when there is none or it is cut short.
std::optional<Mp3Gapless> readMp3Gapless(std::string_view file);

struct SampleSpan {
    int64_t first = 0;
    int64_t count = 0;
};

// The tune's samples within what a decoder gave (per channel, already at the output rate),
// told apart by the decoded length; nullopt when that length fits no known decoder.
std::optional<SampleSpan> findTune(const Mp3Gapless& tag, int64_t decodedSamples, int outputRate);

}  // namespace engine::sdl
