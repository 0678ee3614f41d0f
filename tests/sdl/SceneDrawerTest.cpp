// Drawing the scene graph: pixels read back from the offscreen renderer.

#include <gtest/gtest.h>

#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/sdl/SceneDrawer.h"
#include "sdl/RenderFixture.h"

using engine::Sprite;
using engine::Vec2;
using testing_support::colorNear;
using testing_support::kBlack;
using testing_support::kBlue;
using testing_support::kClear;
using testing_support::kGreen;
using testing_support::kRed;
using testing_support::kWhite;
using testing_support::kYellow;
using testing_support::RenderFixture;
using testing_support::Rgba;

namespace {

// Common pictures and a sprite helper for the tests below. Pixels are read in design units with y
// counted upwards, while the pictures are written with y counted downwards.
class SceneDrawer : public RenderFixture {
protected:
    SceneDrawer() {
        solidPicture("red.png", 20, 10, kRed);
        solidPicture("white.png", 40, 40, kWhite);
        solidPicture("bar.png", 100, 20, kGreen);
        // Quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
        writePicture("quarters.png", 20, 20, [](int x, int y) {
            // Row 0 is the top row, so the red quarter ends up at the higher y on screen. Four
            // different colours make any flip or turn recognisable.
            if (y < 10) return x < 10 ? kRed : kGreen;
            return x < 10 ? kBlue : kWhite;
        });
        // A 100 × 100 layer that is empty but for a yellow square near its top-right corner.
        writePicture("margin.png", 100, 100,
                     [](int x, int y) { return x >= 70 && x < 80 && y >= 10 && y < 20 ? kYellow : kClear; });
    }

    // The position is that of the anchor, the picture's centre unless a test changes it. The scene
    // owns the sprite and the pointer returned is just for use in the test.
    Sprite* sprite(const std::string& image, Vec2 at, int z = 0) {
        Sprite* s = scene().add(Sprite::create(image), z);
        s->setPosition(at);
        return s;
    }
};

// ---- progress bars -------------------------------------------------------------------

struct BarCase {
    // Two points close to either side of the line where a half-full bar ends, so a small error in
    // the fill already shows.
    const char* name;
    Vec2 midpoint, rate;
    Vec2 filled, empty;  // design points inside the bar (at 100..200 × 100..120)
};

class BarFill : public SceneDrawer, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarFill, HalfFullShowsHalfFromTheEdgeItsMidpointNames) {
    const BarCase& c = GetParam();
    auto* bar = scene().add(engine::ProgressTimer::create("bar.png"));
    // With the anchor at the bottom left the 100 by 20 bar covers 100 to 200 across and 100 to 120
    // up, as the case points assume.
    bar->setAnchorPoint({0, 0});
    bar->setPosition({100, 100});
    bar->setMidpoint(c.midpoint);
    bar->setBarChangeRate(c.rate);
    bar->setPercentage(50);
    EXPECT_TRUE(colorNear(drawAndRead(c.filled.x, c.filled.y), kGreen));
    EXPECT_TRUE(colorNear(read(c.empty.x, c.empty.y), kBlack));
    // The same two points settle the extremes: the empty one must fill at 100 and the filled one
    // must clear at 0.
    bar->setPercentage(100);
    EXPECT_TRUE(colorNear(drawAndRead(c.empty.x, c.empty.y), kGreen)) << "full at 100 %";
    bar->setPercentage(0);
    EXPECT_TRUE(colorNear(drawAndRead(c.filled.x, c.filled.y), kBlack)) << "empty at 0 %";
}

// Half of 100 units from the left ends at 150, so 148 is filled and 152 is not. From the bottom,
// half of 20 ends at 110, between 109 and 111. From the middle the fill spans 125 to 175, between
// 124 and 126. The midpoint counts only along an axis whose rate is not 0, so the 0.1 in the first
// case changes nothing.
INSTANTIATE_TEST_SUITE_P(Cases, BarFill,
                         ::testing::Values(BarCase{"FromTheLeft", {0, 0.1f}, {1, 0}, {148, 110}, {152, 110}},
                                           BarCase{"FromTheRight", {1, 0}, {1, 0}, {152, 110}, {148, 110}},
                                           BarCase{"FromTheBottom", {0, 0}, {0, 1}, {150, 109}, {150, 111}},
                                           BarCase{"FromTheTop", {0, 1}, {0, 1}, {150, 111}, {150, 109}},
                                           BarCase{
                                               "FromTheMiddleOutwards", {0.5f, 0.5f}, {1, 0}, {126, 110}, {124, 110}}),
                         [](const auto& c) { return std::string(c.param.name); });

