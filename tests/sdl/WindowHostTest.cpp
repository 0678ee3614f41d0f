// The window host: what window events do to the game, and the program's exits.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/ProgressTimer.h"
#include "engine/sdl/WindowEvents.h"
#include "host/GameSession.h"
#include "host/WindowHost.h"

using engine::sdl::WindowEvent;
using K = WindowEvent::Kind;

namespace {

// One step of the game clock: frames(60) adds up to one second of game time and frames(30) to half
// a second.
constexpr double kFrame = 1.0 / 60.0;

// mkdtemp writes over the six X characters in place, so the template has to be a writable local
// string. A failure gives an empty string.
std::string tempDir() {
    std::string dir = (std::filesystem::temp_directory_path() / "pupcare-window-XXXXXX").string();
    return mkdtemp(dir.data()) != nullptr ? dir : std::string();
}

// config.trace points at trace_, which is declared before session_ so that it outlives the session
// even when the members are destroyed without TearDown's help.
class WindowGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = tempDir();
        host::SessionConfig config;
        config.engine.resourceDir = std::string(PUPCARE_SOURCE_DIR) + "/resources";
        config.engine.dataDir = dir_;
        config.engine.quietLog = true;
        config.firstScene = "Scene_Loading";
        config.trace = &trace_;
        std::string error;
        session_ = host::GameSession::launch(std::move(config), error);
        // A fatal failure here leaves SetUp at once with game_ still null and skips the test body.
        // TearDown runs all the same, and resetting empty pointers does no harm.
        ASSERT_TRUE(session_) << error;
        game_ = std::make_unique<host::WindowGame>(*session_);
    }
    void TearDown() override {
        // game_ was built on *session_, so it goes first, and the data folder goes last, when no
        // session is left to use it.
        game_.reset();
        session_.reset();
        std::filesystem::remove_all(dir_);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) session_->frame(kFrame);
    }
    // Relies on the layer being the scene's first child and the bar being the layer's last. The
    // cast is to a reference, so another kind of node there throws std::bad_cast and fails the
    // test.
    float bar() {
        auto* layer = session_->engine().director().runningScene()->children().front().get();
        return dynamic_cast<engine::ProgressTimer&>(*layer->children().back()).percentage();
    }

    std::string dir_;
    std::ostringstream trace_;
    std::unique_ptr<host::GameSession> session_;
    std::unique_ptr<host::WindowGame> game_;
};

TEST_F(WindowGameTest, BackgroundThenForegroundResumesTheLoadingBarWhereItWas) {
    frames(60);  // 1.0 s: 30 %
    EXPECT_FLOAT_EQ(bar(), 30);
    game_->apply({K::Background, {}});
    game_->apply({K::Background, {}});  // minimised and hidden: once is enough
    EXPECT_TRUE(game_->inBackground());
    EXPECT_FALSE(session_->engine().director().isAnimating());
    frames(600);  // ten seconds away: nothing moves
    EXPECT_FLOAT_EQ(bar(), 30);
    // Sixty additions of 1/60 need not give exactly 1.0, hence the small tolerance.
    EXPECT_NEAR(session_->engine().director().time(), 1.0, 1e-9);
    game_->apply({K::Foreground, {}});
    EXPECT_TRUE(game_->takeResumed());
    EXPECT_FALSE(game_->takeResumed()) << "reported once";
    // Together with the 60 frames before the pause this makes 89, just short of 1.5 s, so the bar
    // must not have moved yet. Frame 90 brings the step to 40.
    frames(29);
    EXPECT_FLOAT_EQ(bar(), 30);
    frames(1);  // 1.5 s of game time
    EXPECT_FLOAT_EQ(bar(), 40);
    const std::string t = trace_.str();
    // Equal first and last positions rule out a second stop line from the repeated Background
    // event.
    EXPECT_EQ(t.find(R"("ev":"animation","op":"stop")"), t.rfind(R"("ev":"animation","op":"stop")")) << "once";
    EXPECT_NE(t.find(R"("ev":"animation","op":"start")"), std::string::npos);
}

TEST_F(WindowGameTest, ClosingTheWindowEndsTheGameCleanly) {
    game_->apply({K::Quit, {}});
    EXPECT_TRUE(session_->engine().director().hasEnded());
    EXPECT_NE(trace_.str().find(R"("ev":"exit","status":0)"), std::string::npos);
}

TEST_F(WindowGameTest, TouchesAndTheBackKeyReachTheDirector) {
    // The loading screen ignores both; nothing crashes and the game runs on.
    game_->apply({K::TouchDown, {548, 125}});
    game_->apply({K::TouchMove, {550, 125}});
    game_->apply({K::TouchUp, {550, 125}});
    game_->apply({K::Back, {}});
    // Half a second of game time, at which the bar stands at 20 if the input has not disturbed it.
    frames(30);
    EXPECT_FLOAT_EQ(bar(), 20);
    EXPECT_FALSE(session_->engine().director().hasEnded());
}

// ---- the program -------------------------------------------------------------------------

struct ProgramRun {
    // Holds the exit code, or 128 plus the signal number if a signal killed the program.
    int status = -1;
    std::string err;
};

