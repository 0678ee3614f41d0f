// Reading particle files: every value of a definition, the texture stored in
// the file, and what a damaged or hostile file is turned into.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/ParticleEmitter.h"
#include "engine/ParticleFile.h"
#include "support/BadFiles.h"
#include "support/CapturedLog.h"
#include "support/ParticlePlist.h"

using engine::ParticleDefinition;
using engine::ParticleEmitter;
using testing_support::oneParticle;
using testing_support::plist;
using testing_support::tinyPng;
using testing_support::withValue;
namespace fs = std::filesystem;
namespace ts = testing_support;

namespace {

// Every test gets a fresh captured log, so the warning counts start at zero. The tests parse or
// load a file with log_ and then look at both the emitter, which is null when the file is refused,
// and warnings_.
class ParticleFileTest : public ::testing::Test {
protected:
    std::unique_ptr<ParticleEmitter> parse(const std::string& xml, const std::string& name = "p_test.plist") {
        return ParticleEmitter::parse(xml, name, log_);
    }

    ts::CapturedLog captured_;
    // Both references point into captured_, so they must be declared after it.
    engine::Log& log_ = captured_.log;
    std::vector<std::string>& warnings_ = captured_.warnings;
};

// ---- reading definitions ---------------------------------------------------------------

TEST_F(ParticleFileTest, ReadsEveryValueOfAGravityDefinition) {
    auto values = oneParticle();
    // insert() adds keys that are not there yet and leaves existing ones alone; changing a value
    // that is already present needs the [] form.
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
    // The blend comes from the pair of factors, source 770 with destination 1, not from a key of
    // its own.
    EXPECT_EQ(e->blend(), engine::ParticleBlend::Additive);
    EXPECT_EQ(e->textureName(), "p_dot.png");
    EXPECT_EQ(e->embeddedPicture(), nullptr);
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(ParticleFileTest, WithoutAnEmissionRateAFullSystemIsKeptUp) {
    auto values = oneParticle();
    // The rate is then worked out as the most particles divided by their life, so that as many are
    // born as die.
    values.erase("emissionRate");
    values["maxParticles"] = "60";
    values["particleLifespan"] = "0.8";
    auto e = parse(plist(values));
    ASSERT_TRUE(e);
    EXPECT_FLOAT_EQ(e->definition().emissionRate, 75);  // 60 particles / 0.8 s
}

TEST_F(ParticleFileTest, ReadsTheTextureStoredInTheFile) {
    auto values = oneParticle();
    // The picture is packed first and then turned into base64 text; the loader has to undo the two
    // steps in the opposite order.
    values["textureImageData"] = ts::base64(ts::packed(tinyPng()));
    auto e = parse(plist(values));
    ASSERT_TRUE(e);
    const engine::Picture* pic = e->embeddedPicture();
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->width, 2);
    EXPECT_EQ(pic->height, 2);
    // 2 × 2 pixels of 4 bytes each, the top row first. Pixel 1 starts at byte 4 and its green is
    // one further; pixel 2 starts the bottom row at byte 8 and its blue is two further.
    ASSERT_EQ(pic->rgba.size(), 16u);
    EXPECT_EQ(pic->rgba[4 + 1], 255) << "top-right pixel is green";
    EXPECT_EQ(pic->rgba[8 + 2], 255) << "bottom-left pixel is blue";
    // The key is made from the file's name, so embedded pictures of differently named files get
    // different keys.
    EXPECT_EQ(e->embeddedKey(), "p_test.plist#embedded");
}

TEST_F(ParticleFileTest, ABrokenStoredTextureFallsBackToTheNamedPicture) {
    auto values = oneParticle();
    values["textureImageData"] = ts::base64(std::string("\x1f\x8b\x01\x02\x03\x04", 6));  // a gzip header and nonsense
    auto e = parse(plist(values));
    ASSERT_TRUE(e) << "the effect still runs";
    EXPECT_EQ(e->embeddedPicture(), nullptr);
    EXPECT_EQ(e->textureName(), "p_dot.png");
    // A single warning has to name both the file at fault and the picture that is drawn in its
    // place.
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("p_test.plist"), std::string::npos);
    EXPECT_NE(warnings_[0].find("p_dot.png instead"), std::string::npos);
}

