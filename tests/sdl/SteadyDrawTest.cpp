// A steady scene is drawn without SDL allocating: SDL's software renderer
// keeps one copy set-up per texture and rebuilds it (allocating) whenever a
// copy needs another, so a picture copied more than one way in a frame (whole
// and faded, tinted, scaled) must have a texture for each way, and a texture
// made ahead must be set up before its first copy. Counted with wrappers around
// SDL's own allocator; the pictures drawn must look the same.

#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <vector>

#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/TextureStore.h"
#include "sdl/RenderFixture.h"

using testing_support::kBlue;
using testing_support::RenderFixture;
using testing_support::Rgba;

namespace {

// Counts SDL's allocations while it lives (every call still goes to SDL's own allocator).
class SdlAllocationCount {
public:
    SdlAllocationCount() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        count_ = 0;
        SDL_SetMemoryFunctions(countedMalloc, countedCalloc, countedRealloc, free_);
    }
    ~SdlAllocationCount() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
    SdlAllocationCount(const SdlAllocationCount&) = delete;
    SdlAllocationCount& operator=(const SdlAllocationCount&) = delete;

    long count() const { return count_; }

private:
    static void* countedMalloc(size_t size) {
        ++count_;
        return malloc_(size);
    }
    static void* countedCalloc(size_t n, size_t size) {
        ++count_;
        return calloc_(n, size);
    }
    static void* countedRealloc(void* p, size_t size) {
        ++count_;
        return realloc_(p, size);
    }
    static inline SDL_malloc_func malloc_ = nullptr;
    static inline SDL_calloc_func calloc_ = nullptr;
    static inline SDL_realloc_func realloc_ = nullptr;
    static inline SDL_free_func free_ = nullptr;
    static inline std::atomic<long> count_{0};
};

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
    SdlAllocationCount sdl;
    long whileDrawing = 0;
    for (int i = 0; i < 5; ++i) {
        frames(1);
        const long before = sdl.count();
        draw();
        whileDrawing += sdl.count() - before;  // reading the pixels back is not drawing
        EXPECT_EQ(renderer().pixels(), bySdl) << "frame " << i;
    }
    EXPECT_EQ(whileDrawing, 0) << "allocations by SDL in 5 steady frames";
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
    SdlAllocationCount sdl;
    frames(1);
    draw();
    EXPECT_EQ(sdl.count(), 0) << "its first copy finds it set up";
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

}  // namespace
