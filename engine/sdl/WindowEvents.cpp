/*
 * Turns one SDL event at a time into at most one game event, or nothing when the game has no use
 * for it. Two pieces of state carry over between calls: the window size, which scales mouse
 * positions to design units, and the pointer that holds the touch. A press takes the pointer,
 * moves and releases count only from its holder, and the release frees it for the next press.
 */
#include "engine/sdl/WindowEvents.h"

#include <SDL.h>

#include "engine/sdl/InputMapping.h"

namespace engine::sdl {

namespace {

bool isBackKey(SDL_Keycode key) { return key == SDLK_AC_BACK || key == SDLK_ESCAPE || key == SDLK_BACKSPACE; }

}  // namespace

std::optional<WindowEvent> WindowEventTranslator::translate(const SDL_Event& e) {
    using K = WindowEvent::Kind;
    // Mouse positions come in window coordinates and need the window's current size; finger
    // positions come as fractions of the window and do without it.
    auto mousePoint = [this](int x, int y) {
        return windowToDesign({static_cast<float>(x), static_cast<float>(y)}, window_, design_);
    };
    switch (e.type) {
        case SDL_QUIT:
            return WindowEvent{K::Quit, {}};
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            return WindowEvent{K::Background, {}};
        case SDL_APP_DIDENTERFOREGROUND:
            return WindowEvent{K::Foreground, {}};
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    return WindowEvent{K::Background, {}};
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    return WindowEvent{K::Foreground, {}};
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Kept for later mouse events, so that a click after a resize still maps to
                    // the right design point.
                    window_ = {static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)};
                    return std::nullopt;
                default:
                    return std::nullopt;
            }
        case SDL_KEYUP:
            // Acts on release: a held key repeats as key-downs, so one press gives one Back.
            if (isBackKey(e.key.keysym.sym)) return WindowEvent{K::Back, {}};
            return std::nullopt;

        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            // While a finger holds the touch this press is dropped, and its motion and release
            // too, as pointer_ is not Mouse.
            if (pointer_ != Pointer::None) return std::nullopt;
            pointer_ = Pointer::Mouse;
            return touch(K::TouchDown, mousePoint(e.button.x, e.button.y));
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || pointer_ != Pointer::Mouse) return std::nullopt;
            return touch(K::TouchMove, mousePoint(e.motion.x, e.motion.y));
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            if (pointer_ != Pointer::Mouse) return std::nullopt;
            pointer_ = Pointer::None;
            return touch(K::TouchUp, mousePoint(e.button.x, e.button.y));

        case SDL_FINGERDOWN:
            if (pointer_ != Pointer::None) return std::nullopt;  // first finger only
            pointer_ = Pointer::Finger;
            // A second finger has another id, so it can neither move nor end this touch.
            finger_ = e.tfinger.fingerId;
            return touch(K::TouchDown, normalizedToDesign({e.tfinger.x, e.tfinger.y}, design_));
        case SDL_FINGERMOTION:
            if (pointer_ != Pointer::Finger || e.tfinger.fingerId != finger_) return std::nullopt;
            return touch(K::TouchMove, normalizedToDesign({e.tfinger.x, e.tfinger.y}, design_));
        case SDL_FINGERUP:
            if (pointer_ != Pointer::Finger || e.tfinger.fingerId != finger_) return std::nullopt;
            pointer_ = Pointer::None;
            return touch(K::TouchUp, normalizedToDesign({e.tfinger.x, e.tfinger.y}, design_));
        default:
            return std::nullopt;
    }
}

}  // namespace engine::sdl
