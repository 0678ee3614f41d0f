// Scaled copies on the software renderer come from texels scaled ahead (a
// texture kept for a copy that repeats, a scratch one for a copy whose size
// changes): each frame must come out exactly as SDL draws the same copy
// scaled on its own, tinted, faded and blended alike.

#include <gtest/gtest.h>

#include <vector>

#include "engine/Sprite.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/TextureStore.h"
#include "sdl/RenderFixture.h"

using testing_support::RenderFixture;
using testing_support::Rgba;

namespace {

struct ScaledCase {
    const char* name;
    bool opaque;  // the picture has no alpha (its texture is made without it)
    uint8_t opacity;
    engine::Color3B tint;
    std::vector<float> scales;  // one a frame: a copy that repeats, or one that pulses
};

class ScaledCopies : public RenderFixture, public ::testing::WithParamInterface<ScaledCase> {
protected:
    ScaledCopies() {
        const bool opaque = GetParam().opaque;
        writePicture("sa_card.png", 57, 41, [opaque](int x, int y) {
            return Rgba{static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 6), static_cast<uint8_t>((x ^ y) * 8),
                        static_cast<uint8_t>(opaque ? 255 : 60 + (x * 3 + y) % 190)};
        });
        writePicture("sa_floor.png", 4, 4, [](int x, int y) {
            return Rgba{static_cast<uint8_t>(40 + x * 50), 120, static_cast<uint8_t>(200 - y * 40), 255};
        });
        auto* floor = scene().add(engine::Sprite::create("sa_floor.png"));
        floor->setPosition({548, 320});
        floor->setScale(274, 160);
        card_ = scene().add(engine::Sprite::create("sa_card.png"));
        card_->setPosition({401.3f, 287.6f});
        card_->setOpacity(GetParam().opacity);
        card_->setColor(GetParam().tint);
        // The same picture at its own size beside it: both kinds of copy in one frame.
        scene().add(engine::Sprite::create("sa_card.png"))->setPosition({700, 300});
    }
    std::vector<Rgba> drawnAt(float scale) {
        card_->setScale(scale);
        draw();
        return renderer().pixels();
    }
    engine::sdl::TextureStore& store() { return renderer().drawer().textures(); }

    engine::Sprite* card_ = nullptr;
};

TEST_P(ScaledCopies, ComeOutAsSdlDrawsThem) {
    store().setMakesScaledCopies(false);
    std::vector<std::vector<Rgba>> bySdl;
    for (float scale : GetParam().scales) bySdl.push_back(drawnAt(scale));
    store().setMakesScaledCopies(true);
    for (size_t frame = 0; frame < bySdl.size(); ++frame) {
        frames(1);
        const auto ours = drawnAt(GetParam().scales[frame]);
        size_t differing = 0;
        for (size_t i = 0; i < ours.size(); ++i) differing += ours[i] != bySdl[frame][i] ? 1 : 0;
        EXPECT_EQ(differing, 0u) << "frame " << frame << " at scale " << GetParam().scales[frame];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScaledCopies,
    ::testing::Values(ScaledCase{"HalfSizeHeld", false, 255, {255, 255, 255}, {0.5f, 0.5f, 0.5f, 0.5f}},
                      ScaledCase{"EnlargedFadedTinted", false, 140, {255, 180, 90}, {2.3f, 2.3f, 2.3f}},
                      ScaledCase{"OpaqueFading", true, 100, {255, 255, 255}, {1.7f, 1.7f, 1.7f}},
                      ScaledCase{"OpaqueWhole", true, 255, {255, 255, 255}, {0.8f, 0.8f, 0.8f}},
                      ScaledCase{"Pulsing", false, 230, {200, 255, 255}, {1.0f, 1.1f, 1.25f, 1.1f, 0.9f, 0.7f}},
                      ScaledCase{"GrowsThenHolds", true, 180, {255, 255, 255}, {0.3f, 0.6f, 2.9f, 2.9f, 2.9f}},
                      ScaledCase{"HeldThenResized", false, 255, {255, 255, 255}, {0.5f, 0.5f, 0.5f, 0.8f, 0.8f, 0.5f}}),
    [](const auto& c) { return std::string(c.param.name); });

class ScaledTexture : public RenderFixture {};

TEST_F(ScaledTexture, ACopyHeldAtOneScaledSizeIsScaledOnceIntoItsOwnTexture) {
    writePicture("sa_tool.png", 30, 20, [](int x, int y) {
        return Rgba{static_cast<uint8_t>(x * 8), static_cast<uint8_t>(y * 12), 90, 255};
    });
    engine::Sprite* tool = scene().add(engine::Sprite::create("sa_tool.png"));
    tool->setPosition({300, 300});
    tool->setScale(0.5f);
    auto& textures = renderer().drawer().textures();
    draw();
    const unsigned long afterFirst = textures.uploads();
    const size_t bytesFirst = textures.textureBytes();
    draw();
    EXPECT_EQ(textures.uploads(), afterFirst + 1) << "the second frame of the same copy makes its texture";
    EXPECT_EQ(textures.textureBytes(), bytesFirst + 15u * 10 * 4);
    for (int i = 0; i < 5; ++i) draw();
    EXPECT_EQ(textures.uploads(), afterFirst + 1) << "and later frames use it";
}

}  // namespace
