#pragma once
// Runs one of the scripts in demo/ through the scripted runner, as the program
// does, on a fresh temporary data folder, and keeps its trace for checks.
//
//   const DemoRun run = runDemo("spa.txt");  // starts on the screen its "scene" line names
//   EXPECT_EQ(run.sounds("m_spray.mp3"), 6);

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace testing_support {

struct DemoRun {
    int status = -1;
    std::vector<std::string> lines;  // the trace, one JSON line each
    std::string err;

    int count(const std::string& fragment) const;
    static std::string soundEvent(const std::string& file);
    int sounds(const std::string& file) const { return count(soundEvent(file)); }
    // Index of the trace line where the sound first plays, or -1.
    long firstLine(const std::string& soundFile) const;
    std::vector<std::string> trees() const;  // every scene dump
    std::string lastTree() const;
    // The scene changes in order, as "op scene".
    std::vector<std::string> sceneChanges() const;
};

// scriptFile is a name in demo/; it starts where its "scene" line says, or at
// launch without one. afterEachFrame, if given, looks at the game after every frame.
DemoRun runDemo(const std::string& scriptFile, const std::function<void(engine::Engine&)>& afterEachFrame = {});

// The names of every script in demo/, in order.
std::vector<std::string> demoScripts();

}  // namespace testing_support