TEST_F(ParticleFileTest, EveryParticleFileOfTheGameLoads) {
    int files = 0, embedded = 0;
    const std::string resources = std::string(PUPCARE_SOURCE_DIR) + "/resources";
    for (const auto& entry : std::filesystem::directory_iterator(resources)) {
        const std::string name = entry.path().filename().string();
        // Other property lists and pictures share this folder's level; only names such as
        // p_x.plist count. Subfolders are not searched.
        if (!name.starts_with("p_") || entry.path().extension() != ".plist") continue;
        ++files;
        auto e = ParticleEmitter::load(entry.path().string(), log_);
        ASSERT_TRUE(e) << name;
        EXPECT_GT(e->definition().maxParticles, 0) << name;
        // Far stricter than the reader, which accepts up to 10000: a new effect with more than 150
        // particles fails here although it loads.
        EXPECT_LE(e->definition().maxParticles, 150) << name;
        EXPECT_GT(e->definition().life, 0) << name;
        if (e->embeddedPicture() != nullptr) {
            ++embedded;
            EXPECT_GT(e->embeddedPicture()->width, 0) << name;
        } else {
            // Without an embedded picture the named one must exist, and it is looked up next to
            // the particle file.
            EXPECT_TRUE(std::filesystem::exists(resources + "/" + e->textureName()))
                << name << ": " << e->textureName();
        }
    }
    // Keeps the test from passing without having looked at anything, for example when the folder
    // is empty or the name filter no longer matches. Removing particle files may mean lowering
    // this number.
    EXPECT_GE(files, 8);
    EXPECT_GE(embedded, 1) << "the finger trail keeps its texture inside its file";
    // front() is evaluated only when the expectation fails, and then the list has an entry.
    EXPECT_TRUE(warnings_.empty()) << warnings_.front();
}

struct BrokenFile {
    // Becomes part of the test's name, so it has to be unique in its suite and made of letters and
    // digits, without spaces or dashes.
    const char* name;
    std::string text;
    const char* reason;
};

// ParticleFileTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BrokenParticleFiles : public ParticleFileTest, public ::testing::WithParamInterface<BrokenFile> {};

// A definition that cannot be understood gives no emitter at all, unlike an out-of-range number,
// which is replaced while the effect goes on.
TEST_P(BrokenParticleFiles, GiveAClearWarningAndNoEffect) {
    auto e = parse(GetParam().text, "p_broken.plist");
    EXPECT_FALSE(e);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("p_broken.plist is broken"), std::string::npos) << warnings_[0];
    EXPECT_NE(warnings_[0].find(GetParam().reason), std::string::npos) << warnings_[0];
}

// The cases fail at different depths: the XML itself, the missing dictionary, a dictionary without
// particle keys, and single values that are not a number or not a known mode.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenParticleFiles,
                         ::testing::Values(BrokenFile{"NotXml", "this is not a plist {", "not valid XML"},
                                           BrokenFile{"CutOff", plist(oneParticle()).substr(0, 200), "not valid XML"},
                                           BrokenFile{"NoDict", "<plist version=\"1.0\"><array/></plist>", "<dict>"},
                                           BrokenFile{"NotParticles", plist({{"CFBundleName", "Pup"}}),
                                                      "not a particle definition"},
                                           BrokenFile{"BadNumber", withValue("speed", "fast"), "speed is not a number"},
                                           BrokenFile{"UnknownMode", withValue("emitterType", "2"), "emitterType 2"}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ParticleFileTest, AMissingFileIsAWarningAndNoEffect) {
    EXPECT_FALSE(ParticleEmitter::load("/nowhere/p_gone.plist", log_));
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("p_gone.plist is missing"), std::string::npos);
}

// ---- values outside their meaning ------------------------------------------------------------

struct OutOfRange {
    const char* name;
    const char* key;
    // The text as it stands in the file. The warning is expected to repeat it unchanged, so 1e30
    // must not come back in another notation.
    const char* value;
    // Reads the one field the case is about. Returning double lets whole numbers and floats share
    // one table; a plain function pointer is enough because nothing is captured.
    double (*field)(const ParticleDefinition&);
    double safe;
};

class OutOfRangeValues : public ParticleFileTest, public ::testing::WithParamInterface<OutOfRange> {};

TEST_P(OutOfRangeValues, AreReplacedBySafeOnesWithOneWarning) {
    const OutOfRange& c = GetParam();
    auto e = parse(withValue(c.key, c.value));
    ASSERT_TRUE(e) << "the effect still runs";
    // The tolerance covers fields stored as float: 0.1 read back as a double is off by about
    // 1.5e-9.
    EXPECT_NEAR(c.field(e->definition()), c.safe, 1e-6);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find(std::string(c.key) + " " + c.value + " is not"), std::string::npos) << warnings_[0];
}

