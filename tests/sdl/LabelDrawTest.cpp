// Labels: real text from a font file or a system font, placed on the label's anchor.

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/Label.h"
#include "engine/sdl/FontLibrary.h"
#include "sdl/RenderFixture.h"

using engine::sdl::FontLibrary;
using testing_support::RenderFixture;
using testing_support::Rgba;

namespace {

// The family of fontconfig's default font on this machine (every machine has one).
std::string defaultSystemFamily() {
    // Makes sure fontconfig's configuration is loaded before the pattern is built and matched.
    FcInit();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    // Both substitutions have to come before FcFontMatch: the first applies the configured rules,
    // such as what sans-serif stands for, the second fills in the values still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string family;
    FcChar8* name = nullptr;
    // The name returned points into the match's own memory, so it is copied into the string before
    // the match is destroyed below. With no match the family stays empty, which the caller checks.
    if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
        family = reinterpret_cast<const char*>(name);
    if (match != nullptr) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return family;
}

// Counts the matching pixels and their bounds. The bounds start inside out so that the first pixel
// sets all four. With no pixel they mean nothing, so a test should check the count before it uses
// them.
struct Ink {
    int pixels = 0;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
};

class LabelDraw : public RenderFixture {
protected:
    // The font has to be in the temporary resources folder before a test makes or measures a
    // label.
    LabelDraw() { copyRealResource(FontLibrary::kBundledFont); }

