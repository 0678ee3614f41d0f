// How long a screen with many nodes takes to start and to be torn down: every
// node runs an action, as the activity screens' nodes do, so starting and
// destroying each node touches the action entries.

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;

std::unique_ptr<engine::Scene> sceneOfNodes(long count) {
    auto scene = std::make_unique<engine::Scene>("Many");
    engine::Node* row = nullptr;
    for (long i = 0; i < count; ++i) {
        // Rows of 100 under a parent, as screens group their tools.
        if (i % 100 == 0) row = scene->add(std::make_unique<engine::Node>());
        engine::Node* n = row->add(std::make_unique<engine::Node>());
        n->runAction(engine::repeatForever(engine::sequence(engine::scaleTo(0.5, 1.2f), engine::scaleTo(0.5, 1.0f))));
    }
    return scene;
}

enum class Phase { Start, Teardown };

void sceneLifecycle(benchmark::State& state, Phase phase) {
    engine::EngineConfig config;
    config.quietLog = true;
    engine::Engine eng(std::move(config));
    auto& director = eng.director();
    director.runWithScene(std::make_unique<engine::Scene>("Empty"));
    director.applyPendingChanges();
    for (auto _ : state) {
        auto scene = sceneOfNodes(state.range(0));
        const auto t0 = Clock::now();
        director.replaceScene(std::move(scene));  // starts every node
        director.applyPendingChanges();
        const auto t1 = Clock::now();
        director.replaceScene(std::make_unique<engine::Scene>("Empty"));  // destroys every node
        director.applyPendingChanges();
        const auto t2 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(phase == Phase::Start ? t1 - t0 : t2 - t1).count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SceneStart(benchmark::State& state) { sceneLifecycle(state, Phase::Start); }
void BM_SceneTeardown(benchmark::State& state) { sceneLifecycle(state, Phase::Teardown); }
BENCHMARK(BM_SceneStart)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneTeardown)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
