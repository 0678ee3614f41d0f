#pragma once
// The monkey's random play: touches biased to what the screen would act on
// right now (read from the scene tree), drags, rubs, back keys and trips to
// the background, played through the script player and written down as a
// script in the game's own language, so that any run replays with --script.
// Now and then, and at the end, it checks that back keys lead home.

#include <cstdint>
#include <ostream>
#include <random>
#include <string>

#include "engine/TouchTargets.h"
#include "host/GameSession.h"
#include "host/ScriptPlayer.h"

namespace monkey {

struct Outcome {
    int events = 0;      // random events played
    int homeChecks = 0;  // times back keys were pressed until the home screen showed
    bool ended = false;  // the game ended itself
    std::string stuck;   // empty, or the screen from which back keys did not lead home
};

class RandomPlay {
public:
    // Every line played is written to script and flushed before it runs, so
    // that the script of a run that crashes ends with the line that did it.
    RandomPlay(host::GameSession& session, host::ScriptPlayer& player, uint64_t seed, std::ostream& script);

    // Plays up to events random events, stopping early when the game ends, a
    // check fails or the script reaches its longest length.
    Outcome play(int events);

    // Called just before each line runs (the hang watchdog winds itself up there).
    void setBeforeEachLine(void (*hook)(const std::string& line)) { beforeEachLine_ = hook; }

private:
    void randomEvent();
    bool backKeysLeadHome();
    bool atHome() const;
    bool perform(const std::string& line);

    engine::Vec2 somewhere();
    engine::Vec2 onTarget();
    double between(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }
    int upTo(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

    host::GameSession& session_;
    host::ScriptPlayer& player_;
    std::ostream& script_;
    std::mt19937_64 random_;
    engine::TouchTargets targets_;  // reused: no allocation per event once grown
    void (*beforeEachLine_)(const std::string&) = nullptr;
    bool stopped_ = false;
};

}  // namespace monkey
