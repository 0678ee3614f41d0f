#pragma once
// A running empty screen to try the kit's helpers on: nodes added to the stage
// take part in the running scene, so their actions step on the virtual clock.

#include <memory>
#include <string>

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "support/GameHarness.h"

namespace kit_testing {

struct KitStage {
    testing_support::GameHarness game;
    engine::Layer* stage = nullptr;

    KitStage() {
        auto scene = std::make_unique<engine::Scene>("KitStage");
        stage = scene->add(std::make_unique<engine::Layer>());
        game.start(std::move(scene));
    }

    template <class T>
    T* add(std::unique_ptr<T> node, int z = 0) {
        return stage->add(std::move(node), z);
    }
};

}  // namespace kit_testing
