// Pictures named by the screens: a refused file is a placeholder with one
// warning; a trimmed file keeps its whole size; a screen's group is loaded
// ahead only while something takes the texels, and let go when not wanted.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "engine/Trace.h"
#include "support/BadFiles.h"
#include "support/PngPage.h"

namespace fs = std::filesystem;
namespace ts = testing_support;
using Mode = engine::PictureLoader::Mode;

namespace {

// Gives each test its own picture directory and a cache over it, and collects the log lines as
// warnings. Members are built in the order they are declared, not in the order of the initialiser
// list, and that order matters here: see dir_.
class TextureCacheTest : public ::testing::Test {
protected:
    explicit TextureCacheTest(Mode mode = Mode::InFrame) : log_(trace_), cache_(log_, makeDir(), mode) {
        log_.setQuiet(true);
        // Keeps the text of each log event, so a test can count the warnings and search them. The
        // observer is set in the constructor's body, when warnings_ already exists.
        trace_.setObserver([this](std::string_view ev, std::string_view line) {
            if (ev == "log") warnings_.emplace_back(line);
        });
    }
    ~TextureCacheTest() override { fs::remove_all(dir_); }

    std::string makeDir() {
        std::string tmpl = (fs::temp_directory_path() / "pupcare-textures-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so it needs a writable string, and it
        // creates the directory under the resulting unique name.
        dir_ = ::mkdtemp(tmpl.data());
        return dir_.string();
    }
    void write(const char* name, const std::string& bytes) { std::ofstream(dir_ / name, std::ios::binary) << bytes; }
    // Three pictures of the group "sf" in the index, and one of another group.
    void writeGroup() {
        // The widths 10, 20, 30 and 40 differ so that a size or a byte count shows which pictures
        // are loaded.
        write("sf_a.png", ts::pngOf(10, 10));
        write("sf_b.png", ts::pngOf(20, 10));
        write("sf_c.png", ts::pngOf(30, 10));
        write("sh_d.png", ts::pngOf(40, 10));
        // An index line is a group name, a tab and a file name. The group food has three pictures
        // and home has one, which must stay out when food is prepared.
        write(engine::TextureCache::kGroupIndex,
              "# comment\nfood\tsf_a.png\nfood\tsf_b.png\nfood\tsf_c.png\nhome\tsh_d.png\n");
    }

    // Declared before cache_ because makeDir assigns it while cache_ is being initialised; the
    // other way round, it would be assigned before it was constructed. Likewise trace_ comes
    // before log_, which is built on it.
    fs::path dir_;
    engine::Trace trace_;
    engine::Log log_;
    engine::TextureCache cache_;
    std::vector<std::string> warnings_;
};

}  // namespace

TEST_F(TextureCacheTest, AGoodPictureHasItsSizeAndTexels) {
    write("c_ok.png", ts::pngOf(12, 7));
    EXPECT_EQ(cache_.get("c_ok.png").width, 12);
    const engine::PictureTexels* t = cache_.texels("c_ok.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->cropWidth, 12);
    EXPECT_EQ(t->argb.size(), 12u * 7);
    // Four bytes a texel: 12 × 7 × 4 = 336.
    EXPECT_EQ(cache_.decodedBytes(), 12u * 7 * 4);
    // The pointer t must not be used after this, since the texels it points to are let go.
    cache_.releaseTexels("c_ok.png");
    EXPECT_EQ(cache_.decodedBytes(), 0u) << "once its texture exists a picture's texels go";
    EXPECT_NE(cache_.texels("c_ok.png"), nullptr) << "and come back when asked for again";
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(TextureCacheTest, ATrimmedPictureKeepsItsWholeSizeAndItsPlaceInIt) {
    // A 20 × 10 picture placed at (300, 200) in a page of 1096 × 640. The cache reports the page
    // as the picture's size and the small rectangle as the crop, so a screen can lay it out as if
    // it were untrimmed.
    write("sf_cup.png", ts::withPage(ts::pngOf(20, 10), 1096, 640, 300, 200));
    const engine::Picture& pic = cache_.get("sf_cup.png");
    EXPECT_EQ(pic.width, 1096);
    EXPECT_EQ(pic.height, 640);
    const engine::PictureTexels* t = cache_.texels("sf_cup.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->cropX, 300);
    EXPECT_EQ(t->cropY, 200);
    EXPECT_EQ(t->cropWidth, 20);
    EXPECT_EQ(t->cropHeight, 10);
}

TEST_F(TextureCacheTest, AGroupLoadsAheadOnePictureAFrameAndGoesWhenNotWanted) {
    writeGroup();
    cache_.prepareGroup("food");
    cache_.collect();
    EXPECT_TRUE(cache_.readyForTexture().empty()) << "nothing takes texels: nothing is loaded";

    cache_.setPreparing(true);
    // Asked for again now that preparing is on; the request above was made while it was off.
    cache_.prepareGroup("food");
    for (int frame = 1; frame <= 3; ++frame) {
        // In this mode the loading happens inside collect, one picture a call, so the ready list
        // grows from 1 to 3.
        cache_.collect();
        EXPECT_EQ(cache_.readyForTexture().size(), static_cast<size_t>(frame)) << "one picture a frame, in frame";
    }
    EXPECT_EQ(cache_.get("sf_c.png").width, 30) << "sizes come with the loaded pictures";
    // (10 + 20 + 30) × 10 texels at four bytes each is 2400 bytes; the 40-wide picture of the
    // other group would show here.
    EXPECT_EQ(cache_.decodedBytes(), (10u + 20 + 30) * 10 * 4);
    // The function says which names to keep. Only sf_b.png stays, which leaves 20 × 10 × 4 = 800
    // bytes.
    cache_.keepOnly([](const std::string& name) { return name == "sf_b.png"; });
    EXPECT_EQ(cache_.readyForTexture(), std::vector<std::string_view>{"sf_b.png"});
    EXPECT_EQ(cache_.decodedBytes(), 20u * 10 * 4);
    cache_.setPreparing(false);
    EXPECT_EQ(cache_.decodedBytes(), 0u) << "with no renderer left, nothing is kept";
}

class TextureCacheOnAWorker : public TextureCacheTest {
protected:
    // Runs the same fixture with loading on a worker thread, so how far it has got at a given line
    // is not fixed.
    TextureCacheOnAWorker() : TextureCacheTest(Mode::WorkerThread) {}
};

TEST_F(TextureCacheOnAWorker, APictureAskedForWhileItLoadsAheadIsWaitedFor) {
    writeGroup();
    cache_.setPreparing(true);
    cache_.prepareGroup("food");
    // Asked for at once, whatever the worker has done so far: the same texels either way.
    for (const char* name : {"sf_c.png", "sf_a.png", "sf_b.png"}) {
        // The last picture in the index is asked for first, when the worker is least likely to
        // have reached it.
        const engine::PictureTexels* t = cache_.texels(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->cropWidth, cache_.get(name).width) << name;
        cache_.releaseTexels(name);
    }
    // Gives the cache its chance to hand over finished work; pictures already taken through texels
    // must not turn up again.
    cache_.collect();
    EXPECT_TRUE(cache_.readyForTexture().empty()) << "pictures taken early are not handed over twice";
    EXPECT_EQ(cache_.decodedBytes(), 0u);
}

struct BadPicture {
    const char* name;    // the file name the screen asks for
    const char* kind;    // what is put there
    const char* reason;  // a part of the one warning
};

// Uses WithParamInterface because TextureCacheTest already derives from Test; TestWithParam would
// bring in a second Test base.
class BadPictures : public TextureCacheTest, public ::testing::WithParamInterface<BadPicture> {
protected:
    // Returns void because gtest's ASSERT macros need that. The kind picks what is created under
    // the picture's name.
    void plant(const BadPicture& c) {
        const std::string kind = c.kind;
        const fs::path p = dir_ / c.name;
        if (kind == "fifo") {
            // Opening a pipe for reading normally blocks until someone opens it for writing, so a
            // cache that simply opened this file would hang the test.
            ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
        }
        // Reading this device never reaches an end, so the file has to be refused by its type and
        // not by how much was read.
        if (kind == "zero") fs::create_symlink("/dev/zero", p);
        if (kind == "folder") fs::create_directory(p);
        // At four bytes a texel, 16000 × 16000 would take 1,024,000,000 bytes, so the claimed size
        // has to be refused before the texels are allocated.
        if (kind == "huge") write(c.name, ts::pngClaiming(16000, 16000, 1 << 20));
        if (kind == "tga") write(c.name, ts::tgaClaiming(65535, 65535));
        // The claimed size is modest, 256 × 256 × 4 = 262144 bytes, so a check on the dimensions
        // alone would let this one through.
        if (kind == "bomb") write(c.name, ts::pngClaiming(256, 256, 100u << 20));
        // One byte over the limit, the smallest size that must be refused.
        if (kind == "big") write(c.name, std::string(engine::TextureCache::kMostPictureFileBytes + 1, 'x'));
    }
};

TEST_P(BadPictures, AreAPlaceholderWithOneWarning) {
    const BadPicture& c = GetParam();
    plant(c);
    EXPECT_EQ(cache_.texels(c.name), nullptr);
    const engine::Picture& pic = cache_.get(c.name);
    EXPECT_TRUE(pic.missing);
    EXPECT_LE(pic.width, 256);
    // The second request must give the same answer without a second warning, so the refusal has to
    // be remembered.
    EXPECT_EQ(cache_.texels(c.name), nullptr);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find(c.name), std::string::npos) << warnings_[0];
    EXPECT_NE(warnings_[0].find(c.reason), std::string::npos) << warnings_[0];
}

INSTANTIATE_TEST_SUITE_P(Cases, BadPictures,
                         ::testing::Values(BadPicture{"st_fifo.png", "fifo", "not a regular file"},
                                           BadPicture{"st_zero.png", "zero", "not a regular file"},
                                           BadPicture{"st_folder.png", "folder", "not a regular file"},
                                           BadPicture{"st_huge.png", "huge", "16000 × 16000"},
                                           BadPicture{"sa_tga.jpg", "tga", "neither a PNG nor a JPEG"},
                                           BadPicture{"st_bomb.png", "bomb", "unpacks to more than"},
                                           BadPicture{"st_big.png", "big", "larger than 16777216 bytes"}),
                         [](const auto& c) { return std::string(c.param.kind); });
