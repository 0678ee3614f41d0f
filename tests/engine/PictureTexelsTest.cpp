// What a texture is made of: the visible part of a picture, its place in the
// whole picture, whether it is opaque; and the whole picture a trimmed file
// says it was cut from.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/PicturePage.h"
#include "engine/PictureTexels.h"
#include "support/BadFiles.h"
#include "support/PngPage.h"

namespace ts = testing_support;

namespace {

// RGBA pixels of w × h, transparent but for the rectangle [x0, x1) × [y0, y1) of colour c.
std::vector<uint8_t> canvas(int w, int h, int x0, int y0, int x1, int y1, std::array<uint8_t, 4> c) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int k = 0; k < 4; ++k) px[(static_cast<size_t>(y) * w + x) * 4 + k] = c[static_cast<size_t>(k)];
    return px;
}

}  // namespace

TEST(PictureTexels, KeepOnlyTheVisibleBoxAtItsPlaceInTheWholePicture) {
    const auto px = canvas(40, 30, 5, 7, 15, 10, {0x10, 0x20, 0x30, 0x80});
    const engine::PictureTexels t = engine::texelsFromRgba(px.data(), 40, 30, 100, 200);
    EXPECT_EQ(t.cropX, 105);
    EXPECT_EQ(t.cropY, 207);
    EXPECT_EQ(t.cropWidth, 10);
    EXPECT_EQ(t.cropHeight, 3);
    ASSERT_EQ(t.argb.size(), 30u);
    EXPECT_EQ(t.argb[0], 0x80102030u) << "0xAARRGGBB";
    EXPECT_FALSE(t.opaque);
}

TEST(PictureTexels, TellOpaqueFromSeeThroughAndNothingFromSomething) {
    const auto solid = canvas(8, 8, 0, 0, 8, 8, {1, 2, 3, 255});
    EXPECT_TRUE(engine::texelsFromRgba(solid.data(), 8, 8).opaque);
    auto almost = solid;
    almost[4 * 63 + 3] = 254;  // one pixel a hair see-through
    EXPECT_FALSE(engine::texelsFromRgba(almost.data(), 8, 8).opaque);
    const auto clear = canvas(8, 8, 0, 0, 0, 0, {0, 0, 0, 0});
    EXPECT_TRUE(engine::texelsFromRgba(clear.data(), 8, 8).empty());
}

struct PageCase {
    const char* name;
    int pageW, pageH, offX, offY;
    bool read;  // the page is taken
};

class PicturePages : public ::testing::TestWithParam<PageCase> {};

TEST_P(PicturePages, AreTakenOnlyWhenTheStoredPartFitsInThem) {
    const PageCase& c = GetParam();
    const std::string png = ts::withPage(ts::pngOf(20, 10), c.pageW, c.pageH, c.offX, c.offY);
    const auto page = engine::readPicturePage(png, 20, 10);
    ASSERT_EQ(page.has_value(), c.read);
    if (!c.read) return;
    EXPECT_EQ(page->width, c.pageW);
    EXPECT_EQ(page->height, c.pageH);
    EXPECT_EQ(page->offsetX, c.offX);
    EXPECT_EQ(page->offsetY, c.offY);
}

INSTANTIATE_TEST_SUITE_P(Cases, PicturePages,
                         ::testing::Values(PageCase{"FullScreenLayer", 1096, 640, 500, 300, true},
                                           PageCase{"PartAtTheFarCorner", 1096, 640, 1076, 630, true},
                                           PageCase{"PartPastTheRightEdge", 1096, 640, 1077, 0, false},
                                           PageCase{"NegativeOffset", 1096, 640, -1, 0, false},
                                           PageCase{"PageLargerThanAnyPicture", 100000, 640, 0, 0, false},
                                           PageCase{"EmptyPage", 0, 0, 0, 0, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(PicturePage, APlainPngHasNone) { EXPECT_FALSE(engine::readPicturePage(ts::pngOf(20, 10), 20, 10)); }