double source(const ParticleDefinition& d) { return d.blendSource; }
double destination(const ParticleDefinition& d) { return d.blendDestination; }
double most(const ParticleDefinition& d) { return d.maxParticles; }
double startRed(const ParticleDefinition& d) { return d.startColor.r; }
double endAlpha(const ParticleDefinition& d) { return d.endColor.a; }
double duration(const ParticleDefinition& d) { return d.duration; }
double rate(const ParticleDefinition& d) { return d.emissionRate; }
double speed(const ParticleDefinition& d) { return d.speed; }
double gravityY(const ParticleDefinition& d) { return d.gravity.y; }
double angle(const ParticleDefinition& d) { return d.angle; }
double life(const ParticleDefinition& d) { return d.life; }
double endSize(const ParticleDefinition& d) { return d.endSize; }

INSTANTIATE_TEST_SUITE_P(Cases, OutOfRangeValues,
                         ::testing::Values(OutOfRange{"HugeBlend", "blendFuncSource", "1e30", source, 770},
                                           OutOfRange{"UnknownBlend", "blendFuncDestination", "5", destination, 771},
                                           OutOfRange{"NegativeBlend", "blendFuncSource", "-1", source, 770},
                                           OutOfRange{"FractionalBlend", "blendFuncSource", "770.5", source, 770},
                                           OutOfRange{"MillionsOfParticles", "maxParticles", "1e9", most, 10000},
                                           OutOfRange{"NegativeCount", "maxParticles", "-3", most, 0},
                                           OutOfRange{"ColourAboveOne", "startColorRed", "2.5", startRed, 1},
                                           OutOfRange{"ColourBelowZero", "finishColorAlpha", "-1", endAlpha, 0},
                                           OutOfRange{"AgesOfEmission", "duration", "1e30", duration, 3600},
                                           OutOfRange{"InfiniteRate", "emissionRate", "inf", rate,
                                                      0.1},  // 1 particle / 10 s
                                           OutOfRange{"NotANumberSpeed", "speed", "nan", speed, 0},
                                           OutOfRange{"PastAFloat", "gravityy", "-1e39", gravityY, -100000},
                                           OutOfRange{"PastADouble", "angle", "1e400", angle, 0},
                                           OutOfRange{"NegativeLife", "particleLifespan", "-5", life, 0},
                                           OutOfRange{"NegativeSize", "finishParticleSize", "-7", endSize, -1}),
                         [](const auto& c) { return std::string(c.param.name); });

// The counterpart of the replaced values: a check that is too strict by one step would warn here.
// A limit that is changed in the reader has to be changed in both tests.
TEST_F(ParticleFileTest, ValuesAtTheEdgesOfTheirMeaningAreKeptAsTheyAre) {
    auto values = oneParticle();
    values.insert({{"blendFuncSource", "1"},
                   {"blendFuncDestination", "32772"},  // GL_ONE_MINUS_CONSTANT_ALPHA
                   {"startColorGreen", "0"}});
    values["maxParticles"] = "10000";
    values["startColorRed"] = "1";
    // -1 is a meaningful end size and not an error, while -7 in the table above is replaced by it
    // with a warning.
    values["finishParticleSize"] = "-1";
    values["duration"] = "-2";  // any negative duration is endless
    auto e = parse(plist(values));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->definition().blendSource, 1);
    EXPECT_EQ(e->definition().blendDestination, 32772);
    EXPECT_EQ(e->definition().maxParticles, 10000);
    // Stored as -1 although the file says -2, and without a warning.
    EXPECT_FLOAT_EQ(e->definition().duration, -1);
    EXPECT_FLOAT_EQ(e->definition().endSize, -1);
    EXPECT_TRUE(warnings_.empty()) << warnings_.front();
}

TEST_F(ParticleFileTest, SeveralBadValuesAreOneWarningNamingEach) {
    auto values = oneParticle();
    values["blendFuncSource"] = "1e30";
    values["startColorRed"] = "7";
    values["speed"] = "-1e38";
    auto e = parse(plist(values), "p_many.plist");
    ASSERT_TRUE(e);
    // All bad values of one parse are gathered into a single line, so the count stays at one while
    // each key is listed with its text.
    ASSERT_EQ(warnings_.size(), 1u);
    for (const char* key : {"blendFuncSource 1e30", "startColorRed 7", "speed -1e38"})
        EXPECT_NE(warnings_[0].find(key), std::string::npos) << key << " in " << warnings_[0];
    // Parsing again under the same name must add nothing, so an effect that is created over and
    // over does not fill the log.
    parse(plist(values), "p_many.plist");
    EXPECT_EQ(warnings_.size(), 1u) << "once per file";
}

