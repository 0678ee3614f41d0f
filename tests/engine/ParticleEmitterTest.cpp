// Particle definitions from property lists, and the simulation on the engine clock.

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <zlib.h>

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

using engine::ParticleDefinition;
using engine::ParticleEmitter;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A plist dict from key → value; values that parse as numbers are written as <real>.
std::string plist(const std::map<std::string, std::string>& values) {
    std::ostringstream out;
    out << R"(<?xml version="1.0" encoding="UTF-8"?>)"
        << "\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : values) {
        char* end = nullptr;
        std::strtod(value.c_str(), &end);
        const bool number = !value.empty() && end != nullptr && *end == '\0';
        out << "\t<key>" << key << "</key>\n\t" << (number ? "<real>" : "<string>") << value
            << (number ? "</real>" : "</string>") << "\n";
    }
    out << "</dict>\n</plist>\n";
    return out.str();
}

// One particle that flies right at 100 units/s and falls under gravity, living 10 s.
std::map<std::string, std::string> oneParticle() {
    return {{"maxParticles", "1"},
            {"particleLifespan", "10"},
            {"emissionRate", "60"},
            {"duration", "-1"},
            {"speed", "100"},
            {"angle", "0"},
            {"gravityx", "0"},
            {"gravityy", "-100"},
            {"startParticleSize", "40"},
            {"finishParticleSize", "10"},
            {"startColorRed", "1"},
            {"startColorAlpha", "1"},
            {"finishColorRed", "1"},
            {"finishColorAlpha", "0"},
            {"rotationStart", "0"},
            {"rotationEnd", "90"},
            {"textureFileName", "p_dot.png"}};
}

std::string base64(const std::vector<uint8_t>& bytes) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const uint32_t n = (uint32_t(bytes[i]) << 16) | (i + 1 < bytes.size() ? uint32_t(bytes[i + 1]) << 8 : 0) |
                           (i + 2 < bytes.size() ? uint32_t(bytes[i + 2]) : 0);
        out += abc[(n >> 18) & 63];
        out += abc[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? abc[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? abc[n & 63] : '=';
    }
    return out;
}

std::vector<uint8_t> gzipped(const std::vector<uint8_t>& raw) {
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);  // + 16: a gzip header
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(raw.size())) + 32);
    z.next_in = const_cast<Bytef*>(raw.data());
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// A 2 × 2 PNG: red, green / blue, white.
std::vector<uint8_t> tinyPng() {
    const uint8_t px[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    std::vector<uint8_t> file;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* f = static_cast<std::vector<uint8_t>*>(ctx);
            f->insert(f->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &file, 2, 2, 4, px, 8);
    return file;
}

class ParticleEmitterTest : public ::testing::Test {
protected:
    ParticleEmitterTest() : log_(trace_) {
        log_.setQuiet(true);
        trace_.setObserver([this](std::string_view ev, std::string_view line) {
            if (ev == "log") warnings_.emplace_back(line);
        });
    }
    std::unique_ptr<ParticleEmitter> parse(const std::string& xml, const std::string& name = "p_test.plist") {
        return ParticleEmitter::parse(xml, name, log_);
    }
    static void run(ParticleEmitter& e, double seconds, bool emitting = true) {
        for (long i = 0; i < std::lround(seconds * 60); ++i) e.update(kFrame, emitting);
    }

    engine::Trace trace_;
    engine::Log log_;
    std::vector<std::string> warnings_;
};

// ---- reading definitions ---------------------------------------------------------------

TEST_F(ParticleEmitterTest, ReadsEveryValueOfAGravityDefinition) {
    auto values = oneParticle();
    values.insert({{"sourcePositionVariancex", "6"},
                   {"sourcePositionVariancey", "7"},
                   {"radialAcceleration", "3"},
                   {"tangentialAcceleration", "-4"},
                   {"speedVariance", "5"},
                   {"angleVariance", "180"},
                   {"blendFuncSource", "770"},
                   {"blendFuncDestination", "1"},
                   {"startColorVarianceBlue", "0.25"}});
    auto e = parse(plist(values));
    ASSERT_TRUE(e);
    const ParticleDefinition& d = e->definition();
    EXPECT_EQ(d.mode, ParticleDefinition::Mode::Gravity);
    EXPECT_EQ(d.maxParticles, 1);
    EXPECT_FLOAT_EQ(d.duration, -1);
    EXPECT_FLOAT_EQ(d.emissionRate, 60);
    EXPECT_EQ(d.gravity, (engine::Vec2{0, -100}));
    EXPECT_EQ(d.positionVariance, (engine::Vec2{6, 7}));
    EXPECT_FLOAT_EQ(d.radialAccel, 3);
    EXPECT_FLOAT_EQ(d.tangentialAccel, -4);
    EXPECT_FLOAT_EQ(d.startSize, 40);
    EXPECT_FLOAT_EQ(d.endSize, 10);
    EXPECT_FLOAT_EQ(d.startColorVariance.b, 0.25f);
    EXPECT_FLOAT_EQ(d.endSpin, 90);
    EXPECT_EQ(e->blend(), engine::ParticleBlend::Additive);
    EXPECT_EQ(e->textureName(), "p_dot.png");
    EXPECT_EQ(e->embeddedPicture(), nullptr);
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(ParticleEmitterTest, WithoutAnEmissionRateAFullSystemIsKeptUp) {
    auto values = oneParticle();
    values.erase("emissionRate");
    values["maxParticles"] = "60";
    values["particleLifespan"] = "0.8";
    auto e = parse(plist(values));
    ASSERT_TRUE(e);
    EXPECT_FLOAT_EQ(e->definition().emissionRate, 75);  // 60 particles / 0.8 s
}

TEST_F(ParticleEmitterTest, ReadsTheTextureStoredInTheFile) {
    auto values = oneParticle();
    values["textureImageData"] = base64(gzipped(tinyPng()));
    auto e = parse(plist(values));
    ASSERT_TRUE(e);
    const engine::Picture* pic = e->embeddedPicture();
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->width, 2);
    EXPECT_EQ(pic->height, 2);
    ASSERT_EQ(pic->rgba.size(), 16u);
    EXPECT_EQ(pic->rgba[4 + 1], 255) << "top-right pixel is green";
    EXPECT_EQ(pic->rgba[8 + 2], 255) << "bottom-left pixel is blue";
    EXPECT_EQ(e->embeddedKey(), "p_test.plist#embedded");
}

TEST_F(ParticleEmitterTest, ABrokenStoredTextureFallsBackToTheNamedPicture) {
    auto values = oneParticle();
    values["textureImageData"] = base64({0x1f, 0x8b, 1, 2, 3, 4});  // a gzip header and nonsense
    auto e = parse(plist(values));
    ASSERT_TRUE(e) << "the effect still runs";
    EXPECT_EQ(e->embeddedPicture(), nullptr);
    EXPECT_EQ(e->textureName(), "p_dot.png");
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("p_test.plist"), std::string::npos);
    EXPECT_NE(warnings_[0].find("p_dot.png instead"), std::string::npos);
}