// ---- transforms ----------------------------------------------------------------------------

struct TurnCase {
    // The outside point lies where the picture would be without its turn, so a rotation that is
    // ignored fails on both points. BottomLeftQuarterTurn: unturned the picture covers 300 to 320
    // by 300 to 310 and holds (315, 305); turned it covers 300 to 310 by 280 to 300 and holds
    // (305, 285).
    const char* name;
    Vec2 anchor;
    float rotation;
    Vec2 inside, outside;
};

class RotationAboutAnchor : public SceneDrawer, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(RotationAboutAnchor, TurnsThePictureAboutItsAnchorPoint) {
    // red.png is 20 wide, 10 high, its anchor placed at (300, 300).
    const TurnCase& c = GetParam();
    Sprite* s = sprite("red.png", {300, 300});
    // Changing the anchor keeps the position, so the picture shifts until its new anchor point
    // lies at (300, 300).
    s->setAnchorPoint(c.anchor);
    s->setRotation(c.rotation);
    EXPECT_TRUE(colorNear(drawAndRead(c.inside.x, c.inside.y), kRed));
    EXPECT_TRUE(colorNear(read(c.outside.x, c.outside.y), kBlack));
}

INSTANTIATE_TEST_SUITE_P(Cases, RotationAboutAnchor,
                         ::testing::Values(
                             // Bottom-left anchor, a quarter turn clockwise: the picture now hangs below the anchor.
                             TurnCase{"BottomLeftQuarterTurn", {0, 0}, 90, {305, 285}, {315, 305}},
                             // Top-right anchor, half a turn: the picture swings over to above and right of the anchor.
                             TurnCase{"TopRightHalfTurn", {1, 1}, 180, {315, 305}, {290, 295}},
                             // Centre anchor, a quarter turn: 10 wide and 20 high around the anchor.
                             TurnCase{"CentreQuarterTurn", {0.5f, 0.5f}, 90, {303, 308}, {308, 303}}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(SceneDrawer, AChildMovesAndGrowsWithItsScaledParent) {
    engine::Node* parent = scene().add(std::make_unique<engine::Node>());
    parent->setPosition({400, 200});
    // The scale acts on the child's offset as well as its size: 400 + 2 * 10 = 420 and 200 + 2 *
    // 10 = 220.
    parent->setScale(2);
    Sprite* child = parent->add(Sprite::create("white.png"));
    child->setPosition({10, 10});  // centre at (420, 220), 80 × 80 on screen
    // The child covers 380 to 460 by 180 to 260. Two points lie 5 units inside opposite corners
    // and two lie 5 units beyond the right and bottom edges.
    EXPECT_TRUE(colorNear(drawAndRead(455, 255), kWhite));
    EXPECT_TRUE(colorNear(read(385, 185), kWhite));
    EXPECT_TRUE(colorNear(read(465, 220), kBlack));
    EXPECT_TRUE(colorNear(read(420, 175), kBlack));
}

TEST_F(SceneDrawer, AChildTurnsWithItsRotatedParent) {
    engine::Node* parent = scene().add(std::make_unique<engine::Node>());
    parent->setPosition({600, 300});
    parent->setRotation(90);  // clockwise: the parent's x axis points down
    Sprite* child = parent->add(Sprite::create("red.png"));
    child->setPosition({50, 0});  // lands at (600, 250), now 10 wide and 20 high
    // The turned child covers 595 to 605 by 240 to 260, so (600, 258) would be missed by an
    // unturned picture only 10 high, and (608, 250) would be hit by it.
    EXPECT_TRUE(colorNear(drawAndRead(600, 258), kRed));
    EXPECT_TRUE(colorNear(read(650, 300), kBlack)) << "not where it would be unturned";
    EXPECT_TRUE(colorNear(read(608, 250), kBlack)) << "turned: no longer 20 wide";
}

// ---- colour -----------------------------------------------------------------------------------

TEST_F(SceneDrawer, OpacityAppliesToTheNodeButNotItsChildren) {
    // A child's position counts from its parent's bottom-left corner, here (180, 380), which puts
    // the child below at (240, 400).
    Sprite* parent = sprite("white.png", {200, 400});
    // Over black, white at opacity 128 leaves 255 * 128 / 255 = 128 in each colour channel.
    parent->setOpacity(128);
    Sprite* child = parent->add(Sprite::create("red.png"));
    child->setPosition({60, 20});  // beside the parent, at (240, 400)
    EXPECT_TRUE(colorNear(drawAndRead(200, 400), Rgba{128, 128, 128, 255}));
    EXPECT_TRUE(colorNear(read(240, 400), kRed)) << "the child keeps full opacity";
    parent->setOpacity(0);
    EXPECT_TRUE(colorNear(drawAndRead(200, 400), kBlack));
}

TEST_F(SceneDrawer, TintMultipliesThePicture) {
    Sprite* s = sprite("white.png", {200, 400});
    // Each channel is multiplied as a share of 255, so white turns into exactly the tint.
    s->setColor({255, 128, 0});
    EXPECT_TRUE(colorNear(drawAndRead(200, 400), Rgba{255, 128, 0, 255}));
}

// A button that takes no press must not look like one that does.
TEST_F(SceneDrawer, ADisabledButtonIsDrawnDimmed) {
    auto item = engine::MenuItemImage::create("white.png", "white.png", [](engine::Node*) {});
    item->setPosition({200, 400});
    // The pointer is taken before the item is moved into the menu, which owns it from then on.
    engine::MenuItemImage* button = item.get();
    // A menu at (0, 0) leaves the item's own position equal to its design position.
    scene().add(engine::Menu::create(std::move(item)))->setPosition({0, 0});
    EXPECT_TRUE(colorNear(drawAndRead(200, 400), kWhite));
    button->setEnabled(false);
    const Rgba dimmed = drawAndRead(200, 400);
    // The limits are wide on purpose: the test asks for a clear difference from white and from
    // black, not for one exact shade.
    EXPECT_LT(dimmed.r, 110) << dimmed;
    EXPECT_GT(dimmed.r, 40) << "dimmed, not gone: " << dimmed;
    button->setEnabled(true);
    EXPECT_TRUE(colorNear(drawAndRead(200, 400), kWhite));
}

// ---- flips ---------------------------------------------------------------------------------------

struct FlipCase {
    // The colours expected at two opposite corners. Each of the four flip combinations gives a
    // different pair, so two reads are enough to tell them apart.
    const char* name;
    bool x, y;
    Rgba topLeft, bottomRight;
};

class Flips : public SceneDrawer, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(Flips, MirrorThePictureInItsOwnBox) {
    const FlipCase& c = GetParam();
    Sprite* s = sprite("quarters.png", {500, 500});  // covers 490..510 both ways
    s->setFlippedX(c.x);
    s->setFlippedY(c.y);
    // Top left on screen means the smaller x and the larger y, as design y counts upwards.
    EXPECT_TRUE(colorNear(drawAndRead(495, 505), c.topLeft));
    EXPECT_TRUE(colorNear(read(505, 495), c.bottomRight));
    // A flip changes the picture within the box and must leave the box where it is.
    EXPECT_EQ(s->boundingBox(), (engine::Rect{490, 490, 20, 20}));
}

// A horizontal flip brings green from the top right to the top left and blue from the bottom left
// to the bottom right.
INSTANTIATE_TEST_SUITE_P(Cases, Flips,
                         ::testing::Values(FlipCase{"None", false, false, kRed, kWhite},
                                           FlipCase{"Horizontal", true, false, kGreen, kBlue},
                                           FlipCase{"Vertical", false, true, kBlue, kGreen},
                                           FlipCase{"Both", true, true, kWhite, kRed}),
                         [](const auto& c) { return std::string(c.param.name); });

// ---- order and visibility -------------------------------------------------------------------------

TEST_F(SceneDrawer, EqualZDrawsInTheOrderAdded) {
    sprite("white.png", {300, 300}, 5);
    sprite("red.png", {300, 300}, 5);
    EXPECT_TRUE(colorNear(drawAndRead(300, 300), kRed));
    // Added after a frame was already drawn, so an order remembered from that frame would leave
    // red on top.
    sprite("white.png", {300, 300}, 5);
    EXPECT_TRUE(colorNear(drawAndRead(300, 300), kWhite)) << "the newest of equal z is on top";
}

TEST_F(SceneDrawer, ZOrderBeatsTheOrderAddedAndNegativeZGoesUnderTheParent) {
    // Red is added first but has the higher z, so sorting by the order added alone would show
    // white.
    sprite("red.png", {300, 300}, 2);
    Sprite* under = sprite("white.png", {300, 300}, 1);
    EXPECT_TRUE(colorNear(drawAndRead(300, 300), kRed));
    // A z changed after a draw must count in the next one, without removing and adding the node
    // again.
    under->setLocalZOrder(3);
    EXPECT_TRUE(colorNear(drawAndRead(300, 300), kWhite));

    // Placed well away from the sprites above, so they cannot cover the points read here.
    Sprite* parent = sprite("white.png", {700, 300});
    Sprite* below = parent->add(Sprite::create("red.png"), -1);
    below->setPosition({20, 20});  // at the parent's centre
    Sprite* above = parent->add(Sprite::create("red.png"), 0);
    // Its centre is at (700, 315) and it covers 310 to 320 up, so it leaves the parent's centre at
    // 300 free for the check of the child below.
    above->setPosition({20, 35});  // near the parent's top edge
    EXPECT_TRUE(colorNear(drawAndRead(700, 300), kWhite)) << "z -1 is drawn before its parent";
    EXPECT_TRUE(colorNear(read(700, 314), kRed)) << "z 0 is drawn after its parent";
}

TEST_F(SceneDrawer, AHiddenNodeHidesItsWholeSubtree) {
    Sprite* parent = sprite("white.png", {300, 300});
    Sprite* child = parent->add(Sprite::create("red.png"));
    child->setPosition({100, 20});  // at (380, 300)
    // The child itself stays visible, so it may vanish only through its parent.
    parent->setVisible(false);
    EXPECT_TRUE(colorNear(drawAndRead(300, 300), kBlack));
    EXPECT_TRUE(colorNear(read(380, 300), kBlack));
    parent->setVisible(true);
    // The other way round, hiding the child must not touch the parent.
    child->setVisible(false);
    EXPECT_TRUE(colorNear(drawAndRead(300, 300), kWhite));
    EXPECT_TRUE(colorNear(read(380, 300), kBlack));
}

// ---- pictures -------------------------------------------------------------------------------------

TEST_F(SceneDrawer, ATrimmedPictureKeepsItsFullSizeAndPlace) {
    // The loader may cut off the clear margin, but the sprite has to behave as if the full 100 by
    // 100 picture were still there.
    Sprite* s = sprite("margin.png", {200, 200});
    s->setAnchorPoint({0, 0});
    EXPECT_EQ(s->boundingBox(), (engine::Rect{200, 200, 100, 100}));
    // The square is at picture x 70..80, 10..20 from the top: design 270..280 × 280..290.
    EXPECT_TRUE(colorNear(drawAndRead(275, 285), kYellow));
    // Points 5 units beside and below the square, so a square stretched over the box or put in the
    // wrong place shows.
    EXPECT_TRUE(colorNear(read(265, 285), kBlack));
    EXPECT_TRUE(colorNear(read(275, 275), kBlack));
    // Proves that the picture really was cut to the 10 by 10 square. Without this the checks above
    // would also pass for an untrimmed picture.
    const auto& drawn = renderer().drawer().textures().picture("margin.png");
    EXPECT_EQ(drawn.cropWidth, 10);
    EXPECT_EQ(drawn.cropHeight, 10);
    // Mirrored, the cut-out part moves to the other side of the full box.
    s->setFlippedX(true);
    // Columns 70 to 80 become 20 to 30 from the left, which is 220 to 230 in design units.
    EXPECT_TRUE(colorNear(drawAndRead(225, 285), kYellow));
    EXPECT_TRUE(colorNear(read(275, 285), kBlack));
    s->setFlippedX(false);
    s->setFlippedY(true);
    // Flipped upright, the square lies 10 to 20 units above the bottom edge, at 210 to 220.
    EXPECT_TRUE(colorNear(drawAndRead(275, 215), kYellow));
    s->setFlippedY(false);
    // Turned half round its centre (250, 250), the square lands at 220..230 × 210..220.
    s->setAnchorPoint({0.5f, 0.5f});
    // Moving the anchor from the corner to the centre needs this shift of half the box, 50 units
    // each way, to keep the picture in the same place.
    s->setPosition({250, 250});
    s->setRotation(180);
    EXPECT_TRUE(colorNear(drawAndRead(225, 215), kYellow));
}

TEST_F(SceneDrawer, TheFastCopyAndTheGeometryPathDrawTheSame) {
    // No rotation takes the plain copy; a full turn goes through geometry.
    Sprite* copied = sprite("quarters.png", {100, 500});
    // Same picture and height, 200 units to the right, so equal offsets from the two centres must
    // show equal colours.
    Sprite* turned = sprite("quarters.png", {300, 500});
    turned->setRotation(360);
    copied->setScale(3);
    turned->setScale(3);
    draw();
    // At scale 3 the picture reaches 30 units from its centre. The offsets lie 5 units inside the
    // four corners and 5 units from the middle, where the quarters meet, so shifted edges and
    // shifted seams both show.
    for (Vec2 offset : {Vec2{-25, 25}, Vec2{25, 25}, Vec2{-25, -25}, Vec2{25, -25}, Vec2{-5, 5}, Vec2{5, -5}})
        EXPECT_TRUE(colorNear(read(100 + offset.x, 500 + offset.y), read(300 + offset.x, 500 + offset.y)))
            << "at offset " << offset.x << ", " << offset.y;
}

TEST_F(SceneDrawer, AMissingPictureIsACheckerAndOneWarning) {
    Sprite* a = sprite("nowhere.png", {300, 300});
    sprite("nowhere.png", {500, 300});
    EXPECT_EQ(a->contentSize(), (engine::Size{64, 64}));
    // Two sprites over two frames give four chances to warn, and one warning is allowed in total.
    draw();
    draw();
    // 8-unit squares from the top-left corner (268, 332): magenta first, black beside it.
    EXPECT_TRUE(colorNear(read(272, 328), Rgba{255, 0, 255, 255}));
    // Column (280 - 268) / 8 = 1 and row (332 - 328) / 8 = 0 add up to an odd number, which is
    // black. One row further down the sum is 2, which is magenta again.
    EXPECT_TRUE(colorNear(read(280, 328), kBlack));
    EXPECT_TRUE(colorNear(read(280, 320), Rgba{255, 0, 255, 255}));
    EXPECT_TRUE(colorNear(read(472, 328), Rgba{255, 0, 255, 255})) << "every sprite of it shows the checker";
    EXPECT_EQ(warningsAbout("nowhere.png"), 1);
}

TEST_F(SceneDrawer, AMenuItemShowsItsPressedPictureWhileSelected) {
    solidPicture("button.png", 40, 40, kBlue);
    solidPicture("button_p.png", 40, 40, kRed);
    // No callback is needed, as the item is never activated, and it is added straight to the scene
    // without a menu.
    auto* item = scene().add(engine::MenuItemImage::create("button.png", "button_p.png", nullptr));
    item->setPosition({300, 300});
    EXPECT_TRUE(colorNear(drawAndRead(300, 300), kBlue));
    // Called directly, so the test covers the drawing of the selected state and not the handling
    // of touches.
    item->select();
    EXPECT_TRUE(colorNear(drawAndRead(300, 300), kRed));
}

}  // namespace

// A quarter turn keeps the quad's box square-on; the picture inside must turn with it.
struct QuarterTurnCase {
    // The colours expected in the four quarters on screen after the turn.
    const char* name;
    float rotation;
    Rgba topLeft, topRight, bottomLeft, bottomRight;
};

class QuarterTurns : public SceneDrawer, public ::testing::WithParamInterface<QuarterTurnCase> {};

TEST_P(QuarterTurns, TurnThePictureNotJustItsBox) {
    const QuarterTurnCase& c = GetParam();
    // The picture is square, so it covers 290 to 310 both ways at each of these turns and only the
    // colours can tell them apart.
    Sprite* s = sprite("quarters.png", {300, 300});
    s->setRotation(c.rotation);
    // The four points lie 5 units from the centre both ways, in the middle of each quarter.
    // Clockwise, the blue bottom left moves to the top left and the red top left to the top right.
    // Turns of -90 and 270 must look alike.
    EXPECT_TRUE(colorNear(drawAndRead(295, 305), c.topLeft)) << "top left";
    EXPECT_TRUE(colorNear(read(305, 305), c.topRight)) << "top right";
    EXPECT_TRUE(colorNear(read(295, 295), c.bottomLeft)) << "bottom left";
    EXPECT_TRUE(colorNear(read(305, 295), c.bottomRight)) << "bottom right";
}

// quarters.png: red top-left, green top-right, blue bottom-left, white bottom-right.
INSTANTIATE_TEST_SUITE_P(Cases, QuarterTurns,
                         ::testing::Values(QuarterTurnCase{"Clockwise", 90, kBlue, kRed, kWhite, kGreen},
                                           QuarterTurnCase{"Anticlockwise", -90, kGreen, kWhite, kRed, kBlue},
                                           QuarterTurnCase{"ThreeQuarters", 270, kGreen, kWhite, kRed, kBlue},
                                           QuarterTurnCase{"Half", 180, kWhite, kBlue, kGreen, kRed}),
                         [](const auto& c) { return std::string(c.param.name); });