// Runs pupcare with the given environment changes; stops it with SIGTERM (as closing the
// window does) once its trace shows the first scene, if stopWhenRunning.
ProgramRun runProgram(const std::string& env, const std::string& args, bool stopWhenRunning) {
    // The folder holds the game data, the error text and the trace of this one run, so parallel
    // runs do not mix.
    const std::string dir = tempDir();
    const std::string errFile = dir + "/err.txt", traceFile = dir + "/trace.jsonl";
    const pid_t pid = fork();
    if (pid == 0) {
        // exec makes the shell become env, which in turn becomes the program, so pid is the
        // program itself and SIGTERM reaches it and not a shell in between.
        const std::string cmd = "exec env " + env + " " + PUPCARE_BINARY + " --data-dir " + dir + " --trace " +
                                traceFile + " " + args + " 2>" + errFile;
        execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        // Reached only if the shell could not be started. _exit skips the exit handlers and stream
        // buffers the child copied from the test process.
        _exit(127);
    }
    ProgramRun r;
    if (stopWhenRunning) {
        for (int i = 0; i < 400; ++i) {  // at most 20 s for the first scene to appear
            // Opened anew on each pass, since the file may not exist yet and grows while the
            // program runs.
            std::ifstream t(traceFile);
            std::stringstream s;
            s << t.rdbuf();
            if (s.str().find("\"ev\":\"scene\"") != std::string::npos) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // Sent even when the scene never showed up, so that the wait below is not left with a
        // program nobody told to stop.
        kill(pid, SIGTERM);
    }
    int wstatus = 0;
    // Has no time limit: with stopWhenRunning false the program must end by itself.
    waitpid(pid, &wstatus, 0);
    // A program that SIGTERM (15) kills outright gives 143, which a test can tell from an orderly
    // 0.
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    std::stringstream e;
    // Streaming an empty file only sets the fail flag on e, and r.err stays empty.
    e << std::ifstream(errFile).rdbuf();
    r.err = e.str();
    std::filesystem::remove_all(dir);
    return r;
}

TEST(WindowProgram, WithoutADisplayItSaysSoAndExitsWithOne) {
    const ProgramRun r = runProgram("-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11", "", false);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--headless --script"), std::string::npos) << r.err;
}

TEST(WindowProgram, RunsInAWindowAndEndsWithZeroWhenClosed) {
    // The dummy drivers need neither a screen nor a sound device, so this runs on a bare machine.
    const ProgramRun r = runProgram("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", "--scene Scene_Loading", true);
    EXPECT_EQ(r.status, 0) << r.err;
}

// An X server of its own for one test, on a display number no other server holds, or
// none where Xvfb does not start.
class VirtualDisplay {
public:
    VirtualDisplay() {
        for (int attempt = 0; attempt < 20 && display_.empty(); ++attempt) {
            // Gives 100 to 899. With process id 1000 the first try is 100 + 7000 % 800 = 700 and
            // the second 100 + 7131 % 800 = 831. As 131 shares no factor with 800, the twenty
            // tries all differ.
            const int n = 100 + static_cast<int>((getpid() * 7 + attempt * 131) % 800);
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock") || std::filesystem::exists(socket))
                continue;
            const std::string name = ":" + std::to_string(n);
            pid_ = fork();
            if (pid_ == 0) {
                const int null = open("/dev/null", O_WRONLY);
                dup2(null, STDERR_FILENO);
                execlp("Xvfb", "Xvfb", name.c_str(), "-nolisten", "tcp", "-screen", "0", "1280x800x24",
                       static_cast<char*>(nullptr));
                _exit(127);
            }
            // Up once its socket is there; gone if another server took the number first.
            for (int i = 0; i < 200; ++i) {
                // Returns 0 while the server runs. Once it has exited it is reaped here, and pid_
                // goes back to -1 so the destructor does not signal a number that may be reused.
                // display_ is still empty, so the outer loop tries another number.
                if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                    pid_ = -1;
                    break;
                }
                // Looked at after the exit check, so a server already found dead is not credited
                // with a socket that belongs to another.
                if (std::filesystem::exists(socket)) {
                    display_ = name;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
    }
    ~VirtualDisplay() {
        // The test matters: kill with -1 would signal every process the user may signal. Waiting
        // afterwards leaves no zombie behind.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& name() const { return display_; }  // empty without one

private:
    pid_t pid_ = -1;
    std::string display_;
};

// Under a real X server SDL draws through the system's GL driver, which the
// driver unloads at exit; the sanitizer build must still end clean.
TEST(WindowProgram, UnderAnXServerItEndsCleanWithoutALeakReport) {
    if (system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
    // Lives to the end of the test, so the server is still up when the program closes its window.
    const VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    const ProgramRun r = runProgram("DISPLAY=" + display.name() + " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy",
                                    "--scene Scene_Loading", true);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("LeakSanitizer"), std::string::npos) << r.err;
}

TEST(WindowProgram, AnUnknownSceneIsABadSetting) {
    // The program has to refuse the name and exit unaided. Status 2 sets this apart from the 1 of
    // a missing display.
    const ProgramRun r = runProgram("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", "--scene Scene_Nowhere", false);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Scene_Nowhere"), std::string::npos) << r.err;
}

}  // namespace
