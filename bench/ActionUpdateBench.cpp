// How long one frame of actions takes on a busy screen: hundreds of nodes
// each running an endless pulse, as the activity screens do.

#include <benchmark/benchmark.h>

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace {

void BM_FrameOfEndlessPulses(benchmark::State& state) {
    engine::EngineConfig config;
    config.quietLog = true;
    engine::Engine eng(std::move(config));
    auto scene = std::make_unique<engine::Scene>("Bench");
    for (int i = 0; i < state.range(0); ++i) {
        engine::Node* n = scene->add(std::make_unique<engine::Node>());
        // Both actions on a node run together and never end, so the load stays the same from the
        // first tick to the last.
        n->runAction(engine::repeatForever(engine::sequence(engine::scaleTo(0.3, 1.0f), engine::scaleTo(0.3, 0.9f))));
        n->runAction(
            engine::repeatForever(engine::sequence(engine::moveBy(0.3, {10, 0}), engine::moveBy(0.3, {-10, 0}))));
    }
    eng.director().runWithScene(std::move(scene));
    // Applied before the loop so that the scene change is not timed.
    eng.director().applyPendingChanges();
    for (auto _ : state) eng.director().tick(1.0 / 60.0);
    // Two endless actions per node: with 500 nodes each tick counts as 1000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_FrameOfEndlessPulses)->Arg(50)->Arg(500);

void BM_WorldBoundingBoxOfADeepChild(benchmark::State& state) {
    engine::EngineConfig config;
    config.quietLog = true;
    engine::Engine eng(std::move(config));
    engine::Node root;
    engine::Node* n = &root;
    for (int i = 0; i < 6; ++i) {
        // Each pass descends one level, so n ends as the sixth nested node. The turns of 0 to 50
        // degrees add up to 150, and the scales multiply to about 1.77.
        n = n->add(std::make_unique<engine::Node>());
        n->setContentSize({100, 100});
        n->setRotation(10.0f * static_cast<float>(i));
        n->setScale(1.1f);
    }
    for (auto _ : state) benchmark::DoNotOptimize(n->worldBoundingBox());
}
BENCHMARK(BM_WorldBoundingBoxOfADeepChild);

}  // namespace
