// What the scripted touches deliver, frame by frame: a screen that writes down
// every touch event it gets, and a script played against it.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "host/GameSession.h"
#include "host/Script.h"
#include "host/ScriptPlayer.h"

namespace {

// The frame is the session's frame count at delivery, so touches that come before the first frame
// carry 0.
struct TouchEvent {
    char kind;  // 'd'own, 'm'ove, 'u'p
    float x, y;
    uint64_t frame;
};

std::ostream& operator<<(std::ostream& os, const TouchEvent& e) {
    return os << e.kind << " (" << e.x << ", " << e.y << ") at frame " << e.frame;
}

// Takes every touch and notes it with the frame it came in.
class TouchLog final : public engine::Layer {
public:
    // Keeps references only: the list and the session must both outlive this layer.
    TouchLog(std::vector<TouchEvent>& events, const host::GameSession& session) : events_(events), session_(session) {
        enableTouch(true);
    }
    // Returning true claims the touch, so that its moves and its lift are delivered here as well.
    bool onTouchBegan(const engine::Touch& t) override {
        note('d', t);
        return true;
    }
    void onTouchMoved(const engine::Touch& t) override { note('m', t); }
    void onTouchEnded(const engine::Touch& t) override { note('u', t); }

private:
    void note(char kind, const engine::Touch& t) {
        events_.push_back({kind, t.location.x, t.location.y, session_.frameCount()});
    }
    std::vector<TouchEvent>& events_;
    const host::GameSession& session_;
};

// Parses the script and plays it on a screen that only writes its touches down.
std::vector<TouchEvent> touchesOf(const std::string& script) {
    // Declared before the session, so it is destroyed after it: the layer in the session's scene
    // holds a reference to this list.
    std::vector<TouchEvent> events;
    const host::ScriptParse parsed = host::parseScript(script);
    EXPECT_EQ(parsed.error, "");
    host::SessionConfig config;
    config.engine.resourceDir = std::string(PUPCARE_SOURCE_DIR) + "/resources";
    config.engine.quietLog = true;  // the saved game stays in memory: no data folder
    std::string error;
    auto session = host::GameSession::launch(std::move(config), error);
    if (!session) {
        ADD_FAILURE() << error;
        return events;
    }
    auto scene = std::make_unique<engine::Scene>("TouchLog");
    scene->add(std::make_unique<TouchLog>(events, *session));
    // The scene change is applied by hand instead of by a first frame, so the script begins on the
    // logging screen with the frame count still at 0. The rub tests below count from there.
    session->engine().director().runWithScene(std::move(scene));
    session->engine().director().applyPendingChanges();

    std::ostringstream err;
    host::ScriptPlayer player(*session, err);
    // Stops at the first command the player refuses; the check that nothing was written to the
    // error stream then reports why.
    for (const host::Command& c : parsed.commands)
        if (!player.execute(c)) break;
    EXPECT_EQ(err.str(), "");
    return events;
}

}  // namespace

TEST(ScriptPlayer, ADragMovesAlongAStraightLineOneMoveAFrameAndLiftsOnItsEndPoint) {
    // Half a second: 30 frames, from (10, 20) to (110, 220).
    const std::vector<TouchEvent> e = touchesOf("wait 0.1\ndrag 10 20 110 220 0.5\n");
    // One down, 30 moves and one lift. The wait of 0.1 s is 6 frames at 60 a second, which puts
    // the down on frame 6.
    ASSERT_EQ(e.size(), 32u);
    EXPECT_EQ(e.front().kind, 'd');
    EXPECT_FLOAT_EQ(e.front().x, 10);
    EXPECT_FLOAT_EQ(e.front().y, 20);
    EXPECT_EQ(e.front().frame, 6u);
    for (size_t k = 1; k <= 30; ++k) {
        const TouchEvent& m = e[k];
        EXPECT_EQ(m.kind, 'm') << m;
        // The down has frame 6 to itself and move k comes k frames later. Move 15, for example,
        // arrives on frame 21 at the half-way point (60, 120).
        EXPECT_EQ(m.frame, 6 + k) << m;
        const float t = static_cast<float>(k) / 30;
        EXPECT_NEAR(m.x, 10 + 100 * t, 1e-3) << m;
        EXPECT_NEAR(m.y, 20 + 200 * t, 1e-3) << m;
    }
    const TouchEvent& up = e.back();
    EXPECT_EQ(up.kind, 'u');
    EXPECT_EQ(up.frame, 36u) << "the lift comes with the last move";
    EXPECT_FLOAT_EQ(up.x, 110);
    EXPECT_FLOAT_EQ(up.y, 220);
}

TEST(ScriptPlayer, ARubAlternatesBetweenItsPointAndTheOneBesideItOneMoveAFrame) {
    const std::vector<TouchEvent> e = touchesOf("down 300 200\nrub 300 200 5\nup 300 200\n");
    ASSERT_EQ(e.size(), 7u);
    // Odd moves land on the point itself, even ones a unit to its right, so the finger never rests
    // on one spot.
    const float xs[] = {300, 301, 300, 301, 300};
    for (size_t i = 0; i < 5; ++i) {
        const TouchEvent& m = e[i + 1];
        EXPECT_EQ(m.kind, 'm') << m;
        EXPECT_FLOAT_EQ(m.x, xs[i]) << "move " << i;
        EXPECT_FLOAT_EQ(m.y, 200) << m;
        EXPECT_EQ(m.frame, i) << "the first move at once, then one a frame";
    }
    EXPECT_EQ(e.back().kind, 'u');
    // Five moves take only four frames, 0 to 4, because the first needs none; the lift shares the
    // frame of the last move.
    EXPECT_EQ(e.back().frame, 4u);
}

TEST(ScriptPlayer, ARubOfNoMovesIsAcceptedAndMovesNothing) {
    const std::vector<TouchEvent> e = touchesOf("down 300 200\nrub 300 200 0\nup 300 200\n");
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].kind, 'd');
    EXPECT_EQ(e[1].kind, 'u');
    EXPECT_EQ(e[1].frame, 0u) << "no move, no frame";
}