    // Lit pixels of the frame inside a design rectangle (everything else is black).
    Ink inkIn(float x0, float y0, float x1, float y1, bool (*lit)(const Rgba&)) {
        // Reads one sample per design unit, at its middle, from the frame last drawn, so draw()
        // must come first. The upper bounds are left out of the range. The stored bounds are the
        // units' lower corners, which makes the width maxX - minX + 1.
        Ink ink;
        for (float y = y0; y < y1; ++y)
            for (float x = x0; x < x1; ++x)
                if (lit(read(x + 0.5f, y + 0.5f))) {
                    ++ink.pixels;
                    ink.minX = std::min(ink.minX, x);
                    ink.maxX = std::max(ink.maxX, x);
                    ink.minY = std::min(ink.minY, y);
                    ink.maxY = std::max(ink.maxY, y);
                }
        return ink;
    }
    // Works on the sum of the channels, so text of whatever colour counts and the black background
    // does not.
    static bool anyLight(const Rgba& c) { return c.r + c.g + c.b > 60; }
    static bool reddish(const Rgba& c) { return c.r > 60 && c.g < 30 && c.b < 30; }
};

TEST_F(LabelDraw, TextIsDrawnCentredOnTheLabelEvenWhenItsSizeWasOnlyEstimated) {
    auto* label = scene().add(engine::Label::create("Puppy 123", FontLibrary::kBundledFont, 48));
    label->setPosition({548, 320});
    draw();
    const Ink ink = inkIn(300, 220, 800, 420, anyLight);
    // Stops here when nothing was drawn: the untouched bounds would average to 0 and the checks
    // below would fail with misleading numbers.
    ASSERT_GT(ink.pixels, 200);
    EXPECT_NEAR((ink.minX + ink.maxX) / 2, 548, 12);
    EXPECT_NEAR((ink.minY + ink.maxY) / 2, 320, 14);
    // A strip on the far left over the full height must stay black, so stray text there is noticed
    // too.
    EXPECT_EQ(inkIn(0, 0, 250, 640, anyLight).pixels, 0);
}

TEST_F(LabelDraw, TheLabelColourTintsTheText) {
    auto* label = scene().add(engine::Label::create("777", FontLibrary::kBundledFont, 48));
    label->setPosition({300, 300});
    label->setColor({255, 0, 0});
    draw();
    EXPECT_GT(inkIn(200, 250, 400, 350, reddish).pixels, 100);
    // The tint has no green, so even the brightest parts of the glyphs must show none.
    EXPECT_EQ(inkIn(200, 250, 400, 350, [](const Rgba& c) { return c.g > 60; }).pixels, 0);
}

TEST_F(LabelDraw, ChangingTheTextRedrawsIt) {
    auto* label = scene().add(engine::Label::create("1", FontLibrary::kBundledFont, 40));
    // With the anchor at the bottom left, a longer text leaves the left edge where it is.
    label->setAnchorPoint({0, 0});
    label->setPosition({100, 100});
    draw();
    const Ink one = inkIn(90, 90, 700, 200, anyLight);
    label->setString("1000000");
    draw();
    const Ink many = inkIn(90, 90, 700, 200, anyLight);
    // Seven digits against one. The factor is only 4, which leaves room for the gaps and for how
    // the font shapes its digits. The + 1 turns the bounds into a width that is never zero.
    EXPECT_GT(many.maxX - many.minX, 4 * (one.maxX - one.minX + 1));
    EXPECT_NEAR(many.minX, one.minX, 3) << "anchored on the left, it grows to the right";
}

TEST_F(LabelDraw, WithTheFontMeasureTheLabelHasItsRealSize) {
    // The engine keeps the function after this test's body ends, so the captured shared pointer
    // keeps the font library alive with it.
    auto fonts = std::make_shared<FontLibrary>(resourceDir());
    // Set before the labels are made, so their sizes come from the font and not from the estimate.
    engine().setTextMeasure(
        [fonts](const std::string& t, const std::string& f, float s) { return fonts->measure(t, f, s); });
    auto* shortLabel = scene().add(engine::Label::create("ii", FontLibrary::kBundledFont, 40));
    auto* longLabel = scene().add(engine::Label::create("WWWWWWWW", FontLibrary::kBundledFont, 40));
    EXPECT_GT(longLabel->contentSize().width, 6 * shortLabel->contentSize().width);
    // The height belongs to the line and not to the letters, so both labels agree although their
    // widths differ widely.
    EXPECT_NEAR(shortLabel->contentSize().height, longLabel->contentSize().height, 0.5);
    EXPECT_GT(shortLabel->contentSize().height, 30);
}

TEST_F(LabelDraw, FontNamesResolveToFilesOrTheBundledFont) {
    FontLibrary fonts(resourceDir());
    const std::string bundled = resourceDir() + "/" + FontLibrary::kBundledFont;
    // Three ways to the bundled font: its own name, a file that is not there, and a family that is
    // not installed.
    EXPECT_EQ(fonts.resolve(FontLibrary::kBundledFont), bundled);
    EXPECT_EQ(fonts.resolve("missing-font.ttf"), bundled);
    EXPECT_EQ(fonts.resolve("No Such Family Anywhere"), bundled);
    const std::string family = defaultSystemFamily();
    ASSERT_FALSE(family.empty());
    const std::string system = fonts.resolve(family);
    EXPECT_NE(system, bundled) << "a system font installed here is found by name";
    EXPECT_TRUE(std::filesystem::exists(system)) << system;
    EXPECT_EQ(warningsAbout("missing-font.ttf"), 1);
    EXPECT_EQ(warningsAbout("No Such Family Anywhere"), 1);
    // Asking again for a name that already failed must not add to the count taken above.
    fonts.resolve("missing-font.ttf");
    EXPECT_EQ(warningsAbout("missing-font.ttf"), 1) << "warned once";
}

TEST_F(LabelDraw, AFontFileThatCannotBeAFontIsRefusedWithOneWarning) {
    // One byte over the limit: 32 << 20 is 33554432, the number in the expected warning.
    writeResource("f_huge.ttf", std::string((32u << 20) + 1, 'x'));
    // Opening a FIFO to read waits until something opens it to write, so a library that simply
    // opened this file would hang the test.
    ASSERT_EQ(::mkfifo((resourceDir() + "/f_fifo.otf").c_str(), 0600), 0);
    FontLibrary fonts(resourceDir());
    const engine::Size huge = fonts.measure("Hi", "f_huge.ttf", 40);
    EXPECT_EQ(huge, engine::estimateTextSize("Hi", 40)) << "no font: the size is estimated";
    // Rendering the same file after measuring it gives no picture and adds no second warning to
    // the count below.
    EXPECT_EQ(fonts.render("Hi", "f_huge.ttf", 40), nullptr);
    EXPECT_EQ(warningsAbout("f_huge.ttf is refused (larger than 33554432 bytes)"), 1);
    EXPECT_GT(fonts.measure("Hi", "f_fifo.otf", 40).height, 30) << "a FIFO is no font: the bundled one draws";
    EXPECT_EQ(warningsAbout("f_fifo.otf"), 1);
}

}  // namespace
