// A steady scene is drawn without SDL allocating: SDL's software renderer
// keeps one copy set-up per texture and rebuilds it (allocating) whenever a
// copy needs another, so a picture copied more than one way in a frame (whole
// and faded, tinted, scaled) must have a texture for each way, and a texture
// made ahead must be set up before its first copy. Every allocation of the
// draws counts; the pictures drawn must look the same.

#include <gtest/gtest.h>

#include <vector>

#include "engine/Sprite.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/TextureStore.h"
#include "sdl/RenderFixture.h"
#include "support/AllocationHook.h"

using testing_support::kBlue;
using testing_support::RenderFixture;
using testing_support::Rgba;

namespace {

struct Copy {
    uint8_t opacity;
    engine::Color3B tint;
    float scale;
};

struct SteadyCase {
    const char* name;
    bool opaque;              // the picture has no alpha
    std::vector<Copy> copies;  // the same picture, side by side, every frame
};

class SteadyScene : public RenderFixture, public ::testing::WithParamInterface<SteadyCase> {
protected:
    SteadyScene() {
        const bool opaque = GetParam().opaque;
        writePicture("sa_germ.png", 40, 30, [opaque](int x, int y) {
            return Rgba{static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 8), 200,
                        static_cast<uint8_t>(opaque ? 255 : 80 + (x + y) % 170)};
        });
        solidPicture("sa_floor.png", 4, 4, kBlue);
        auto* floor = scene().add(engine::Sprite::create("sa_floor.png"));
        floor->setPosition({548, 320});
        floor->setScale(274, 160);
        float x = 80;
        for (const Copy& c : GetParam().copies) {
            auto* germ = scene().add(engine::Sprite::create("sa_germ.png"));
            germ->setPosition({x, 300});
            germ->setOpacity(c.opacity);
            germ->setColor(c.tint);
            germ->setScale(c.scale);
            x += 140;
        }
    }
    engine::sdl::TextureStore& store() { return renderer().drawer().textures(); }
};

TEST_P(SteadyScene, DrawsWithoutSdlAllocatingAndLooksAsSdlDrawsIt) {
    // As SDL draws it from the picture's one texture, set up afresh for each copy.
    store().setMakesTwins(false);
    draw();
    frames(1);
    draw();
    const std::vector<Rgba> bySdl = renderer().pixels();
    store().setMakesTwins(true);
    frames(1);
    draw();  // makes the twins
    const unsigned long made = store().uploads();
    const bool counting = testing_support::countsAllocations();
    unsigned long whileDrawing = 0;
    for (int i = 0; i < 5; ++i) {
        frames(1);
        const unsigned long before = testing_support::allocationsSoFar();
        draw();
        whileDrawing += testing_support::allocationsSoFar() - before;  // reading the pixels back is not drawing
        EXPECT_EQ(renderer().pixels(), bySdl) << "frame " << i;
    }
    if (counting) {
        EXPECT_EQ(whileDrawing, 0u) << "allocations in 5 steady draws";
    }
    EXPECT_EQ(store().uploads(), made) << "nothing new is made in a steady scene";
}

const engine::Color3B kWhole{255, 255, 255};
const engine::Color3B kPressed{180, 180, 180};

INSTANTIATE_TEST_SUITE_P(Cases, SteadyScene,
                         ::testing::Values(SteadyCase{"WholeAndFaded", false, {{255, kWhole, 1}, {120, kWhole, 1}}},
                                           SteadyCase{"OpaqueWholeAndFaded", true, {{255, kWhole, 1}, {150, kWhole, 1}}},
                                           SteadyCase{"WholeAndTinted", false, {{255, kWhole, 1}, {255, kPressed, 1}}},
                                           SteadyCase{"WholeAndScaled", false, {{255, kWhole, 1}, {255, kWhole, 1.5f}}},
                                           SteadyCase{"ScaledFadedAndTinted",
                                                      false,
                                                      {{255, kWhole, 0.5f}, {100, kWhole, 0.5f}, {255, kPressed, 0.5f}}},
                                           SteadyCase{"EveryWayAtOnce",
                                                      true,
                                                      {{255, kWhole, 1}, {100, kWhole, 1}, {255, kPressed, 1},
                                                       {60, kPressed, 1}, {255, kWhole, 2}}}),
                         [](const auto& c) { return std::string(c.param.name); });

class SteadyDraw : public RenderFixture {
protected:
    engine::sdl::TextureStore& store() { return renderer().drawer().textures(); }
};

