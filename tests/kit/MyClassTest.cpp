/*
 * Checks the MyClass helpers by what they leave behind: the state of the nodes and the sound,
 * bridge and store events that the game harness records. Each test puts its nodes on a fresh
 * KitStage, calls a helper, then steps the virtual clock through absolute times and compares.
 * Samples often sit just before and on a deadline, or midway through a phase, so a changed delay
 * or duration shows up. The voice tests instead run no frames and replay the seeded generator to
 * predict the outcome.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "kit/MyClass.h"
#include "kit/KitStage.h"

using kit_testing::KitStage;

namespace {

// The voice each Sparking call played, in call order: 0 for none, else 1..10.
std::vector<int> voicesPerBurst(const testing_support::GameHarness& game) {
    std::vector<int> voices;
    for (const auto& e : game.events("sound")) {
        if (e.has("\"m_sparking.mp3\"")) {
            // Each sparkle sound opens an entry that counts as silent until a voice follows. This
            // keeps one entry per call, so the list can be compared with the predicted one by
            // index.
            voices.push_back(0);
        } else if (!voices.empty() && voices.back() == 0) {
            // The search text runs up to the closing quote, so voice 1 isn't found in the name of
            // voice 10.
            for (int k = 1; k <= 10; ++k)
                if (e.has("\"m_random_" + std::to_string(k) + ".mp3\"")) voices.back() = k;
        }
    }
    return voices;
}

struct SparkingCase {
    int range;
    int bursts;
};

class SparkingVoices : public ::testing::TestWithParam<SparkingCase> {};

}  // namespace

// The voice follows rand() % range exactly: the same generator state gives the
// same voices, and r >= 10 plays none.
TEST_P(SparkingVoices, FollowTheGeneratorModuloTheRange) {
    const SparkingCase c = GetParam();
    KitStage s;
    auto* ps = s.add(engine::ParticleSystem::create("p_done.plist"));

    // Seeded after the nodes exist, so that nothing drawn while creating them can shift the
    // sequence. The second seeding below replays it for the helper.
    std::srand(1234);
    std::vector<int> expected;
    for (int i = 0; i < c.bursts; ++i) {
        const int r = std::rand() % c.range;
        // With a range of 12, r = 0 plays voice 1, r = 9 plays voice 10, and r = 10 or 11 plays
        // none.
        expected.push_back(r < 10 ? r + 1 : 0);
    }
    std::srand(1234);
    for (int i = 0; i < c.bursts; ++i) MyClass::Sparking(ps, c.range);

    const std::vector<int> voices = voicesPerBurst(s.game);
    ASSERT_EQ(voices, expected);
    std::map<int, int> histogram;
    for (int v : voices) ++histogram[v];
    const int reachable = c.range < 10 ? c.range : 10;
    for (int k = 1; k <= reachable; ++k) EXPECT_GT(histogram[k], 0) << "voice " << k << " never chosen";
    for (int k = reachable + 1; k <= 10; ++k) EXPECT_EQ(histogram[k], 0) << "voice " << k << " out of range";
    if (c.range > 10) {
        // About one burst in (range - 10) / range stays silent.
        const double silent = static_cast<double>(histogram[0]) / c.bursts;
        // For a range of 12 the share is 2 / 12, about 500 of 3000 bursts; 0.03 allows 90 either
        // way.
        EXPECT_NEAR(silent, static_cast<double>(c.range - 10) / c.range, 0.03);
    } else {
        EXPECT_EQ(histogram[0], 0);
    }
}

// The ranges lie below, at and above the ten voices. Each value can expect at least 100 bursts, so
// a voice that never comes up points to an error rather than chance.
INSTANTIATE_TEST_SUITE_P(Ranges, SparkingVoices,
                         ::testing::Values(SparkingCase{6, 600}, SparkingCase{5, 500}, SparkingCase{10, 1000},
                                           SparkingCase{12, 3000}));

TEST(Sparking, BurstsForOneSecondAndASecondCallIsCutShortByTheFirstStop) {
    KitStage s;
    auto* ps = s.add(engine::ParticleSystem::create("p_done.plist"));
    ps->stopSystem();
    MyClass::Sparking(ps, 6);
    EXPECT_TRUE(ps->isActive());
    EXPECT_EQ(s.game.sounds("m_sparking.mp3"), 1);
    // The first call's stop is due at 1.0 s. The second call doesn't cancel it, so the new burst
    // lasts 0.5 s instead of a full second.
    s.game.runUntil(0.5);
    MyClass::Sparking(ps, 6);  // restarts the burst
    EXPECT_EQ(s.game.sounds("m_sparking.mp3"), 2);
    s.game.runUntil(0.98);
    EXPECT_TRUE(ps->isActive());
    s.game.runUntil(1.0);
    EXPECT_FALSE(ps->isActive()) << "the first call's stop ends the second burst early";
    s.game.runUntil(1.5);
    EXPECT_FALSE(ps->isActive());
}

TEST(Sparking, ARangeOfZeroPlaysTheSparkleButNoVoice) {
    KitStage s;
    auto* ps = s.add(engine::ParticleSystem::create("p_done.plist"));
    // A remainder by zero is undefined in C++, so a range of 0 must not reach the draw. The total
    // of one sound event rules out a voice.
    MyClass::Sparking(ps, 0);
    EXPECT_EQ(s.game.sounds("m_sparking.mp3"), 1);
    EXPECT_EQ(s.game.count("sound"), 1);
}

TEST(ScaleTo, PulsesBetweenOneAndNineTenthsUntilStopped) {
    KitStage s;
    auto* tool = s.add(engine::Sprite::create("c_arrow.png"));
    tool->setScale(0.5f);
    MyClass::ScaleTo(tool);
    // The first leg goes from the starting 0.5 to 1.0 in 0.3 s, hence 0.75 halfway. Then each leg
    // of 0.3 s alternates between 0.9 and 1.0; 60.3 s is 100 rounds of 0.6 s plus one leg, so 1.0.
    const std::pair<double, float> expected[] = {{0.15, 0.75f}, {0.3, 1.0f}, {0.45, 0.95f}, {0.6, 0.9f},
                                                 {0.9, 1.0f},   {1.2, 0.9f}, {60.3, 1.0f}};
    for (auto [t, scale] : expected) {
        s.game.runUntil(t);
        EXPECT_NEAR(tool->scale(), scale, 1e-4) << "at " << t << " s";
    }
    tool->stopAllActions();
    tool->setScale(1);
    s.game.runSeconds(1);
    EXPECT_FLOAT_EQ(tool->scale(), 1);
}

TEST(EyeOpenClose, SwapsPicturesInTwoBlinksEveryOnePointSixSeconds) {
    KitStage s;
    auto* eyes = s.add(engine::Sprite::create("c_arrow.png"));
    const std::string open = "c_home.png", closed = "c_complete.png";
    // One round is open 0.2 s, closed 0.2 s, open 1 s, closed 0.2 s. The sample at 16.3 s is ten
    // rounds of 1.6 s plus 0.3 s, inside the first blink.
    MyClass::eyeOpenClose(eyes, open, closed);
    EXPECT_EQ(eyes->image(), open) << "open at once";
    // Mid-way through each phase, over two cycles and after ten.
    const std::pair<double, const std::string*> expected[] = {
        {0.1, &open},  {0.3, &closed}, {0.9, &open},  {1.5, &closed}, {1.7, &open},
        {1.9, &closed}, {2.5, &open},  {3.1, &closed}, {16.1, &open}, {16.3, &closed}};
    for (auto [t, image] : expected) {
        s.game.runUntil(t);
        EXPECT_EQ(eyes->image(), *image) << "at " << t << " s";
    }
    s.game.runUntil(17.5);  // closed again (1.4 .. 1.6 of the cycle)
    ASSERT_EQ(eyes->image(), closed);
    eyes->stopAllActions();
    s.game.runUntil(20);
    EXPECT_EQ(eyes->image(), closed) << "stopping keeps the picture set last";
    EXPECT_EQ(eyes->contentSize().width, 650) << "and its size";
}

TEST(EyeOpenClose, TheOverlayShowsTwiceForAFifthOfASecondEveryFivePointSix) {
    KitStage s;
    auto* overlay = s.add(engine::Sprite::create("c_arrow.png"));
    MyClass::eyeOpenClose(overlay);
    EXPECT_FALSE(overlay->isVisible());
    // One round is hidden 0.2 s, shown 0.2 s, hidden 5 s, shown 0.2 s. The second showing of a
    // round and the first of the next are therefore close together, at 5.5 and 5.9 s, and 56.3 s
    // is ten rounds plus 0.3 s.
    const std::pair<double, bool> expected[] = {{0.1, false}, {0.3, true},  {0.5, false}, {5.3, false},
                                                {5.5, true},  {5.7, false}, {5.9, true},  {6.1, false},
                                                {56.1, false}, {56.3, true}};
    for (auto [t, shown] : expected) {
        s.game.runUntil(t);
        EXPECT_EQ(overlay->isVisible(), shown) << "at " << t << " s";
    }
    overlay->stopAllActions();
    s.game.runUntil(60);
    EXPECT_TRUE(overlay->isVisible()) << "stopping keeps the visibility set last";
}

TEST(LevelComplete, AsksForTheAdAtOnceAndPopsThePanelInFromTwoPointSeven) {
    KitStage s;
    auto* panel = s.add(engine::Sprite::create("c_complete.png"));
    auto* ps = s.add(engine::ParticleSystem::create("p_final_screen.plist"));
    ps->stopSystem();
    panel->setScale(0);
    panel->setVisible(false);
    panel->runAction(engine::repeatForever(engine::rotateBy(1.0, 90)));  // an action of the screen's own
    // Calling at 1.0 s rather than at the start shows that the delays count from the call: sound
    // and particles come at 2.0 s, the panel at 3.7 s.
    s.game.runUntil(1.0);

    MyClass::levelComplete(panel, ps);
    EXPECT_EQ(s.game.count("bridge", "showSlot3"), 1) << "sent at the request";
    EXPECT_DOUBLE_EQ(s.game.firstTime("bridge", "showSlot3"), 1.0);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(ps->isActive());

    s.game.runUntil(1.98);
    EXPECT_EQ(s.game.sounds("m_scene_done.mp3"), 0);
    s.game.runUntil(2.0);
    EXPECT_EQ(s.game.sounds("m_scene_done.mp3"), 1);
    EXPECT_TRUE(ps->isActive());

    s.game.runUntil(3.68);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FLOAT_EQ(panel->scale(), 0);
    s.game.runUntil(3.7);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(ps->isActive());
    // The panel grows from 0 to 1 in 0.4 s, so 0.5 at 3.9 s, then dips to 0.9 and returns within
    // 0.2 s.
    const std::pair<double, float> scales[] = {{3.9, 0.5f}, {4.1, 1.0f}, {4.2, 0.9f}, {4.3, 1.0f}, {4.4, 1.0f}};
    for (auto [t, scale] : scales) {
        s.game.runUntil(t);
        EXPECT_NEAR(panel->scale(), scale, 1e-4) << "at " << t << " s";
    }
    EXPECT_EQ(panel->numberOfRunningActions(), 1u) << "only the screen's own action is left, still running";
    EXPECT_EQ(s.game.count("bridge"), 1);
}

namespace {

struct CoinCase {
    int amount;
    const char* text;
};

class CoinFlyIn : public ::testing::TestWithParam<CoinCase> {};

}  // namespace

TEST_P(CoinFlyIn, FliesToTheCounterThenWritesTheAmount) {
    const CoinCase c = GetParam();
    KitStage s;
    auto* coin = s.add(engine::Sprite::create("c_coin.png"));
    auto* label = s.add(engine::Label::create("15", "f_DalelandsUncialCondensed.otf", 30));
    coin->setPosition({148, 320});
    coin->setVisible(false);

    MyClass::coins(coin, label, c.amount);
    EXPECT_TRUE(coin->isVisible());
    EXPECT_FLOAT_EQ(coin->scale(), 2);
    EXPECT_EQ(s.game.sounds("m_coin.mp3"), 1);

    s.game.runUntil(0.25);
    // Halfway between (148, 320) and (548, 580), with the scale down from 2 to 1.
    EXPECT_NEAR(coin->position().x, 348, 1e-3);
    EXPECT_NEAR(coin->position().y, 450, 1e-3);
    EXPECT_NEAR(coin->scale(), 1, 1e-4);
    EXPECT_EQ(label->string(), "15") << "the label waits for the coin";

    s.game.runUntil(0.5);
    EXPECT_EQ(coin->position(), engine::Vec2(548, 580));
    EXPECT_FALSE(coin->isVisible());
    // The amount replaces the text and isn't added to it: 7 gives "7", not 22.
    EXPECT_EQ(label->string(), c.text);
    EXPECT_EQ(s.game.count("store"), 0) << "the helper stores nothing";
}

INSTANTIATE_TEST_SUITE_P(Amounts, CoinFlyIn,
                         ::testing::Values(CoinCase{0, "0"}, CoinCase{7, "7"}, CoinCase{1250, "1250"}));

TEST(MiniGameBtn, DropsTheNewPanelInAndSendsTheOldOneAway) {
    KitStage s;
    auto* incoming = s.add(engine::Sprite::create("c_complete.png"));
    auto* outgoing = s.add(engine::Sprite::create("c_complete.png"));
    incoming->setVisible(false);
    outgoing->setPosition({548, 320});

    MyClass::miniGameBtn(incoming, outgoing);
    // The new panel starts 1000 units above the centre at scale 0. Both panels then travel 1000
    // units down in 0.6 s, so at 0.3 s they are at 1320 - 500 = 820 and 320 - 500 = -180.
    EXPECT_EQ(incoming->position(), engine::Vec2(548, 1320));
    EXPECT_FLOAT_EQ(incoming->scale(), 0);
    EXPECT_TRUE(incoming->isVisible());

    s.game.runUntil(0.3);
    EXPECT_NEAR(incoming->position().y, 820, 1e-3);
    EXPECT_NEAR(outgoing->position().y, -180, 1e-3);
    EXPECT_NEAR(outgoing->scale(), 0.5, 1e-4);
    EXPECT_TRUE(outgoing->isVisible());

    s.game.runUntil(0.6);
    EXPECT_EQ(incoming->position(), engine::Vec2(548, 320));
    EXPECT_FLOAT_EQ(incoming->scale(), 1);
    EXPECT_EQ(outgoing->position(), engine::Vec2(548, -680));
    EXPECT_FLOAT_EQ(outgoing->scale(), 0);
    // The old panel must stay visible during its exit, as checked at 0.3 s, and is hidden once it
    // has arrived.
    EXPECT_FALSE(outgoing->isVisible());

    s.game.runUntil(0.8);
    EXPECT_EQ(incoming->position(), engine::Vec2(548, 335)) << "overshoots upward";
    s.game.runUntil(1.0);
    EXPECT_EQ(incoming->position(), engine::Vec2(548, 320)) << "settles at the centre";
    EXPECT_EQ(incoming->numberOfRunningActions(), 0u);
}
