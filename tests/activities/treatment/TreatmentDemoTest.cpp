// The check-up demo script, run through the scripted runner as the program
// runs it, plays both ear screens and the medicine screen and reaches the
// completion panel with every step's sounds on the way.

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

DemoRun runDemo() { return testing_support::runDemo("treatment.txt"); }

}  // namespace

// Judges the run from its recorded output: the exit status, the scene changes, the sound counts
// and the final tree dump. Counts are exact unless the pushed screens add to them.
TEST(TreatmentDemo, PlaysThroughBothEarsAndTheMedicineToTheCompletionPanel) {
    const DemoRun run = runDemo();
    // Stops here on failure, since the counts of a broken run would only add noise.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;

    // Compared as a whole and in order, so an extra, missing or swapped screen change fails.
    const std::vector<std::string> expected = {
        "run Scene_Treatment", "push Scene_EarCleaning", "pop Scene_Treatment", "push Scene_EarCleaning_2",
        "pop Scene_Treatment", "push Scene_Medicen",     "pop Scene_Treatment",
    };
    EXPECT_EQ(run.sceneChanges(), expected) << "each pushed screen came back here; nothing left the check-up";

    EXPECT_EQ(run.sounds("m_st_story.mp3"), 1);
    EXPECT_EQ(run.sounds("m_heart.mp3"), 5 + 20) << "stethoscope and thermometer";
    EXPECT_EQ(run.sounds("m_drop.mp3"), 3) << "two eye drops and the medicine on the spoon";
    EXPECT_EQ(run.sounds("m_injection.mp3"), 2);
    EXPECT_EQ(run.sounds("m_btn.mp3"), 2) << "the dropper leaves, the injection lands";
    EXPECT_EQ(run.sounds("m_popUp.mp3"), 1);
    EXPECT_EQ(run.sounds("m_drink.mp3"), 1);
    EXPECT_GE(run.sounds("m_sparking.mp3"), 3) << "stethoscope, thermometer and injection, besides the pushed screens'";
    // The listed clicks add up to 2 + 1 + 1 + 2 + 1 + 2 + 1 + 1 = 11; it is a lower bound, so
    // further clicks do not fail the test.
    EXPECT_GE(run.sounds("m_click.mp3"), 11) << "ears 2, stethoscope, thermometer, dropper 2, injection, "
                                                "band-aids 2, next-step button, bottle";
    EXPECT_EQ(run.count("\"cmd\":\"showSlot3\""), 1);
    EXPECT_EQ(run.sounds("m_scene_done.mp3"), 1);

    const std::string tree = run.lastTree();
    ASSERT_FALSE(tree.empty()) << "the script ends with a dump";
    // [^{}]* cannot cross a brace, so picture, scale and visibility must come from the same node's
    // entry, in this order.
    static const std::regex panel(R"re("image":"c_complete\.png"[^{}]*"scale":\[1\.0,1\.0\][^{}]*"visible":true)re");
    EXPECT_TRUE(std::regex_search(tree, panel)) << "the completion panel is fully shown";
    // Scale is left out here; the picture only has to be visible at the end.
    static const std::regex bandage(R"re("image":"st_bandage_5\.png"[^{}]*"visible":true)re");
    EXPECT_TRUE(std::regex_search(tree, bandage)) << "the band-aid chosen last stays on";
}
