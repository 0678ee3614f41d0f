// The particle simulation on the engine clock, and the particle system node.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ParticleEmitter.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "support/ParticlePlist.h"

using engine::ParticleDefinition;
using engine::ParticleEmitter;
using testing_support::oneParticle;
using testing_support::plist;

namespace {

// The simulation is stepped in these fixed frames, and run() turns seconds into a count of them.
constexpr double kFrame = 1.0 / 60.0;

class ParticleEmitterTest : public ::testing::Test {
protected:
    ParticleEmitterTest() : log_(trace_) {
        log_.setQuiet(true);
        trace_.setObserver([this](std::string_view ev, std::string_view line) {
            if (ev == "log") warnings_.emplace_back(line);
        });
    }
    // The name is more than a label: its last part decides which random sequence the emitter
    // draws, as a test below shows.
    std::unique_ptr<ParticleEmitter> parse(const std::string& xml, const std::string& name = "p_test.plist") {
        return ParticleEmitter::parse(xml, name, log_);
    }
    static void run(ParticleEmitter& e, double seconds, bool emitting = true) {
        // Rounded because a product such as (0.5 - 1/60) * 60 may land just under 29, and cutting
        // it off would lose a frame.
        for (long i = 0; i < std::lround(seconds * 60); ++i) e.update(kFrame, emitting);
    }

