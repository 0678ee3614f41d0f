/*
 * Checks rules over stored progress: when the bonus is due, how the highest level rises, and how
 * item keys are spelled. The bonus rule is a plain function of two numbers, while the unlock rule
 * takes no arguments and works on the store of the running GameHarness, so that test builds the
 * harness and fills the store first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kit/ProgressRules.h"
#include "kit/StoredKeys.h"
#include "support/GameHarness.h"

using testing_support::GameHarness;

namespace {

// Kept to this file: other test files have case tables of the same name.
struct BonusCase {
    int bonusStep;     // "ARRVAL"
    int bonusCounter;  // "DBCOUNT"
    bool due;
};

class DailyBonusRule : public ::testing::TestWithParam<BonusCase> {};

}  // namespace

TEST_P(DailyBonusRule, IsDueOnlyOnTheExactThreshold) {
    const BonusCase c = GetParam();
    EXPECT_EQ(progress::isDailyBonusDue(c.bonusStep, c.bonusCounter), c.due)
        << "ARRVAL " << c.bonusStep << ", DBCOUNT " << c.bonusCounter;
}

// Steps 1, 2 and 6 are due when the counter is two higher, so 6 goes with 8 but not with 7; step 0
// is due at 0.
INSTANTIATE_TEST_SUITE_P(Table, DailyBonusRule,
                         ::testing::Values(BonusCase{0, 0, true},    // fresh installation
                                           BonusCase{1, 0, false},   // just collected
                                           BonusCase{1, 3, true}, BonusCase{1, 4, false},  // equality, not "at least"
                                           BonusCase{2, 4, true}, BonusCase{6, 8, true}, BonusCase{6, 7, false},
                                           BonusCase{7, 8, false}, BonusCase{7, 0, false},  // never after seven
                                           BonusCase{100, 0, false}, BonusCase{-1, 0, false}),
                         [](const auto& p) {
                             // Test names can't hold a minus sign, so -1 with 0 becomes
                             // "StepMinus1Count0".
                             auto n = [](int v) { return (v < 0 ? "Minus" : "") + std::to_string(std::abs(v)); };
                             return "Step" + n(p.param.bonusStep) + "Count" + n(p.param.bonusCounter);
                         });

TEST(UnlockRule, RaisesTheHighestLevelOnly) {
    GameHarness game;
    auto& store = game.store();
    store.setInt(storedkeys::kSelectedLevel, 3);
    store.setInt(storedkeys::kHighestLevel, 5);
    // Drops the events of the two writes above, so a count of 0 shows that selected level 3 below
    // highest level 5 writes nothing.
    game.clearEvents();
    progress::unlockReachedLevel();
    EXPECT_EQ(game.count("store"), 0);
    EXPECT_EQ(store.getInt(storedkeys::kHighestLevel, 0), 5);

    store.setInt(storedkeys::kHighestLevel, 1);
    progress::unlockReachedLevel();
    EXPECT_EQ(store.getInt(storedkeys::kHighestLevel, 0), 3);
}

TEST(StoredKeys, ItemKeysAreARowWordAndADigit) {
    EXPECT_EQ(storedkeys::itemKey(storedkeys::kItemRows[0], 1), "dress1");
    EXPECT_EQ(storedkeys::itemKey(storedkeys::kItemRows[4], 6), "ear6");
}
