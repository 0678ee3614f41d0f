// The dress-up wardrobe: opening categories, the thought bubble, putting
// pieces on and what they exclude, on the virtual clock.

#include <gtest/gtest.h>

#include <string>

#include "DressUpPlay.h"
#include "activities/dressup/DressUpLayout.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "kit/StoredKeys.h"

using dressup_test::DressUpPlay;
using engine::Vec2;

namespace {

using namespace dressup;

// Every test gets a fixture of its own, so no open category or worn piece carries over from one
// test to the next. SetUp waits for the wardrobe, because the tests tap straight away.
class DressUpWardrobe : public ::testing::Test {
protected:
    void SetUp() override { p.waitForWardrobe(); }
    Scene_DressUp& s() { return p.screen(); }

    // Counts the pictures showing in the thought bubble for one category. They are told apart by
    // their scale, where 0 means not shown, while the icons below are told apart by their visible
    // flag.
    int thumbnailsShown(int c) {
        int n = 0;
        for (int k = 0; k < kItems; ++k) n += s().thumbnail(c, k)->scaleX() > 0 ? 1 : 0;
        return n;
    }
    int iconsShown(int c) {
        int n = 0;
        for (int k = 0; k < kItems; ++k) n += s().itemIcon(c, k)->isVisible() ? 1 : 0;
        return n;
    }
    DressUpPlay p;
};

// Opening a category shows all its icons but only one thumbnail in the thought, and it leaves the
// input free, so an item can be tapped right away.
TEST_F(DressUpWardrobe, ACategoryOpensItsIconsAndAThought) {
    p.tapCategory(kShoes);
    EXPECT_EQ(p.game.sounds("m_click.mp3"), 1);
    EXPECT_TRUE(s().isOpened(kShoes));
    EXPECT_EQ(s().selectedCategory(), kShoes);
    EXPECT_TRUE(s().rightBar()->isVisible());
    EXPECT_EQ(iconsShown(kShoes), kItems);
    for (int k = 0; k < kItems; ++k) EXPECT_EQ(s().itemIcon(kShoes, k)->position(), (Vec2{kIconX, kIconY[k]}));
    EXPECT_FLOAT_EQ(s().thoughtBubble()->scaleX(), 1);
    EXPECT_EQ(thumbnailsShown(kShoes), 1);
    EXPECT_FALSE(s().isInputLocked());
}

TEST_F(DressUpWardrobe, CrownIconsAreDrawnSmaller) {
    p.tapCategory(kCrown);
    EXPECT_FLOAT_EQ(s().itemIcon(kCrown, 0)->scaleX(), 0.8f);
    EXPECT_FLOAT_EQ(s().itemIcon(kTube, 0)->scaleX(), 1.0f);
}

// The second tap must be silent as well as harmless: a click count of 2 or a second thumbnail
// would mean that the category was opened again.
TEST_F(DressUpWardrobe, TappingTheOpenCategoryAgainDoesNothing) {
    p.tapCategory(kTube);
    p.tapCategory(kTube);
    EXPECT_EQ(p.game.sounds("m_click.mp3"), 1);
    EXPECT_EQ(thumbnailsShown(kTube), 1);
}

// Only one category is open at a time, so both the icons and the thumbnail of the first must be
// gone once the second is open.
TEST_F(DressUpWardrobe, AnotherCategorySwitchesIconsAndThought) {
    p.tapCategory(kTube);
    p.tapCategory(kGlasses);
    EXPECT_EQ(p.game.sounds("m_click.mp3"), 2);
    EXPECT_FALSE(s().isOpened(kTube));
    EXPECT_TRUE(s().isOpened(kGlasses));
    EXPECT_EQ(iconsShown(kTube), 0);
    EXPECT_EQ(iconsShown(kGlasses), kItems);
    EXPECT_EQ(thumbnailsShown(kTube), 0);
    EXPECT_EQ(thumbnailsShown(kGlasses), 1);
}

// One row per category: the piece, where it sparkles and whether the sparkle
// is stopped half a second after the piece is on.
struct PieceCase {
    const char* name;
    int category;
    // 0-based, while the picture names count from 1: item 3 of the crowns is "sd_crown_4.png".
    int item;
    const char* piece;
    Vec2 sparkle;
    bool sparkleStopped;
};

// Takes WithParamInterface and not TestWithParam, because the fixture already derives from
// testing::Test and TestWithParam would bring in that base a second time.
class DressUpPieces : public DressUpWardrobe, public ::testing::WithParamInterface<PieceCase> {};

// Follows one put-on through its stages: the start at the touch, the middle of the flight, the
// landing after about a second, and the sparkle half a second later.
TEST_P(DressUpPieces, FliesFromItsIconAndGoesOnWithOneSparkle) {
    const PieceCase& c = GetParam();
    p.tapCategory(c.category);
    const Vec2 icon = DressUpPlay::middle(*s().itemIcon(c.category, c.item));
    // A bare touch-down and not a tap, so that the start of the flight can be checked before any
    // frame has run and moved or grown the copy.
    p.game.touchDown(icon.x, icon.y);
    EXPECT_EQ(p.game.sounds("m_click.mp3"), 2);
    engine::Sprite* copy = s().flyingCopy();
    EXPECT_TRUE(copy->isVisible());
    EXPECT_TRUE(s().isInputLocked());
    EXPECT_EQ(copy->image(), c.piece);
    EXPECT_EQ(copy->position(), (Vec2{kIconX, kIconY[c.item]})) << "it starts on the icon";
    EXPECT_FLOAT_EQ(copy->scaleX(), 0);
    p.game.runFrames(1);
    p.game.touchUp(icon.x, icon.y);

    p.game.runSeconds(0.5);
    // The copy flies from the icons on the right towards smaller x, so halfway it must lie between
    // 548 and kIconX.
    EXPECT_GT(copy->position().x, 548.0f) << "on its way from the icon";
    EXPECT_LT(copy->position().x, kIconX);
    EXPECT_FLOAT_EQ(s().thoughtBubble()->scaleX(), 0) << "the thought is gone after 0.5 s";

    p.game.runSeconds(0.5);
    EXPECT_FALSE(copy->isVisible());
    engine::Sprite* piece = s().wornPiece(c.category);
    EXPECT_TRUE(piece->isVisible());
    EXPECT_EQ(piece->image(), c.piece);
    EXPECT_TRUE(s().isWorn(c.category));
    EXPECT_EQ(s().chosenItem(c.category), c.item);
    // Landing also closes the category, hides the bar and frees the input, so the category has to
    // be tapped again before another item can be chosen.
    EXPECT_FALSE(s().isOpened(c.category));
    EXPECT_FALSE(s().rightBar()->isVisible());
    EXPECT_FALSE(s().isInputLocked());
    EXPECT_EQ(s().sparkleParticle()->position(), c.sparkle);
    EXPECT_TRUE(s().sparkleParticle()->isActive());
    EXPECT_EQ(p.game.sounds("m_sparking.mp3"), 1) << "the two halves of the flight put it on once";

    // Just past the half second after which some sparkles are stopped. For the crown and the dress
    // the sparkle must still be running here.
    p.game.runSeconds(0.55);
    EXPECT_EQ(s().sparkleParticle()->isActive(), !c.sparkleStopped);
}

INSTANTIATE_TEST_SUITE_P(Categories, DressUpPieces,
                         ::testing::Values(PieceCase{"Tube", kTube, 0, "sd_tube_1.png", {548, 320}, true},
                                           PieceCase{"Crown", kCrown, 3, "sd_crown_4.png", {498, 480}, false},
                                           PieceCase{"Shoes", kShoes, 5, "sd_shoes_6.png", {548, 170}, true},
                                           PieceCase{"Glasses", kGlasses, 2, "sd_glasses_3.png", {548, 370}, true},
                                           PieceCase{"Dress", kDress, 1, "sd_dress_2.png", {548, 170}, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(DressUpWardrobe, TapsDuringThePutOnAreIgnoredAndTheWardrobeClosesAfter) {
    p.tapCategory(kCrown);
    p.tapItem(kCrown, 0);
    p.game.runSeconds(0.4);
    // Both taps fall within the flight, which began 0.4 s ago, so neither may click or change the
    // chosen item. The two clicks counted below come from the category and the first item.
    p.tapItem(kCrown, 1);
    p.tapCategory(kShoes);
    EXPECT_EQ(p.game.sounds("m_click.mp3"), 2);
    EXPECT_EQ(s().selectedItem(), 0);
    // With the 0.4 s before, this passes the one-second flight, so the first crown is on and the
    // category is closed.
    p.game.runSeconds(0.7);
    EXPECT_EQ(s().wornPiece(kCrown)->image(), "sd_crown_1.png");
    p.tapItem(kCrown, 1);  // no category is open any more
    p.game.runSeconds(1.1);
    EXPECT_EQ(p.game.sounds("m_click.mp3"), 2);
    EXPECT_EQ(s().wornPiece(kCrown)->image(), "sd_crown_1.png");
}

TEST_F(DressUpWardrobe, ASecondItemOfAWornCategoryReplacesThePicture) {
    p.putOn(kCrown, 0);
    p.putOn(kCrown, 4);
    EXPECT_EQ(s().wornPiece(kCrown)->image(), "sd_crown_5.png");
    EXPECT_EQ(s().chosenItem(kCrown), 4);
    // Each put-on sparkles, including one that replaces a piece already worn.
    EXPECT_EQ(p.game.sounds("m_sparking.mp3"), 2);
}

TEST_F(DressUpWardrobe, TubeAndDressExcludeEachOtherButBothCount) {
    p.putOn(kTube, 2);
    p.putOn(kDress, 0);
    EXPECT_FALSE(s().wornPiece(kTube)->isVisible());
    EXPECT_TRUE(s().wornPiece(kDress)->isVisible());
    p.putOn(kTube, 3);
    EXPECT_TRUE(s().wornPiece(kTube)->isVisible());
    EXPECT_FALSE(s().wornPiece(kDress)->isVisible());
    // Being worn is kept apart from being visible. If hiding the tube or the dress also cleared
    // its worn state, the five categories could never all count and the next-step arrow could not
    // appear.
    EXPECT_TRUE(s().isWorn(kTube));
    EXPECT_TRUE(s().isWorn(kDress));
}

TEST_F(DressUpWardrobe, ShoesAndGlassesStoreTheChosenShoes) {
    p.putOn(kTube, 4);
    // The fallback of -1 shows that putting on a tube has not written the key at all.
    EXPECT_EQ(p.game.store().getInt(storedkeys::kChosenShoes, -1), -1);
    p.putOn(kShoes, 3);
    EXPECT_EQ(p.game.store().getInt(storedkeys::kChosenShoes, -1), 3);
    p.putOn(kShoes, 5);
    p.putOn(kGlasses, 1);  // glasses store the shoes too, not themselves
    // The 5 is the shoe item from the put-on before; the glasses item was 1, so storing the wrong
    // category would show here.
    EXPECT_EQ(p.game.store().getInt(storedkeys::kChosenShoes, -1), 5);
}

TEST_F(DressUpWardrobe, TheArrowShowsOnlyWithAllFiveWornInAnyOrder) {
    engine::MenuItemImage* arrow = s().nextStepButton();
    // The dress comes twice on purpose: five put-ons cover only four categories, so counting
    // put-ons instead of categories would show the arrow too early.
    for (int c : {kDress, kGlasses, kDress, kShoes, kCrown}) {
        p.putOn(c, 1);
        EXPECT_FALSE(arrow->isVisible()) << "after category " << c;
    }
    // The tube is the missing fifth category. It hides the dress, yet the arrow shows, since the
    // dress still counts as worn.
    p.putOn(kTube, 5);
    EXPECT_TRUE(arrow->isVisible());
    p.putOn(kCrown, 2);  // still usable with everything worn
    EXPECT_EQ(s().wornPiece(kCrown)->image(), "sd_crown_3.png");
    EXPECT_TRUE(arrow->isVisible());
}

TEST_F(DressUpWardrobe, WithNothingStoredNoBadgeShowsAndAllThirtyItemsGoOn) {
    for (int c = 0; c < kCategories; ++c)
        for (int k = 0; k < kItems; ++k) {
            p.tapCategory(c == 0 ? 1 : 0);  // another category first, so this one opens again
            p.tapCategory(c);
            for (int j = kFreeItems; j < kItems; ++j) EXPECT_FALSE(s().videoBadge(c, j)->isVisible());
            p.tapItem(c, k);
            // Lets the put-on finish; until then the input is locked and the next category tap
            // would be ignored.
            p.game.runSeconds(dressup_test::kPutOn);
            EXPECT_EQ(s().wornPiece(c)->image(), wornImage(c, k)) << "category " << c << " item " << k;
        }
    // Five categories of six items make 30 put-ons with one sparkle each, so no item was skipped
    // or put on twice.
    EXPECT_EQ(p.game.sounds("m_sparking.mp3"), 30);
}

}  // namespace
