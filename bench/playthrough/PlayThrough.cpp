// Plays every demo script in turn in one session of the game, drawing every
// frame with the software renderer, and prints what it measured: peak memory,
// pictures held per screen, update and draw times, the first frame of every
// new screen and the allocations of steady frames.
//
//   pupcare_playthrough [--each] [--resources DIR] [--demos DIR] [--csv FILE] [--trap FRAME]

#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "AllocationCount.h"
#include "FrameRecord.h"
#include "app/SceneRegistry.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/SceneDrawer.h"
#include "host/GameSession.h"
#include "host/Script.h"
#include "host/ScriptPlayer.h"

#ifndef PUPCARE_SOURCE_DIR
// Used when the build passes no source directory: the default folders are then ./resources and
// ./demo, relative to the working directory.
#define PUPCARE_SOURCE_DIR "."
#endif

namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// The demos in the order a child might play them; each starts on the screen its
// own "scene" line names (none: the home screen at launch).
constexpr const char* kDemos[] = {
    "menus_to_spa.txt",    "spa.txt",  "treatment.txt", "earmed_ear.txt", "earmed_ear2.txt",
    "earmed_medicine.txt", "food.txt", "dressup.txt",
};
using Demo = const char*;

// Draws and measures every frame, called after each frame the scripts run.
// Input and scene changes between two frames count towards the later one.
class Recorder {
public:
    // The observer captures this, which is why copying is deleted and the destructor takes the
    // observer off again. The session and renderer are held by reference and must outlive the
    // recorder.
    Recorder(host::GameSession& session, engine::sdl::OffscreenRenderer& renderer)
        : session_(session), renderer_(renderer), lastDrawEnd_(Clock::now()) {
        // A run longer than this still works: the vector then grows in push_back(), outside both
        // measured spans, because markFrameEnd() takes fresh baselines afterwards.
        frames_.reserve(200000);
        session.engine().trace().setObserver([this](std::string_view ev, std::string_view line) { event(ev, line); });
        markFrameEnd();
    }
    ~Recorder() { session_.engine().trace().setObserver({}); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void restartClock() { lastDrawEnd_ = Clock::now(); }
    // Reports every allocation the update and the draw of this frame make (see AllocationCount.h).
    void trapDrawOf(int64_t frame) { trapFrame_ = frame; }

    void afterFrame(host::GameSession& s) {
        playthrough::armAllocationTrap(false);
        const double updateMs = msSince(lastDrawEnd_);
        const uint64_t updateAllocations = playthrough::allocationsOnThisThread() - allocationsAtDrawEnd_;
        auto& drawer = renderer_.drawer();
        const unsigned long uploads = drawer.textures().uploads(), texts = drawer.labels().renders();

        const uint64_t beforeDraw = playthrough::allocationsOnThisThread();
        const bool trapped = static_cast<int64_t>(s.frameCount()) == trapFrame_;
        playthrough::armAllocationTrap(trapped);
        const auto drawStart = Clock::now();
        renderer_.render(s.engine().director());
        const double drawMs = msSince(drawStart);
        playthrough::armAllocationTrap(false);
        const uint64_t drawAllocations = playthrough::allocationsOnThisThread() - beforeDraw;

        playthrough::FrameRecord f;
        f.frame = s.frameCount();
        const engine::Scene* running = s.engine().director().runningScene();
        f.screen = running != nullptr ? running->screenName() : "none";
        f.updateMs = updateMs;
        f.drawMs = drawMs;
        f.updateAllocations = updateAllocations;
        f.drawAllocations = drawAllocations;
        f.decodedBytes = s.engine().textures().decodedBytes();
        f.textureBytes = drawer.textures().textureBytes();
        f.writesStore = storeWritten_;
        f.makesScreen = sceneChanged_;
        f.steadyUpdate = !anyEvent_ && s.engine().director().inputCount() == inputsSeen_ &&
                         engine::Node::createdCount() == nodesBefore_ && s.engine().actions().added() == actionsBefore_;
        // A draw after a screen started or went (a transition's end frees the old one) is a
        // screen change too: the store lets go of that screen's pictures or names the new ones.
        const auto& director = s.engine().director();
        const bool screensSame =
            director.screensStarted() == screensStarted_ && director.screensGone() == screensGone_;
        screensStarted_ = director.screensStarted();
        screensGone_ = director.screensGone();
        f.steadyDraw = !sceneChanged_ && screensSame && drawer.textures().uploads() == uploads &&
                       drawer.labels().renders() == texts;
        for (int i = 0; i < 2; ++i) {
            const engine::Scene* shown = drawer.drawnScene(i);
            if (shown != nullptr && shown == awaitingFirstDraw_) {
                f.firstFrameOf = awaitingName_;
                awaitingFirstDraw_ = nullptr;
            }
        }
        frames_.push_back(std::move(f));
        markFrameEnd();
    }

    const std::vector<playthrough::FrameRecord>& frames() const { return frames_; }

private:
    void markFrameEnd() {
        storeWritten_ = sceneChanged_ = anyEvent_ = false;
        nodesBefore_ = engine::Node::createdCount();
        actionsBefore_ = session_.engine().actions().added();
        inputsSeen_ = session_.engine().director().inputCount();
        allocationsAtDrawEnd_ = playthrough::allocationsOnThisThread();
        // The next frame's update is the trapped one's: report its allocations too.
        playthrough::armAllocationTrap(static_cast<int64_t>(session_.frameCount()) + 1 == trapFrame_);
        lastDrawEnd_ = Clock::now();
    }

    // Runs from the trace while the game works, between two calls of afterFrame(). The flags it
    // sets pile up until the next frame is recorded.
    void event(std::string_view ev, std::string_view line) {
        anyEvent_ = true;
        if (ev == "store") storeWritten_ = true;
        if (ev != "scene") return;
        sceneChanged_ = true;
        // A pop uncovers a screen that was already there, so it counts as a screen change but does
        // not wait for a first draw.
        if (line.find("\"op\":\"pop\"") != std::string_view::npos) return;
        // The incoming screen is on top of the stack when its change is traced.
        awaitingFirstDraw_ = session_.engine().director().runningScene();
        // The name is copied now, while the scene is known to be current, so afterFrame() can
        // label the frame without touching the scene.
        awaitingName_ = awaitingFirstDraw_ != nullptr ? awaitingFirstDraw_->screenName() : "none";
        const size_t at = line.find("\"transition\":");
        if (at != std::string_view::npos) {
            awaitingName_.append(1, ' ');
            // For a line ending in "transition":"fade"} the match starts 20 characters before the
            // end and 19 are taken, so Scene_Spa becomes Scene_Spa "transition":"fade".
            awaitingName_.append(line.substr(at, line.size() - at - 1));  // without the closing brace
        }
    }

    host::GameSession& session_;
    engine::sdl::OffscreenRenderer& renderer_;
    std::vector<playthrough::FrameRecord> frames_;
    Clock::time_point lastDrawEnd_;
    uint64_t allocationsAtDrawEnd_ = 0;
    uint64_t nodesBefore_ = 0, actionsBefore_ = 0, inputsSeen_ = 0;
    uint64_t screensStarted_ = 0, screensGone_ = 0;  // the director's counts at the last draw
    int64_t trapFrame_ = -1;
    bool storeWritten_ = false, sceneChanged_ = false, anyEvent_ = false;
    // Null when no new screen is waiting to be drawn.
    const engine::Scene* awaitingFirstDraw_ = nullptr;
    std::string awaitingName_;
};

struct DemoScript {
    std::vector<host::Command> commands;
    std::string screen;  // the first screen, from the script's scene line
};

DemoScript loadDemo(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    host::ScriptParse parsed = host::parseScript(text.str());
    if (!parsed.error.empty()) std::cerr << "playthrough: " << path << ": " << parsed.error << '\n';
    // Screenshots and scene dumps are for looking at, not part of playing.
    std::erase_if(parsed.commands, [](const host::Command& c) {
        return c.kind == host::Command::Kind::Shot || c.kind == host::Command::Kind::Dump ||
               c.kind == host::Command::Kind::Quit;
    });
    DemoScript out;
    for (const host::Command& c : parsed.commands)
        if (c.kind == host::Command::Kind::Scene) out.screen = c.text;
    out.commands = std::move(parsed.commands);
    return out;
}

// The header and the row below list the same 13 columns by hand, so a new field has to go into
// both at the same place. The last column is quoted because transition text may contain commas.
void writeCsv(const std::vector<playthrough::FrameRecord>& frames, const std::string& path) {
    std::ofstream out(path);
    out << "frame,screen,update_ms,draw_ms,update_allocs,draw_allocs,decoded_bytes,texture_bytes,store,screen_change,"
           "steady_update,steady_draw,first_frame_of\n";
    for (const auto& f : frames)
        out << f.frame << ',' << f.screen << ',' << f.updateMs << ',' << f.drawMs << ',' << f.updateAllocations << ','
            << f.drawAllocations << ',' << f.decodedBytes << ',' << f.textureBytes << ',' << f.writesStore << ','
            << f.makesScreen << ',' << f.steadyUpdate << ',' << f.steadyDraw << ",\"" << f.firstFrameOf << "\"\n";
}

struct Run {
    std::string resources, demos, dataDir;
    int64_t trapFrame = -1;
    engine::PictureLoader::Mode loading = engine::PictureLoader::Mode::WorkerThread;
};

std::unique_ptr<host::GameSession> launch(const Run& run, const std::string& firstScene) {
    host::SessionConfig config;
    config.engine.resourceDir = run.resources;
    config.engine.dataDir = run.dataDir;
    config.engine.quietLog = true;
    config.engine.pictureLoading = run.loading;
    config.firstScene = firstScene;
    std::string error;
    auto session = host::GameSession::launch(std::move(config), error);
    if (!session) std::cerr << "playthrough: " << error << '\n';
    return session;
}

// Plays the demos from `first` to `last` in one session; false when it cannot start.
bool playInOneSession(const Run& run, const Demo* first, const Demo* last,
                      std::vector<playthrough::FrameRecord>& frames) {
    std::vector<DemoScript> scripts;
    for (const Demo* demo = first; demo != last; ++demo) scripts.push_back(loadDemo(run.demos + "/" + *demo));
    auto session = launch(run, scripts.front().screen);
    if (!session) return false;
    std::string error;
    auto renderer = engine::sdl::OffscreenRenderer::create(session->engine(), error);
    if (!renderer) {
        std::cerr << "playthrough: " << error << '\n';
        return false;
    }
    Recorder recorder(*session, *renderer);
    recorder.trapDrawOf(run.trapFrame);
    for (size_t i = 0; i < scripts.size(); ++i) {
        recorder.restartClock();
        if (i > 0) {
            auto& director = session->engine().director();
            director.replaceScene(app::findScene(scripts[i].screen.empty() ? "Scene_Home" : scripts[i].screen)());
            director.applyPendingChanges();
        }
        host::ScriptPlayer player(*session, std::cerr, [&](engine::Engine&) { recorder.afterFrame(*session); });
        for (const host::Command& c : scripts[i].commands)
            if (!player.execute(c)) break;
    }
    frames.insert(frames.end(), recorder.frames().begin(), recorder.frames().end());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Run run{std::string(PUPCARE_SOURCE_DIR) + "/resources", std::string(PUPCARE_SOURCE_DIR) + "/demo", {}};
    std::string csv;
    bool each = false;
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        const bool hasValue = i + 1 < argc;
        if (opt == "--each")
            each = true;
        else if (opt == "--resources" && hasValue)
            run.resources = argv[++i];
        else if (opt == "--demos" && hasValue)
            run.demos = argv[++i];
        else if (opt == "--csv" && hasValue)
            csv = argv[++i];
        else if (opt == "--trap" && hasValue)
            run.trapFrame = std::atoll(argv[++i]);
        else if (opt == "--in-frame")
            run.loading = engine::PictureLoader::Mode::InFrame;
        else {
            std::cerr
                << "usage: pupcare_playthrough [--each] [--in-frame] [--resources DIR] [--demos DIR] [--csv FILE] [--trap FRAME]\n"
                   "  --each      a fresh session for every demo (pictures held by one screen alone)\n"
                   "  --in-frame  pictures load on the main thread, one a frame, as in the browser\n"
                   "  --trap      report every allocation of that frame's update and draw (break on allocationTrap)\n";
            return 2;
        }
    }
    run.dataDir = (std::filesystem::temp_directory_path() / "pupcare-playthrough-XXXXXX").string();
    if (mkdtemp(run.dataDir.data()) == nullptr) return 1;

    std::vector<playthrough::FrameRecord> frames;
    bool ok = true;
    const Demo* end = std::end(kDemos);
    if (each) {
        for (const Demo* d = std::begin(kDemos); d != end && ok; ++d) ok = playInOneSession(run, d, d + 1, frames);
    } else {
        ok = playInOneSession(run, std::begin(kDemos), end, frames);
    }
    std::filesystem::remove_all(run.dataDir);
    if (!ok) return 1;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::cout << (each ? "each demo in a fresh session\n" : "every demo in one session\n");
    playthrough::printSummary(frames, usage.ru_maxrss, std::cout);
    if (!csv.empty()) writeCsv(frames, csv);
    return 0;
}
