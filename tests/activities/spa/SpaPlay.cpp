/*
 * Turns the steps of the spa screen into touches and waits on the virtual clock. Nodes are found
 * by the picture they show, and touch points come from their current boxes, shifted where a tool
 * cleans away from the finger. Each step relies on the one before it having finished, so steps are
 * played in order and each checks at its end that the screen counts it as done.
 */
#include "SpaPlay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Sprite.h"

using engine::Node;
using engine::Vec2;

namespace spa_test {

namespace {

// ADD_FAILURE records the failure but lets the code run on. A reference cannot stand for a missing
// node, so the process has to end here.
Node& existing(Node* n, std::string_view what) {
    if (n == nullptr) {
        ADD_FAILURE() << "the spa screen has no " << what;
        std::abort();  // every later step would dereference it
    }
    return *n;
}

// For example, "sspa_btn_" and 3 give "sspa_btn_3.png".
std::string numbered(const char* prefix, int k) { return prefix + std::to_string(k) + ".png"; }

}  // namespace

SpaPlay::SpaPlay() { game.start(Scene_Spa::createScene()); }

Scene_Spa& SpaPlay::spa() {
    Scene_Spa* s = game.screen<Scene_Spa>();
    if (s == nullptr) {
        ADD_FAILURE() << "the spa screen is not running";
        std::abort();
    }
    return *s;
}

Node& SpaPlay::node(std::string_view image) {
    // The search starts from the current scene on each call. A node whose picture has changed is
    // no longer found under the old name.
    return existing(testing_support::findByImage(*game.scene(), image), image);
}

Node& SpaPlay::button(int k) { return node(numbered("sspa_btn_", k)); }

// The lens holds only the three germs; their picture changes once sprayed.
Node& SpaPlay::germ(int k) {
    Node& lens = node("sspa_popUp.png");
    // Only the upper end is checked, so k has to start at 1. Passing null on purpose reuses the
    // common failure message.
    if (lens.children().size() < static_cast<size_t>(k)) return existing(nullptr, "germ in the lens");
    return *lens.children()[static_cast<size_t>(k - 1)];
}

Node& SpaPlay::dirt(int k) { return node(numbered("sspa_dirt_", k)); }
Node& SpaPlay::tail(int k) { return node(numbered("sspa_tail_Dirt_", k)); }
Node& SpaPlay::froth(int k) { return node(numbered("sspa_froth_", k)); }

Node& SpaPlay::tool(Step step) {
    switch (step) {
        case Step::kMagnifier:
            return node("sspa_magnifying_Glass.png");
        case Step::kSpray: {
            // The spray shows one of two pictures. The first is tried quietly, and only the second
            // lookup reports a failure if neither is there. The nail cutter below works the same
            // way.
            Node* s = testing_support::findByImage(*game.scene(), "sspa_spray_1.png");
            return s != nullptr ? *s : node("sspa_spray_2.png");
        }
        case Step::kPaintBrush:
            return node("sspa_brush_paint.png");
        case Step::kBrush:
            return node("sspa_brush.png");
        case Step::kSoap:
            return node("sspa_soap.png");
        case Step::kShower:
            return node("sspa_shower.png");
        default: {
            Node* c = testing_support::findByImage(*game.scene(), "sspa_nail_cuter_1.png");
            return c != nullptr ? *c : node("sspa_nail_cuter_2.png");
        }
    }
}

Vec2 SpaPlay::middle(const Node& n) {
    const engine::Rect box = n.boundingBox();
    return {box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
}

void SpaPlay::rub(Vec2 finger, int hits) {
    for (int i = 0; i < hits; ++i) {
        // No frame runs before the first hit, so a second call starts in the same frame in which
        // the previous one ended. Three hits go to the point, one unit to its right and back to
        // the point, with two frames between them.
        if (i > 0) game.runFrames(1);
        const Vec2 p = i % 2 == 0 ? finger : finger + Vec2{1, 0};
        game.touchMove(p.x, p.y);
    }
}

void SpaPlay::pickUp(int buttonNumber) {
    // The finger stays down afterwards, which the moves of the step need; the caller has to lift
    // it.
    const Vec2 at = middle(button(buttonNumber));
    game.touchDown(at.x, at.y);
}

Vec2 SpaPlay::fingerFor(Step step, Vec2 spotMiddle) {
    // To clean a spot at x 500, for example, the finger goes to x 460.
    if (step == Step::kPaintBrush) return spotMiddle - Vec2{40, 0};  // the bristles are right of the finger
    if (step == Step::kShower) return spotMiddle - Vec2{0, 100};     // the head is above it
    return spotMiddle;
}

void SpaPlay::play(Step step) {
    // Rubs both spots to the end and lifts the finger.
    const auto rubPair = [this, step](Node& (SpaPlay::*spot)(int), int hits) {
        // Both middles first: a clean dirt spot is moved away.
        const Vec2 first = fingerFor(step, middle((this->*spot)(1)));
        const Vec2 second = fingerFor(step, middle((this->*spot)(2)));
        rub(first, hits);
        // The finger is not lifted between the spots, so one pick-up cleans both.
        rub(second, hits);
        game.touchUp(second.x, second.y);
    };
    switch (step) {
        case Step::kMagnifier: {
            const Vec2 b = middle(button(1));
            game.tap(b.x, b.y);
            game.runSeconds(1.5);  // the lens has settled
            break;
        }
        case Step::kSpray:
            for (int k = 1; k <= 3; ++k) {
                const Vec2 g = middle(germ(k));
                // The spray returns to its button after each germ, so it is picked up three times.
                pickUp(1);
                game.touchMove(g.x, g.y);
                // The lift can follow at once: the spray has already left the finger on reaching
                // the germ and works on by itself.
                game.touchUp(g.x, g.y);
                game.runSeconds(k < 3 ? 4.4 : 5.1);  // the spray is home (after the last germ: button 2 calls)
            }
            break;
        case Step::kPaintBrush:
            pickUp(2);
            rubPair(&SpaPlay::dirt, kRubAwayHits);
            game.runSeconds(2.0);
            break;
        case Step::kBrush:
            pickUp(3);
            rubPair(&SpaPlay::tail, kRubAwayHits);
            game.runSeconds(2.0);
            break;
        case Step::kSoap:
            pickUp(4);
            // The soap builds the froth up, so it has its own number of hits. The shower later
            // takes the same two froths away.
            rubPair(&SpaPlay::froth, kLatherHits);
            game.runSeconds(2.0);  // the soap is home, the lock is off
            break;
        case Step::kShower:
            pickUp(5);
            rubPair(&SpaPlay::froth, kRubAwayHits);
            game.runSeconds(1.0);
            break;
        case Step::kNailCutter: {
            const Vec2 b = middle(button(6));
            game.tap(b.x, b.y);
            // The nail cutter needs only the tap. It then works alone until the next-step arrow
            // appears.
            game.runSeconds(16.7);
            break;
        }
        default:
            break;
    }
    EXPECT_TRUE(spa().isDone(step)) << "step " << step << " did not finish";
}

void SpaPlay::playUntil(Step step) {
    waitForTools();
    // The loop starts at the magnifier on every call, so it suits a screen where no step has been
    // played yet. With the magnifier as the target it plays nothing and only waits for the tools.
    for (int s = Step::kMagnifier; s < step; ++s) play(static_cast<Step>(s));
}

}  // namespace spa_test
