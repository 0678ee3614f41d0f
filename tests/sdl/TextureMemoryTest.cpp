// Picture memory follows the screens: texels go once their texture exists,
// the textures of a screen go with it (not while it is paused beneath another
// or leaving in a transition), and a screen's group is made into textures a
// slice a frame before the screen that shows it first draws.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/TextureStore.h"
#include "sdl/RenderFixture.h"
#include "support/BadFiles.h"
#include "support/PngPage.h"

using testing_support::kBlue;
using testing_support::kRed;
using testing_support::RenderFixture;
using testing_support::Rgba;

namespace {

// Tests here swap screens and then ask the renderer's texture store what it still holds. The two
// pictures differ in size, 8000 bytes for red and 2400 for blue, so a byte total also tells which
// one is present.
class TextureMemory : public RenderFixture {
protected:
    TextureMemory() {
        solidPicture("sa_red.png", 50, 40, kRed);
        solidPicture("sa_blue.png", 30, 20, kBlue);
    }
    // A screen with one picture in the middle of the 1096 × 640 canvas, owned by the caller until
    // it is handed to the director.
    static std::unique_ptr<engine::Scene> screenOf(const char* picture) {
        auto s = std::make_unique<engine::Scene>(picture);
        s->add(engine::Sprite::create(picture))->setPosition({548, 320});
        return s;
    }
    // Looked up through the current renderer each time, so it stays right after makeRenderer()
    // replaces that renderer.
    engine::sdl::TextureStore& store() { return renderer().drawer().textures(); }
};

TEST_F(TextureMemory, TexelsGoOnceTheTextureExists) {
    show(screenOf("sa_red.png"));
    draw();
    EXPECT_TRUE(store().has("sa_red.png"));
    EXPECT_EQ(store().textureBytes(), 50u * 40 * 4);
    // The engine's decoded copy is gone after the first draw, leaving just the texture's 8000
    // bytes.
    EXPECT_EQ(engine().textures().decodedBytes(), 0u);
}

TEST_F(TextureMemory, AScreenReplacedAtOnceTakesItsPicturesWithIt) {
    show(screenOf("sa_red.png"));
    draw();
    director().replaceScene(screenOf("sa_blue.png"));
    // A replacement waits until it is applied; without this the next draw would still show the red
    // screen.
    director().applyPendingChanges();
    draw();
    EXPECT_FALSE(store().has("sa_red.png"));
    EXPECT_TRUE(store().has("sa_blue.png"));
    // Exactly the blue picture: with the red one still held the total would be 10400.
    EXPECT_EQ(store().textureBytes(), 30u * 20 * 4);
}

TEST_F(TextureMemory, BothScreensKeepTheirPicturesThroughAFadeAndTheOldOnesGoAfter) {
    show(screenOf("sa_red.png"));
    draw();
    director().replaceScene(screenOf("sa_blue.png"), engine::Transition::fade(1.0));
    director().applyPendingChanges();
    // 40 frames of 1/60 s are about 0.67 s of the one-second fade.
    frames(40);  // past half way: the new screen shows
    draw();
    EXPECT_TRUE(store().has("sa_red.png")) << "the leaving screen still lives";
    EXPECT_TRUE(store().has("sa_blue.png"));
    // 70 frames in all, about 1.17 s, so the fade has ended.
    frames(30);
    draw();
    EXPECT_FALSE(store().has("sa_red.png"));
}

TEST_F(TextureMemory, AScreenPausedBeneathAPushedOneKeepsItsPictures) {
    solidPicture("sa_green.png", 10, 10, testing_support::kGreen);
    show(screenOf("sa_red.png"));
    draw();
    director().pushScene(screenOf("sa_blue.png"));
    director().applyPendingChanges();
    draw();
    // Remembered so that the pop can be shown to return to this same screen, not to a rebuilt one.
    auto* middle = director().runningScene();
    director().pushScene(screenOf("sa_green.png"));  // another over it, then freed: a screen goes
    director().applyPendingChanges();
    draw();
    // Only the green screen is freed. Letting go of its picture must not sweep out those of the
    // screens still on the stack, whether running or paused.
    director().popScene();
    director().applyPendingChanges();
    ASSERT_EQ(director().runningScene(), middle);
    draw();
    EXPECT_TRUE(store().has("sa_red.png")) << "paused two screens down";
    EXPECT_TRUE(store().has("sa_blue.png"));
    EXPECT_FALSE(store().has("sa_green.png")) << "its screen was freed";
}

TEST_F(TextureMemory, AGroupKeptAheadIsMadeBeforeTheScreenThatShowsItDraws) {
    solidPicture("sf_one.png", 20, 20, kRed);
    solidPicture("sf_two.png", 20, 20, kBlue);
    // One line a picture: the group's name, a tab, then the file.
    writeResource("picture_groups.tsv", "food\tsf_one.png\nfood\tsf_two.png\n");
    auto first = screenOf("sa_red.png");
    first->keepPictureGroup("food");  // the next screen's pictures, while this one plays
    show(std::move(first));
    // Pictures asked for ahead arrive over several frames, so a few rounds of tick and draw are
    // needed before both are textures.
    for (int i = 0; i < 3; ++i) {
        frames(1);
        draw();
    }
    EXPECT_TRUE(store().has("sf_two.png")) << "made without any sprite showing it";
    // Taken once the group is ready, so any later rise means a texture was made while the new
    // screen was drawing.
    const unsigned long made = store().uploads();
    auto next = std::make_unique<engine::Scene>("Next");
    next->add(engine::Sprite::create("sf_one.png"))->setPosition({100, 100});
    next->add(engine::Sprite::create("sf_two.png"))->setPosition({300, 100});
    director().replaceScene(std::move(next), engine::Transition::pageTurn(1.0, false));
    director().applyPendingChanges();
    draw();
    EXPECT_EQ(store().uploads(), made) << "the first frame of the new screen makes no texture";
    // About 1.17 s, longer than the one-second turn.
    frames(70);  // the turn is over: the new screen alone
    draw();
    EXPECT_EQ(store().uploads(), made);
    EXPECT_TRUE(testing_support::colorNear(read(100, 100), kRed));
    EXPECT_TRUE(testing_support::colorNear(read(300, 100), kBlue));
}

TEST_F(TextureMemory, TheFirstScreenBuiltBeforeTheRendererHasItsGroupMadeAhead) {
    // The window host launches the game, then makes its renderer: the home
    // screen's group (its blinking eyes) must load ahead all the same.
    solidPicture("sf_one.png", 20, 20, kRed);
    solidPicture("sf_two.png", 20, 20, kBlue);
    writeResource("picture_groups.tsv", "food\tsf_one.png\nfood\tsf_two.png\n");
    // From here until makeRenderer() there is no texture store, so the request for the group is
    // made with nothing to receive it.
    dropRenderer();
    auto first = screenOf("sa_red.png");
    first->keepPictureGroup("food");
    show(std::move(first));
    // The new renderer starts with its own store, which must still pick up the group the running
    // scene asked for earlier.
    makeRenderer();
    for (int i = 0; i < 3; ++i) {
        frames(1);
        draw();
    }
    EXPECT_TRUE(store().has("sf_one.png")) << "made without any sprite showing it";
    EXPECT_TRUE(store().has("sf_two.png"));
}

// Draws the same image from a full-size file and from one holding just its visible patch plus the
// page size and offset, and expects every pixel to be equal.
TEST_F(TextureMemory, ATrimmedPictureDrawsExactlyLikeTheWholeOne) {
    // The whole picture: 200 × 100, transparent but for a 40 × 40 patch at (60, 30) from the top-left.
    auto patch = [](int x, int y) { return Rgba{static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 6), 90, 200}; };
    writePicture("sa_whole.png", 200, 100, [&](int x, int y) {
        const bool in = x >= 60 && x < 100 && y >= 30 && y < 70;
        return in ? patch(x - 60, y - 30) : Rgba{0, 0, 0, 0};
    });
    // The patch function counts from its own corner, so the small file holds the same 40 × 40
    // texels as the large one.
    writePicture("sa_part.png", 40, 40, patch);
    const std::string path = resourceDir() + "/sa_part.png";
    std::string png;
    {
        std::ifstream in(path, std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The page is 200 × 100 with the patch at (60, 30), matching the whole picture above.
    writeResource("sa_trimmed.png", testing_support::withPage(png, 200, 100, 60, 30));

    auto drawn = [&](const char* name) {
        auto s = std::make_unique<engine::Scene>(name);
        auto* sprite = s->add(engine::Sprite::create(name));
        sprite->setPosition({400, 300});
        // Unequal scales show up a mix-up of the axes. The patch's middle is at x 80, 20 left of
        // the page's middle, so it must land 30 units left of the sprite's position.
        sprite->setScale(1.5f, 1.25f);
        show(std::move(s));
        draw();
        return renderer().pixels();
    };
    // The reported width is the page's, not the 40 of the stored pixels, so layout sees the whole
    // picture.
    EXPECT_EQ(engine().textures().get("sa_trimmed.png").width, 200);
    const auto whole = drawn("sa_whole.png");
    const auto trimmed = drawn("sa_trimmed.png");
    EXPECT_TRUE(whole == trimmed);
}

// Compares a picture stored without alpha with a near twin that keeps it, at several opacities
// over a varied background.
TEST_F(TextureMemory, AnOpaquePictureFadesWithoutAlphaAndLooksTheSame) {
    // The same gradient twice; one pixel of the second is a hair see-through, so it keeps its alpha.
    auto gradient = [](int x, int y) { return Rgba{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 77, 255}; };
    writePicture("sa_opaque.png", 256, 200, gradient);
    writePicture("sa_alpha.png", 256, 200, [&](int x, int y) {
        Rgba c = gradient(x, y);
        // A single alpha of 254 is enough to stop the picture counting as opaque.
        if (x == 0 && y == 0) c.a = 254;
        return c;
    });
    writePicture("sa_under.png", 8, 8, [](int x, int y) {
        return Rgba{200, static_cast<uint8_t>(x * 30), static_cast<uint8_t>(y * 30), 255};
    });
    for (uint8_t opacity : {40, 128, 201, 255}) {
        auto drawn = [&](const char* name) {
            auto s = std::make_unique<engine::Scene>(name);
            auto* under = s->add(engine::Sprite::create("sa_under.png"));
            under->setPosition({548, 320});
            // 8 × 137 is 1096 and 8 × 80 is 640, so the backdrop fills the canvas and each card
            // pixel has something to blend with.
            under->setScale(137, 80);
            auto* card = s->add(engine::Sprite::create(name));
            card->setPosition({548, 320});
            card->setOpacity(opacity);
            show(std::move(s));
            draw();
            return renderer().pixels();
        };
        const auto a = drawn("sa_opaque.png");
        const auto b = drawn("sa_alpha.png");
        int worst = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            // The pixels run row by row, 1096 to a row: index 1097 is (1, 1).
            const int x = static_cast<int>(i % 1096), y = static_cast<int>(i / 1096);
            // The 256 × 200 card centred on (548, 320) starts at (420, 220), where the altered
            // pixel lies, so the skipped corner covers it with a small margin.
            if (x < 425 && y < 225) continue;  // around the one see-through pixel
            // Keeps the largest difference of a single colour channel; alpha is not compared.
            worst = std::max({worst, std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)});
        }
        EXPECT_LE(worst, 2) << "opacity " << int(opacity);
    }
    // Confirms that the two pictures really were stored differently; otherwise the match above
    // would prove nothing.
    EXPECT_TRUE(store().picture("sa_opaque.png").opaque);
    EXPECT_FALSE(store().picture("sa_alpha.png").opaque);
}

}  // namespace
