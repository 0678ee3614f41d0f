// Every demo script walks its screens; after every frame the places a touch
// would act on are listed, and every two of them whose areas overlap on the
// screen are a finding: a child aiming at one could press the other. Each
// finding is either fixed in the pictures or written down below as intended,
// with the reason.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/TouchTargets.h"
#include "support/DemoRun.h"

namespace {

using engine::Rect;

struct Intended {
    const char* screen;
    const char* first;  // the two target names, in either order
    const char* second;
    const char* reason;
};

// Overlaps that are meant to be there. None today: the arrow, the band-aids,
// the panel buttons and the corner home button were sized and placed so that
// every target keeps its own area. A line here needs its reason.
const std::vector<Intended> kIntended = {};

// The part of an area a finger can reach: on the screen.
Rect onScreen(const Rect& r) {
    const float x0 = std::max(r.minX(), 0.0f), y0 = std::max(r.minY(), 0.0f);
    const float x1 = std::min(r.maxX(), 1096.0f), y1 = std::min(r.maxY(), 640.0f);
    return Rect(x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f));
}

// A shared area, not just a shared edge.
bool overlap(const Rect& a, const Rect& b) {
    return std::min(a.maxX(), b.maxX()) > std::max(a.minX(), b.minX()) &&
           std::min(a.maxY(), b.maxY()) > std::max(a.minY(), b.minY());
}

bool isIntended(const std::string& screen, const std::string& a, const std::string& b) {
    for (const Intended& i : kIntended) {
        if (screen != i.screen) continue;
        if ((a == i.first && b == i.second) || (a == i.second && b == i.first)) return true;
    }
    return false;
}

// "screen: a x b" -> the first time it was seen.
using Findings = std::map<std::string, double>;

// Every two targets of one screen whose reachable areas share more than an edge.
void findOverlaps(const std::string& screen, const engine::TouchTargets& targets, double time, Findings& found,
                  Findings& intended) {
    for (size_t i = 0; i < targets.size(); ++i) {
        const Rect a = onScreen(targets[i].area);
        for (size_t j = i + 1; j < targets.size(); ++j) {
            if (!overlap(a, onScreen(targets[j].area))) continue;
            std::string first = targets[i].name, second = targets[j].name;
            if (second < first) std::swap(first, second);
            const std::string key = screen + ": " + first + " x " + second;
            Findings& into = isIntended(screen, first, second) ? intended : found;
            into.emplace(key, time);
        }
    }
}

void look(engine::Engine& game, Findings& found, Findings& intended) {
    engine::Scene* scene = game.director().runningScene();
    if (scene == nullptr) return;
    engine::TouchTargets targets;
    engine::collectTouchTargets(*scene, targets);
    findOverlaps(scene->screenName(), targets, game.director().time(), found, intended);
}

}  // namespace

TEST(TouchTargetOverlap, NoTwoLiveTargetsShareAnAreaUnlessIntended) {
    Findings found, intended;
    const std::vector<std::string> scripts = testing_support::demoScripts();
    ASSERT_GE(scripts.size(), 10u) << "the demo folder is missing";
    for (const std::string& script : scripts) {
        SCOPED_TRACE(script);
        const auto run = testing_support::runDemo(script, [&](engine::Engine& game) { look(game, found, intended); });
        ASSERT_EQ(run.status, 0) << run.err;
    }
    std::ostringstream report;
    for (const auto& [pair, t] : found) report << "  " << pair << " (first at " << t << " s)\n";
    EXPECT_TRUE(found.empty()) << "overlapping touch targets:\n" << report.str();
    // Every intended overlap in the table is still met, so the table stays true.
    for (const Intended& i : kIntended) {
        std::string first = i.first, second = i.second;
        if (second < first) std::swap(first, second);
        EXPECT_TRUE(intended.count(std::string(i.screen) + ": " + first + " x " + second))
            << i.screen << ": " << first << " x " << second << " no longer overlap; drop the line";
    }
}

// The check itself: a shared area is a finding; a shared edge, or a shared
// area beyond the screen's edge where no finger reaches, is not.
TEST(TouchTargetOverlap, ReportsASharedAreaButNotAnEdgeOrWhatIsOffScreen) {
    engine::TouchTargets targets;
    engine::addTouchTarget(targets, "play", Rect(100, 100, 80, 80));
    engine::addTouchTarget(targets, "rate", Rect(170, 150, 60, 60));    // 10 units into play
    engine::addTouchTarget(targets, "more", Rect(180, 100, 40, 40));    // touches play's right edge
    engine::addTouchTarget(targets, "off-a", Rect(1080, 10, 100, 40));  // these two meet only
    engine::addTouchTarget(targets, "off-b", Rect(1100, 10, 100, 40));  // right of x = 1096
    Findings found, intended;
    findOverlaps("Scene_Home", targets, 1.5, found, intended);
    EXPECT_EQ(found, (Findings{{"Scene_Home: play x rate", 1.5}}));
    EXPECT_TRUE(intended.empty());
}