TEST_F(ParticleEmitterTest, EveryParticleFileOfTheGameLoads) {
    int files = 0, embedded = 0;
    const std::string resources = std::string(PUPCARE_SOURCE_DIR) + "/resources";
    for (const auto& entry : std::filesystem::directory_iterator(resources)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("p_") || entry.path().extension() != ".plist") continue;
        ++files;
        auto e = ParticleEmitter::load(entry.path().string(), log_);
        ASSERT_TRUE(e) << name;
        EXPECT_GT(e->definition().maxParticles, 0) << name;
        EXPECT_LE(e->definition().maxParticles, 150) << name;
        EXPECT_GT(e->definition().life, 0) << name;
        if (e->embeddedPicture() != nullptr) {
            ++embedded;
            EXPECT_GT(e->embeddedPicture()->width, 0) << name;
        } else {
            EXPECT_TRUE(std::filesystem::exists(resources + "/" + e->textureName()))
                << name << ": " << e->textureName();
        }
    }
    EXPECT_GE(files, 8);
    EXPECT_GE(embedded, 1) << "the finger trail keeps its texture inside its file";
    EXPECT_TRUE(warnings_.empty()) << warnings_.front();
}

struct BrokenFile {
    const char* name;
    std::string text;
    const char* reason;
};

class BrokenParticleFiles : public ParticleEmitterTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenParticleFiles, GiveAClearWarningAndNoEffect) {
    auto e = parse(GetParam().text, "p_broken.plist");
    EXPECT_FALSE(e);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("p_broken.plist is broken"), std::string::npos) << warnings_[0];
    EXPECT_NE(warnings_[0].find(GetParam().reason), std::string::npos) << warnings_[0];
}

std::string withValue(const char* key, const char* value) {
    auto v = oneParticle();
    v[key] = value;
    return plist(v);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenParticleFiles,
                         ::testing::Values(BrokenFile{"NotXml", "this is not a plist {", "not valid XML"},
                                           BrokenFile{"CutOff", plist(oneParticle()).substr(0, 200), "not valid XML"},
                                           BrokenFile{"NoDict", "<plist version=\"1.0\"><array/></plist>", "<dict>"},
                                           BrokenFile{"NotParticles", plist({{"CFBundleName", "Pup"}}),
                                                      "not a particle definition"},
                                           BrokenFile{"BadNumber", withValue("speed", "fast"), "speed is not a number"},
                                           BrokenFile{"UnknownMode", withValue("emitterType", "2"), "emitterType 2"}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ParticleEmitterTest, AMissingFileIsAWarningAndNoEffect) {
    EXPECT_FALSE(ParticleEmitter::load("/nowhere/p_gone.plist", log_));
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("p_gone.plist is missing"), std::string::npos);
}

