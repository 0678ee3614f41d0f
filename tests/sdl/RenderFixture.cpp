/*
 * Builds a throwaway resources folder, an engine that reads from it and an offscreen renderer,
 * then gives tests the steps to fill the folder, run frames and check pixels. Construction goes
 * folder, engine, log observer, renderer; destruction goes the other way. Time and drawing are
 * separate: frames() ticks the director without rendering, and draw() renders without ticking.
 */
#include "sdl/RenderFixture.h"

#include <stb/stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#ifndef PUPCARE_SOURCE_DIR
#define PUPCARE_SOURCE_DIR "."
#endif

namespace testing_support {

::testing::AssertionResult colorNear(const Rgba& a, const Rgba& e, int tolerance) {
    // The limit is inclusive: with tolerance 4, a channel of 251 matches 255 and 250 does not.
    auto close = [tolerance](uint8_t x, uint8_t y) { return std::abs(int(x) - int(y)) <= tolerance; };
    if (close(a.r, e.r) && close(a.g, e.g) && close(a.b, e.b) && close(a.a, e.a)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got rgba(" << int(a.r) << ", " << int(a.g) << ", " << int(a.b) << ", "
                                         << int(a.a) << "), expected rgba(" << int(e.r) << ", " << int(e.g) << ", "
                                         << int(e.b) << ", " << int(e.a) << ")";
}

RenderFixture::RenderFixture() {
    // mkdtemp fills in the XXXXXX inside tmpl's own buffer, so tmpl then holds the real folder
    // name.
    std::string tmpl = (std::filesystem::temp_directory_path() / "pupcare-render-XXXXXX").string();
    dir_ = mkdtemp(tmpl.data()) != nullptr ? tmpl : std::string();
    engine::EngineConfig config;
    config.resourceDir = dir_;
    config.quietLog = true;
    config.pictureLoading = engine::PictureLoader::Mode::InFrame;  // pictures loaded ahead arrive frame by frame
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    // The line is only a view, so it is copied into warnings_. The observer keeps this fixture's
    // pointer, and the destructor resets the engine while warnings_ still exists.
    engine_->trace().setObserver([this](std::string_view ev, std::string_view line) {
        if (ev == "log" && line.find("\"tag\":\"warning\"") != std::string_view::npos) warnings_.emplace_back(line);
    });
    makeRenderer();
}

void RenderFixture::makeRenderer() {
    std::string error;
    renderer_ = engine::sdl::OffscreenRenderer::create(*engine_, error);
    EXPECT_TRUE(renderer_) << error;
}

RenderFixture::~RenderFixture() {
    // The renderer was created from the engine, so it goes first.
    renderer_.reset();
    engine_.reset();
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void RenderFixture::writePicture(const std::string& name, int w, int h, const std::function<Rgba(int, int)>& color) {
    std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = color(x, y);
            // Rows are packed from the top: in a picture 40 wide, (3, 2) is pixel 83 and starts at
            // byte 332.
            uint8_t* p = &px[static_cast<size_t>((y * w + x) * 4)];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    ASSERT_NE(stbi_write_png((dir_ + "/" + name).c_str(), w, h, 4, px.data(), w * 4), 0);
}

void RenderFixture::solidPicture(const std::string& name, int w, int h, Rgba color) {
    writePicture(name, w, h, [color](int, int) { return color; });
}

void RenderFixture::writeResource(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the file is complete on return.
    std::ofstream(dir_ + "/" + name, std::ios::binary) << text;
}

void RenderFixture::copyRealResource(const std::string& name) {
    std::filesystem::copy_file(std::string(PUPCARE_SOURCE_DIR) + "/resources/" + name, dir_ + "/" + name,
                               std::filesystem::copy_options::overwrite_existing);
}

engine::Scene& RenderFixture::scene() {
    if (director().runningScene() == nullptr) show(std::make_unique<engine::Scene>("Test"));
    return *director().runningScene();
}

void RenderFixture::show(std::unique_ptr<engine::Scene> s) {
    director().runWithScene(std::move(s));
    // Applied at once, so that scene() finds the new scene without a tick.
    director().applyPendingChanges();
}

void RenderFixture::frames(int n, double dt) {
    for (int i = 0; i < n; ++i) director().tick(dt);
}

void RenderFixture::draw() { renderer_->render(director()); }

Rgba RenderFixture::drawAndRead(float x, float y) {
    draw();
    return read(x, y);
}

int RenderFixture::warningsAbout(const std::string& fragment) const {
    int n = 0;
    for (const auto& w : warnings_)
        if (w.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace testing_support
