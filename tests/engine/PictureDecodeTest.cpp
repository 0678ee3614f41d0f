// Pictures from bytes: good PNGs and JPEGs decode, and every damaged or
// hostile kind is refused before it can take the game's memory.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/PictureDecode.h"
#include "support/BadFiles.h"

using engine::decodePicture;
using engine::kMostPictureSide;
using engine::PictureFormat;
using engine::readPictureInfo;
namespace ts = testing_support;

TEST(PictureDecode, ReadsTheSizeFromTheHeaderAndThePixelsAsRgba) {
    const std::string png = ts::pngOf(3, 2, 0x11223344);
    const engine::PictureInfo info = readPictureInfo(png);
    ASSERT_TRUE(info.ok()) << info.error;
    EXPECT_EQ(info.format, PictureFormat::Png);
    EXPECT_EQ(info.width, 3);
    EXPECT_EQ(info.height, 2);
    const engine::PicturePixels px = decodePicture(png);
    ASSERT_TRUE(px.ok()) << px.error;
    ASSERT_EQ(px.rgba.size(), 3u * 2 * 4);
    EXPECT_EQ(px.rgba[20], 0x11);
    EXPECT_EQ(px.rgba[21], 0x22);
    EXPECT_EQ(px.rgba[22], 0x33);
    EXPECT_EQ(px.rgba[23], 0x44);

    const std::string jpeg = ts::jpegOf(40, 24);
    const engine::PicturePixels jpx = decodePicture(jpeg);
    ASSERT_TRUE(jpx.ok()) << jpx.error;
    EXPECT_EQ(readPictureInfo(jpeg).format, PictureFormat::Jpeg);
    EXPECT_EQ(jpx.width, 40);
    EXPECT_EQ(jpx.height, 24);
    EXPECT_EQ(jpx.rgba[3], 255) << "a JPEG is opaque";
    EXPECT_NEAR(jpx.rgba[0], 128, 3);
}

TEST(PictureDecode, TheLargestAllowedPictureDecodes) {
    const engine::PicturePixels px = decodePicture(ts::pngOf(kMostPictureSide, kMostPictureSide));
    ASSERT_TRUE(px.ok()) << px.error;
    EXPECT_EQ(px.rgba.size(), size_t(kMostPictureSide) * kMostPictureSide * 4);
    EXPECT_TRUE(decodePicture(ts::jpegOf(1096, 640)).ok()) << "a full-screen JPEG";
}

struct RefusedPicture {
    const char* name;
    std::string bytes;
    const char* reason;  // a part of the error
};

class RefusedPictures : public ::testing::TestWithParam<RefusedPicture> {};

TEST_P(RefusedPictures, AreRefusedWithAReason) {
    const RefusedPicture& c = GetParam();
    const engine::PicturePixels px = decodePicture(c.bytes);
    EXPECT_FALSE(px.ok());
    EXPECT_TRUE(px.rgba.empty());
    EXPECT_NE(px.error.find(c.reason), std::string::npos) << px.error;
}

// 16000 × 16000 RGBA would be 1 GB of pixels: refused from the header, whatever follows it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedPictures,
    ::testing::Values(
        RefusedPicture{"HugePng", ts::pngClaiming(16000, 16000, 1000), "16000 × 16000, larger than the 2048 × 2048"},
        RefusedPicture{"WidePng", ts::pngClaiming(kMostPictureSide + 1, 1, 100), "2049 × 1"},
        RefusedPicture{"HugeJpeg", ts::jpegClaiming(16000, 16000), "16000 × 16000"},
        // 64 × 64 promises 16 KB of pixel data; these 100 MB unpack past the decoder's budget.
        RefusedPicture{"PackedBomb", ts::pngClaiming(64, 64, 100u << 20), "unpacks to more than"},
        // The decoder would write past its 256-entry code table (found by fuzzing).
        RefusedPicture{"OverfullHuffmanTable", ts::jpegWithOverfullHuffmanTable(), "Huffman tables are damaged"},
        // The decoder would copy the empty chunk to a null pointer (found by fuzzing).
        RefusedPicture{"EmptyFirstPixelChunk", ts::pngWithEmptyFirstPixelChunk(), "first pixel data chunk is empty"},
        // The decoder would read a table it never built, past its end (found by fuzzing).
        RefusedPicture{"UndefinedHuffmanTable", ts::jpegScanWithUndefinedTables(), "never defines"},
        RefusedPicture{"NoEndOfImage", ts::jpegOf(16, 16).substr(0, ts::jpegOf(16, 16).size() - 2), "cut short"},
        RefusedPicture{"GarbageBetweenSegments", ts::jpegOf(16, 16).insert(ts::jpegOf(16, 16).find("\xff\xda"), "junk"),
                       "segments are damaged"},
        RefusedPicture{"Tga", ts::tgaClaiming(65535, 65535), "neither a PNG nor a JPEG"},
        RefusedPicture{"Empty", "", "neither a PNG nor a JPEG"},
        RefusedPicture{"Text", "hello, I am not a picture", "neither a PNG nor a JPEG"},
        RefusedPicture{"CutPng", ts::pngOf(40, 40).substr(0, 60), "pixel data is damaged"},
        RefusedPicture{"OnlySignature", std::string("\x89PNG\r\n\x1a\n", 8), "header cannot be read"},
        RefusedPicture{"CutJpeg", ts::jpegOf(40, 40).substr(0, 300), "cut short"}),
    [](const auto& c) { return std::string(c.param.name); });

// The fuzzers' kept inputs, some of which once made the decoder misbehave: each
// is refused or decoded consistently in this build too.
TEST(PictureDecode, EveryKeptFuzzInputIsDecodedOrRefused) {
    int files = 0, decoded = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(PUPCARE_SOURCE_DIR) + "/fuzz/corpus/pictures")) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const engine::PicturePixels px = decodePicture(bytes.str());
        ++files;
        if (!px.ok()) continue;
        ++decoded;
        EXPECT_EQ(px.rgba.size(), size_t(px.width) * px.height * 4) << entry.path();
    }
    EXPECT_GE(files, 10);
    EXPECT_GE(decoded, 9) << "the good seeds decode";
}
