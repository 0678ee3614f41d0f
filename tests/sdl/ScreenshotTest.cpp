// Screenshots: PNG files of the frame, from the renderer and from scripted runs.

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <sstream>

#include "engine/Sprite.h"
#include "host/Options.h"
#include "host/ScriptRunner.h"
#include "sdl/RenderFixture.h"

using testing_support::colorNear;
using testing_support::kBlack;
using testing_support::kRed;
using testing_support::RenderFixture;
using testing_support::Rgba;

namespace {

// Takes screenshots, decodes the PNG files with stb_image and checks single pixels in design
// coordinates. One fixture draws its own scene and compares the file with the renderer's pixels,
// while the scripted test runs a whole script headless and looks at the picture it leaves. A
// picture that fails to load has no pixels, so the tests assert its size before they read from it.
struct Png {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // The pixel showing a design point (PNG rows go down from the top).
    Rgba at(int x, int y) const {
        // The point must lie inside the picture, as nothing checks it. In a 1096 × 640 picture,
        // (100, 600) is row 39, so its bytes start at (39 * 1096 + 100) * 4 = 171376.
        const uint8_t* p = &rgba[static_cast<size_t>(((height - 1 - y) * width + x) * 4)];
        return {p[0], p[1], p[2], p[3]};
    }
};

Png readPng(const std::string& path) {
    Png png;
    int channels = 0;
    // The final 4 makes stb_image deliver RGBA whatever the file holds, so four bytes a pixel is
    // right for each file.
    unsigned char* data = stbi_load(path.c_str(), &png.width, &png.height, &channels, 4);
    if (data != nullptr) {
        png.rgba.assign(data, data + static_cast<size_t>(png.width * png.height * 4));
        stbi_image_free(data);
    }
    return png;
}

class Screenshot : public RenderFixture {};

TEST_F(Screenshot, WritesTheFrameAtDesignSizeAsAPng) {
    solidPicture("red.png", 40, 40, kRed);
    engine::Sprite* s = scene().add(engine::Sprite::create("red.png"));
    s->setPosition({100, 600});
    const std::string path = resourceDir() + "/shot.png";
    std::string error;
    ASSERT_TRUE(renderer().screenshot(director(), path, error)) << error;
    const Png png = readPng(path);
    ASSERT_EQ(png.width, 1096);
    ASSERT_EQ(png.height, 640);
    EXPECT_TRUE(colorNear(png.at(100, 600), kRed));
    // 40 mirrors 600 in a height of 640, so a flipped picture would show the red square here.
    EXPECT_TRUE(colorNear(png.at(100, 40), kBlack)) << "not upside down";
    // Adding 0.5 aims at the middle of the same pixel in the renderer's frame; 1095 and 639 are
    // the last column and row.
    for (int x : {0, 300, 1095})
        for (int y : {0, 320, 639}) EXPECT_EQ(png.at(x, y), read(float(x) + 0.5f, float(y) + 0.5f));
}

TEST_F(Screenshot, AnUnwritablePathIsAnError) {
    std::string error;
    EXPECT_FALSE(renderer().screenshot(director(), "/nowhere/at/all/shot.png", error));
    EXPECT_NE(error.find("/nowhere/at/all/shot.png"), std::string::npos);
}

TEST(ScriptedScreenshot, ShowsTheLoadingScreenHalfFullAtTwoSeconds) {
    std::string dir = (std::filesystem::temp_directory_path() / "pupcare-shot-XXXXXX").string();
    // mkdtemp replaces the X's inside dir itself, so the paths built from dir must come after it.
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    host::Options o;
    o.headless = true;
    o.dataDir = dir;
    o.sceneName = "Scene_Loading";
    o.resourceDir = std::string(PUPCARE_SOURCE_DIR) + "/resources";
    std::ostringstream trace, err;
    const std::string shot = dir + "/loading.png";
    ASSERT_EQ(host::runScriptText("wait 2.2\nshot " + shot + "\n", o, trace, err), 0);
    EXPECT_EQ(err.str(), "");
    const Png png = readPng(shot);
    ASSERT_EQ(png.width, 1096);
    // The bar spans 268..828 at y 87..163; half of it is filled from the left.
    const Rgba filled = png.at(380, 125), empty = png.at(700, 125);
    // Half of the 560-wide bar ends at 548, so x 380 and x 700 lie well to either side of the
    // edge.
    EXPECT_GT(filled.g, filled.b + 60) << "green stripes";
    EXPECT_GT(empty.b, 180) << "the pale empty part";
    const Rgba sky = png.at(548, 600);
    EXPECT_GT(sky.b, sky.r) << "the blue sky of the background";
    std::filesystem::remove_all(dir);
}

}  // namespace
