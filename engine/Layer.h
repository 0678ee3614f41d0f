#pragma once
// A screen's root node: full design size, with touch and back-key handlers a
// screen overrides. Screens are Layers placed alone in a Scene.

#include "engine/Node.h"
#include "engine/Touch.h"
#include "engine/TouchTargets.h"

namespace engine {

class Layer : public Node {
public:
    Layer();

    // Creation step of a screen; false discards the screen.
    virtual bool init() { return true; }

    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onKeyReleased(int /*keyCode*/) {}

    // Appends the areas this screen's touch handler would act on right now
    // (its menus are found on their own); see TouchTargets.h.
    virtual void listTouchTargets(TouchTargets& /*out*/) const {}
    // True while this layer claims every touch, so nothing drawn beneath it can
    // be pressed (a panel over the screen): the targets beneath are not listed.
    virtual bool blocksTouchesBeneath() const { return false; }

    // A single-touch listener bound to the three touch handlers, at this layer's
    // place in drawing order (its children see touches first).
    void enableTouch(bool swallow);
    void enableKeys();

    const char* typeName() const override { return "Layer"; }
};

}  // namespace engine
