#include "engine/sdl/Mp3Gapless.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine::sdl {

namespace {

// Every MP3 decoder's own filter bank delays the output by this many samples.
constexpr int kDecoderDelay = 529;

uint32_t bigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t v = 0;
    for (size_t i = 0; i < count; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// The first frame starts after an ID3v2 block, whose size is four 7-bit bytes.
size_t firstFrame(std::string_view file) {
    if (file.size() < 10 || file.substr(0, 3) != "ID3") return 0;
    size_t size = 0;
    for (size_t i = 6; i < 10; ++i) size = (size << 7) | (static_cast<unsigned char>(file[i]) & 0x7f);
    const bool footer = (static_cast<unsigned char>(file[5]) & 0x10) != 0;
    return 10 + size + (footer ? 10 : 0);
}

}  // namespace

std::optional<Mp3Gapless> readMp3Gapless(std::string_view file) {
    const size_t at = firstFrame(file);
    if (file.size() < at + 4) return std::nullopt;
    const uint32_t header = bigEndian(file, at, 4);
    if ((header & 0xffe00000u) != 0xffe00000u) return std::nullopt;  // no frame sync
    const unsigned version = (header >> 19) & 3;                     // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    const unsigned layer = (header >> 17) & 3;                       // 1 layer III
    const unsigned rateIndex = (header >> 10) & 3;
    const bool mono = ((header >> 6) & 3) == 3;
    const bool crc = ((header >> 16) & 1) == 0;
    if (version == 1 || layer != 1 || rateIndex == 3) return std::nullopt;
    static constexpr int kRates[3] = {44100, 48000, 32000};
    Mp3Gapless tag;
    tag.sampleRate = kRates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    tag.samplesPerFrame = version == 3 ? 1152 : 576;
    const size_t sideInfo = version == 3 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    size_t p = at + 4 + (crc ? 2 : 0) + sideInfo;
    if (file.size() < p + 8) return std::nullopt;
    const std::string_view id = file.substr(p, 4);
    if (id != "Info" && id != "Xing") return std::nullopt;
    const uint32_t flags = bigEndian(file, p + 4, 4);
    p += 8;
    if ((flags & 1) == 0) return std::nullopt;  // no frame count: the tune's length is unknown
    if (file.size() < p + 4) return std::nullopt;
    tag.frames = bigEndian(file, p, 4);
    p += 4;
    if (flags & 2) p += 4;    // byte count
    if (flags & 4) p += 100;  // seek table
    if (flags & 8) p += 4;    // quality
    // LAME's extension: nine bytes of encoder name, then 12 more bytes, then the delay and the
    // padding as two 12-bit numbers.
    if (file.size() < p + 24) return std::nullopt;
    const uint32_t gap = bigEndian(file, p + 21, 3);
    tag.encoderDelay = static_cast<int>(gap >> 12);
    tag.encoderPadding = static_cast<int>(gap & 0xfff);
    if (tag.frames == 0 || tag.tuneSamples() <= 0) return std::nullopt;
    return tag;
}

std::optional<SampleSpan> findTune(const Mp3Gapless& tag, int64_t decodedSamples, int outputRate) {
    if (tag.sampleRate <= 0 || outputRate <= 0) return std::nullopt;
    const double ratio = static_cast<double>(outputRate) / tag.sampleRate;
    // A resampled length may be off by a few samples either way.
    const int64_t slack = outputRate == tag.sampleRate ? 0 : 4;
    const int64_t frameSamples = tag.frames * tag.samplesPerFrame;
    const int64_t lead = tag.encoderDelay + kDecoderDelay;
    const struct {
        int64_t decoded, first;
    } decoders[] = {
        {tag.tuneSamples(), 0},                                            // honours the tag
        {frameSamples + tag.samplesPerFrame, tag.samplesPerFrame + lead},  // ignores it, decodes its frame
        {frameSamples, lead},                                              // ignores it, skips its frame
    };
    for (const auto& d : decoders) {
        if (std::llabs(decodedSamples - std::llround(static_cast<double>(d.decoded) * ratio)) > slack) continue;
        SampleSpan span;
        span.first = std::llround(static_cast<double>(d.first) * ratio);
        span.count = std::min<int64_t>(std::llround(static_cast<double>(tag.tuneSamples()) * ratio),
                                       decodedSamples - span.first);
        if (span.count <= 0) return std::nullopt;
        return span;
    }
    return std::nullopt;
}

}  // namespace engine::sdl
