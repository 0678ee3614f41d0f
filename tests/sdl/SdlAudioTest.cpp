// Sounds through SDL_mixer (on SDL's dummy audio device, so no sound card is needed).

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/Engine.h"
#include "engine/sdl/SdlAudio.h"

namespace {

// Gives each test its own engine and audio device, and skips the test when the device cannot be
// opened. Here warnings_ takes every "log" line whatever its tag, so a test that counts them also
// proves nothing else was logged.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The 0 keeps a driver already chosen in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::EngineConfig config;
        config.quietLog = true;
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        engine_->trace().setObserver([this](std::string_view ev, std::string_view line) {
            if (ev == "log") warnings_.emplace_back(line);
        });
        std::string error;
        audio_ = engine::sdl::SdlAudio::open(error);
        if (!audio_) GTEST_SKIP() << "no audio device even with the dummy driver: " << error;
    }
    void TearDown() override {
        // The audio closes while the engine, whose trace collects the log lines, is still there.
        audio_.reset();
        engine_.reset();
    }
    static std::string sound(const char* name) { return std::string(PUPCARE_SOURCE_DIR) + "/resources/" + name; }

    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::sdl::SdlAudio> audio_;
    std::vector<std::string> warnings_;
};

TEST_F(SdlAudioTest, StoppingAllEffectsLeavesTheMusicPlaying) {
    audio_->playMusic(sound("m_bg.mp3"), true);
    audio_->playEffect(sound("m_click.mp3"));
    audio_->playEffect(sound("m_dog.mp3"));
    EXPECT_EQ(audio_->effectsPlaying(), 2);
    EXPECT_TRUE(audio_->musicPlaying());
    // Effects and music are stopped separately: this must bring the count from 2 to 0 without
    // touching the music.
    audio_->stopAllEffects();
    EXPECT_EQ(audio_->effectsPlaying(), 0);
    EXPECT_TRUE(audio_->musicPlaying());
    audio_->stopMusic();
    EXPECT_FALSE(audio_->musicPlaying());
    audio_->playMusic(sound("m_bg.mp3"), false);
    EXPECT_TRUE(audio_->musicPlaying()) << "the music plays again after a stop";
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(SdlAudioTest, ManyEffectsAtOnceAllPlay) {
    // SDL_mixer opens 8 channels by default, so 24 overlapping clicks need the channel count to
    // grow.
    for (int i = 0; i < 24; ++i) audio_->playEffect(sound("m_click.mp3"));
    EXPECT_EQ(audio_->effectsPlaying(), 24) << "more channels open when all are busy";
}

TEST_F(SdlAudioTest, AMissingSoundIsSilentWithOneWarning) {
    audio_->playEffect("/nowhere/m_gone.mp3");
    audio_->playEffect("/nowhere/m_gone.mp3");
    audio_->playMusic("/nowhere/m_gone_music.mp3", true);
    EXPECT_EQ(audio_->effectsPlaying(), 0);
    EXPECT_FALSE(audio_->musicPlaying());
    // Three plays but two files: the repeated effect is reported once, and the music file adds its
    // own line.
    ASSERT_EQ(warnings_.size(), 2u);
    EXPECT_NE(warnings_[0].find("m_gone.mp3"), std::string::npos);
    EXPECT_NE(warnings_[1].find("m_gone_music.mp3"), std::string::npos);
}

TEST_F(SdlAudioTest, WhatIsNotASoundFileIsSilentWithOneWarningAndNoWait) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "pupcare-sounds-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(tmpl.data());
    // Opening a FIFO to read normally blocks until something opens it for writing, so a player
    // that simply opened this path would hang the test.
    ASSERT_EQ(::mkfifo((dir / "m_fifo.mp3").c_str(), 0600), 0);
    // Reading /dev/zero never reaches an end. The link has an ordinary sound name, so the refusal
    // must come from what it points to.
    std::filesystem::create_symlink("/dev/zero", dir / "m_zero.mp3");
    // One byte over the limit: 1048577 against 1048576.
    std::ofstream(dir / "m_huge.mp3") << std::string((1u << 20) + 1, '\xff');
    for (const char* name : {"m_fifo.mp3", "m_zero.mp3", "m_huge.mp3"}) {
        const std::string path = (dir / name).string();
        // Each path is tried both ways, six plays in all, yet the warnings are kept to one a file.
        // They arrive in loop order, which the indexes below rely on.
        audio_->playEffect(path);
        audio_->playMusic(path, true);
    }
    EXPECT_EQ(audio_->effectsPlaying(), 0);
    EXPECT_FALSE(audio_->musicPlaying());
    ASSERT_EQ(warnings_.size(), 3u) << "one warning a file, effect or music";
    EXPECT_NE(warnings_[0].find("m_fifo.mp3 cannot be played (not a regular file)"), std::string::npos) << warnings_[0];
    EXPECT_NE(warnings_[1].find("m_zero.mp3 cannot be played (not a regular file)"), std::string::npos) << warnings_[1];
    EXPECT_NE(warnings_[2].find("m_huge.mp3 cannot be played (larger than 1048576 bytes)"), std::string::npos)
        << warnings_[2];
    std::filesystem::remove_all(dir);
}

