// Sounds through SDL_mixer (on SDL's dummy audio device, so no sound card is needed).

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/sdl/SdlAudio.h"

namespace {

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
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
    for (int i = 0; i < 24; ++i) audio_->playEffect(sound("m_click.mp3"));
    EXPECT_EQ(audio_->effectsPlaying(), 24) << "more channels open when all are busy";
}

TEST_F(SdlAudioTest, AMissingSoundIsSilentWithOneWarning) {
    audio_->playEffect("/nowhere/m_gone.mp3");
    audio_->playEffect("/nowhere/m_gone.mp3");
    audio_->playMusic("/nowhere/m_gone_music.mp3", true);
    EXPECT_EQ(audio_->effectsPlaying(), 0);
    EXPECT_FALSE(audio_->musicPlaying());
    ASSERT_EQ(warnings_.size(), 2u);
    EXPECT_NE(warnings_[0].find("m_gone.mp3"), std::string::npos);
    EXPECT_NE(warnings_[1].find("m_gone_music.mp3"), std::string::npos);
}

}  // namespace
