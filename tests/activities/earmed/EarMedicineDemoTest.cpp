// The ear and medicine demo scripts, run through the scripted runner as the
// program runs them, reach the next-step arrow with every step's sounds.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/DemoRun.h"

namespace {

using testing_support::DemoRun;
using testing_support::runDemo;

const std::regex kNextArrowShown(R"re("image":"c_btn_next\.png"[^{}]*"visible":true)re");
const std::regex kNextArrowHidden(R"re("image":"c_btn_next\.png"[^{}]*"visible":false)re");

TEST(EarCleaningDemo, CleansAllThreeSpotsAndShowsTheNextStepArrow) {
    for (const char* script : {"earmed_ear.txt", "earmed_ear2.txt"}) {
        SCOPED_TRACE(script);
        const DemoRun run = runDemo(script);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(run.err.empty()) << run.err;
        // Two pick-ups of the cotton bud and the next-step arrow.
        EXPECT_EQ(run.sounds("m_click.mp3"), 3);
        EXPECT_GT(run.sounds("m_brush.mp3"), 0);
        EXPECT_EQ(run.sounds("m_sparking.mp3"), 3) << "one burst per clean spot";
        EXPECT_GE(run.sounds("m_dog.mp3"), 1);

        const auto trees = run.trees();
        ASSERT_EQ(trees.size(), 2u) << "the script dumps before and after the arrow";
        EXPECT_TRUE(std::regex_search(trees[0], kNextArrowShown));
        EXPECT_NE(trees[0].find("st_cotton_bud_1.png"), std::string::npos) << "the bud came back dirty";
        // Alone on the stack there is nothing to pop back to; the arrow has hidden itself.
        EXPECT_TRUE(std::regex_search(trees[1], kNextArrowHidden));
    }
}

TEST(MedicineDemo, MakesTheMedicineAndShowsTheNextStepArrow) {
    const DemoRun run = runDemo("earmed_medicine.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    EXPECT_EQ(run.count("\"cmd\":\"cacheSlot3\""), 1);
    // The lemon twice (once dropped short), the mint, the milk, the mixer, the bowl and the arrow;
    // the milk tried out of turn is silent.
    EXPECT_EQ(run.sounds("m_click.mp3"), 7);
    EXPECT_EQ(run.sounds("m_pouring.mp3"), 2) << "the milk and the bowl";
    EXPECT_EQ(run.sounds("m_bucket.mp3"), 5);
    EXPECT_EQ(run.sounds("m_sparking.mp3"), 3) << "the lemon, the mint and the mixing";
    EXPECT_EQ(run.count("\"file\":\"m_food_"), 2) << "praise after the lemon and the mint";

    const auto trees = run.trees();
    ASSERT_EQ(trees.size(), 2u);
    EXPECT_TRUE(std::regex_search(trees[0], kNextArrowShown));
    EXPECT_NE(trees[0].find("smed_bottle_filled.png"), std::string::npos);
    EXPECT_TRUE(std::regex_search(trees[1], kNextArrowHidden));
}

}  // namespace
