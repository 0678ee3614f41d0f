// The heaviest frames of the game drawn by the software renderer, each timed
// two ways in the same run: our scene drawer, and a plain SDL replay of the
// very calls it made (what an SDL program drawing the same picture would
// cost). The ratio is our own overhead; the drawer's time is the frame's cost.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "app/SceneRegistry.h"
#include "app/Scene_Loading.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/sdl/DrawRecording.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/SceneDrawer.h"
#include "kit/StoredKeys.h"

namespace {

using Clock = std::chrono::steady_clock;
// Game time advances by this fixed step per tick, however long the tick really takes, so each
// setup reaches the same moment on any machine.
constexpr double kFrame = 1.0 / 60.0;

engine::EngineConfig benchConfig() {
    engine::EngineConfig config;
    config.resourceDir = std::string(PUPCARE_SOURCE_DIR) + "/resources";
    config.quietLog = true;
    return config;
}

// Searches depth first, the node itself before its children, and returns the first sprite whose
// picture name matches exactly, or null when the tree holds none.
const engine::Sprite* findSprite(const engine::Node& node, const std::string& image) {
    if (const auto* s = dynamic_cast<const engine::Sprite*>(&node); s != nullptr && s->image() == image) return s;
    for (const auto& child : node.children())
        if (const auto* found = findSprite(*child, image)) return found;
    return nullptr;
}

// Tests the condition before each tick, so a condition that already holds costs no frame. After
// maxFrames it gives up without telling the caller; the default 2000 frames are about 33 s of game
// time.
void tickUntil(engine::Engine& eng, const std::function<bool()>& done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && !done(); ++i) eng.director().tick(kFrame);
}

// Brings a fresh engine to the moment to draw.
using Setup = std::function<void(engine::Engine&)>;

// The level is stored before the loading scene is made, because that scene opens the activity
// stored there. Reaching 7.5 s takes about 450 ticks, well inside the default limit.
void pageTurnInto(engine::Engine& eng, int level) {
    eng.store().setInt(storedkeys::kLevel, level);
    eng.director().runWithScene(Scene_Loading::createScene());
    eng.director().applyPendingChanges();
    tickUntil(eng, [&] { return eng.director().time() >= 7.5; });  // half way through the turn
}

// Stops on the first frame where the card is below half of full opacity (255), so it has to be
// blended over the screen behind it. The card is looked up afresh each frame, which allows for a
// scene that is not running yet or a card not yet added; if it never appears, the frame limit ends
// the wait.
void storyCardFading(engine::Engine& eng, const char* screen, const char* card) {
    eng.director().runWithScene(app::findScene(screen)());
    eng.director().applyPendingChanges();
    tickUntil(eng, [&] {
        const engine::Scene* s = eng.director().runningScene();
        const engine::Sprite* sprite = s != nullptr ? findSprite(*s, card) : nullptr;
        return sprite != nullptr && sprite->opacity() < 128;
    });
}

// Runs a registered screen by itself, without the loading screen before it. At 60 ticks a second,
// 9.0 s takes about 540 ticks; a time beyond about 33 s would be cut short by the frame limit.
void screenAt(engine::Engine& eng, const char* screen, double seconds) {
    eng.director().runWithScene(app::findScene(screen)());
    eng.director().applyPendingChanges();
    tickUntil(eng, [&] { return eng.director().time() >= seconds; });
}

// Draws one frozen moment over and over: the engine is not ticked after setup, so the recorded
// calls stay those of the picture being timed. The order matters: a first draw makes the pictures,
// a second is recorded, and then the timed rounds begin.
void drawAgainstReplay(benchmark::State& state, const Setup& setup) {
    engine::Engine eng(benchConfig());
    setup(eng);
    std::string error;
    auto renderer = engine::sdl::OffscreenRenderer::create(eng, error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The replay goes to the same SDL renderer as the drawer, so both timings use the same target
    // and the same textures.
    SDL_Renderer* sdl = renderer->drawer().calls().renderer();
    renderer->render(eng.director());  // pictures made once, as on any later frame
    engine::sdl::DrawRecording recording;
    renderer->drawer().calls().setRecording(&recording);
    renderer->render(eng.director());
    // Recording is switched off before the loop; otherwise the timed draws would also pay for
    // recording and the list being replayed would keep changing.
    renderer->drawer().calls().setRecording(nullptr);

    double ours = 0, plain = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        renderer->render(eng.director());
        const auto t1 = Clock::now();
        recording.replay(sdl);
        // SDL may queue draw calls until the present, so the present belongs inside the plain
        // timing.
        SDL_RenderPresent(sdl);
        const auto t2 = Clock::now();
        ours += std::chrono::duration<double, std::milli>(t1 - t0).count();
        plain += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    // The sums become means per frame. The ratio is taken from the sums: 12 ms of ours against 10
    // ms plain gives 1.2, a fifth more than SDL alone. A zero plain time yields 0 instead of a
    // division by zero.
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = ours / n;
    state.counters["sdl_ms"] = plain / n;
    state.counters["ratio"] = plain > 0 ? ours / plain : 0;
    state.counters["calls"] = static_cast<double>(recording.size());
}

void BM_HeavyFrame_PageTurnIntoFood(benchmark::State& s) {
    drawAgainstReplay(s, [](engine::Engine& e) { pageTurnInto(e, 3); });
}
void BM_HeavyFrame_PageTurnIntoSpa(benchmark::State& s) {
    drawAgainstReplay(s, [](engine::Engine& e) { pageTurnInto(e, 1); });
}
void BM_HeavyFrame_PageTurnIntoDressUp(benchmark::State& s) {
    drawAgainstReplay(s, [](engine::Engine& e) { pageTurnInto(e, 2); });
}
void BM_HeavyFrame_FoodStoryCardFading(benchmark::State& s) {
    drawAgainstReplay(s, [](engine::Engine& e) { storyCardFading(e, "Scene_Food", "sf_story.png"); });
}
void BM_HeavyFrame_SpaStoryCardFading(benchmark::State& s) {
    drawAgainstReplay(s, [](engine::Engine& e) { storyCardFading(e, "Scene_Spa", "sspa_story.png"); });
}
void BM_HeavyFrame_SpaWithToolBar(benchmark::State& s) {
    drawAgainstReplay(s, [](engine::Engine& e) { screenAt(e, "Scene_Spa", 9.0); });
}
void BM_HeavyFrame_HomeScreen(benchmark::State& s) {
    drawAgainstReplay(s, [](engine::Engine& e) { screenAt(e, "Scene_Home", 5.0); });
}
// The benchmark's own time column covers both drawings of a round; ours_ms and sdl_ms tell them
// apart.
BENCHMARK(BM_HeavyFrame_PageTurnIntoFood)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeavyFrame_PageTurnIntoSpa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeavyFrame_PageTurnIntoDressUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeavyFrame_FoodStoryCardFading)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeavyFrame_SpaStoryCardFading)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeavyFrame_SpaWithToolBar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeavyFrame_HomeScreen)->Unit(benchmark::kMillisecond);

}  // namespace
