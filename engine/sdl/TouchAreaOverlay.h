#pragma once
// The touch-area overlay for QA: draws the box of every place a touch would act
// on right now (engine::collectTouchTargets) over the finished frame, so a tester
// sees at once what a tap would hit. Nothing is drawn during a transition, when
// no touch is taken.
//
//   renderer.setOverlay(makeTouchAreaOverlay());

#include "engine/TouchTargets.h"
#include "engine/sdl/FrameOverlay.h"

struct SDL_Renderer;

namespace engine {
class Director;
}

namespace engine::sdl {

class TouchAreaOverlay {
public:
    // Draws onto an output of w × h pixels showing the whole design area.
    void draw(SDL_Renderer* renderer, const Director& director, int width, int height);
    // The targets of the last frame drawn (tests).
    const TouchTargets& targets() const { return targets_; }

private:
    TouchTargets targets_;  // kept between frames so its storage is reused
};

// An overlay for a renderer that draws with a TouchAreaOverlay of its own.
FrameOverlay makeTouchAreaOverlay();

}  // namespace engine::sdl
