/*
 * Describes a scene change as a plain value made by none, fade or pageTurn, with a fixed text name
 * for its kind.
 */
#pragma once

namespace engine {

// How one scene hands over to the next.
struct Transition {
    enum class Kind { None, Fade, PageTurn };
    Kind kind = Kind::None;
    double duration = 0;
    bool backwards = false;  // page turn direction

    static Transition none() { return {}; }
    static Transition fade(double seconds) { return {Kind::Fade, seconds, false}; }
    static Transition pageTurn(double seconds, bool backwards) { return {Kind::PageTurn, seconds, backwards}; }
    const char* kindName() const;
};

inline const char* Transition::kindName() const {
    switch (kind) {
        case Kind::Fade: return "fade";
        case Kind::PageTurn: return "pageturn";
        // Breaking out shares the final return, which also answers for a value outside the enum.
        case Kind::None: break;
    }
    return "none";
}

}  // namespace engine
