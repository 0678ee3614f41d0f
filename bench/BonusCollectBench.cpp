// How long the frame that collects the daily bonus keeps the main thread: the
// collect writes four keys (streak counter, streak, day, coins). The data
// folder is a real one on disk, so saving costs what it costs a player.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "host/GameSession.h"
#include "menus/dailybonus/Scene_DailyBonus.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct DataFolder {
    std::string path;
    DataFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "pupcare-bench-XXXXXX").string();
        if (mkdtemp(tmpl.data()) != nullptr) path = tmpl;
    }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void BM_BonusCollectFrame(benchmark::State& state) {
    DataFolder folder;
    host::SessionConfig config;
    config.engine.resourceDir = std::string(PUPCARE_SOURCE_DIR) + "/resources";
    config.engine.dataDir = folder.path;
    config.engine.quietLog = true;
    config.firstScene = "Scene_DailyBonus";
    std::string error;
    auto session = host::GameSession::launch(std::move(config), error);
    if (!session) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto& director = session->engine().director();
    for (auto _ : state) {
        state.PauseTiming();
        session->engine().store().setInt("DAY", 0);  // the first day again, so each collect writes all four keys
        director.replaceScene(Scene_DailyBonus::createScene());
        session->frame(kFrame);
        director.touchDown({968, 160});
        session->frame(kFrame);
        state.ResumeTiming();

        director.touchUp({968, 160});  // the collect
        session->frame(kFrame);
    }
    // Each round must really have collected, or the figure means nothing.
    const auto collects = session->engine().store().getInt("ARRVAL", 0);
    if (collects != static_cast<int>(state.iterations())) state.SkipWithError("the collect button was not hit");
    state.counters["collects"] = collects;
}
BENCHMARK(BM_BonusCollectFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

}  // namespace