// A mono 8-bit WAV of `seconds` at 8000 samples a second.
std::string wavOf(int seconds) {
    // One byte a sample, so 130 seconds gives 1040000 bytes of sound. With the 44 header bytes
    // that is still under the 1048576-byte limit, which leaves the length in seconds as the reason
    // for refusal.
    const uint32_t samples = 8000u * static_cast<uint32_t>(seconds);
    // Writes the low byte first whatever the machine's own order: le(8000, 4) gives 40 1f 00 00 in
    // hex.
    auto le = [](uint32_t v, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
        return out;
    };
    // The first size leaves out the 8 bytes before its own end, hence 36 + samples for a 44-byte
    // header. The sound is silence, since unsigned 8-bit samples rest at 0x80.
    return "RIFF" + le(36 + samples, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) + le(8000, 4) +
           le(1, 2) + le(8, 2) + "data" + le(samples, 4) + std::string(samples, '\x80');
}

TEST_F(SdlAudioTest, AnEffectFarLongerThanAnyIsRefusedBeforeItIsDecoded) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "pupcare-sounds-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(tmpl.data());
    // 130 s in a 1 MB file: 23 MB once decoded for the mixer.
    std::ofstream(dir / "m_long.wav", std::ios::binary) << wavOf(130);
    std::ofstream(dir / "m_short.wav", std::ios::binary) << wavOf(2);
    audio_->playEffect((dir / "m_long.wav").string());
    audio_->playEffect((dir / "m_short.wav").string());
    // The refusal belongs to the one file: the next effect plays as usual.
    EXPECT_EQ(audio_->effectsPlaying(), 1) << "the short one plays";
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("m_long.wav cannot be played (it lasts 130 s, longer than the 60 s"), std::string::npos)
        << warnings_[0];
    std::filesystem::remove_all(dir);
}

// The background music as the mixer hands it to the sound card: the disk driver mixes as fast
// as it can into nowhere, and the mixed output is captured after mixing.
struct Capture {
    std::vector<int16_t> left;
    size_t wanted = 0;
    // Set on the audio thread and polled by the test, hence atomic.
    std::atomic<bool> full{false};
};

// Runs on the audio thread after each mix and keeps the left channel until enough samples are
// held. The stream is interleaved 16-bit stereo, so a 4096-byte buffer gives 1024 left samples. A
// last buffer that holds more than is wanted is cut short.
void capture(void* user, Uint8* stream, int bytes) {
    if (Mix_GetMusicHookData() == nullptr) return;  // from the first buffer the looping music is in
    auto* c = static_cast<Capture*>(user);
    const auto* frames = reinterpret_cast<const int16_t*>(stream);
    for (int i = 0; i + 1 < bytes / 2 && c->left.size() < c->wanted; i += 2) c->left.push_back(frames[i]);
    if (c->left.size() >= c->wanted) c->full = true;
}

TEST(SdlAudioLoop, LoopingMusicRepeatsExactlyOnePassOfTheTune) {
    // Overwrites any driver already set, since the test needs the disk driver's unpaced output.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    engine::EngineConfig config;
    config.quietLog = true;
    engine::Engine engine(std::move(config));
    std::string error;
    auto audio = engine::sdl::SdlAudio::open(error);
    if (!audio) GTEST_SKIP() << "no disk audio driver: " << error;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    // capture() reads the stream as pairs of 16-bit samples, so any other format would make its
    // data meaningless.
    ASSERT_EQ(format, AUDIO_S16SYS);
    ASSERT_EQ(channels, 2);
    // 1693440 samples at 44100 a second are 38.4 s, or 1843200 frames at 48000. The product is
    // taken in 64 bits because it would overflow an int.
    const int64_t tune = 1693440 * static_cast<int64_t>(rate) / 44100;  // the tune's own length at this rate

    Capture c;
    // Two passes and a second more, enough for the half second compared after the first seam.
    c.wanted = static_cast<size_t>(2 * tune + rate);
    // Room is made now so that push_back does not allocate on the audio thread.
    c.left.reserve(c.wanted);
    // Hooked in before the music starts, so the loop's first buffer is not missed.
    Mix_SetPostMix(capture, &c);
    audio->playMusic(std::string(PUPCARE_SOURCE_DIR) + "/resources/m_bg.mp3", true);
    ASSERT_NE(audio->musicLoop(), nullptr) << "the music loops from memory";
    EXPECT_EQ(audio->musicLoop()->frames(), tune);
    while (!c.full) SDL_Delay(2);
    // The hook goes before the samples are read, and before c leaves the stack.
    Mix_SetPostMix(nullptr, nullptr);
    audio->stopMusic();

    // The capture began with the loop, at the tune's first sample.
    const std::vector<int16_t>& x = c.left;
    const size_t start = 0;
    ASSERT_LT(start + tune + rate / 2, x.size());
    // Each pass is the same samples as the one before: no gap, no extra sample.
    for (size_t k = 0; k < static_cast<size_t>(rate / 2); ++k)
        ASSERT_EQ(x[start + k + tune], x[start + k]) << "sample " << k << " of the second pass";
    // No click where the tune starts again: the step across the seam is no bigger than the tune's
    // own 99.9th-percentile step.
    std::vector<int> steps;
    // Only steps inside the first pass are taken; the one across the seam is left out, so it
    // cannot raise its own limit.
    for (size_t t = start; t + 1 < start + tune; ++t) steps.push_back(std::abs(x[t + 1] - x[t]));
    auto high = steps.begin() + static_cast<long>(steps.size() * 999 / 1000);
    // Puts the value of that rank in place without sorting the rest, so *high is then the 99.9th
    // percentile.
    std::nth_element(steps.begin(), high, steps.end());
    const size_t seam = start + tune;
    EXPECT_LE(std::abs(x[seam] - x[seam - 1]), *high);
}

}  // namespace
