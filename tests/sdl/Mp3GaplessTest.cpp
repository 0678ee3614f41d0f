// Finding the tune among an MP3's decoded samples: LAME's tag, and the lengths different
// decoders give, so that looping music loops without a gap.

#include <gtest/gtest.h>

#include <string>

#include "engine/FileRead.h"
#include "engine/sdl/Mp3Gapless.h"
#include "engine/sdl/MusicLoop.h"

namespace {

using engine::sdl::findTune;
using engine::sdl::Mp3Gapless;
using engine::sdl::readMp3Gapless;

std::string gameMusic() {
    const engine::FileRead r =
        engine::readRegularFile(std::string(PUPCARE_SOURCE_DIR) + "/resources/m_bg.mp3", 16 << 20);
    // A function that returns a value cannot use ASSERT, so a failed read is recorded here and the
    // caller carries on with whatever data came back.
    EXPECT_TRUE(r.ok()) << r.reason;
    return r.data;
}

// The background tune: 38.4 s at 44.1 kHz, 1693440 samples, in 1471 frames of 1152.
TEST(Mp3Gapless, ReadsTheTagOfTheGamesMusic) {
    const auto tag = readMp3Gapless(gameMusic());
    ASSERT_TRUE(tag.has_value());
    EXPECT_EQ(tag->sampleRate, 44100);
    EXPECT_EQ(tag->samplesPerFrame, 1152);
    EXPECT_EQ(tag->frames, 1471);
    EXPECT_EQ(tag->encoderDelay, 576);
    EXPECT_EQ(tag->encoderPadding, 576);
    // The tune is all frames less what the encoder added at both ends: 1471 × 1152 = 1694592,
    // minus 576 + 576, leaves 1693440.
    EXPECT_EQ(tag->tuneSamples(), 1693440);
}

TEST(Mp3Gapless, AnId3BlockBeforeTheFirstFrameIsSkipped) {
    std::string id3 = "ID3";
    // The length 7 is given because the bytes contain zeros; without it the string would end after
    // the first byte.
    id3 += std::string("\x04\x00\x00\x00\x00\x01\x00", 7);  // version 4, no flags, 128 bytes (7-bit digits)
    const auto tag = readMp3Gapless(id3 + std::string(128, '\0') + gameMusic());
    ASSERT_TRUE(tag.has_value());
    EXPECT_EQ(tag->tuneSamples(), 1693440);
}

TEST(Mp3Gapless, FilesWithoutAWholeTagHaveNone) {
    const std::string music = gameMusic();
    std::string renamed = music;
    // The new name is as long as the old one, so every later byte keeps its place and only the
    // name can make the reader refuse.
    renamed.replace(renamed.find("Info"), 4, "Junk");
    std::string noFrameCount = music;
    noFrameCount[noFrameCount.find("Info") + 7] = '\x0e';  // flags without "frames"
    std::string id3PastTheEnd = "ID3";
    // Four 7-bit digits at their highest make 268435455 bytes, far past the roughly 200 bytes that
    // follow.
    id3PastTheEnd += std::string("\x04\x00\x00\x7f\x7f\x7f\x7f", 7);
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"empty", ""},
        {"not an MP3", "just some text that is long enough to hold a header and a tag, but is none"},
        {"cut inside the tag", music.substr(0, 60)},
        {"a first frame without a tag", renamed},
        {"a tag without the frame count", noFrameCount},
        {"an ID3 block longer than the file", id3PastTheEnd + music.substr(0, 200)},
    };
    for (const auto& c : cases) EXPECT_FALSE(readMp3Gapless(c.file).has_value()) << c.name;
}

// The offsets were measured: dr_mp3's output matches mpg123's gapless output, sample for
// sample (±1 of rounding), from 2257 = 1152 + 576 + 529 on.
TEST(Mp3Gapless, FindsTheTuneForEveryKindOfDecoder) {
    // The tag is filled in by hand, so this test depends on neither the reader nor the music file.
    Mp3Gapless tag;
    tag.sampleRate = 44100;
    tag.samplesPerFrame = 1152;
    tag.frames = 1471;
    tag.encoderDelay = 576;
    tag.encoderPadding = 576;
    const struct {
        const char* decoder;
        int64_t decoded;
        int rate;
        int64_t first, count;  // count 0: no tune found
    } cases[] = {
        {"honours the tag (mpg123)", 1693440, 44100, 0, 1693440},
        {"ignores it and decodes the tag's frame as silence (dr_mp3)", 1695744, 44100, 2257, 1693440},
        {"ignores it and skips the tag's frame", 1694592, 44100, 1105, 1693440},
        {"dr_mp3, resampled to 48 kHz", 1845709, 48000, 2457, 1843200},
        {"a length no decoder gives", 1700000, 44100, 0, 0},
        {"a few samples short", 1695740, 44100, 0, 0},
    };
    // 1695744 is 1472 frames of 1152, the tag's own frame included; 1694592 is 1471 without it, so
    // the tune starts 1152 samples sooner, at 1105. At 48 kHz everything scales by 160/147: 2257
    // becomes 2456.6, rounded to 2457, and 1693440 becomes 1843200. The resampled length may be a
    // sample or so off the exact 1845707.8, but at the tag's own rate four samples short is
    // already refused.
    for (const auto& c : cases) {
        const auto tune = findTune(tag, c.decoded, c.rate);
        if (c.count == 0) {
            EXPECT_FALSE(tune.has_value()) << c.decoder;
            continue;
        }
        ASSERT_TRUE(tune.has_value()) << c.decoder;
        EXPECT_EQ(tune->first, c.first) << c.decoder;
        EXPECT_EQ(tune->count, c.count) << c.decoder;
    }
}

TEST(MusicLoop, HandsOutTheTuneRoundAndRoundAcrossEveryBoundary) {
    std::vector<uint8_t> tune(10 * 4);  // ten frames of four bytes
    for (size_t i = 0; i < tune.size(); ++i) tune[i] = static_cast<uint8_t>(i);
    engine::sdl::MusicLoop loop(tune, 4);
    EXPECT_EQ(loop.frames(), 10);
    std::vector<uint8_t> heard;
    // The tune is 40 bytes, so the fills end at offsets 28, 16, 20, 0, 0 and 0: the second wraps
    // once, the fourth runs through more than two rounds, and the empty one must not move the
    // position.
    for (size_t bytes : {28u, 28u, 4u, 100u, 0u, 40u}) {  // ends inside, at and past the loop's end
        // The filler 0xee is above the tune's highest byte, 39, so a byte that fill leaves
        // unwritten cannot pass for music.
        std::vector<uint8_t> out(bytes, 0xee);
        loop.fill(out.data(), out.size());
        heard.insert(heard.end(), out.begin(), out.end());
    }
    for (size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], tune[i % tune.size()]) << "byte " << i;
    loop.rewind();
    uint8_t first = 0xee;
    loop.fill(&first, 1);
    EXPECT_EQ(first, tune[0]);
}

}  // namespace
