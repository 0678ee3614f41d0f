// What loading a screen's pictures costs, one picture after another as a
// screen entered cold loads them: each file read, checked, decoded and made
// into texels (engine::loadPicture). One benchmark per group of the picture
// index, with the bytes it reads from disk, the pixels it decodes and the
// texels it keeps. PUPCARE_BENCH_RESOURCES points it at another resources
// folder (a copy of older pictures, to compare).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/FileRead.h"
#include "engine/PictureDecode.h"
#include "engine/PictureLoader.h"

namespace {

std::string resourcesDir() {
    const char* given = std::getenv("PUPCARE_BENCH_RESOURCES");
    return given != nullptr && *given != '\0' ? given : PUPCARE_SOURCE_DIR "/resources";
}

// group -> pictures, from the picture index the game itself reads.
std::map<std::string, std::vector<std::string>> pictureGroups(const std::string& dir) {
    std::map<std::string, std::vector<std::string>> groups;
    std::ifstream in(dir + "/picture_groups.tsv");
    for (std::string line; std::getline(in, line);) {
        const auto tab = line.find('\t');
        if (line.empty() || line.front() == '#' || tab == std::string::npos) continue;
        groups[line.substr(0, tab)].push_back(line.substr(tab + 1));
    }
    return groups;
}

void loadGroup(benchmark::State& state, const std::string& dir, const std::vector<std::string>& names) {
    double fileBytes = 0, decodedBytes = 0, texelBytes = 0;
    for (const auto& name : names) {
        const engine::FileRead file = engine::readRegularFile(dir + "/" + name, engine::kMostPictureFileBytes);
        const engine::PictureInfo stored = file.ok() ? engine::readPictureInfo(file.data) : engine::PictureInfo{};
        if (!file.ok() || !stored.ok()) {
            state.SkipWithError(("cannot read " + name).c_str());
            return;
        }
        fileBytes += static_cast<double>(file.data.size());
        decodedBytes += 4.0 * stored.width * stored.height;
    }
    for (auto _ : state) {
        texelBytes = 0;
        for (const auto& name : names) {
            const engine::LoadedPicture p = engine::loadPicture(name, dir + "/" + name);
            texelBytes += static_cast<double>(p.texels.bytes());
            benchmark::DoNotOptimize(p.texels.argb.data());
        }
    }
    state.counters["pictures"] = static_cast<double>(names.size());
    state.counters["file_MB"] = fileBytes / 1e6;
    state.counters["decoded_MB"] = decodedBytes / 1e6;
    state.counters["texels_MB"] = texelBytes / 1e6;
}

[[maybe_unused]] const bool registered = [] {
    const std::string dir = resourcesDir();
    for (const auto& [group, names] : pictureGroups(dir)) {
        std::string label = "BM_ScreenPicturesLoad/" + group;
        for (char& c : label)
            if (c == ' ') c = '_';
        benchmark::RegisterBenchmark(label.c_str(), [dir, names = names](benchmark::State& s) { loadGroup(s, dir, names); })
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