    // Must stay above log_, which is constructed with it; members are built in the order they are
    // declared.
    engine::Trace trace_;
    engine::Log log_;
    std::vector<std::string> warnings_;
};

// ---- simulation ----------------------------------------------------------------------------

TEST_F(ParticleEmitterTest, GravityModeFollowsSpeedAndGravity) {
    auto e = parse(plist(oneParticle()));
    ASSERT_TRUE(e);
    e->setOrigin({300, 200});
    run(*e, 1.0);
    ASSERT_EQ(e->particles().size(), 1u);
    const engine::Particle& p = e->particles()[0];
    EXPECT_EQ(p.origin, (engine::Vec2{300, 200}));
    // The position is relative to the particle's origin, so the emitter's place at (300, 200) is
    // not part of it. The tolerance leaves room for stepping in frames.
    EXPECT_NEAR(p.position.x, 100.0, 2.0);  // 100 units/s for 1 s
    EXPECT_NEAR(p.position.y, -50.0, 2.0);  // ½ · 100 · 1²
    EXPECT_NEAR(p.size, 40 - 30 * 0.1, 0.2) << "a tenth of its life: 40 → 10";
    EXPECT_NEAR(p.color.a, 0.9, 0.01);
    EXPECT_NEAR(p.rotation, 9, 0.2);
}

TEST_F(ParticleEmitterTest, RadiusModeGoesFromMaxRadiusToMinRadiusTurning) {
    // One particle per frame at most one alive gives a single particle to follow. Its radius goes
    // from maxRadius to minRadius whichever is larger, here outwards from 10 to 190 in one second.
    auto e = parse(plist({{"emitterType", "1"},
                          {"maxParticles", "1"},
                          {"particleLifespan", "1"},
                          {"emissionRate", "60"},
                          {"maxRadius", "10"},
                          {"minRadius", "190"},
                          {"angle", "0"},
                          {"rotatePerSecond", "90"},
                          {"startParticleSize", "10"},
                          {"textureFileName", "p_dot.png"}}));
    ASSERT_TRUE(e);
    e->update(kFrame, true);
    // The particle already moves in the frame that emits it: 10 + 180/60 = 13.
    EXPECT_NEAR(e->particles()[0].position.length(), 13, 0.2) << "starts at maxRadius";
    // Completes 30 frames in all, half of the particle's life, so the radius is 10 + 90 = 100.
    run(*e, 0.5 - kFrame);
    const engine::Particle& p = e->particles()[0];
    EXPECT_NEAR(p.position.length(), 100, 1.0);
    EXPECT_NEAR(std::atan2(p.position.y, p.position.x) * 180 / std::numbers::pi, 45, 1.0) << "90°/s for half a second";
}

TEST_F(ParticleEmitterTest, EmitsAtItsRateUpToItsMostAndOnlyWithinItsDuration) {
    auto values = oneParticle();
    values["maxParticles"] = "100";
    values["emissionRate"] = "20";
    values["duration"] = "0.5";
    auto e = parse(plist(values));
    ASSERT_TRUE(e);
    run(*e, 0.25);
    // 20 a second for 0.25 s makes 5, and 0.5 s makes 10. The limit of 100 is never reached and
    // none dies within the test, so the counts show emission alone.
    EXPECT_EQ(e->particles().size(), 5u);
    run(*e, 2.0);
    EXPECT_EQ(e->particles().size(), 10u) << "emission ends after 0.5 s";
    EXPECT_FALSE(e->withinDuration());
    // A restart drops the living particles and also starts the duration again; otherwise nothing
    // new would appear.
    e->restart();
    EXPECT_TRUE(e->particles().empty());
    run(*e, 0.25);
    EXPECT_EQ(e->particles().size(), 5u) << "a restart emits again";

    values["maxParticles"] = "20";
    values["emissionRate"] = "1000";
    values["duration"] = "-1";
    auto crowded = parse(plist(values), "p_crowded.plist");
    // About 17 particles are due per frame, so the limit of 20 is met in the second one. It is
    // checked after every frame to catch a brief excess too.
    for (int i = 0; i < 120; ++i) {
        crowded->update(kFrame, true);
        ASSERT_LE(crowded->particles().size(), 20u);
    }
    EXPECT_EQ(crowded->particles().size(), 20u);
}

TEST_F(ParticleEmitterTest, StoppedParticlesLiveOutTheirLifeAndFade) {
    auto values = oneParticle();
    values["maxParticles"] = "10";
    values["particleLifespan"] = "1";
    auto e = parse(plist(values));
    run(*e, 0.1);
    const size_t live = e->particles().size();
    ASSERT_GT(live, 0u);
    // With emitting off, update still ages and moves the particles; it only adds none.
    run(*e, 0.5, false);
    EXPECT_EQ(e->particles().size(), live) << "no new ones, the old ones still there";
    // Every particle is at least half a second into its one-second life by now, and alpha falls
    // from 1 to 0 over it.
    EXPECT_LT(e->particles().front().color.a, 0.5f);
    // The youngest has now passed 1.1 s, so all have died.
    run(*e, 0.6, false);
    EXPECT_TRUE(e->particles().empty());
}

TEST_F(ParticleEmitterTest, TheSameFileAlwaysGivesTheSameParticlesWhereverItIsReadFromAndLeavesRandAlone) {
    auto values = oneParticle();
    // insert leaves a key that is already present as it is, while the assignment below replaces
    // it.
    values.insert({{"angleVariance", "180"}, {"speedVariance", "50"}, {"startParticleSizeVariance", "10"}});
    values["maxParticles"] = "30";
    // The first three numbers after this seed are noted and the seed is set again. A single rand()
    // call in parsing or updating would shift the sequence and fail the checks below.
    std::srand(7);
    const int expected[3] = {std::rand(), std::rand(), std::rand()};
    std::srand(7);
    auto a = parse(plist(values), "/home/someone/pupcare/build/resources/p_test.plist");
    auto b = parse(plist(values), "/usr/share/pupcare/p_test.plist");
    auto other = parse(plist(values), "/usr/share/pupcare/p_other.plist");
    // `other` runs between the two equal emitters on purpose: if emitters shared one generator,
    // its draws would change what `b` gets.
    run(*a, 0.5);
    run(*other, 0.5);
    run(*b, 0.5);
    EXPECT_EQ(std::rand(), expected[0]) << "the game's random numbers are untouched";
    EXPECT_EQ(std::rand(), expected[1]);
    EXPECT_EQ(std::rand(), expected[2]);
    ASSERT_EQ(a->particles().size(), b->particles().size());
    ASSERT_EQ(a->particles().size(), other->particles().size());
    bool spread = false, otherFile = false;
    for (size_t i = 0; i < a->particles().size(); ++i) {
        if (a->particles()[i].position != other->particles()[i].position) otherFile = true;
        // Compared exactly, without a tolerance: the same sequence through the same steps has to
        // give the same floats.
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
        EXPECT_EQ(a->particles()[i].size, b->particles()[i].size);
        if (a->particles()[i].position.y != a->particles()[0].position.y) spread = true;
    }
    EXPECT_TRUE(spread) << "the variances do vary";
    EXPECT_TRUE(otherFile) << "another file draws another sequence";
}

// ---- the particle system node ------------------------------------------------------------------

TEST(ParticleSystemNode, ParticlesStayWhereTheyWereEmittedWhenTheSystemMoves) {
    const auto dir = std::filesystem::temp_directory_path() / "pupcare-particles";
    std::filesystem::create_directories(dir);
    auto values = oneParticle();
    values["maxParticles"] = "10";
    // Without speed or gravity a particle stays where it was emitted, so only the system's own
    // movement could shift it.
    values["speed"] = "0";
    values["gravityy"] = "0";
    std::ofstream(dir / "p_trail.plist") << plist(values);
    engine::EngineConfig config;
    config.resourceDir = dir.string();
    config.quietLog = true;
    // Made before the particle system, which is created from a bare file name that lies in this
    // resource directory.
    engine::Engine eng(std::move(config));
    auto scene = std::make_unique<engine::Scene>("Test");
    engine::Node* holder = scene->add(std::make_unique<engine::Node>());
    holder->setPosition({100, 0});
    auto* trail = holder->add(engine::ParticleSystem::create("p_trail.plist"));
    trail->setPosition({200, 300});  // (300, 300) in the scene
    eng.director().runWithScene(std::move(scene));
    eng.director().applyPendingChanges();
    eng.director().tick(kFrame);
    trail->setPosition({500, 300});  // the finger moved on
    for (int i = 0; i < 5; ++i) eng.director().tick(kFrame);
    const auto& particles = trail->emitter()->particles();
    // At least one particle from before the move and one from after it are needed, or front and
    // back would be the same one.
    ASSERT_GE(particles.size(), 2u);
    // The oldest keeps 100 + 200 = 300 although its system has moved; the newest starts at 100 +
    // 500 = 600.
    EXPECT_EQ(particles.front().scenePosition(), (engine::Vec2{300, 300}));
    EXPECT_EQ(particles.back().scenePosition(), (engine::Vec2{600, 300}));
    std::filesystem::remove_all(dir);
}

}  // namespace
