#pragma once
// Turns SDL's window, mouse, touch and key events into what the game is
// given: one touch at a time in design units, the back key, going to the
// background and coming back, and the window being closed.
//
// The mouse and the first finger are the same single touch: whichever
// pressed first owns it until it is released; the mouse events SDL makes up
// from touches are ignored, so a finger is never counted twice.

#include <cstdint>
#include <optional>

#include "engine/Geometry.h"

union SDL_Event;

namespace engine::sdl {

struct WindowEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, Back, Background, Foreground, Quit };
    Kind kind;
    Vec2 point;  // design units, for touches
};

class WindowEventTranslator {
public:
    explicit WindowEventTranslator(Size designSize) : design_(designSize) {}

    // The window's size in its own coordinates (the ones mouse events use).
    void setWindowSize(Size s) { window_ = s; }
    std::optional<WindowEvent> translate(const SDL_Event& event);

private:
    enum class Pointer { None, Mouse, Finger };
    std::optional<WindowEvent> touch(WindowEvent::Kind kind, Vec2 designPoint) const {
        return WindowEvent{kind, designPoint};
    }

    Size design_;
    Size window_{1096, 640};
    Pointer pointer_ = Pointer::None;
    int64_t finger_ = 0;
};

}  // namespace engine::sdl
