#include "tools/monkey/RandomPlay.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "host/Script.h"

namespace monkey {

namespace {

constexpr float kWidth = 1096, kHeight = 640;
// Room left in the script's length for the last check of the back key.
constexpr double kLastEventBefore = host::kLongestScriptSeconds - 120;
// Pressing back, then waiting this long, this many times reaches home from
// anywhere: the loading screen ignores back for up to 8 s before its activity.
constexpr int kBackPresses = 14;
constexpr const char* kBackWait = "wait 1.2";
constexpr double kHomeCheckChance = 1.0 / 150;

// Numbers written as the script will read them back: the replay plays the same values.
std::string at(engine::Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, " %.1f %.1f", static_cast<double>(p.x), static_cast<double>(p.y));
    return buf;
}

std::string seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, " %.3f", s);
    return buf;
}

}  // namespace

RandomPlay::RandomPlay(host::GameSession& session, host::ScriptPlayer& player, uint64_t seed, std::ostream& script)
    : session_(session), player_(player), script_(script), random_(seed) {}

Outcome RandomPlay::play(int events) {
    Outcome out;
    auto backLeadsHome = [&] {
        ++out.homeChecks;
        if (backKeysLeadHome()) return true;
        const engine::Scene* scene = session_.engine().director().runningScene();
        out.stuck = scene != nullptr ? scene->screenName() : "no screen";
        return false;
    };
    while (out.events < events && !stopped_ && session_.frameCount() / 60.0 < kLastEventBefore) {
        randomEvent();
        ++out.events;
        if (!stopped_ && chance(kHomeCheckChance) && !backLeadsHome()) break;
    }
    if (!stopped_ && out.stuck.empty()) backLeadsHome();
    out.ended = session_.engine().director().hasEnded();
    return out;
}

bool RandomPlay::atHome() const {
    const engine::Director& d = session_.engine().director();
    const engine::Scene* scene = d.runningScene();
    return scene != nullptr && scene->screenName() == "Scene_Home" && !d.isTransitioning();
}

bool RandomPlay::backKeysLeadHome() {
    if (session_.inBackground()) perform("foreground");
    perform("up 1 1");  // a finger still down would keep nothing from leaving, but lift it anyway
    for (int i = 0; i < kBackPresses && !stopped_; ++i) {
        if (atHome()) return true;
        perform("key back");
        perform(kBackWait);
    }
    return stopped_ || atHome();
}

engine::Vec2 RandomPlay::somewhere() {
    // Now and then a little off the screen, as a finger sliding past the edge.
    const float margin = chance(0.05) ? 150.0f : 0.0f;
    return {static_cast<float>(between(-margin, kWidth + margin)),
            static_cast<float>(between(-margin, kHeight + margin))};
}

engine::Vec2 RandomPlay::onTarget() {
    targets_.clear();
    if (const engine::Scene* scene = session_.engine().director().runningScene())
        engine::collectTouchTargets(*scene, targets_);
    // Only what shows on the screen can be touched.
    std::erase_if(targets_, [](const engine::TouchTarget& t) {
        return t.area.maxX() <= 0 || t.area.minX() >= kWidth || t.area.maxY() <= 0 || t.area.minY() >= kHeight;
    });
    if (targets_.empty()) return somewhere();
    const engine::Rect a = targets_[static_cast<size_t>(upTo(static_cast<int>(targets_.size())))].area;
    const double x0 = std::max(0.0f, a.minX()), x1 = std::min(kWidth, a.maxX());
    const double y0 = std::max(0.0f, a.minY()), y1 = std::min(kHeight, a.maxY());
    return {static_cast<float>(between(x0, x1)), static_cast<float>(between(y0, y1))};
}

void RandomPlay::randomEvent() {
    const int roll = upTo(100);
    if (roll < 30) {
        const engine::Vec2 p = onTarget();
        perform("tap" + at(p));
    } else if (roll < 38) {
        const engine::Vec2 p = somewhere();
        perform("tap" + at(p));
    } else if (roll < 54) {
        // Tools are picked up on their box and dropped on another target or anywhere.
        const engine::Vec2 a = onTarget(), b = chance(0.5) ? onTarget() : somewhere();
        perform("drag" + at(a) + at(b) + seconds(between(0.05, 1.5)));
    } else if (roll < 64) {
        const engine::Vec2 p = onTarget();
        perform("down" + at(p));
        perform("rub" + at(p) + " " + std::to_string(2 + upTo(150)));
        perform("up" + at(p));
    } else if (roll < 70) {
        // A finger held down and wandering, with pauses.
        engine::Vec2 p = onTarget();
        perform("down" + at(p));
        for (int k = upTo(6); k >= 0; --k) {
            perform("wait" + seconds(between(0.0, 0.4)));
            p = chance(0.5) ? onTarget() : somewhere();
            perform("move" + at(p));
        }
        if (chance(0.9)) perform("up" + at(p));
    } else if (roll < 84) {
        perform("wait" + seconds(between(0.02, 1.0)));
    } else if (roll < 88) {
        perform("wait" + seconds(between(1.0, 8.0)));
    } else if (roll < 95) {
        perform("key back");
    } else if (roll < 98) {
        // Away and back; what arrives meanwhile reaches nothing.
        perform("background");
        if (chance(0.5)) {
            const engine::Vec2 p = onTarget();
            perform("tap" + at(p));
        }
        if (chance(0.3)) perform("key back");
        perform("wait" + seconds(between(0.0, 3.0)));
        perform("foreground");
    } else {
        perform("key " + std::to_string(upTo(300)));
    }
}

bool RandomPlay::perform(const std::string& text) {
    if (stopped_) return false;
    const host::ScriptParse parsed = host::parseScript(text);
    if (!parsed.error.empty() || parsed.commands.size() != 1) {
        std::cerr << "monkey: made a line the script language refuses: " << parsed.error << '\n';
        std::abort();
    }
    script_ << text << '\n';
    script_.flush();
    if (beforeEachLine_) beforeEachLine_(text);
    if (!player_.execute(parsed.commands.front())) stopped_ = true;
    return !stopped_;
}

}  // namespace monkey
