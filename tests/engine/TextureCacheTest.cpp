// Pictures named by the screens: a refused file is a placeholder with one warning.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "engine/Trace.h"
#include "support/BadFiles.h"

namespace fs = std::filesystem;
namespace ts = testing_support;

namespace {

// The order of the members matters. The cache is built with the result of makeDir(), which assigns
// the folder member, so that member must be declared, and thus constructed, before the cache. In
// the same way the trace comes before the log that refers to it.
class TextureCacheTest : public ::testing::Test {
protected:
    TextureCacheTest() : log_(trace_), cache_(log_, makeDir()) {
        log_.setQuiet(true);
        // Collects each log event as a warning, which lets a test count them. The line is only a
        // view, so emplace_back makes a string of its own from it.
        trace_.setObserver([this](std::string_view ev, std::string_view line) {
            if (ev == "log") warnings_.emplace_back(line);
        });
    }
    ~TextureCacheTest() override { fs::remove_all(dir_); }

    std::string makeDir() {
        std::string tmpl = (fs::temp_directory_path() / "pupcare-textures-XXXXXX").string();
        dir_ = ::mkdtemp(tmpl.data());
        return dir_.string();
    }
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before the cache opens it.
    void write(const char* name, const std::string& bytes) { std::ofstream(dir_ / name, std::ios::binary) << bytes; }

    fs::path dir_;
    engine::Trace trace_;
    engine::Log log_;
    engine::TextureCache cache_;
    std::vector<std::string> warnings_;
};

TEST_F(TextureCacheTest, AGoodPictureHasItsSizeAndPixels) {
    write("c_ok.png", ts::pngOf(12, 7));
    EXPECT_EQ(cache_.get("c_ok.png").width, 12);
    const engine::Picture& pic = cache_.decoded("c_ok.png");
    EXPECT_TRUE(pic.decoded);
    EXPECT_FALSE(pic.missing);
    // Four bytes for each pixel: 12 × 7 × 4 = 336.
    EXPECT_EQ(pic.rgba.size(), 12u * 7 * 4);
    EXPECT_TRUE(warnings_.empty());
}

struct BadPicture {
    const char* name;    // the file name the screen asks for
    const char* kind;    // what is put there
    const char* reason;  // a part of the one warning
};

class BadPictures : public TextureCacheTest, public ::testing::WithParamInterface<BadPicture> {
protected:
    // Puts the thing named by the kind at the picture's path. An ASSERT that fails in here leaves
    // only this function, not the test that called it.
    void plant(const BadPicture& c) {
        // Made a std::string so that the comparisons below look at the characters and not at the
        // pointers.
        const std::string kind = c.kind;
        const fs::path p = dir_ / c.name;
        if (kind == "fifo") {
            // Opening a pipe for reading normally blocks until somebody writes to it, and nobody
            // does here: a cache that opened it like a plain file would hang the test.
            ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
        }
        // The link's name looks like a picture, but its target never reaches an end, so reading it
        // whole would never finish.
        if (kind == "zero") fs::create_symlink("/dev/zero", p);
        if (kind == "folder") fs::create_directory(p);
        if (kind == "huge") write(c.name, ts::pngClaiming(16000, 16000, 1 << 20));
        if (kind == "tga") write(c.name, ts::tgaClaiming(65535, 65535));
        // A picture of 256 × 256 at four bytes a pixel needs 262144 bytes, while 100u << 20 is
        // 104857600, so the modest size in the header does not give this one away.
        if (kind == "bomb") write(c.name, ts::pngClaiming(256, 256, 100u << 20));
        // One byte over the limit, the smallest file that has to be refused for its size.
        if (kind == "big") write(c.name, std::string(engine::TextureCache::kMostPictureFileBytes + 1, 'x'));
    }
};

TEST_P(BadPictures, AreAPlaceholderWithOneWarning) {
    const BadPicture& c = GetParam();
    plant(c);
    const engine::Picture& pic = cache_.decoded(c.name);
    EXPECT_TRUE(pic.missing);
    EXPECT_TRUE(pic.rgba.empty());
    // The placeholder keeps its own small size and does not take over a claimed one such as 16000
    // or 65535.
    EXPECT_LE(pic.width, 256);
    // Asking again must be answered from what the cache remembers of the refusal: a second warning
    // would make the count below 2.
    cache_.decoded(c.name);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find(c.name), std::string::npos) << warnings_[0];
    EXPECT_NE(warnings_[0].find(c.reason), std::string::npos) << warnings_[0];
}

// The kind doubles as the test's name suffix, so each has to be unique and made of letters, digits
// or underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Cases, BadPictures,
                         ::testing::Values(BadPicture{"st_fifo.png", "fifo", "not a regular file"},
                                           BadPicture{"st_zero.png", "zero", "not a regular file"},
                                           BadPicture{"st_folder.png", "folder", "not a regular file"},
                                           BadPicture{"st_huge.png", "huge", "16000 × 16000"},
                                           BadPicture{"sa_tga.jpg", "tga", "neither a PNG nor a JPEG"},
                                           BadPicture{"st_bomb.png", "bomb", "unpacks to more than"},
                                           BadPicture{"st_big.png", "big", "larger than 16777216 bytes"}),
                         [](const auto& c) { return std::string(c.param.kind); });

}  // namespace