// ---- simulation ----------------------------------------------------------------------------

TEST_F(ParticleEmitterTest, GravityModeFollowsSpeedAndGravity) {
    auto e = parse(plist(oneParticle()));
    ASSERT_TRUE(e);
    e->setOrigin({300, 200});
    run(*e, 1.0);
    ASSERT_EQ(e->particles().size(), 1u);
    const engine::Particle& p = e->particles()[0];
    EXPECT_EQ(p.origin, (engine::Vec2{300, 200}));
    EXPECT_NEAR(p.position.x, 100.0, 2.0);  // 100 units/s for 1 s
    EXPECT_NEAR(p.position.y, -50.0, 2.0);  // ½ · 100 · 1²
    EXPECT_NEAR(p.size, 40 - 30 * 0.1, 0.2) << "a tenth of its life: 40 → 10";
    EXPECT_NEAR(p.color.a, 0.9, 0.01);
    EXPECT_NEAR(p.rotation, 9, 0.2);
}

TEST_F(ParticleEmitterTest, RadiusModeGoesFromMaxRadiusToMinRadiusTurning) {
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
    EXPECT_NEAR(e->particles()[0].position.length(), 13, 0.2) << "starts at maxRadius";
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
    EXPECT_EQ(e->particles().size(), 5u);
    run(*e, 2.0);
    EXPECT_EQ(e->particles().size(), 10u) << "emission ends after 0.5 s";
    EXPECT_FALSE(e->withinDuration());
    e->restart();
    EXPECT_TRUE(e->particles().empty());
    run(*e, 0.25);
    EXPECT_EQ(e->particles().size(), 5u) << "a restart emits again";

    values["maxParticles"] = "20";
    values["emissionRate"] = "1000";
    values["duration"] = "-1";
    auto crowded = parse(plist(values), "p_crowded.plist");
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
    run(*e, 0.5, false);
    EXPECT_EQ(e->particles().size(), live) << "no new ones, the old ones still there";
    EXPECT_LT(e->particles().front().color.a, 0.5f);
    run(*e, 0.6, false);
    EXPECT_TRUE(e->particles().empty());
}

TEST_F(ParticleEmitterTest, TheSameFileAlwaysGivesTheSameParticlesAndLeavesRandAlone) {
    auto values = oneParticle();
    values.insert({{"angleVariance", "180"}, {"speedVariance", "50"}, {"startParticleSizeVariance", "10"}});
    values["maxParticles"] = "30";
    std::srand(7);
    const int expected[3] = {std::rand(), std::rand(), std::rand()};
    std::srand(7);
    auto a = parse(plist(values));
    auto b = parse(plist(values));
    run(*a, 0.5);
    run(*b, 0.5);
    EXPECT_EQ(std::rand(), expected[0]) << "the game's random numbers are untouched";
    EXPECT_EQ(std::rand(), expected[1]);
    EXPECT_EQ(std::rand(), expected[2]);
    ASSERT_EQ(a->particles().size(), b->particles().size());
    bool spread = false;
    for (size_t i = 0; i < a->particles().size(); ++i) {
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
        EXPECT_EQ(a->particles()[i].size, b->particles()[i].size);
        if (a->particles()[i].position.y != a->particles()[0].position.y) spread = true;
    }
    EXPECT_TRUE(spread) << "the variances do vary";
}

// ---- the particle system node ------------------------------------------------------------------

TEST(ParticleSystemNode, ParticlesStayWhereTheyWereEmittedWhenTheSystemMoves) {
    const auto dir = std::filesystem::temp_directory_path() / "pupcare-particles";
    std::filesystem::create_directories(dir);
    auto values = oneParticle();
    values["maxParticles"] = "10";
    values["speed"] = "0";
    values["gravityy"] = "0";
    std::ofstream(dir / "p_trail.plist") << plist(values);
    engine::EngineConfig config;
    config.resourceDir = dir.string();
    config.quietLog = true;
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
    ASSERT_GE(particles.size(), 2u);
    EXPECT_EQ(particles.front().scenePosition(), (engine::Vec2{300, 300}));
    EXPECT_EQ(particles.back().scenePosition(), (engine::Vec2{600, 300}));
    std::filesystem::remove_all(dir);
}

}  // namespace