TEST_F(SteadyDraw, APictureMadeAheadIsSetUpBeforeItsFirstCopy) {
    solidPicture("sf_bowl.png", 30, 20, testing_support::kRed);
    writeResource("picture_groups.tsv", "food\tsf_bowl.png\n");
    scene().keepPictureGroup("food");
    for (int i = 0; i < 3; ++i) {
        frames(1);
        draw();
    }
    ASSERT_TRUE(store().has("sf_bowl.png")) << "made ahead, with no sprite showing it";
    scene().add(engine::Sprite::create("sf_bowl.png"))->setPosition({200, 200});
    frames(1);
    if (!testing_support::countsAllocations()) GTEST_SKIP() << "no allocation callback in this build";
    const unsigned long before = testing_support::allocationsSoFar();
    draw();
    EXPECT_EQ(testing_support::allocationsSoFar() - before, 0u) << "its first copy finds it set up";
    EXPECT_TRUE(testing_support::colorNear(read(200, 200), testing_support::kRed));
}

TEST_F(SteadyDraw, ATwinIsCountedWithThePicturesTextures) {
    writePicture("sa_germ.png", 40, 30, [](int x, int y) {
        return Rgba{static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 8), 200, 200};
    });
    scene().add(engine::Sprite::create("sa_germ.png"))->setPosition({100, 100});
    draw();
    const size_t one = store().textureBytes();
    scene().add(engine::Sprite::create("sa_germ.png"))->setPosition({300, 100});
    scene().children().back()->setOpacity(100);
    draw();
    EXPECT_EQ(store().textureBytes(), 2 * one) << "a faded twin of the same texels";
    draw();
    EXPECT_EQ(store().textureBytes(), 2 * one) << "made once";
}

TEST_F(SteadyDraw, ATwinNoLongerCopiedIsLetGoAndMadeAgainWhenNeeded) {
    // A story card fades once as its screen begins; its faded twin is not kept
    // for the rest of the screen.
    writePicture("sa_germ.png", 40, 30, [](int x, int y) {
        return Rgba{static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 8), 200, 200};
    });
    auto* whole = scene().add(engine::Sprite::create("sa_germ.png"));
    whole->setPosition({100, 100});
    auto* faded = scene().add(engine::Sprite::create("sa_germ.png"));
    faded->setPosition({300, 100});
    faded->setOpacity(100);
    draw();
    const size_t both = store().textureBytes();
    faded->setVisible(false);
    for (uint64_t i = 0; i < engine::sdl::TextureStore::kTwinIdleFrames; ++i) draw();
    EXPECT_EQ(store().textureBytes(), both) << "kept while it may still be wanted";
    draw();
    EXPECT_EQ(store().textureBytes(), both / 2) << "the idle twin is let go, the picture stays";
    const Rgba wholeColour = read(100, 100);

    faded->setVisible(true);
    const unsigned long uploads = store().uploads();
    draw();
    EXPECT_EQ(store().uploads(), uploads + 1) << "made again";
    EXPECT_EQ(store().textureBytes(), both);
    EXPECT_EQ(read(100, 100), wholeColour) << "the picture copied whole is unchanged";
    const Rgba fadedColour = read(300, 100);
    EXPECT_NE(fadedColour, wholeColour) << "the twin shows faded";
    for (int i = 0; i < 3; ++i) draw();
    EXPECT_EQ(store().uploads(), uploads + 1) << "and kept while it is copied from";
    EXPECT_EQ(read(300, 100), fadedColour);
}

TEST_F(SteadyDraw, TheFirstFrameOfABusyScreenFindsRoomForItsTurnedPictures) {
    // Turned pictures go to the renderer as a batch of quads; a particle effect makes
    // about 150 of them in one batch, the busiest of the game's screens.
    solidPicture("p_spark.png", 8, 8, testing_support::kYellow);
    auto addSpark = [&](int i) {
        auto* spark = scene().add(engine::Sprite::create("p_spark.png"));
        spark->setPosition({40.0f + static_cast<float>(i % 25) * 40, 40.0f + static_cast<float>(i / 25) * 40});
        spark->setRotation(30);
    };
    addSpark(0);
    draw();  // its texture is made
    for (int i = 1; i < 200; ++i) addSpark(i);
    if (!testing_support::countsAllocations()) GTEST_SKIP() << "no allocation callback in this build";
    const unsigned long before = testing_support::allocationsSoFar();
    draw();
    EXPECT_EQ(testing_support::allocationsSoFar() - before, 0u) << "allocations drawing 200 turned pictures";
    EXPECT_TRUE(testing_support::colorNear(read(40 + 24 * 40, 40 + 7 * 40), testing_support::kYellow)) << "the last";
}

}  // namespace