TEST_F(ParticleFileTest, TheLargestAllowedValuesKeepEveryParticleFinite) {
    auto values = oneParticle();
    // 100000 is the limit for these values, as the gravity case above shows. All of them push at
    // once, so speeds and distances grow as far as the accelerations can take them.
    for (const char* key : {"speed", "gravityx", "gravityy", "radialAcceleration", "tangentialAcceleration",
                            "sourcePositionVariancex", "speedVariance", "angleVariance", "rotationEnd"})
        values[key] = "100000";
    values.insert({{"startParticleSize", "10000"}, {"finishParticleSize", "0"}, {"rotationEndVariance", "100000"}});
    values["maxParticles"] = "100";
    // With a life of an hour no particle dies during the run, so the errors of every frame add up
    // in the same particles.
    values["particleLifespan"] = "3600";
    values["emissionRate"] = "100000";
    auto e = parse(plist(values));
    ASSERT_TRUE(e);
    // 3600 frames are 60 simulated seconds.
    for (int frame = 0; frame < 60 * 60; ++frame) e->update(1.0 / 60, true);
    // Also makes sure that the loop below has particles to look at.
    ASSERT_EQ(e->particles().size(), 100u);
    for (const engine::Particle& p : e->particles()) {
        ASSERT_TRUE(std::isfinite(p.position.x) && std::isfinite(p.position.y));
        ASSERT_TRUE(std::isfinite(p.velocity.x) && std::isfinite(p.velocity.y));
        ASSERT_TRUE(std::isfinite(p.size) && std::isfinite(p.rotation));
    }
}

// ---- files that are not particle files -----------------------------------------------------------

TEST_F(ParticleFileTest, WhatIsNotARegularFileIsRefusedAtOnce) {
    // mkdtemp() replaces the six X in place, so it needs a writable string that ends in them.
    std::string tmpl = (fs::temp_directory_path() / "pupcare-particle-files-XXXXXX").string();
    const fs::path dir = ::mkdtemp(tmpl.data());
    // Reading this to its end would never finish, so the refusal cannot wait until the contents
    // are in memory.
    fs::create_symlink("/dev/zero", dir / "p_zero.plist");
    // Opening a pipe that has no writer normally blocks, and the test would hang instead of
    // failing.
    ASSERT_EQ(::mkfifo((dir / "p_fifo.plist").c_str(), 0600), 0);
    fs::create_directory(dir / "p_folder.plist");
    // One byte over the limit, in an otherwise ordinary file, so size alone is the reason for its
    // refusal.
    std::ofstream(dir / "p_big.plist") << std::string(engine::kMostParticleFileBytes + 1, ' ');
    for (const char* name : {"p_zero.plist", "p_fifo.plist", "p_folder.plist", "p_big.plist"}) {
        // Each file is judged by its own warning, so those of the file before it are dropped.
        warnings_.clear();
        EXPECT_FALSE(ParticleEmitter::load((dir / name).string(), log_)) << name;
        ASSERT_EQ(warnings_.size(), 1u) << name;
        EXPECT_NE(warnings_[0].find(std::string(name) + " is refused ("), std::string::npos) << warnings_[0];
    }
    // warnings_ still holds what the last name in the list produced, so p_big.plist has to stay
    // last. The limit is 2 * 1024 * 1024 = 2097152.
    EXPECT_NE(warnings_[0].find("larger than 2097152 bytes"), std::string::npos) << warnings_[0];
    // Removes the symbolic link itself and does not follow it to the device.
    fs::remove_all(dir);
}

struct BadTexture {
    const char* name;
    std::string imageData;  // the textureImageData text
    const char* reason;
};

class BadStoredTextures : public ParticleFileTest, public ::testing::WithParamInterface<BadTexture> {};

// Each case stops at a different step of reading the stored texture: the base64 text, the
// unpacking, the kind of picture, or its claimed size. In all of them the emitter survives without
// an embedded picture, and the one warning gives the reason and the picture drawn instead.
TEST_P(BadStoredTextures, FallBackToTheNamedPictureWithOneWarning) {
    auto values = oneParticle();
    values["textureImageData"] = GetParam().imageData;
    auto e = parse(plist(values));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->embeddedPicture(), nullptr);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find(GetParam().reason), std::string::npos) << warnings_[0];
    EXPECT_NE(warnings_[0].find("drawing p_dot.png instead"), std::string::npos) << warnings_[0];
}

// 100 MB of zeros pack into about 100 KB of gzip: refused once 4 MiB are out.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadStoredTextures,
    ::testing::Values(
        BadTexture{"GzipBomb", ts::base64(ts::packedZeros(100u << 20)), "unpacks to more than 4194304"},
        BadTexture{"HugePicture", ts::base64(ts::packed(ts::pngClaiming(16000, 16000, 1000))), "16000 × 16000"},
        BadTexture{"Tga", ts::base64(ts::packed(ts::tgaClaiming(20000, 20000))), "neither a PNG nor a JPEG"},
        BadTexture{"NotBase64", "*** not base64 ***", "not base64"}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
