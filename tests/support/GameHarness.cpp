/*
 * Owns one engine and moves it along a clock that is nothing but a count of frames. Each trace
 * event is stored with the time of that clock, and the query methods filter the stored list by
 * event name and then by a piece of the raw line. Scene changes made by start and launchApp are
 * applied at once, so the scene is in place before the first frame. The picture lookups walk the
 * node tree on their own.
 */
#include "support/GameHarness.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/AppDelegate.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

#ifndef PUPCARE_SOURCE_DIR
#define PUPCARE_SOURCE_DIR "."
#endif

namespace testing_support {

namespace {
std::string makeTempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "pupcare-test-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) return {};
    return tmpl;
}
}  // namespace

GameHarness::GameHarness(std::string dataDir) : dataDir_(std::move(dataDir)) {
    if (dataDir_.empty()) {
        dataDir_ = makeTempDir();
        // Only a folder made here is deleted at the end. One passed in stays, so a second harness
        // can open what the first one saved.
        ownsDataDir_ = true;
    }
    engine::EngineConfig config;
    config.resourceDir = std::string(PUPCARE_SOURCE_DIR) + "/resources";
    config.quietLog = true;
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    engine_->trace().setObserver([this](std::string_view ev, std::string_view line) {
        events_.push_back({now(), std::string(ev), std::string(line)});
    });
    // Opened after the trace is watched, so warnings about a damaged store are seen.
    engine_->store().open(dataDir_);
}

GameHarness::~GameHarness() {
    // The application is released while the engine still exists. The engine is then reset by hand
    // because events_ is declared after it and would be destroyed first, while the observer may
    // still add lines to it.
    releaseApplication();
    engine_.reset();
    if (ownsDataDir_) {
        // The error code form does not throw on a failed delete, which in a destructor would end
        // the test program.
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void GameHarness::start(std::unique_ptr<engine::Scene> scene) {
    director().runWithScene(std::move(scene));
    director().applyPendingChanges();
}

void GameHarness::launchApp() {
    AppDelegate& app = initNativeLibrary();
    app.applicationDidFinishLaunching();
    director().applyPendingChanges();
}

void GameHarness::runFrames(int n) {
    for (int i = 0; i < n; ++i) {
        // Raised before the tick, so events of the first frame carry 1/60 s and not 0.
        ++frames_;
        engine_->trace().setFrame(static_cast<uint64_t>(frames_));
        director().tick(1.0 / 60.0);
        engine_->endFrame();
    }
}

// Rounds to the nearest frame: 0.51 s is 30.6, so 31 frames.
void GameHarness::runSeconds(double s) { runFrames(static_cast<int>(std::lround(s * 60))); }

void GameHarness::runUntil(double t) {
    const long target = std::lround(t * 60);
    // The target counts from the start, not from now: at frame 90, runUntil(2.0) runs 30 frames,
    // and a time already past runs none.
    if (target > frames_) runFrames(static_cast<int>(target - frames_));
}

void GameHarness::touchDown(float x, float y) { director().touchDown({x, y}); }
void GameHarness::touchMove(float x, float y) { director().touchMove({x, y}); }
void GameHarness::touchUp(float x, float y) { director().touchUp({x, y}); }

void GameHarness::tap(float x, float y) {
    touchDown(x, y);
    // Lets the game live through one frame with the finger down. No frame follows the release, so
    // the caller runs those.
    runFrames(1);
    touchUp(x, y);
}

void GameHarness::pressBack() { director().keyReleased(engine::kKeyBack); }

std::string GameHarness::sceneName() {
    engine::Scene* s = scene();
    return s == nullptr ? std::string() : s->screenName();
}

std::vector<TraceEvent> GameHarness::events(std::string_view ev, std::string_view fragment) const {
    std::vector<TraceEvent> out;
    for (const auto& e : events_)
        if (e.ev == ev && (fragment.empty() || e.has(fragment))) out.push_back(e);
    return out;
}

int GameHarness::count(std::string_view ev, std::string_view fragment) const {
    return static_cast<int>(events(ev, fragment).size());
}

int GameHarness::sounds(std::string_view file) const {
    // The closing quote makes the whole file name count, not just its beginning.
    return count("sound", "\"file\":\"" + std::string(file) + "\"");
}

double GameHarness::firstTime(std::string_view ev, std::string_view fragment) const {
    for (const auto& e : events_)
        if (e.ev == ev && (fragment.empty() || e.has(fragment))) return e.t;
    // Cannot be mistaken for a real time, as the clock starts at 0.
    return -1;
}

namespace {
void collect(engine::Node& n, std::string_view image, std::vector<engine::Node*>& out) {
    // Adds a node before its children, which gives findByImage its first match. Classes derived
    // from Sprite count too.
    if (auto* s = dynamic_cast<engine::Sprite*>(&n); s != nullptr && s->image() == image) out.push_back(&n);
    for (const auto& c : n.children()) collect(*c, image, out);
}
}  // namespace

std::vector<engine::Node*> findAllByImage(engine::Node& root, std::string_view image) {
    std::vector<engine::Node*> out;
    collect(root, image, out);
    return out;
}

engine::Node* findByImage(engine::Node& root, std::string_view image) {
    auto all = findAllByImage(root, image);
    return all.empty() ? nullptr : all.front();
}

}  // namespace testing_support
