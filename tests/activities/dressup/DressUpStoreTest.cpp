// Locked dress-up items, the item store popup and the pass through the reward
// video screen that may unlock them, on the virtual clock.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DressUpPlay.h"
#include "activities/dressup/DressUpLayout.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "kit/StoredKeys.h"
#include "menus/rewardvideo/Reward_Video.h"

using dressup_test::DressUpPlay;
using engine::Vec2;

namespace {

using namespace dressup;

// Builds the settings key that holds an item's lock value. Items are 0-based and the first
// kFreeItems of them have no key, so the numbering starts at 1 with the first lockable item: with
// two free items, item 4 gives 4 - 2 + 1 = 3. Pass only items from kFreeItems up.
std::string keyOf(int category, int item) {
    return storedkeys::itemKey(storedkeys::kItemRows[category], item - kFreeItems + 1);
}

// A screen created with one stored lock value.
struct Locked {
    // The value is written through the callback given to DressUpPlay, and the constructor returns
    // only after the wardrobe is ready, so a test can tap at once.
    Locked(int category, int item, int value)
        : p([=](engine::SettingsStore& s) { s.setInt(keyOf(category, item), value); }) {
        p.waitForWardrobe();
    }
    DressUpPlay p;
};

// What a stored lock value does to an item: its badge, the store, the put-on.
struct LockCase {
    const char* name;
    int category;
    int item;  // 0-based
    // An empty value leaves the key unwritten, so the screen falls back on its default. That
    // differs from a stored 0, which locks the item.
    std::optional<int> stored;
    bool badge;
    bool store;
    // Not simply the opposite of store: a value of 5 gives neither the store nor the put-on.
    bool putOn;
};

class DressUpLocks : public ::testing::TestWithParam<LockCase> {};

TEST_P(DressUpLocks, DecideBadgeStoreAndPutOn) {
    const LockCase& c = GetParam();
    DressUpPlay p([&](engine::SettingsStore& s) {
        if (c.stored) s.setInt(keyOf(c.category, c.item), *c.stored);
    });
    p.waitForWardrobe();
    Scene_DressUp& s = p.screen();
    p.tapCategory(c.category);
    EXPECT_EQ(s.videoBadge(c.category, c.item)->isVisible(), c.badge);
    EXPECT_FLOAT_EQ(s.videoBadge(c.category, c.item)->scaleX(), kBadgeScale);
    // The badge positions cover the lockable items only, so item 2 uses entry 0 of kBadgeY.
    EXPECT_EQ(s.videoBadge(c.category, c.item)->position(), (Vec2{kBadgeX, kBadgeY[c.item - kFreeItems]}));
    // Only one key was written, so a badge on any other lockable item would mean that a wrong key
    // was read.
    for (int j = kFreeItems; j < kItems; ++j)
        if (j != c.item) {
            EXPECT_FALSE(s.videoBadge(c.category, j)->isVisible()) << "item " << j;
        }

    p.tapItem(c.category, c.item);
    // One click for the category and one for the item. A locked item clicks too, even when nothing
    // follows.
    EXPECT_EQ(p.game.sounds("m_click.mp3"), 2);
    // Long enough for the put-on, which takes about a second, so a piece that is still missing
    // afterwards was refused and not just late.
    p.game.runSeconds(1.1);
    EXPECT_EQ(s.storePopup()->isVisible(), c.store);
    EXPECT_EQ(s.isWorn(c.category), c.putOn);
    EXPECT_EQ(s.isInputLocked(), c.store) << "only the store keeps the wardrobe waiting";
    if (c.store) {
        EXPECT_EQ(s.storePopup()->position(), (Vec2{548, 320}));
    }
}

// The rows walk through the value ranges: 0 shows the badge and opens the store, 5 blocks the item
// silently, and 10 or no value at all lets it be worn.
INSTANTIATE_TEST_SUITE_P(Values, DressUpLocks,
                         ::testing::Values(LockCase{"Default", kTube, 2, std::nullopt, false, false, true},
                                           LockCase{"Zero", kCrown, 2, 0, true, true, false},
                                           LockCase{"ZeroLastItem", kDress, 5, 0, true, true, false},
                                           LockCase{"BelowTenNoBadge", kShoes, 3, 5, false, false, false},
                                           LockCase{"Ten", kGlasses, 4, 10, false, false, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(DressUpLockKeys, EachCategoryReadsItsOwnRow) {
    // Category 1 (crowns) keeps its items under the "glasses" keys.
    DressUpPlay p([](engine::SettingsStore& s) { s.setInt("glasses3", 0); });
    // Crown item 4 has key number 3, so it finds the 0 stored under "glasses3".
    EXPECT_EQ(p.screen().lockValue(kCrown, 4), 0);
    // The glasses have a row of their own, so the same item number there still reads the default.
    EXPECT_EQ(p.screen().lockValue(kGlasses, 4), storedkeys::kItemKeyDefault);
    EXPECT_TRUE(p.screen().isLocked(kCrown, 4));
    // Item 1 is one of the free items and has no key, so it must count as unlocked whatever is
    // stored.
    EXPECT_FALSE(p.screen().isLocked(kCrown, 1));
}

TEST(DressUpLockedItem, BelowTenWithoutBadgeLeavesTheWardrobeUsable) {
    Locked l(kShoes, 3, 5);
    l.p.tapCategory(kShoes);
    l.p.tapItem(kShoes, 3);
    EXPECT_FALSE(l.p.screen().isInputLocked());
    // Tapped without any wait: had the refused item left the input locked, this free item would be
    // ignored and the shoes would not be worn below.
    l.p.tapItem(kShoes, 0);
    l.p.game.runSeconds(1.1);
    EXPECT_TRUE(l.p.screen().isWorn(kShoes));
}

TEST(DressUpStore, CloseBringsTheWardrobeBackWithTheItemStillLocked) {
    Locked l(kCrown, 2, 0);
    Scene_DressUp& s = l.p.screen();
    l.p.tapCategory(kCrown);
    l.p.tapItem(kCrown, 2);
    l.p.game.runSeconds(1.1);
    EXPECT_FALSE(s.storeButton(2)->isVisible());
    EXPECT_FALSE(s.storeButton(2)->isEnabled());
    l.p.tapCategory(kShoes);
    EXPECT_FALSE(s.isOpened(kShoes)) << "the wardrobe waits while the store is open";

    // In these tests button 3 closes the store and button 1 starts the video.
    l.p.tapOn(*s.storeButton(3));
    EXPECT_FALSE(s.storePopup()->isVisible());
    EXPECT_FALSE(s.isInputLocked());
    EXPECT_TRUE(s.isLocked(kCrown, 2));
    EXPECT_TRUE(s.videoBadge(kCrown, 2)->isVisible());
    l.p.tapItem(kCrown, 2);  // the category is still open: the store again
    l.p.game.runSeconds(1.1);
    EXPECT_TRUE(s.storePopup()->isVisible());
    // The category, the item, the close button and the item again. The shoes tap made while the
    // store was open adds no click.
    EXPECT_EQ(l.p.game.sounds("m_click.mp3"), 4);
}

// What the rewarded-video pass leaves under "watchedVideo" and what that does.
struct VideoCase {
    const char* name;
    // Empty means that the video screen leaves the key alone, so the check finds the 0 written
    // when the video was started.
    std::optional<int> written;  // written while the video screen runs
    bool unlocks;
};

class DressUpVideo : public ::testing::TestWithParam<VideoCase> {};

TEST_P(DressUpVideo, TheCheckRunsAfterTheVideoScreenAndUnlocksOnlyOnOne) {
    const VideoCase& c = GetParam();
    Locked l(kShoes, 4, 0);
    l.p.game.store().setInt(storedkeys::kWatchedVideo, 1);  // a stale result must not count
    // Kept as a pointer so that the test can tell below that the very same screen object comes
    // back, not a new one.
    Scene_DressUp* s = &l.p.screen();
    l.p.tapCategory(kShoes);
    l.p.tapItem(kShoes, 4);
    l.p.game.runSeconds(1.1);
    l.p.tapOn(*s->storeButton(1));
    const double t0 = l.p.game.now();
    // Starting the video overwrites the stale 1 with 0 at once. The fallback of -1 tells a written
    // 0 from a missing key.
    EXPECT_EQ(l.p.game.store().getInt(storedkeys::kWatchedVideo, -1), 0);
    EXPECT_FALSE(s->storePopup()->isVisible());
    l.p.game.runFrames(1);
    ASSERT_NE(l.p.game.screen<Reward_Video>(), nullptr);
    // This has to come after the reset above and before the return to the dress-up screen, or the
    // check would not see it.
    if (c.written) l.p.game.store().setInt(storedkeys::kWatchedVideo, *c.written);

    l.p.game.runUntil(t0 + 0.55);
    ASSERT_EQ(l.p.game.screen<Scene_DressUp>(), s) << "back on the dress-up screen after 0.5 s";
    EXPECT_TRUE(s->isInputLocked()) << "the check waits 0.3 s";
    // The video screen's 0.5 s and the 0.3 s wait make 0.8 s; the extra 0.05 s leaves room for
    // whole frames.
    l.p.game.runUntil(t0 + 0.85);
    EXPECT_FALSE(s->isInputLocked());
    EXPECT_EQ(s->videoResult(), c.written.value_or(0));
    EXPECT_EQ(s->isLocked(kShoes, 4), !c.unlocks);
    EXPECT_EQ(s->videoBadge(kShoes, 4)->isVisible(), !c.unlocks);
    EXPECT_EQ(l.p.game.store().getInt(keyOf(kShoes, 4), -1), c.unlocks ? kUnlockedValue : 0);
    EXPECT_EQ(l.p.game.store().getInt(keyOf(kShoes, 3), -1), -1) << "no other key is written";
    EXPECT_FALSE(s->coinPanel()->isVisible());

    // Tapping the same item again shows the result in play: it is put on if unlocked, otherwise
    // the store opens once more.
    l.p.tapItem(kShoes, 4);  // the category is still open
    l.p.game.runSeconds(1.1);
    EXPECT_EQ(s->isWorn(kShoes), c.unlocks);
    EXPECT_EQ(s->storePopup()->isVisible(), !c.unlocks);
}

// The value 2 shows that the check wants exactly 1 and not just something other than zero.
INSTANTIATE_TEST_SUITE_P(Results, DressUpVideo,
                         ::testing::Values(VideoCase{"NothingWritten", std::nullopt, false},
                                           VideoCase{"Watched", 1, true}, VideoCase{"Two", 2, false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
