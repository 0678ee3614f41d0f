// How long the software renderer takes to draw a frame: the renderer used
// headless, for screenshots and under Xvfb. A busy spa-like screen (a
// background, full-screen character layers that are mostly transparent, many
// tools turning and pulsing, a label, a bar and two particle effects) and the
// loading screen.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "app/Scene_Loading.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "host/RendererFactory.h"
#include "kit/StoredKeys.h"

// Counts the program's allocations, to show that drawing a steady frame makes none.
// (GCC takes the malloc inside new and the free inside delete for a mismatch.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
std::atomic<long> allocations{0};

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr double kFrame = 1.0 / 60.0;

engine::EngineConfig benchConfig() {
    engine::EngineConfig config;
    config.resourceDir = std::string(PUPCARE_SOURCE_DIR) + "/resources";
    config.quietLog = true;
    return config;
}

std::unique_ptr<engine::Scene> busyScreen(int tools) {
    using namespace engine;
    auto scene = std::make_unique<Scene>("Busy");
    auto add = [&](const char* image, Vec2 at, int z) {
        Sprite* s = scene->add(Sprite::create(image), z);
        s->setPosition(at);
        return s;
    };
    add("sspa_bg.png", {548, 320}, 0);
    // Full-screen layers, transparent but for the character: what trimming is for.
    for (const char* layer : {"sspa_chr.png", "sspa_eyes_open.png", "sspa_lips.png", "sh_dog.png"})
        add(layer, {548, 320}, 1);
    const char* toolPictures[] = {"c_coin.png", "c_home.png", "c_next.png", "sa_1.png", "sa_2.png", "c_video.png"};
    for (int i = 0; i < tools; ++i) {
        Sprite* s = add(toolPictures[i % 6],
                        {60.0f + static_cast<float>((i * 97) % 980), 60.0f + static_cast<float>((i * 53) % 520)}, 5);
        if (i % 3 == 0) s->runAction(repeatForever(rotateBy(2.0, 360)));
        if (i % 3 == 1) s->runAction(repeatForever(sequence(scaleTo(0.5, 1.2f), scaleTo(0.5, 1.0f))));
        if (i % 5 == 0) s->setFlippedX(true);
    }
    auto* bar = scene->add(ProgressTimer::create("sl_bar.png"), 8);
    bar->setAnchorPoint({0, 0});
    bar->setPosition({268, 87});
    bar->setBarChangeRate({1, 0});
    bar->setMidpoint({0, 0});
    bar->setPercentage(60);
    scene->add(Label::create("1234", "f_DalelandsUncialCondensed.otf", 32), 9)->setPosition({143, 586});
    scene->add(ParticleSystem::create("p_done.plist"), 10)->setPosition({548, 320});
    scene->add(ParticleSystem::create("p_touch.plist"), 10)->setPosition({300, 300});
    return scene;
}

void drawFrames(benchmark::State& state, engine::Engine& eng) {
    auto renderer = host::createOffscreenRenderer(eng);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (int i = 0; i < 60; ++i) {  // warm up: pictures decoded, particles in full flow
        eng.director().tick(kFrame);
        renderer->render(eng.director());
    }
    long drawingAllocations = 0;
    for (auto _ : state) {
        eng.director().tick(kFrame);
        const long before = allocations.load(std::memory_order_relaxed);
        renderer->render(eng.director());
        drawingAllocations += allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocations_per_draw"] =
        benchmark::Counter(static_cast<double>(drawingAllocations), benchmark::Counter::kAvgIterations);
}

void BM_DrawBusyScreen(benchmark::State& state) {
    engine::Engine eng(benchConfig());
    eng.director().runWithScene(busyScreen(static_cast<int>(state.range(0))));
    eng.director().applyPendingChanges();
    drawFrames(state, eng);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawBusyScreen)->Arg(0)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);

void BM_DrawLoadingScreen(benchmark::State& state) {
    engine::Engine eng(benchConfig());
    eng.store().setInt(storedkeys::kLevel, 9);  // no such activity: the loading screen stays
    eng.director().runWithScene(Scene_Loading::createScene());
    eng.director().applyPendingChanges();
    drawFrames(state, eng);
}
BENCHMARK(BM_DrawLoadingScreen)->Unit(benchmark::kMillisecond);

}  // namespace
