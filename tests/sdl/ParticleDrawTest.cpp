// Particle systems on screen: where the particles are, their colour and blending.

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "engine/ParticleEmitter.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/TextureStore.h"
#include "sdl/RenderFixture.h"
#include "support/AllocationHook.h"
#include "support/BadFiles.h"
#include "support/ParticlePlist.h"

using testing_support::colorNear;
using testing_support::kBlack;
using testing_support::kRed;
using testing_support::kWhite;
using testing_support::RenderFixture;
using testing_support::Rgba;

namespace {

// A still red square particle, 20 units wide, one a frame, living long.
std::string stillParticles(int most, int blendDestination) {
    // Green and blue are left out and must count as zero for the particle to come out red. With a
    // life of 30 s and a rate of 60 a second, no particle dies during these short tests, so the
    // number alive climbs by one a frame until it reaches the given maximum and then stays there.
    const std::map<std::string, std::string> v = {{"maxParticles", std::to_string(most)},
                                                  {"particleLifespan", "30"},
                                                  {"emissionRate", "60"},
                                                  {"startParticleSize", "20"},
                                                  {"finishParticleSize", "20"},
                                                  {"startColorRed", "1"},
                                                  {"startColorAlpha", "1"},
                                                  {"finishColorRed", "1"},
                                                  {"finishColorAlpha", "1"},
                                                  {"blendFuncSource", "770"},
                                                  {"blendFuncDestination", std::to_string(blendDestination)}};
    std::ostringstream out;
    out << "<plist version=\"1.0\"><dict>";
    for (const auto& [k, value] : v) out << "<key>" << k << "</key><real>" << value << "</real>";
    // The texture's name is written apart from the loop because it is a string, while the loop
    // writes every value as a real. The picture it names is made by the fixture below.
    out << "<key>textureFileName</key><string>dot.png</string></dict></plist>";
    return out.str();
}

class ParticleDraw : public RenderFixture {
protected:
    ParticleDraw() {
        // White leaves the tint unchanged, so a particle's colour on screen is exactly its start
        // colour.
        solidPicture("dot.png", 4, 4, kWhite);
        solidPicture("grey.png", 100, 100, Rgba{100, 100, 100, 255});
    }
    // The scene owns the new system; the returned pointer is only for moving, hiding or inspecting
    // it while the scene lives.
    engine::ParticleSystem* system(const std::string& file, engine::Vec2 at) {
        auto* ps = scene().add(engine::ParticleSystem::create(file), 10);
        ps->setPosition(at);
        return ps;
    }
};

TEST_F(ParticleDraw, ParticlesShowWhereTheyWereEmittedInTheirColour) {
    writeResource("p_still.plist", stillParticles(1, 771));
    engine::ParticleSystem* ps = system("p_still.plist", {300, 300});
    frames(2);
    EXPECT_TRUE(colorNear(drawAndRead(300, 300), kRed)) << "the white texture tinted red";
    // The square reaches 10 units each way from 300, so 308 lies inside it and 313 outside. Plain
    // read looks at the picture drawAndRead has just drawn.
    EXPECT_TRUE(colorNear(read(308, 308), kRed)) << "20 units across";
    EXPECT_TRUE(colorNear(read(313, 300), kBlack));
    ps->setPosition({600, 300});
    frames(2);
    EXPECT_TRUE(colorNear(drawAndRead(300, 300), kRed)) << "the particle stays behind";
    // The maximum is one and the first particle is still alive, so the moved emitter cannot put
    // out another.
    EXPECT_TRUE(colorNear(read(600, 300), kBlack)) << "no room for a second one";
    // Hiding the system must hide particles already out, even those lying away from its present
    // position.
    ps->setVisible(false);
    EXPECT_TRUE(colorNear(drawAndRead(300, 300), kBlack));
}

struct BlendCase {
    const char* name;
    int destination;
    // The colour expected where the red particle covers the grey picture. At full alpha the normal
    // blend leaves pure red; the additive one sums the channels, 255 + 100 capped at 255 for red
    // and 0 + 100 for green and blue.
    Rgba onGrey;
};

class ParticleBlending : public ParticleDraw, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(ParticleBlending, FollowsTheFilesBlendFunctions) {
    writeResource("p_blend.plist", stillParticles(1, GetParam().destination));
    // The grey picture goes in before the particles, which need it beneath them to blend with.
    scene().add(engine::Sprite::create("grey.png"))->setPosition({300, 300});
    system("p_blend.plist", {300, 300});
    frames(1);
    EXPECT_TRUE(colorNear(drawAndRead(300, 300), GetParam().onGrey));
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticleBlending,
                         ::testing::Values(BlendCase{"Normal", 771, kRed},
                                           BlendCase{"Additive", 1, Rgba{255, 100, 100, 255}}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ParticleDraw, TheFingerTrailDrawsWithTheTextureInsideItsFile) {
    copyRealResource("p_touch.plist");
    system("p_touch.plist", {548, 320});
    frames(20);
    draw();
    // The particles' exact places are not checked: a grid of 50 by 50 points around the emitter is
    // sampled, and more than 20 of the 2500 must be clearly brighter than black.
    int lit = 0;
    for (float y = 270; y < 370; y += 2)
        for (float x = 498; x < 598; x += 2) {
            const Rgba c = read(x, y);
            if (c.r + c.g + c.b > 90) ++lit;
        }
    EXPECT_GT(lit, 20);
    EXPECT_EQ(warningsAbout("p_touch"), 0);
}

TEST_F(ParticleDraw, AllParticlesOfASystemGoToTheRendererInOneCall) {
    writeResource("p_ten.plist", stillParticles(10, 771));
    engine::ParticleSystem* ps = system("p_ten.plist", {300, 300});
    // Ten particles need ten frames at one a frame; two more leave some slack, and the maximum
    // keeps the count at ten.
    frames(12);
    ASSERT_EQ(ps->emitter()->particles().size(), 10u);
    const auto& batch = renderer().drawer().batch();
    // The counter keeps running from draw to draw, so only the difference across one draw says
    // anything.
    const unsigned long before = batch.calls();
    draw();
    EXPECT_EQ(batch.calls() - before, 1u);
}

TEST_F(ParticleDraw, TurnedPicturesShareACallOnlyWhileTheyShareATexture) {
    auto turned = [this](const char* image, float x) {
        engine::Sprite* s = scene().add(engine::Sprite::create(image));
        s->setPosition({x, 300});
        s->setRotation(30);
    };
    turned("dot.png", 100);
    turned("dot.png", 200);
    turned("dot.png", 300);
    const auto& batch = renderer().drawer().batch();
    unsigned long before = batch.calls();
    draw();
    EXPECT_EQ(batch.calls() - before, 1u);
    turned("grey.png", 400);
    turned("dot.png", 500);
    before = batch.calls();
    draw();
    // The drawing order is now three dots, the grey picture, then a dot. Joining the last dot to
    // the first three would save a call but draw it before the grey picture, which would be wrong
    // wherever they overlap.
    EXPECT_EQ(batch.calls() - before, 3u) << "the order of drawing is kept";
}

TEST_F(ParticleDraw, ABrokenFileDrawsNothingAndWarnsOnce) {
    // The text stops after a key with no value and leaves its elements open. Creating a system
    // from it must still give a node, since the helper sets its position straight away.
    writeResource("p_bad.plist", "<plist><dict><key>maxParticles</key>");
    system("p_bad.plist", {300, 300});
    system("p_bad.plist", {500, 300});
    frames(5);
    EXPECT_TRUE(colorNear(drawAndRead(300, 300), kBlack));
    // Two systems use the file, yet the warning is counted per file, not per system or frame.
    EXPECT_EQ(warningsAbout("p_bad.plist"), 1);
}

}  // namespace

TEST_F(ParticleDraw, SteadyParticlesNotTurnedDrawWithoutAllocating) {
    // Square-on particles, tinted and blended: SDL's software renderer would take each for
    // a scaled copy and make a temporary surface for it every frame.
    writeResource("p_many.plist", stillParticles(6, 771));
    scene().add(engine::Sprite::create("grey.png"))->setPosition({300, 300});
    system("p_many.plist", {300, 300});
    // Six particles are out after six frames; the rest of the loop lets whatever is set up on
    // first drawing settle before the count starts.
    for (int i = 0; i < 12; ++i) {  // every particle out, every texture made
        frames(1);
        draw();
    }
    if (!testing_support::countsAllocations()) GTEST_SKIP() << "no allocation callback in this build";
    const unsigned long before = testing_support::allocationsSoFar();
    // No frames are run between these draws, so allocations made by moving the particles on stay
    // out of the count.
    for (int i = 0; i < 3; ++i) draw();
    // The difference is taken before the pixel is read, so that reading and checking cannot add to
    // it.
    const unsigned long made = testing_support::allocationsSoFar() - before;
    EXPECT_TRUE(colorNear(read(300, 300), kRed)) << "the particles were drawn";
    EXPECT_EQ(made, 0u) << "allocations in three steady draws";
}

TEST_F(ParticleDraw, AnEffectWithItsOwnTextureDrawsItsNextFramesWithoutAllocating) {
    // The texture stored in the file is made the first frame a particle shows; it is drawn
    // as triangles only, so nothing about it is to be set up in the frames after.
    auto values = testing_support::oneParticle();
    values["textureImageData"] = testing_support::base64(testing_support::packed(testing_support::tinyPng()));
    // Equal start and finish sizes keep the particle 40 units wide for its whole life.
    values["startParticleSize"] = values["finishParticleSize"] = "40";
    writeResource("p_own.plist", testing_support::plist(values));
    system("p_own.plist", {300, 300});
    unsigned long madeBefore = renderer().drawer().textures().uploads();
    // The loop stops at the first draw that makes a texture, so the draws measured below come
    // directly after it. The limit of 30 frames turns a texture that never appears into a failure
    // instead of an endless loop.
    for (int i = 0; i < 30 && renderer().drawer().textures().uploads() == madeBefore; ++i) {
        frames(1);
        draw();
    }
    ASSERT_GT(renderer().drawer().textures().uploads(), madeBefore) << "the file's texture was made";
    if (!testing_support::countsAllocations()) GTEST_SKIP() << "no allocation callback in this build";
    // The variable now holds the count after the texture was made; the last check compares against
    // it to show that the texture was not made again.
    madeBefore = renderer().drawer().textures().uploads();
    const unsigned long before = testing_support::allocationsSoFar();
    for (int i = 0; i < 3; ++i) draw();
    EXPECT_EQ(testing_support::allocationsSoFar() - before, 0u) << "allocations in the three draws after";
    EXPECT_EQ(renderer().drawer().textures().uploads(), madeBefore);
}

