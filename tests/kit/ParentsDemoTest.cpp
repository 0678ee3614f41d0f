// The grown-ups' demo scripts, run as the program runs them: the gate lets
// "rateUs" out exactly when the three-second hold completes and nothing when it
// is closed; the corner home button fades an activity home.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/DemoRun.h"

namespace {

using testing_support::DemoRun;

double timeOf(const std::string& line) {
    static const std::regex t(R"re("t":([0-9.]+))re");
    std::smatch m;
    return std::regex_search(line, m, t) ? std::stod(m[1].str()) : -1;
}

TEST(ParentsDemo, TheHoldLetsRateUsOutAndTheCloseButtonAndBackKeyLetNothingOut) {
    const DemoRun run = testing_support::runDemo("parents_gate.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    EXPECT_EQ(run.count("\"cmd\":\"moreGames\""), 0);
    ASSERT_EQ(run.count("\"cmd\":\"rateUs\""), 1);
    for (const auto& l : run.lines) {
        if (l.find("\"cmd\":\"rateUs\"") != std::string::npos) {
            EXPECT_DOUBLE_EQ(timeOf(l), 8.0) << "pressed at 5.0 s, held for 3.0 s";
        }
    }
    EXPECT_EQ(run.sceneChanges(), std::vector<std::string>{"run Scene_Home"}) << "the home screen stays";
    // Rate, more games, the close button, more games again; the hold and the back key are silent.
    EXPECT_EQ(run.sounds("m_click.mp3"), 4);
}

TEST(ParentsDemo, TheCornerHomeButtonFadesTheSpaHome) {
    const DemoRun run = testing_support::runDemo("home_button.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.sceneChanges(), (std::vector<std::string>{"run Scene_Spa", "replace Scene_Home"}));
    EXPECT_EQ(run.count("\"cmd\":\"showSlot1\""), 1);
}

}  // namespace
