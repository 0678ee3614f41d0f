/*
 * Turns each script command into calls on the running session. Touches, keys and trips to the
 * background are handed over at once and take no game time by themselves; waits, taps, rubs and
 * drags advance the clock through frames(), which stops early when the game ends. The result of
 * execute() tells the caller whether to go on with the next command.
 */
#include "host/ScriptPlayer.h"

#include "engine/Engine.h"
#include "engine/SceneDump.h"
#include "host/GameSession.h"
#include "host/RendererFactory.h"

namespace host {

namespace {
constexpr double kFrame = 1.0 / 60.0;
}

ScriptPlayer::ScriptPlayer(GameSession& session, std::ostream& err, FrameObserver afterEachFrame, bool showTouchAreas)
    : session_(session),
      err_(err),
      afterEachFrame_(std::move(afterEachFrame)),
      showTouchAreas_(showTouchAreas),
      origin_(session.frameCount()) {}

ScriptPlayer::~ScriptPlayer() = default;

bool ScriptPlayer::ended() const { return session_.engine().director().hasEnded(); }

// A zero or negative n runs no frame. The end of the game is checked before each frame, so the
// observer still sees the frame in which the game ended, and none follows.
void ScriptPlayer::frames(int64_t n) {
    for (int64_t i = 0; i < n && !ended(); ++i) {
        session_.frame(kFrame);
        if (afterEachFrame_) afterEachFrame_(session_.engine());
    }
}

bool ScriptPlayer::execute(const Command& c) {
    using K = Command::Kind;
    GameSession& s = session_;
    switch (c.kind) {
        case K::Wait:
            frames(framesIn(c.seconds));
            break;
        // Both sides are bounded by the script's length: no overflow.
        case K::At:
            // The time is absolute, so the frames already run are taken off: `at 2` after 90
            // frames runs 120 - 90 = 30 more. When the moment has passed the difference is
            // negative and the script goes on without waiting.
            frames(framesIn(c.seconds) - static_cast<int64_t>(s.frameCount() - origin_));
            break;
        case K::Down:
            s.touchDown({c.x, c.y});
            break;
        case K::Move:
            s.touchMove({c.x, c.y});
            break;
        case K::Up:
            s.touchUp({c.x, c.y});
            break;
        case K::Tap:
            s.touchDown({c.x, c.y});
            // The game runs one frame with the finger down; without it the press and the release
            // would fall between the same two frames.
            frames(1);
            s.touchUp({c.x, c.y});
            break;
        case K::Rub:
            for (int i = 0; i < c.count && !ended(); ++i) {
                // Frames run only between moves: a count of 3 gives x, x + 1, x with two frames in
                // all. The one-unit step makes each move differ from the last. No touch is pressed
                // or released here.
                if (i > 0) frames(1);
                s.touchMove({i % 2 == 0 ? c.x : c.x + 1, c.y});
            }
            break;
        case K::Drag: {
            // At 0.05 s n is 3, so the moves land at one third, two thirds and the whole of the
            // way. A time that rounds to 0 frames skips the loop, and with it the division by n,
            // leaving a press at the start and a release at the end point.
            const int64_t n = framesIn(c.seconds);
            s.touchDown({c.x, c.y});
            for (int64_t k = 1; k <= n && !ended(); ++k) {
                frames(1);
                const float t = static_cast<float>(k) / static_cast<float>(n);
                s.touchMove({c.x + (c.x2 - c.x) * t, c.y + (c.y2 - c.y) * t});
            }
            s.touchUp({c.x2, c.y2});
            break;
        }
        case K::Key:
            s.keyReleased(c.count);
            break;
        case K::Background:
            s.enterBackground();
            break;
        case K::Foreground:
            s.enterForeground();
            break;
        case K::SetInt:
            s.engine().store().setInt(c.text, c.count);
            break;
        case K::SetBool:
            s.engine().store().setBool(c.text, c.flag);
            break;
        case K::Shot:
            shot(c);
            break;
        case K::Dump:
            dump();
            break;
        case K::Quit:
            return false;
        case K::Scene:  // only among the starting lines, which are taken before launch
            break;
    }
    return !ended();
}

void ScriptPlayer::shot(const Command& c) {
    // Made at the first shot and kept for later ones, so scripts without shots never create it.
    if (!renderer_) renderer_ = createOffscreenRenderer(session_.engine(), showTouchAreas_);
    // This text is what gets reported when there is no renderer to give a reason of its own.
    std::string error = "not supported in this build";
    if (!renderer_ || !renderer_->screenshot(session_.engine().director(), c.text, error))
        err_ << "line " << c.line << ": shot " << excerpt(c.text, 200) << ": " << excerpt(error, 200) << '\n';
}

void ScriptPlayer::dump() {
    engine::Scene* scene = session_.engine().director().runningScene();
    session_.engine().trace().emit("tree", [scene](engine::JsonWriter& w) {
        w.key("root");
        // Without a running scene the root is an empty object, since a key with no value would
        // break the JSON.
        if (scene != nullptr)
            engine::dumpTree(*scene, w);
        else
            w.beginObject().endObject();
    });
}

}  // namespace host
